// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/Point.h"

#include "geometry/geometry2D/Point.h"
#include "geometry/geometry3D/geometryXml.h"
#include "geometry/vmp/Matrix.h"
#include "geometry/vmp/Vector.h"

#include <QDataStream>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace geometry3D {

Point::Point(const geometry2D::Point& point)
    : x(point.x)
    , y(point.y)
{ }

Point::Point(const vmp::Vector& vector)
    : Point(fromVector(vector))
{ }

geometry2D::Point Point::toPoint2D() const { return geometry2D::Point(x, y); }

vmp::Vector Point::toVector() const { return vmp::Vector(*this); }

Point Point::fromVector(const vmp::Vector& vector)
{
    Point point;
    const int count = std::min(vector.dimension(), 3);
    double* coordinates[3] = { &point.x, &point.y, &point.z };
    for (int i = 0; i < count; ++i)
        *coordinates[i] = vector[i];
    return point;
}

Point& Point::operator+=(const Point& other)
{
    translate(other);
    return *this;
}

Point& Point::operator-=(const Point& other)
{
    x -= other.x;
    y -= other.y;
    z -= other.z;
    return *this;
}

Point& Point::operator*=(double factor)
{
    scale(factor);
    return *this;
}

Point& Point::operator/=(double divisor)
{
    x /= divisor;
    y /= divisor;
    z /= divisor;
    return *this;
}

void Point::scale(double factor) { scale(factor, factor, factor); }

void Point::scale(double factorX, double factorY, double factorZ)
{
    x *= factorX;
    y *= factorY;
    z *= factorZ;
}

void Point::scale(const Point& factors) { scale(factors.x, factors.y, factors.z); }

void Point::translate(double dx, double dy, double dz)
{
    x += dx;
    y += dy;
    z += dz;
}

void Point::translate(const Point& offset) { translate(offset.x, offset.y, offset.z); }

void Point::reorderAxes(int codeX, int codeY, int codeZ)
{
    if (codeX == 0 && codeY == 1 && codeZ == 2)
        return;
    // Indexed by code + 3, so that a repeated axis still reads the old values.
    const double values[6] = { -z, -y, -x, x, y, z };
    x = values[codeX + 3];
    y = values[codeY + 3];
    z = values[codeZ + 3];
}

bool Point::isNear(const Point& other, double tolerance) const
{
    return (other - *this).squaredLength() < tolerance * tolerance;
}

double Point::distance(const Point& other) const { return (other - *this).length(); }

double Point::length() const { return std::sqrt(squaredLength()); }

Point Point::normalized() const { return *this / length(); }

double Point::normalize()
{
    const double former = length();
    *this /= former;
    return former;
}

Point Point::cross(const Point& other) const
{
    return Point(y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x);
}

double Point::cosAngle(const Point& other) const
{
    const double lengths = length() * other.length();
    if (lengths == 0.0)
        return 0.0;
    return dot(other) / lengths;
}

bool Point::isInSegmentBox(const Point& a, const Point& b, double tolerance) const
{
    return x >= std::min(a.x, b.x) - tolerance && x <= std::max(a.x, b.x) + tolerance
        && y >= std::min(a.y, b.y) - tolerance && y <= std::max(a.y, b.y) + tolerance
        && z >= std::min(a.z, b.z) - tolerance && z <= std::max(a.z, b.z) + tolerance;
}

namespace {

// Row vector times a 3 x 3 matrix: component j is the sum over i of v_i m(i, j).
Point rowTimes(const Point& v, const vmp::Matrix& m)
{
    return Point(v.x * m(0, 0) + v.y * m(1, 0) + v.z * m(2, 0),
        v.x * m(0, 1) + v.y * m(1, 1) + v.z * m(2, 1),
        v.x * m(0, 2) + v.y * m(1, 2) + v.z * m(2, 2));
}

} // namespace

void Point::rotateAbout(const Point& centre, const vmp::Matrix& m)
{
    *this = centre + rowTimes(*this - centre, m);
}

void Point::toLocal(const vmp::Matrix& m, Point& q) const
{
    const Point v = q - *this;
    q = Point(m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z,
        m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
        m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z);
}

void Point::fromLocal(const vmp::Matrix& m, Point& q) const { q = *this + rowTimes(q, m); }

QString Point::toString(int precision, QChar separator) const
{
    const int decimals = precision < 0 ? -1 : precision;
    return QString::number(x, 'f', decimals) + separator + QString::number(y, 'f', decimals)
        + separator + QString::number(z, 'f', decimals);
}

Point Point::fromString(const QString& text, QChar separator, bool* ok)
{
    if (ok)
        *ok = false;
    Point point;
    const QStringList parts = text.split(separator, Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return point;
    const QLocale german(QLocale::German);
    double* coordinates[3] = { &point.x, &point.y, &point.z };
    for (int i = 0; i < 3; ++i) {
        const QString part = parts.at(i).trimmed();
        bool converted = false;
        double value = part.toDouble(&converted);
        if (!converted)
            value = german.toDouble(part, &converted);
        if (!converted)
            return point;
        *coordinates[i] = value;
    }
    if (ok)
        *ok = true;
    return point;
}

void Point::writeXml(int& status, QXmlStreamWriter& writer, int index) const
{
    status = 0;
    writer.writeStartElement(xml::pointElement);
    if (index >= 0)
        writer.writeAttribute(xml::indexAttribute, QString::number(index));
    writer.writeAttribute(xml::xAttribute, xml::number(x));
    writer.writeAttribute(xml::yAttribute, xml::number(y));
    writer.writeAttribute(xml::zAttribute, xml::number(z));
    writer.writeEndElement();
    status = 1;
}

int Point::readXml(int& status, QXmlStreamReader& reader)
{
    status = 0;
    int index = -1;
    for (;;) {
        if (reader.isEndElement() && reader.qualifiedName() == xml::pointElement) {
            status = 1;
            return index;
        }
        if (reader.atEnd()) {
            status = -1;
            return -1;
        }
        if (reader.isStartElement() && reader.qualifiedName() == xml::pointElement) {
            const QStringRef indexText = reader.attributes().value(xml::indexAttribute);
            if (!indexText.isEmpty())
                index = indexText.toInt();
            x = xml::doubleAttribute(reader, xml::xAttribute);
            y = xml::doubleAttribute(reader, xml::yAttribute);
            z = xml::doubleAttribute(reader, xml::zAttribute);
        }
        reader.readNext();
    }
}

QVariantMap Point::toVariantMap() const
{
    QVariantMap map;
    map.insert(keys::x, x);
    map.insert(keys::y, y);
    map.insert(keys::z, z);
    return map;
}

bool Point::fromVariantMap(const QVariantMap& map)
{
    bool found = false;
    const QLatin1String names[3] = { keys::x, keys::y, keys::z };
    double* coordinates[3] = { &x, &y, &z };
    for (int i = 0; i < 3; ++i) {
        const auto it = map.constFind(names[i]);
        if (it != map.constEnd()) {
            *coordinates[i] = it->toDouble();
            found = true;
        }
    }
    return found;
}

double tripleProduct(const Point& a, const Point& b, const Point& c) { return a.dot(b.cross(c)); }

vmp::Vector toVector(const Point& point) { return vmp::Vector(point); }

} // namespace geometry3D

QDataStream& operator<<(QDataStream& stream, const geometry3D::Point& point)
{
    return stream << point.x << point.y << point.z;
}

QDataStream& operator>>(QDataStream& stream, geometry3D::Point& point)
{
    return stream >> point.x >> point.y >> point.z;
}
