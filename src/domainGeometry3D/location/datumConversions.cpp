// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/location/datumConversions.h"

#include <cmath>

namespace domainGeometry {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double radToDeg = 180.0 / pi;
constexpr double degToRad = pi / 180.0;

/// An ellipsoid by its two axes, with the constants the conversions derive from them.
struct Ellipsoid
{
    constexpr Ellipsoid(double a, double b)
        : a(a)
        , b(b)
        , e2((a * a - b * b) / (a * a))
        , ep2((a * a - b * b) / (b * b))
    { }
    double a;
    double b;
    /// First and second eccentricity squared.
    double e2;
    double ep2;
};

constexpr Ellipsoid bessel(6377397.155, 6356078.962);
constexpr Ellipsoid wgs84(6378137.0, 6356752.314);

/// Third flattening of the Bessel ellipsoid.
constexpr double besselN = (bessel.a - bessel.b) / (bessel.a + bessel.b);
/// The length of a radian of the Bessel meridian arc.
constexpr double besselArcFactor
    = (1.0 + besselN * besselN / 4.0 + besselN * besselN * besselN * besselN / 64.0)
    * (bessel.a + bessel.b) / 2.0;

/// A seven-parameter datum shift: translation in metres, rotation in arc seconds, scale in
/// parts per million.
struct DatumShift
{
    double tx, ty, tz, rx, ry, rz, m;
};

DatumShift datumShift(int kind)
{
    switch (kind) {
    case 1: // Deutschland 1995
        return { 582.0, 105.0, 414.0, -1.04, -0.35, 3.08, 8.3 };
    case 3: // D-Mitte
        return { 584.8, 67.0, 400.3, -0.105, -0.013, 2.378, 12.29 };
    case 4: // D-Nord
        return { 590.5, 69.5, 411.6, 0.796, 0.052, 3.601, 8.3 };
    case 5: // D-Süd
        return { 597.1, 71.4, 412.1, -0.894, -0.068, 1.563, 7.58 };
    default: // Deutschland 2001
        return { 598.1, 73.7, 418.2, -0.202, -0.045, 2.455, 6.7 };
    }
}

struct Vector3
{
    double x, y, z;
};

/// The shift applied as s * (R * p) + sign * s * (R * t), R the small-angle rotation, or its
/// transpose for the way back.
Vector3 shiftDatum(const Vector3& p, const DatumShift& shift, bool transposed, double sign)
{
    const double arcSecond = pi / 180.0 / 3600.0;
    const double rx = shift.rx * arcSecond;
    const double ry = shift.ry * arcSecond;
    const double rz = shift.rz * arcSecond;
    const double s = 1.0 - shift.m * 1e-6;
    // Rows of R = [[1, rz, -ry], [-rz, 1, rx], [ry, -rx, 1]]; the transpose swaps the signs.
    const double t = transposed ? -1.0 : 1.0;
    const auto rotate = [&](const Vector3& v) {
        return Vector3 { v.x + t * rz * v.y - t * ry * v.z, -t * rz * v.x + v.y + t * rx * v.z,
            t * ry * v.x - t * rx * v.y + v.z };
    };
    const Vector3 rp = rotate(p);
    const Vector3 rt = rotate({ shift.tx, shift.ty, shift.tz });
    return { s * rp.x + sign * s * rt.x, s * rp.y + sign * s * rt.y, s * rp.z + sign * s * rt.z };
}

/// Geocentric coordinates of a geographic position (radians) on the ellipsoid.
Vector3 toGeocentric(double phi, double lambda, double h, const Ellipsoid& e)
{
    const double sinPhi = std::sin(phi);
    const double n = e.a / std::sqrt(1.0 - e.e2 * sinPhi * sinPhi);
    return { (n + h) * std::cos(phi) * std::cos(lambda), (n + h) * std::cos(phi) * std::sin(lambda),
        (n * (e.b * e.b) / (e.a * e.a) + h) * sinPhi };
}

/// Latitude and longitude in degrees of geocentric coordinates (Bowring's formula).
void toGeographic(const Vector3& p, const Ellipsoid& e, double& latitude, double& longitude)
{
    const double horizontal = std::sqrt(p.x * p.x + p.y * p.y);
    const double theta = std::atan(p.z * e.a / (horizontal * e.b));
    const double sinTheta = std::sin(theta);
    const double cosTheta = std::cos(theta);
    latitude = std::atan((p.z + e.ep2 * e.b * sinTheta * sinTheta * sinTheta)
                   / (horizontal - e.e2 * e.a * cosTheta * cosTheta * cosTheta))
        * radToDeg;
    longitude = std::atan(p.y / p.x) * radToDeg;
}

} // namespace

basic::GeoLocation gaussKruegerToWgs84(double easting, double northing, double height, int kind)
{
    const long zone = static_cast<long>(easting / 1000000.0);
    const double centralMeridian = 3.0 * double(zone);
    const double y = easting - double(zone) * 1000000.0 - 500000.0;

    // Footpoint latitude.
    const double n = besselN;
    const double n2 = n * n;
    const double n3 = n2 * n;
    const double n4 = n3 * n;
    const double n5 = n4 * n;
    const double phiB = northing / besselArcFactor;
    const double c2 = 1.5 * n - 0.84375 * n3 + 0.525390625 * n5;
    const double c4 = 21.0 * n2 / 16.0 - 1.71875 * n4;
    const double c6 = 1.5729166666666667 * n3 - 3.2578125 * n5;
    const double c8 = 2.142578125 * n4;
    const double phiF = phiB + c2 * std::sin(2.0 * phiB) + c4 * std::sin(4.0 * phiB)
        + c6 * std::sin(6.0 * phiB) + c8 * std::sin(8.0 * phiB);

    const double sinF = std::sin(phiF);
    const double nf = bessel.a / std::sqrt(1.0 - bessel.e2 * sinF * sinF);
    const double c = std::cos(phiF);
    const double eta2 = bessel.ep2 * c * c;
    const double eta4 = eta2 * eta2;
    const double t = std::tan(phiF);
    const double t2 = t * t;
    const double y2 = y * y;

    const double phi = phiF + t / (2.0 * nf * nf) * (-1.0 - eta2) * y2
        + (5.0 + 3.0 * t2 + 6.0 * eta2 - 6.0 * t2 * eta2 - 4.0 * eta4 - 9.0 * t2 * eta4) * t
            / (24.0 * nf * nf * nf * nf) * y2 * y2;
    const double lambdaDeg
        = (y / (nf * c) + (-1.0 - 2.0 * t2 - eta2) / (6.0 * nf * nf * nf * c) * y2 * y) * radToDeg
        + centralMeridian;

    const Vector3 besselPoint = toGeocentric(phi, lambdaDeg * degToRad, height, bessel);
    const Vector3 shifted = shiftDatum(besselPoint, datumShift(kind), false, 1.0);
    double latitude = 0.0;
    double longitude = 0.0;
    toGeographic(shifted, wgs84, latitude, longitude);
    return basic::GeoLocation(latitude, longitude);
}

geometry3D::Point wgs84ToGaussKrueger(double latitude, double longitude, double height, int kind)
{
    const Vector3 wgsPoint = toGeocentric(latitude * degToRad, longitude * degToRad, height, wgs84);
    const Vector3 shifted = shiftDatum(wgsPoint, datumShift(kind), true, -1.0);
    double phiDeg = 0.0;
    double lambdaDeg = 0.0;
    toGeographic(shifted, bessel, phiDeg, lambdaDeg);

    double centralMeridian = 15.0;
    for (const double meridian : { 6.0, 9.0, 12.0 }) {
        if (std::fabs(lambdaDeg - meridian) < 1.5) {
            centralMeridian = meridian;
            break;
        }
    }

    const double phi = phiDeg * degToRad;
    const double sinPhi = std::sin(phi);
    const double n = bessel.a / std::sqrt(1.0 - bessel.e2 * sinPhi * sinPhi);
    const double c = std::cos(phi);
    const double eta2 = bessel.ep2 * c * c;
    const double t = std::tan(phi);
    const double t2 = t * t;
    const double l = (lambdaDeg - centralMeridian) * degToRad;
    const double l2 = l * l;
    const double c2 = c * c;

    const double arc = (phi - 0.0025112746586499735 * std::sin(2.0 * phi)
                           + 2.62771034595343e-6 * std::sin(4.0 * phi)
                           - 3.4216560944097215e-9 * std::sin(6.0 * phi)
                           + 2.30162700529112e-13 * std::sin(8.0 * phi))
        * besselArcFactor;
    const double northing = arc + t / 2.0 * n * c2 * l2
        + (9.0 * eta2 + 5.0 - t2 + 4.0 * eta2 * eta2) * (t / 24.0) * n * c2 * c2 * l2 * l2;
    const double easting = c * n * l + (eta2 + 1.0 - t2) * (n / 6.0) * c2 * c * l2 * l + 500000.0
        + centralMeridian / 3.0 * 1000000.0;
    return geometry3D::Point(easting, northing, 0.0);
}

double latDegreesToMeters(double degrees) { return degrees * 111.0 * 1000.0; }

double lonDegreesToMeters(double degrees) { return degrees * 111.325 * 1000.0; }

} // namespace domainGeometry
