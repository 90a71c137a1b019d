// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/BoundingBox.h"

#include "basic/variantMap.h"
#include "geometry/geometry3D/LineSegment.h"
#include "geometry/geometry3D/geometryXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace geometry3D {

namespace {

constexpr double largest = std::numeric_limits<double>::max();

double gap(double min, double max, double otherMin, double otherMax)
{
    if (max < otherMin)
        return otherMin - max;
    if (min > otherMax)
        return otherMax - min;
    return 0.0;
}

} // namespace

BoundingBox::BoundingBox() { clear(); }

BoundingBox::BoundingBox(
    double minX, double maxX, double minY, double maxY, double minZ, double maxZ)
    : minX(minX)
    , minY(minY)
    , minZ(minZ)
    , maxX(maxX)
    , maxY(maxY)
    , maxZ(maxZ)
{ }

QVariantMap BoundingBox::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    map.insert(keys::minX, minX);
    map.insert(keys::minY, minY);
    map.insert(keys::minZ, minZ);
    map.insert(keys::maxX, maxX);
    map.insert(keys::maxY, maxY);
    map.insert(keys::maxZ, maxZ);
    basic::removeKeys(map, excludedKeys);
    return map;
}

bool BoundingBox::read(const QVariantMap& map)
{
    const QLatin1String names[6]
        = { keys::minX, keys::minY, keys::minZ, keys::maxX, keys::maxY, keys::maxZ };
    double* fields[6] = { &minX, &minY, &minZ, &maxX, &maxY, &maxZ };
    bool found = false;
    for (int i = 0; i < 6; ++i) {
        const auto it = map.constFind(names[i]);
        if (it != map.constEnd()) {
            *fields[i] = it->toDouble();
            found = true;
        }
    }
    return found;
}

void BoundingBox::clear()
{
    minX = minY = minZ = largest;
    maxX = maxY = maxZ = -largest;
}

bool BoundingBox::isValid() const { return minX <= maxX && minY <= maxY && minZ <= maxZ; }

void BoundingBox::extend(const Point& point)
{
    minX = std::min(minX, point.x);
    minY = std::min(minY, point.y);
    minZ = std::min(minZ, point.z);
    maxX = std::max(maxX, point.x);
    maxY = std::max(maxY, point.y);
    maxZ = std::max(maxZ, point.z);
}

void BoundingBox::extend(const BoundingBox& other)
{
    minX = std::min(minX, other.minX);
    minY = std::min(minY, other.minY);
    minZ = std::min(minZ, other.minZ);
    maxX = std::max(maxX, other.maxX);
    maxY = std::max(maxY, other.maxY);
    maxZ = std::max(maxZ, other.maxZ);
}

void BoundingBox::enlarge(double margin)
{
    if (!isValid()) {
        *this = BoundingBox(-margin, margin, -margin, margin, -margin, margin);
    } else {
        minX -= margin;
        minY -= margin;
        minZ -= margin;
        maxX += margin;
        maxY += margin;
        maxZ += margin;
    }
    if (minX > maxX || minY > maxY || minZ > maxZ)
        clear();
}

Point BoundingBox::center() const
{
    return Point((minX + maxX) / 2.0, (minY + maxY) / 2.0, (minZ + maxZ) / 2.0);
}

Point BoundingBox::minPoint() const { return Point(minX, minY, minZ); }

double BoundingBox::diagonal() const { return Point(maxX, maxY, maxZ).distance(minPoint()); }

double BoundingBox::volume() const { return (maxX - minX) * (maxY - minY) * (maxZ - minZ); }

Point BoundingBox::corner(int index) const
{
    switch (index) {
    case 0:
        return Point(minX, minY, minZ);
    case 1:
        return Point(maxX, minY, minZ);
    case 2:
        return Point(maxX, maxY, minZ);
    case 3:
        return Point(minX, maxY, minZ);
    case 4:
        return Point(minX, minY, maxZ);
    case 5:
        return Point(maxX, minY, maxZ);
    case 6:
        return Point(maxX, maxY, maxZ);
    case 7:
        return Point(minX, maxY, maxZ);
    default:
        return Point();
    }
}

QList<Point> BoundingBox::corners() const
{
    QList<Point> result;
    if (!isValid())
        return result;
    for (int i = 0; i < 8; ++i)
        result.append(corner(i));
    return result;
}

bool BoundingBox::operator==(const BoundingBox& other) const
{
    return minX == other.minX && minY == other.minY && minZ == other.minZ && maxX == other.maxX
        && maxY == other.maxY && maxZ == other.maxZ;
}

bool BoundingBox::isEqual(const BoundingBox& other, double tolerance) const
{
    return std::abs(minX - other.minX) <= tolerance && std::abs(minY - other.minY) <= tolerance
        && std::abs(minZ - other.minZ) <= tolerance && std::abs(maxX - other.maxX) <= tolerance
        && std::abs(maxY - other.maxY) <= tolerance && std::abs(maxZ - other.maxZ) <= tolerance;
}

bool BoundingBox::contains(const Point& point, double tolerance) const
{
    return point.x >= minX - tolerance && point.x <= maxX + tolerance && point.y >= minY - tolerance
        && point.y <= maxY + tolerance && point.z >= minZ - tolerance
        && point.z <= maxZ + tolerance;
}

BoundingBox BoundingBox::intersection(const BoundingBox& other) const
{
    return BoundingBox(std::max(minX, other.minX), std::min(maxX, other.maxX),
        std::max(minY, other.minY), std::min(maxY, other.maxY), std::max(minZ, other.minZ),
        std::min(maxZ, other.maxZ));
}

double BoundingBox::distance(const BoundingBox& other) const
{
    const double gx = gap(minX, maxX, other.minX, other.maxX);
    const double gy = gap(minY, maxY, other.minY, other.maxY);
    const double gz = gap(minZ, maxZ, other.minZ, other.maxZ);
    return std::sqrt(gx * gx + gy * gy + gz * gz);
}

double BoundingBox::horizontalDistance(const BoundingBox& other) const
{
    const double gx = gap(minX, maxX, other.minX, other.maxX);
    const double gy = gap(minY, maxY, other.minY, other.maxY);
    return std::sqrt(gx * gx + gy * gy);
}

BoundingBox BoundingBox::fromTriangle(const Point& a, const Point& b, const Point& c)
{
    BoundingBox box;
    box.extend(a);
    box.extend(b);
    box.extend(c);
    return box;
}

BoundingBox BoundingBox::fromSegments(const QList<LineSegment>& segments)
{
    BoundingBox box;
    for (const LineSegment& segment : segments) {
        box.extend(segment.start);
        box.extend(segment.end);
    }
    return box;
}

void BoundingBox::writeXml(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(xml::boxElement);
    writer.writeAttribute(xml::minXAttribute, xml::number(minX));
    writer.writeAttribute(xml::minYAttribute, xml::number(minY));
    writer.writeAttribute(xml::minZAttribute, xml::number(minZ));
    writer.writeAttribute(xml::maxXAttribute, xml::number(maxX));
    writer.writeAttribute(xml::maxYAttribute, xml::number(maxY));
    writer.writeAttribute(xml::maxZAttribute, xml::number(maxZ));
    writer.writeEndElement();
}

bool BoundingBox::readXml(QXmlStreamReader& reader)
{
    for (;;) {
        if (reader.isEndElement() && reader.qualifiedName() == xml::boxElement)
            return true;
        if (reader.atEnd())
            return false;
        if (reader.isStartElement() && reader.qualifiedName() == xml::boxElement) {
            minX = xml::doubleAttribute(reader, xml::minXAttribute);
            minY = xml::doubleAttribute(reader, xml::minYAttribute);
            minZ = xml::doubleAttribute(reader, xml::minZAttribute);
            maxX = xml::doubleAttribute(reader, xml::maxXAttribute);
            maxY = xml::doubleAttribute(reader, xml::maxYAttribute);
            maxZ = xml::doubleAttribute(reader, xml::maxZAttribute);
        }
        reader.readNext();
    }
}

bool boxesOverlap(
    const BoundingBox& a, const BoundingBox& b, double tolerance, bool containmentCounts)
{
    if (b.minX + tolerance > a.maxX || a.minX + tolerance > b.maxX || b.minY + tolerance > a.maxY
        || a.minY + tolerance > b.maxY || b.minZ + tolerance > a.maxZ
        || a.minZ + tolerance > b.maxZ)
        return false;
    if (containmentCounts)
        return true;
    if (a.isEqual(b, tolerance))
        return true;

    const auto allCornersInside = [](const BoundingBox& inner, BoundingBox outer, double shrink) {
        outer.enlarge(-shrink);
        for (int i = 0; i < 8; ++i) {
            if (!outer.contains(inner.corner(i), 0.0))
                return false;
        }
        return true;
    };
    if (allCornersInside(a, b, tolerance))
        return false;
    if (allCornersInside(b, a, tolerance))
        return false;
    return true;
}

} // namespace geometry3D
