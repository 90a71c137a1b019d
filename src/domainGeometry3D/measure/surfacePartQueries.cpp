// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/measure/surfacePartQueries.h"

#include "basic/variantMap.h"
#include "domainGeometry3D/surfaces/Surface.h"

#include <QVariantList>
#include <QVariantMap>

namespace domainGeometry3D {

namespace {

/// The most parts whose areas are listed.
constexpr int mostListedParts = 25;

const QString partListKey = QStringLiteral("spList");
const QString messageKey = QStringLiteral("msg");

} // namespace

QString surfacePartAreaList(const Surface* surface)
{
    QVariantList areas;
    if (surface) {
        const int parts
            = surface->faceCount() + surface->polygonCount() + surface->looseTriangles().size();
        if (parts > mostListedParts) {
            return basic::variantMapToJson({ { messageKey,
                QStringLiteral("More than %1 surface parts.").arg(mostListedParts) } });
        }
        for (int f = 0; f < surface->faceCount(); ++f)
            areas.append(surface->faceArea(f));
        for (int p = 0; p < surface->polygonCount(); ++p)
            areas.append(surface->polygonArea(p));
        for (const int t : surface->looseTriangles())
            areas.append(surface->triangleCorners(t).area());
    }
    return basic::variantMapToJson({ { partListKey, areas } });
}

bool hasCurvedSurfacePart(Surface* surface)
{
    if (!surface)
        return false;
    for (int f = 0; f < surface->faceCount(); ++f) {
        if (surface->faceRecord(f)->planarity == Surface::PlanarityUnknown)
            surface->ensureFaceData(f);
        if (surface->faceRecord(f)->planarity == Surface::NotPlanar)
            return true;
    }
    return false;
}

} // namespace domainGeometry3D
