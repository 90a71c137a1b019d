// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcProjectPlacement.h"

#include "datamodelIFC/DataIFCEngine.h"
#include "datamodelIFC/ifcGeometryRecords.h"
#include "datamodelIFC/ifcTexts.h"
#include "datamodelIFC/ifcUnits.h"

#include <QDebug>
#include <QSet>

namespace datamodelIFC {

using namespace ifcengine;

namespace {

void appendLocalPlacement(SdaiInstance product, QList<SdaiInstance>& placements)
{
    const SdaiInstance placement = attributeInstance(product, "ObjectPlacement");
    if (sdaiIsInstanceOfBN(placement, "IFCLOCALPLACEMENT"))
        placements.append(placement);
}

/// The local placements of the project's top spatial elements.
QList<SdaiInstance> topPlacements(SdaiModel model, SdaiInstance project)
{
    QList<SdaiInstance> placements;
    for (SdaiInstance relation : attributeInstances(project, "IsDecomposedBy")) {
        if (!relation)
            continue;
        for (SdaiInstance object : attributeInstances(relation, "RelatedObjects"))
            appendLocalPlacement(object, placements);
        return placements;
    }
    const QList<SdaiInstance> sites = extentInstances(model, "IFCSITE");
    if (!sites.isEmpty()) {
        appendLocalPlacement(sites.first(), placements);
        return placements;
    }
    for (SdaiInstance building : extentInstances(model, "IFCBUILDING"))
        appendLocalPlacement(building, placements);
    return placements;
}

/// The placement that the chain of relative placements starts from; a chain that returns to a
/// placement stops there.
SdaiInstance outermostPlacement(SdaiInstance placement)
{
    QSet<SdaiInstance> visited { placement };
    while (const SdaiInstance relative = attributeInstance(placement, "PlacementRelTo")) {
        if (visited.contains(relative))
            break;
        qDebug("relative placement found");
        visited.insert(relative);
        placement = relative;
    }
    return placement;
}

} // namespace

QList<SdaiInstance> readIfcProjectPlacement(SdaiModel model, geometry3D::Point& origin)
{
    QList<SdaiInstance> locations;
    const SdaiInstance project = firstInstanceOf(model, "IFCPROJECT");
    if (!project)
        return locations;
    for (SdaiInstance placement : topPlacements(model, project)) {
        const SdaiInstance relative
            = attributeInstance(outermostPlacement(placement), "RelativePlacement");
        const SdaiInstance location = attributeInstance(relative, "Location");
        if (!location)
            continue;
        if (locations.isEmpty()) {
            // The callers take the origin in metres, whatever length unit the file uses.
            IfcUnitTable units;
            readUnitsInContext(model, project, units);
            const double factor = lengthFactorToMetres(units);
            const IfcCoordinates c = readCartesianPoint(location);
            origin = geometry3D::Point(c[0] * factor, c[1] * factor, c[2] * factor);
        }
        locations.append(location);
    }
    return locations;
}

bool detectIfcSchema(const QString& fileName, geometry3D::Point& origin, QString& schema)
{
    setStringUnicode(1);
    const auto* path = reinterpret_cast<const char16_t*>(fileName.utf16());
    const SdaiModel header = sdaiOpenModelBNUnicode(0, path, nullptr);
    if (!header)
        return false;
    const char16_t* identifier = nullptr;
    GetSPFFHeaderItem(header, 9, 0, sdaiUNICODE, &identifier);
    schema = engineText(identifier).toUpper();
    sdaiCloseModel(header);
    const QString schemaFile = DataIFCEngine::schemaFileName(schema);
    if (schemaFile.isEmpty())
        return false;
    const SdaiModel model = DataIFCEngine::openModel(fileName, schemaFile);
    if (!model)
        return false;
    const bool found = !readIfcProjectPlacement(model, origin).isEmpty();
    sdaiCloseModel(model);
    return found;
}

} // namespace datamodelIFC
