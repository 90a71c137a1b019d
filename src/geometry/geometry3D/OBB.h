// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

#include <QVector>

class QDataStream;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace geometry2D {
class OBB;
}

namespace geometry3D {

class BoundingBox;
class Plane;
class STR;

/// Box of any orientation: a corner and three edge vectors, {corner + u·axis0 + v·axis1 + w·axis2
/// : 0 <= u, v, w <= 1}. Elements and containers cache one for their dimensions and for the
/// overlap checks of clash detection; it is fitted to points as the box of least volume. Each
/// edge keeps its length beside it, updated whenever the edge changes.
class OBB
{
public:
    OBB() = default;
    virtual ~OBB() = default;
    OBB(const OBB&) = default;
    OBB& operator=(const OBB&) = default;

    void setCorner(double x, double y, double z) { m_corner = Point(x, y, z); }
    const Point& corner() const { return m_corner; }
    /// Sets edge i (0, 1 or 2) and its length; any other index is ignored.
    void setAxis(int index, const Point& axis);
    void setAxis(int index, double x, double y, double z) { setAxis(index, Point(x, y, z)); }
    /// Edge vector i; (0, 0, 0) for an index outside 0..2.
    Point axis(int index) const;
    /// Length of edge i; 0 for an index outside 0..2.
    double axisLength(int index) const;

    /// At least one edge is longer than 0.
    bool isValid() const;
    /// Signed: positive for a right-handed set of edges.
    double volume() const;
    Point center() const;
    /// Corners numbered like those of the axis-aligned box: 0 the corner, 1 + axis0,
    /// 2 + axis0 + axis1, 3 + axis1, and 4..7 the same plus axis2.
    QVector<Point> corners() const;

    /// Length of the edge nearest to the vertical; its index in the out-argument.
    double height(int* index = nullptr) const;
    /// Length of the longer of the two other edges (on equal lengths the second of them).
    double length(int* index = nullptr) const;
    /// Length of the shorter of the two other edges (on equal lengths the second of them).
    double width(int* index = nullptr) const;
    /// The vertical, long and short edge indices; on equal lengths long comes before short.
    void axisIndices(int& vertical, int& longIndex, int& shortIndex) const;
    /// With L, S, V the long, short and vertical edges, kind 0..5 gives L×V, S×V, V×L, V×S, S×L,
    /// L×S, divided by its length when normalise is set; (0, 0, 0) for any other kind.
    Point direction(int kind, bool normalise) const;
    /// One of the six face planes, each with its unit normal against one edge direction: 0 and 2
    /// across the short edge (through the corner and the far face), 3 and 1 across the long edge,
    /// 4 and 5 across the vertical edge. Any other kind gives the default plane.
    Plane planeAcrossAxis(int kind) const;

    /// Grows every edge longer than 0 by the margin, half of it on each side.
    void enlarge(double margin);
    /// Moves the corner and the three far ends of the edges with the transformation.
    void transform(const STR& str);

    /// The 3D box over a plan box, standing on the base height with the plan box's height; the
    /// edges are ordered counter-clockwise and angleZ takes the plan box's angle.
    static OBB fromOBB2D(const geometry2D::OBB& box, double baseHeight);
    /// The box of the points in the frame turned by the angles (radians) about x, y and z; the
    /// default box for no points.
    static OBB fitAtAngles(
        const QVector<Point>& points, double angleX, double angleY, double angleZ);
    /// One step of the least-volume search: the cell is a cube of angles (x, y and z ranges stand
    /// for the three angles); it moves to its best neighbour, or shrinks to a third around its
    /// centre when the centre is best. Unchanged once its range is narrower than the tolerance.
    static BoundingBox refineAngleCell(
        const QVector<Point>& points, const BoundingBox& cell, double tolerance);
    /// The box of least volume around the points, searched from 27 cells of 30 degrees down to
    /// the angle tolerance (radians). The default box for no points.
    static OBB fitMinimalVolume(const QVector<Point>& points, double tolerance);

    /// Separating-axis test of two boxes. The ratio (0..1, 1 when one contains the other along
    /// every face axis) tells how far they overlap; it is 0 when a face axis separates them.
    /// With faceAxesOnly the nine edge-edge axes are not tested. Epsilon is added to the
    /// projections so that nearly parallel edges give no false separation. An edge of length 0
    /// takes its direction from the other edges, so flat boxes are tested soundly.
    static bool overlaps(
        const OBB& a, const OBB& b, double& ratio, bool faceAxesOnly, double epsilon);

    /// Binary record: corner + offset, the three angles, the three edges (lengths are not
    /// written).
    void write(QDataStream& stream, const Point& offset) const;
    /// Reads the record (without an offset) and computes the lengths; false when the stream
    /// ran short or failed.
    bool read(QDataStream& stream);
    /// A "geo3dOptBBox" element: the corner and the three edges, each as three numbers separated
    /// by blanks. Angles and lengths are not written.
    void writeXml(QXmlStreamWriter& writer) const;
    /// Reads up to the end of the "geo3dOptBBox" element (missing numbers are 0) and computes the
    /// lengths; the angles stay. False when the input ended first.
    bool readXml(QXmlStreamReader& reader);

    /// The angles (radians) the box was fitted at; angleZ holds a plan box's angle.
    double angleX = 0.0;
    double angleY = 0.0;
    double angleZ = 0.0;

private:
    /// Index of the edge whose direction is nearest to the vertical.
    int verticalIndex() const;

    Point m_corner;
    Point m_axes[3];
    double m_lengths[3] = { 0.0, 0.0, 0.0 };
};

} // namespace geometry3D
