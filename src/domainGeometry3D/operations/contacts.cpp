// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/operations/contacts.h"

#include "basic/identifiers.h"
#include "domainGeometry3D/builders/objectBuilders.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/utilities/boxOverlap.h"
#include "geometry/geometry3D/triangleContacts.h"

#include <QList>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace domainGeometry3D {

namespace {

using geometry3D::Float3;
using geometry3D::Point;

/// A normal whose z exceeds this (45 degrees) faces up, below its negative down.
constexpr double facingLimit = 0.7071067811865476;
/// The inner tolerance of the kernel's contact tests.
constexpr double contactTolerance = 1e-5;
/// A contact region of two triangles has at most this many corners.
constexpr int mostRegionCorners = 6;
/// Merge tolerance of the contact surface's vertices.
constexpr double mergeTolerance = 1e-5;
/// Face building of the contact surface: adjacency and planarity angles in degrees.
constexpr double faceAngle = 15.0;
constexpr double planarityAngle = 0.1;

int locationClass(const Float3& normal)
{
    if (double(normal[2]) > facingLimit)
        return ContactTop;
    if (double(normal[2]) < -facingLimit)
        return ContactBottom;
    return ContactSide;
}

/// Which normal pairs are worth a contact test.
class NormalFilter
{
public:
    NormalFilter(double angle, bool oppositeOnly)
        : m_opposite(std::cos((180.0 - angle) * M_PI / 180.0))
        , m_same(std::cos(angle * M_PI / 180.0))
        , m_oppositeOnly(oppositeOnly)
    { }

    bool candidates(const Float3& a, const Float3& b) const
    {
        // Single precision, as the stored normals are compared everywhere.
        const float dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
        return double(dot) <= m_opposite || (!m_oppositeOnly && double(dot) >= m_same);
    }

private:
    double m_opposite;
    double m_same;
    bool m_oppositeOnly;
};

/// The boxes (built when missing) lie apart by more than the tolerance on some axis.
bool boxesApart(Surface& a, Surface& b, double tolerance)
{
    return !boxesOverlap(*a.boundingBox(), *b.boundingBox(), tolerance);
}

} // namespace

int contactLocations(Surface* a, Surface* b, int locationMask, bool checkAll, double tolerance,
    double angle, bool oppositeOnly)
{
    if (locationMask == 0 || !a || !b || boxesApart(*a, *b, tolerance))
        return 0;
    const NormalFilter filter(angle, oppositeOnly);
    int found = 0;
    for (int i = 0; i < a->triangleCount(); ++i) {
        const Float3& normalA = a->triangleNormals().at(i);
        const int location = locationClass(normalA);
        if ((location & locationMask) == 0)
            continue;
        const geometry3D::triangle ta = a->triangleCorners(i);
        for (int j = 0; j < b->triangleCount(); ++j) {
            if (!filter.candidates(normalA, b->triangleNormals().at(j)))
                continue;
            const geometry3D::triangle tb = b->triangleCorners(j);
            if (!geometry3D::trianglesTouch(
                    ta.a, ta.b, ta.c, tb.a, tb.b, tb.c, tolerance, contactTolerance))
                continue;
            found |= location;
            if (!checkAll)
                return found;
            break;
        }
        if ((found & locationMask) == locationMask)
            break;
    }
    return found;
}

void findContacts(Surface* a, Surface* b, std::vector<std::unique_ptr<Surface>>& contacts,
    int locationMask, double tolerance, double angle, bool oppositeOnly)
{
    if (locationMask == 0)
        return;
    contacts.clear();
    if (!a || !b || boxesApart(*a, *b, tolerance))
        return;
    const NormalFilter filter(angle, oppositeOnly);
    QVector<Point> points;
    QVector<int> indices;
    QList<Point> region;
    for (int i = 0; i < a->triangleCount(); ++i) {
        const Float3& normalA = a->triangleNormals().at(i);
        if ((locationClass(normalA) & locationMask) == 0)
            continue;
        const geometry3D::triangle ta = a->triangleCorners(i);
        for (int j = 0; j < b->triangleCount(); ++j) {
            if (!filter.candidates(normalA, b->triangleNormals().at(j)))
                continue;
            const geometry3D::triangle tb = b->triangleCorners(j);
            if (!geometry3D::triangleContactRegion(
                    ta.a, ta.b, ta.c, tb.a, tb.b, tb.c, tolerance, region, contactTolerance)
                || region.size() < 3)
                continue;
            // A fan over the region's corners.
            const int first = points.size();
            const int count = std::min(region.size(), mostRegionCorners);
            for (int k = 0; k < count; ++k)
                points.append(region.at(k));
            for (int k = 1; k + 1 < count; ++k)
                indices << first << first + k << first + k + 1;
        }
    }
    std::unique_ptr<Surface> contact(
        createSurface(nullptr, basic::newUuidString(), points, indices, mergeTolerance));
    if (!contact)
        return;
    contact->setName(QStringLiteral("Contact [%1]-[%2]").arg(a->name(), b->name()));
    contact->computeTriangleNormals();
    contact->buildFaces(faceAngle, planarityAngle);
    contact->computeEdges();
    contacts.push_back(std::move(contact));
}

} // namespace domainGeometry3D
