// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/operations/surfaceMerging.h"

#include "basic/identifiers.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/operations/TriangleSoup.h"
#include "domainGeometry3D/surfaces/Surface.h"

#include <utility>
#include <vector>

namespace domainGeometry3D {

namespace {

/// Materials with a larger transparency count as transparent.
constexpr float opaqueTransparency = 0.01f;

/// Areas summed per material, in the order the materials were met.
using AreaTable = std::vector<std::pair<Material*, double>>;

void addArea(AreaTable& table, Material* material, double area)
{
    for (auto& entry : table) {
        if (entry.first == material) {
            entry.second += area;
            return;
        }
    }
    table.emplace_back(material, area);
}

Material* largestArea(const AreaTable& table)
{
    Material* chosen = nullptr;
    double largest = 0.0;
    for (const auto& entry : table) {
        if (!chosen || entry.second > largest) {
            chosen = entry.first;
            largest = entry.second;
        }
    }
    return chosen;
}

} // namespace

Surface* mergeSurfaces(model::IContainer* parent, const QString& id,
    const QList<Surface*>& surfaces, QList<Surface*>& merged, bool skipClosed,
    bool keepTransparency, double tolerance)
{
    QList<Surface*> candidates;
    for (Surface* surface : surfaces) {
        int code = 0;
        if (surface && !(skipClosed && surface->checkClosedShell(code)))
            candidates.append(surface);
    }
    merged.clear();
    if (candidates.size() < 2)
        return nullptr;

    Material* material = dominantMaterial(candidates, keepTransparency);
    if (!material)
        material = candidates.first()->material();
    bool sameName = true;
    TriangleSoup soup;
    for (Surface* surface : qAsConst(candidates)) {
        sameName = sameName && surface->name() == candidates.first()->name();
        soup.appendSurface(*surface);
    }

    std::unique_ptr<Surface> result
        = soup.createSurface(id.isEmpty() ? basic::newUuidString() : id, tolerance);
    // Callers delete what the list names once a surface came back; without one nothing was
    // merged, and the list must not suggest otherwise.
    if (!result)
        return nullptr;
    result->setName(sameName ? candidates.first()->name()
                             : QStringLiteral("Merged (%1)").arg(candidates.size()));
    result->setMaterial(material);
    if (parent)
        result->moveTo(parent);
    merged = candidates;
    return result.release();
}

Material* dominantMaterial(const QList<Surface*>& surfaces, bool preferTransparent)
{
    AreaTable transparent;
    AreaTable opaque;
    for (const Surface* surface : surfaces) {
        Material* material = surface ? surface->material() : nullptr;
        if (!material)
            continue;
        addArea(material->transparency() > opaqueTransparency ? transparent : opaque, material,
            surface->area());
    }
    const bool useTransparent = (preferTransparent && !transparent.empty()) || opaque.empty();
    return largestArea(useTransparent ? transparent : opaque);
}

} // namespace domainGeometry3D
