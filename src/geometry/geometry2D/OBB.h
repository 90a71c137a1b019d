// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry2D/Point.h"

#include <QVector>

class QDataStream;

namespace geometry3D {
class STR;
}

namespace geometry2D {

/// Oriented plan-view box: the smallest rectangle at any rotation around an element's points
/// projected onto the XY plane, with a height, so that object information can show its area and
/// sides and a 3D oriented box can be built from it. The rectangle is corner + u·axes[0] +
/// v·axes[1] for u, v in [0, 1].
class OBB
{
public:
    OBB() = default;
    virtual ~OBB() = default;
    OBB(const OBB&) = default;
    OBB& operator=(const OBB&) = default;

    void setCorner(double x, double y) { corner = Point(x, y); }
    /// Index 0 or 1; any other index is ignored.
    void setAxis(int index, double x, double y);
    void setAxis(int index, const Point& axis);
    /// Edge vector 0 or 1.
    const Point& axis(int index) const { return axes[index == 0 ? 0 : 1]; }

    /// At least one edge vector is not of length 0.
    bool isValid() const;
    /// Signed: positive when axes[1] lies counter-clockwise from axes[0].
    double area() const;
    /// The longer edge length and its index (1 on equal lengths).
    double longSide(int& index) const;
    /// The shorter edge length and its index (1 on equal lengths).
    double shortSide(int& index) const;

    /// Corner moved by the offset into the file's coordinates, height and the two edges, as seven
    /// doubles in the stream's byte order. The angle is not written.
    void write(QDataStream& stream, const Point& offset) const;
    /// Reads the seven doubles back; false when the stream ran short or failed.
    bool read(QDataStream& stream);

    /// The box of the points in the frame turned by the angle (radians); the all-zero box for no
    /// points.
    static OBB fitAtAngle(const QVector<Point>& points, double angle);
    /// The least-area box over angles from lowest to highest: the range is split into intervals
    /// (first `intervals`, then 5 on each further level), each rated by a two-point Gauss-Legendre
    /// estimate of its area, and the best one is split again until it is narrower than the
    /// tolerance. A tolerance that is not positive is replaced by a small one, so the search
    /// always ends.
    static OBB fitInRange(const QVector<Point>& points, double lowest, double highest,
        double tolerance, int intervals);
    /// fitInRange over 0 .. 2π with 8 intervals.
    static OBB fitFullCircle(const QVector<Point>& points, double tolerance);

    /// Moves the corner with the whole transformation, turns the edges with its rotation alone
    /// and scales the height by its z factor. Meant for transformations that turn about the
    /// vertical only (rotation flags 0 or AboutZ).
    void transform(const geometry3D::STR& str);

    Point corner;
    Point axes[2];
    /// Vertical extent given to the box when it becomes a 3D box.
    double height = 0.0;
    /// Rotation about the vertical as the owner records it; the fitting leaves it 0.
    double angle = 0.0;
};

} // namespace geometry2D
