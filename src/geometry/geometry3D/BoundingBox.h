// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"
#include "geometry/geometry3D/Point.h"

#include <QList>

namespace geometry3D {

class LineSegment;

/// Axis-aligned box: the extent of elements, containers and models, the first cheap test of
/// culling and clash detection. A new box is empty (minima at the largest double, maxima at its
/// negative), so growing it by points needs no special case.
class BoundingBox : public basic::ISerializable
{
public:
    BoundingBox();
    /// Note the argument order: minimum and maximum per axis.
    BoundingBox(double minX, double maxX, double minY, double maxY, double minZ, double maxZ);

    /// {"minX", "minY", "minZ", "maxX", "maxY", "maxZ"} without the excluded keys.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Takes each field whose key is present; true when at least one was.
    bool read(const QVariantMap& map) override;

    /// Back to the empty state.
    void clear();
    /// Minimum <= maximum on every axis; a box around one point is valid, the empty one is not.
    bool isValid() const;

    void extend(const Point& point);
    void extend(const BoundingBox& other);
    /// Adds the margin on every side (a negative one shrinks). An invalid box becomes the cube
    /// from -margin to margin; a box shrunk past itself becomes empty.
    void enlarge(double margin);

    Point center() const;
    Point minPoint() const;
    double diagonal() const;
    /// Not tested for validity.
    double volume() const;
    /// Corners 0..3 at minZ and 4..7 at maxZ, counter-clockwise from (minX, minY); any other
    /// index gives (0, 0, 0).
    Point corner(int index) const;
    /// The eight corners in order; empty for an invalid box.
    QList<Point> corners() const;

    bool operator==(const BoundingBox& other) const;
    bool operator!=(const BoundingBox& other) const { return !(*this == other); }
    /// No field differs by more than the tolerance.
    bool isEqual(const BoundingBox& other, double tolerance) const;
    /// In the box widened by the tolerance, borders included.
    bool contains(const Point& point, double tolerance) const;
    /// The common part; invalid when the boxes do not overlap.
    BoundingBox intersection(const BoundingBox& other) const;
    /// Length of the gap between the boxes; 0 when they touch or overlap.
    double distance(const BoundingBox& other) const;
    /// The gap in plan (x and y only).
    double horizontalDistance(const BoundingBox& other) const;

    static BoundingBox fromTriangle(const Point& a, const Point& b, const Point& c);
    static BoundingBox fromSegments(const QList<LineSegment>& segments);

    /// Writes a "geo3dBBox" element.
    void writeXml(QXmlStreamWriter& writer) const;
    /// Reads up to the end of the "geo3dBBox" element; false when the input ended first.
    bool readXml(QXmlStreamReader& reader);

    double minX;
    double minY;
    double minZ;
    double maxX;
    double maxY;
    double maxZ;
};

/// True when the boxes overlap by at least the tolerance on every axis (a negative tolerance
/// lets boxes that far apart pass). Unless containment counts, a box lying inside the other
/// does not overlap it; equal boxes do.
bool boxesOverlap(
    const BoundingBox& a, const BoundingBox& b, double tolerance, bool containmentCounts);

} // namespace geometry3D
