// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

class QDataStream;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace geometry2D {
class Point;
}

namespace vmp {
class Matrix;
class Vector;
} // namespace vmp

namespace geometry3D {

/// Position or free vector in 3D space: the one coordinate type of the geometry kernel, kept a
/// plain value of three doubles so that vertex arrays stay contiguous and binary formats can
/// write it field by field. No unit is attached.
class Point
{
public:
    Point() = default;
    Point(double x, double y, double z)
        : x(x)
        , y(y)
        , z(z)
    { }
    /// (x, y, 0).
    explicit Point(const geometry2D::Point& point);
    /// Elements 0, 1, 2 of the vector, as far as it has them (like fromVector).
    explicit Point(const vmp::Vector& vector);

    geometry2D::Point toPoint2D() const;
    vmp::Vector toVector() const;
    /// Elements 0, 1, 2 as far as the vector has them; missing coordinates are 0.
    static Point fromVector(const vmp::Vector& vector);

    Point operator+(const Point& other) const
    {
        return Point(x + other.x, y + other.y, z + other.z);
    }
    Point& operator+=(const Point& other);
    Point operator-(const Point& other) const
    {
        return Point(x - other.x, y - other.y, z - other.z);
    }
    Point& operator-=(const Point& other);
    Point operator*(double factor) const { return Point(x * factor, y * factor, z * factor); }
    Point& operator*=(double factor);
    Point operator/(double divisor) const { return Point(x / divisor, y / divisor, z / divisor); }
    Point& operator/=(double divisor);

    void scale(double factor);
    void scale(double factorX, double factorY, double factorZ);
    /// Component-wise product with the factors' coordinates.
    void scale(const Point& factors);
    void translate(double dx, double dy, double dz);
    void translate(const Point& offset);
    /// The new x, y and z are the old coordinates named by the codes: 0, 1, 2 name x, y, z and
    /// -1, -2, -3 the negated x, y, z (axis conversions such as y-up to z-up).
    void reorderAxes(int codeX, int codeY, int codeZ);

    /// Exact comparison.
    bool operator==(const Point& other) const
    {
        return x == other.x && y == other.y && z == other.z;
    }
    bool operator!=(const Point& other) const { return !(*this == other); }
    /// Squared distance strictly below tolerance².
    bool isNear(const Point& other, double tolerance) const;
    bool isEqual(const Point& other, double tolerance) const { return isNear(other, tolerance); }

    double distance(const Point& other) const;
    static double distance(const Point& a, const Point& b) { return a.distance(b); }
    double dot(const Point& other) const { return x * other.x + y * other.y + z * other.z; }
    double squaredLength() const { return dot(*this); }
    double length() const;
    /// A copy divided by its length; the zero vector gives non-finite coordinates.
    Point normalized() const;
    /// Divides the point by its length and returns the former length.
    double normalize();
    Point cross(const Point& other) const;
    /// Cosine of the angle between two directions; 0 when either has length 0.
    double cosAngle(const Point& other) const;
    /// Inside the axis-aligned box of a and b widened by the tolerance, borders included.
    bool isInSegmentBox(const Point& a, const Point& b, double tolerance) const;

    /// Turns the point about the centre: centre + (p - centre) m, with p - centre taken as a row
    /// vector and m a 3 x 3 matrix.
    void rotateAbout(const Point& centre, const vmp::Matrix& m);
    /// Called on an origin o: replaces q by m (q - o), the coordinates of q in the frame whose
    /// axes are the rows of m.
    void toLocal(const vmp::Matrix& m, Point& q) const;
    /// The inverse of toLocal for an orthonormal m: replaces q by o + q m.
    void fromLocal(const vmp::Matrix& m, Point& q) const;

    /// "x<sep>y<sep>z", each with the given number of decimals (a negative precision is the
    /// default one).
    QString toString(int precision, QChar separator) const;
    /// Reads the first three non-empty parts; each is tried in C notation, then with a decimal
    /// comma. On failure ok is false and the coordinates not read are 0.
    static Point fromString(const QString& text, QChar separator, bool* ok = nullptr);

    /// Writes a "geo3dPoint" element, with "idx" only for an index >= 0; status 1 when done.
    void writeXml(int& status, QXmlStreamWriter& writer, int index = -1) const;
    /// Reads up to the end of the "geo3dPoint" element from the reader's current token and
    /// returns its index (-1 without one). Status 1 when read, -1 when the input ended first.
    int readXml(int& status, QXmlStreamReader& reader);

    /// {"x", "y", "z"}.
    QVariantMap toVariantMap() const;
    /// Takes each coordinate whose key is present; true when at least one was.
    bool fromVariantMap(const QVariantMap& map);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

/// a · (b × c), the signed volume of the parallelepiped the three vectors span.
double tripleProduct(const Point& a, const Point& b, const Point& c);
/// The point as a vector of dimension 3.
vmp::Vector toVector(const Point& point);

} // namespace geometry3D

/// Three doubles x, y, z in the stream's own byte order and precision.
QDataStream& operator<<(QDataStream& stream, const geometry3D::Point& point);
QDataStream& operator>>(QDataStream& stream, geometry3D::Point& point);

// Points travel in signals (a light's new position, picked points).
Q_DECLARE_METATYPE(geometry3D::Point)
