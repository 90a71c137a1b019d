// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"
#include "geometry/geometry3D/Point.h"

#include <QList>
#include <QVector>

namespace geometry3D {

class BoundingBox;
class triangle;

/// Plane in Hesse normal form: the points p with normal · p = d. Clipping and cutting planes,
/// section cuts, oriented-box faces and the edge planes of the triangle tests use it. The signed
/// distance normal · p - d is positive on the front (where the normal points) and negative behind.
class Plane : public basic::ISerializable
{
public:
    /// Side of a point or a triangle.
    enum Side {
        Front = 0,
        Back = 1,
        OnPlane = 2,
        Crossing = 3,
    };

    /// Normal (0, 0, 0) and d = 0.
    Plane() = default;
    /// Every constructor normalises the normal; a zero normal is not tested for.
    Plane(const Point& normal, double d);
    /// Through a point, with a normal.
    Plane(const Point& point, const Point& normal);
    /// Through three points counter-clockwise seen from the front.
    Plane(const Point& p0, const Point& p1, const Point& p2);

    /// {"nx", "ny", "nz", "d"} without the excluded keys; empty for a normal shorter than 1e-5.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Takes the normal (normalised) when all three of its keys are present, d when its key is;
    /// false, with the plane unchanged, when neither was there.
    bool read(const QVariantMap& map) override;

    /// Through a point, with a normal.
    void set(const Point& point, const Point& normal);
    /// Normalised; d unchanged.
    void setNormal(const Point& normal);
    /// Normal (a, b, c) normalised; d stored as given.
    void setCoefficients(double a, double b, double c, double d);
    /// Keeps the normal and moves the plane through the point.
    void setPoint(const Point& point);

    const Point& normal() const { return m_normal; }
    double d() const { return m_d; }

    double signedDistance(const Point& point) const;
    /// Foot of the perpendicular from the point.
    Point project(const Point& point) const;
    /// Front beyond the tolerance, Back below minus the tolerance, OnPlane in between.
    Side classify(double x, double y, double z, double tolerance) const;
    /// Common side of three points, or Crossing when they lie on both sides. Points on the plane
    /// are ignored unless onPlaneCounts, in which case any two different sides give Crossing.
    Side classifyTriangle(const Point& p0, const Point& p1, const Point& p2, bool onPlaneCounts,
        double tolerance) const;
    /// True when the plane passes through the box.
    bool intersects(const BoundingBox& box) const;
    /// Crossing when the plane passes through the box, else the side of its centre.
    Side classifyBox(const BoundingBox& box) const;
    /// Same plane within 1e-5: parallel normals pointing the same way and equal distances.
    bool equals(const Plane& other) const;

    /// Where the segment a -> b meets the plane, with the segment widened by the tolerance (in
    /// units of its length) at both ends; false for a segment parallel to the plane.
    bool intersectSegment(const Point& a, const Point& b, Point& out, double tolerance) const;
    /// Cuts the triangle a0, a1, a2 along the plane into pieces that keep its winding; false, with
    /// the output empty, when the plane does not pass through its inside.
    bool intersectTriangle(const Point& a0, const Point& a1, const Point& a2,
        QVector<triangle>& pieces, double tolerance) const;

    /// Writes a "geo3dPlane" element.
    void writeXml(QXmlStreamWriter& writer) const;
    /// Reads up to the end of the "geo3dPlane" element, storing the values as read; false when the
    /// input ended first.
    bool readXml(QXmlStreamReader& reader);

private:
    Point m_normal;
    double m_d = 0.0;
};

/// Where the infinite line through q and r meets the plane through planePoint with the normal;
/// false when q and r coincide or the line is parallel, each within epsilon.
bool intersectLinePlane(const Point& planePoint, const Point& planeNormal, const Point& q,
    const Point& r, Point& out, double epsilon);

/// True when every point lies behind every plane; points on a plane count as behind it only with
/// onPlaneCounts. False for an empty list.
bool pointsBehindPlanes(
    const QVector<Point>& points, const QList<Plane>& planes, double tolerance, bool onPlaneCounts);

} // namespace geometry3D
