// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/OBB.h"

#include "geometry/geometry2D/OBB.h"
#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/STR.h"
#include "geometry/geometry3D/frames.h"
#include "geometry/geometry3D/geometryXml.h"
#include "geometry/vmp/Vector.h"
#include "geometry/vmp/aMatrix.h"

#include <QDataStream>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace geometry3D {

namespace {

// The least-volume search needs a positive angle step to end; below this one it only wastes time.
constexpr double smallestAngleStep = 1e-9;
// Each refinement either moves the cell to a strictly smaller volume or shrinks it; this bounds
// the moves on flat stretches of the volume.
constexpr int maximumRefinements = 10000;

QString coordinates(const Point& p)
{
    return xml::number(p.x) + QLatin1Char(' ') + xml::number(p.y) + QLatin1Char(' ')
        + xml::number(p.z);
}

// Parts separated by single blanks; part k missing or unreadable gives 0.
Point coordinatesAttribute(const QXmlStreamReader& reader, QLatin1String name)
{
    const QStringList parts = reader.attributes().value(name).toString().split(QLatin1Char(' '));
    double values[3] = { 0.0, 0.0, 0.0 };
    for (int k = 0; k < 3 && k < parts.size(); ++k)
        values[k] = parts.at(k).toDouble();
    return Point(values[0], values[1], values[2]);
}

// R · p with the matrix given as rows.
Point times(const vmp::aMatrix& m, const Point& p)
{
    return Point(m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z,
        m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z,
        m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z);
}

// Rx(α) · Ry(β) · Rz(γ), turning points into the frame of a box fitted at those angles.
vmp::aMatrix frameAtAngles(double alpha, double beta, double gamma)
{
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    const double cb = std::cos(beta), sb = std::sin(beta);
    const double cg = std::cos(gamma), sg = std::sin(gamma);
    const double rx[9] = { 1, 0, 0, 0, ca, sa, 0, -sa, ca };
    const double ry[9] = { cb, 0, sb, 0, 1, 0, -sb, 0, cb };
    const double rz[9] = { cg, sg, 0, -sg, cg, 0, 0, 0, 1 };
    return vmp::aMatrix(3, 3, rx) * vmp::aMatrix(3, 3, ry) * vmp::aMatrix(3, 3, rz);
}

double volumeAt(const QVector<Point>& points, const Point& angles)
{
    return OBB::fitAtAngles(points, angles.x, angles.y, angles.z).volume();
}

// Unit edge directions and half lengths for the separating-axis test. An edge of length 0 (a flat
// box, a segment or a point) has no direction of its own; it takes one perpendicular to the
// others, so that the directions stay an orthonormal frame and no NaN reaches the test.
void unitFrame(const OBB& box, Point units[3], double halves[3])
{
    bool present[3];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const double length = box.axisLength(i);
        present[i] = length > 0.0 && std::isfinite(length);
        halves[i] = present[i] ? length / 2.0 : 0.0;
        if (present[i]) {
            units[i] = box.axis(i) / length;
            ++count;
        }
    }
    if (count == 3)
        return;
    if (count == 2) {
        const int k = !present[0] ? 0 : !present[1] ? 1 : 2;
        Point missing = units[(k + 1) % 3].cross(units[(k + 2) % 3]);
        if (missing.length() > 1e-12) {
            units[k] = missing.normalized();
            return;
        }
        // Parallel edges: complete the frame from the first one alone.
        present[(k + 2) % 3] = false;
    }
    const int i = present[0] ? 0 : present[1] ? 1 : present[2] ? 2 : -1;
    if (i < 0) {
        units[0] = Point(1, 0, 0);
        units[1] = Point(0, 1, 0);
        units[2] = Point(0, 0, 1);
        return;
    }
    const vmp::aMatrix basis = basisFromNormal(vmp::Vector(units[i]));
    for (int step = 1; step <= 2; ++step) {
        const int j = (i + step) % 3;
        if (!present[j])
            units[j] = Point(basis(0, step - 1), basis(1, step - 1), basis(2, step - 1));
    }
}

// Overlap fraction along one axis; a box of no extent there lies wholly in the overlap.
double overlapFactor(double depth, double radius)
{
    return radius > 0.0 ? std::min(depth / (2.0 * radius), 1.0) : 1.0;
}

} // namespace

void OBB::setAxis(int index, const Point& axis)
{
    if (index < 0 || index > 2)
        return;
    m_axes[index] = axis;
    m_lengths[index] = axis.length();
}

Point OBB::axis(int index) const { return index >= 0 && index < 3 ? m_axes[index] : Point(); }

double OBB::axisLength(int index) const { return index >= 0 && index < 3 ? m_lengths[index] : 0.0; }

bool OBB::isValid() const { return m_lengths[0] > 0.0 || m_lengths[1] > 0.0 || m_lengths[2] > 0.0; }

double OBB::volume() const { return tripleProduct(m_axes[0], m_axes[1], m_axes[2]); }

Point OBB::center() const { return m_corner + (m_axes[0] + m_axes[1] + m_axes[2]) / 2.0; }

QVector<Point> OBB::corners() const
{
    const Point& c = m_corner;
    const Point& a0 = m_axes[0];
    const Point& a1 = m_axes[1];
    const Point& a2 = m_axes[2];
    return { c, c + a0, c + a0 + a1, c + a1, c + a2, c + a2 + a0, c + a2 + a0 + a1, c + a2 + a1 };
}

int OBB::verticalIndex() const
{
    double value[3];
    for (int i = 0; i < 3; ++i)
        value[i] = m_lengths[i] > 0.0 ? std::abs(m_axes[i].z) / m_lengths[i] : 0.0;
    int vertical = value[1] > value[0] ? 1 : 0;
    if (value[2] > value[vertical])
        vertical = 2;
    return vertical;
}

double OBB::height(int* index) const
{
    const int vertical = verticalIndex();
    if (index)
        *index = vertical;
    return m_lengths[vertical];
}

double OBB::length(int* index) const
{
    const int v = verticalIndex();
    const int p = (v + 1) % 3;
    const int q = (v + 2) % 3;
    const int chosen = m_lengths[p] > m_lengths[q] ? p : q;
    if (index)
        *index = chosen;
    return m_lengths[chosen];
}

double OBB::width(int* index) const
{
    const int v = verticalIndex();
    const int p = (v + 1) % 3;
    const int q = (v + 2) % 3;
    const int chosen = m_lengths[p] < m_lengths[q] ? p : q;
    if (index)
        *index = chosen;
    return m_lengths[chosen];
}

void OBB::axisIndices(int& vertical, int& longIndex, int& shortIndex) const
{
    vertical = verticalIndex();
    longIndex = (vertical + 1) % 3;
    shortIndex = (vertical + 2) % 3;
    if (m_lengths[shortIndex] > m_lengths[longIndex])
        std::swap(longIndex, shortIndex);
}

Point OBB::direction(int kind, bool normalise) const
{
    int v = 0, l = 0, s = 0;
    axisIndices(v, l, s);
    const Point& L = m_axes[l];
    const Point& S = m_axes[s];
    const Point& V = m_axes[v];
    Point result;
    switch (kind) {
    case 0:
        result = L.cross(V);
        break;
    case 1:
        result = S.cross(V);
        break;
    case 2:
        result = V.cross(L);
        break;
    case 3:
        result = V.cross(S);
        break;
    case 4:
        result = S.cross(L);
        break;
    case 5:
        result = L.cross(S);
        break;
    default:
        return Point();
    }
    return normalise ? result.normalized() : result;
}

Plane OBB::planeAcrossAxis(int kind) const
{
    int v = 0, l = 0, s = 0;
    axisIndices(v, l, s);
    int across = 0;
    Point through = m_corner;
    switch (kind) {
    case 0:
        across = s;
        break;
    case 1:
        across = l;
        through = m_corner + m_axes[l];
        break;
    case 2:
        across = s;
        through = m_corner + m_axes[s];
        break;
    case 3:
        across = l;
        break;
    case 4:
        across = v;
        break;
    case 5:
        across = v;
        through = m_corner + m_axes[v];
        break;
    default:
        return Plane();
    }
    Point normal = m_axes[(across + 1) % 3].cross(m_axes[(across + 2) % 3]).normalized();
    if (normal.dot(m_axes[across]) > 0.0)
        normal = normal * -1.0;
    return Plane(through, normal);
}

void OBB::enlarge(double margin)
{
    for (int i = 0; i < 3; ++i) {
        const double length = m_lengths[i];
        if (!(length > 0.0))
            continue;
        m_corner -= m_axes[i] * (margin / 2.0 / length);
        m_axes[i] *= (length + margin) / length;
        m_lengths[i] = length + margin;
    }
}

void OBB::transform(const STR& str)
{
    Point corner = m_corner;
    str.apply(corner);
    for (int i = 0; i < 3; ++i) {
        Point farEnd = m_corner + m_axes[i];
        str.apply(farEnd);
        setAxis(i, farEnd - corner);
    }
    m_corner = corner;
}

OBB OBB::fromOBB2D(const geometry2D::OBB& box, double baseHeight)
{
    OBB result;
    result.setCorner(box.corner.x, box.corner.y, baseHeight);
    const Point e0(box.axes[0].x, box.axes[0].y, 0.0);
    const Point e1(box.axes[1].x, box.axes[1].y, 0.0);
    const bool clockwise = e0.x * e1.y - e0.y * e1.x < 0.0;
    result.setAxis(0, clockwise ? e1 : e0);
    result.setAxis(1, clockwise ? e0 : e1);
    result.setAxis(2, Point(0.0, 0.0, box.height));
    result.angleZ = box.angle;
    return result;
}

OBB OBB::fitAtAngles(const QVector<Point>& points, double angleX, double angleY, double angleZ)
{
    OBB box;
    if (points.isEmpty())
        return box;
    const vmp::aMatrix r = frameAtAngles(angleX, angleY, angleZ);
    BoundingBox extent;
    for (const Point& p : points)
        extent.extend(times(r, p));
    const vmp::aMatrix back = r.transpose();
    box.m_corner = times(back, extent.minPoint());
    box.setAxis(0, times(back, Point(extent.maxX - extent.minX, 0.0, 0.0)));
    box.setAxis(1, times(back, Point(0.0, extent.maxY - extent.minY, 0.0)));
    box.setAxis(2, times(back, Point(0.0, 0.0, extent.maxZ - extent.minZ)));
    return box;
}

BoundingBox OBB::refineAngleCell(
    const QVector<Point>& points, const BoundingBox& cell, double tolerance)
{
    if (cell.maxZ - cell.minZ < tolerance)
        return cell;
    const Point c = cell.center();
    const double h = (cell.maxX - cell.minX) / 2.0;
    const Point candidates[7] = { c, c + Point(h, 0, 0), c - Point(h, 0, 0), c + Point(0, h, 0),
        c - Point(0, h, 0), c + Point(0, 0, h), c - Point(0, 0, h) };
    int winner = 0;
    double best = volumeAt(points, candidates[0]);
    for (int i = 1; i < 7; ++i) {
        const double value = volumeAt(points, candidates[i]);
        if (value < best) {
            best = value;
            winner = i;
        }
    }
    const double half = winner == 0 ? h / 3.0 : h;
    const Point& w = candidates[winner];
    return BoundingBox(w.x - half, w.x + half, w.y - half, w.y + half, w.z - half, w.z + half);
}

OBB OBB::fitMinimalVolume(const QVector<Point>& points, double tolerance)
{
    OBB result;
    if (points.isEmpty())
        return result;
    if (!(tolerance >= smallestAngleStep))
        tolerance = smallestAngleStep;
    const double step = M_PI / 6.0;
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
                BoundingBox cell(
                    i * step, (i + 1) * step, j * step, (j + 1) * step, k * step, (k + 1) * step);
                for (int n = 0; n < maximumRefinements && cell.maxZ - cell.minZ > tolerance; ++n)
                    cell = refineAngleCell(points, cell, tolerance);
                const Point angles = cell.center();
                OBB box = fitAtAngles(points, angles.x, angles.y, angles.z);
                box.angleX = angles.x;
                box.angleY = angles.y;
                box.angleZ = angles.z;
                const double volume = box.volume();
                if (volume < best) {
                    best = volume;
                    result = box;
                }
            }
        }
    }
    return result;
}

bool OBB::overlaps(const OBB& a, const OBB& b, double& ratio, bool faceAxesOnly, double epsilon)
{
    ratio = 0.0;
    Point ua[3], ub[3];
    double ha[3], hb[3];
    unitFrame(a, ua, ha);
    unitFrame(b, ub, hb);

    double r[3][3];
    double absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = ua[i].dot(ub[j]);
            absR[i][j] = std::abs(r[i][j]) + epsilon;
        }
    }
    const Point offset = b.center() - a.center();
    const double t[3] = { offset.dot(ua[0]), offset.dot(ua[1]), offset.dot(ua[2]) };

    double ia = 1.0, ib = 1.0, ja = 1.0, jb = 1.0;
    for (int i = 0; i < 3; ++i) {
        const double ra = ha[i];
        const double rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        const double distance = std::abs(t[i]);
        if (distance > ra + rb)
            return false;
        const double depth = ra + rb - distance;
        ia *= overlapFactor(depth, ra);
        ib *= overlapFactor(depth, rb);
    }
    for (int j = 0; j < 3; ++j) {
        const double ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        const double rb = hb[j];
        const double distance = std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]);
        if (distance > ra + rb)
            return false;
        const double depth = ra + rb - distance;
        ja *= overlapFactor(depth, ra);
        jb *= overlapFactor(depth, rb);
    }
    ratio = std::max(std::min(ia, ja), std::min(ib, jb));
    if (faceAxesOnly)
        return true;

    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const double ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const double rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb)
                return false;
        }
    }
    return true;
}

void OBB::write(QDataStream& stream, const Point& offset) const
{
    stream << m_corner + offset << angleX << angleY << angleZ << m_axes[0] << m_axes[1]
           << m_axes[2];
}

bool OBB::read(QDataStream& stream)
{
    Point axes[3];
    stream >> m_corner >> angleX >> angleY >> angleZ >> axes[0] >> axes[1] >> axes[2];
    for (int i = 0; i < 3; ++i)
        setAxis(i, axes[i]);
    return stream.status() == QDataStream::Ok;
}

void OBB::writeXml(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(xml::orientedBoxElement);
    writer.writeAttribute(xml::cornerAttribute, coordinates(m_corner));
    writer.writeAttribute(xml::axis0Attribute, coordinates(m_axes[0]));
    writer.writeAttribute(xml::axis1Attribute, coordinates(m_axes[1]));
    writer.writeAttribute(xml::axis2Attribute, coordinates(m_axes[2]));
    writer.writeEndElement();
}

bool OBB::readXml(QXmlStreamReader& reader)
{
    for (;;) {
        if (reader.isEndElement() && reader.qualifiedName() == xml::orientedBoxElement)
            return true;
        if (reader.atEnd())
            return false;
        if (reader.isStartElement() && reader.qualifiedName() == xml::orientedBoxElement) {
            m_corner = coordinatesAttribute(reader, xml::cornerAttribute);
            setAxis(0, coordinatesAttribute(reader, xml::axis0Attribute));
            setAxis(1, coordinatesAttribute(reader, xml::axis1Attribute));
            setAxis(2, coordinatesAttribute(reader, xml::axis2Attribute));
        }
        reader.readNext();
    }
}

} // namespace geometry3D
