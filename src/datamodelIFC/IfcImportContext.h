// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelIFC/IfcObject.h"
#include "datamodelIFC/IfcTreeItem.h"
#include "datamodelIFC/ifcUnits.h"

#include "platform/ifcengine/engine.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace datamodelIFC {

/// The working tables of one IFC import, which every reader of the import reaches through the
/// engine: filled while the file is read and dropped when the import ends, so nothing of one
/// import leaks into the next. Only one import runs at a time.
struct IfcImportContext
{
    /// The handle of an entity of the open model that the readers compare types with, by
    /// upper-case name; 0 for a name the schema lacks or that was not loaded.
    ifcengine::SdaiEntity entity(const char* upperCaseName) const
    {
        return entityHandles.value(QLatin1String(upperCaseName));
    }

    /// The element ID made for an instance, by instance handle.
    QHash<qint64, QString> elementIdByInstance;
    /// The units of the project's unit assignment.
    IfcUnitTable projectUnits;
    /// Entity handles by upper-case name.
    QHash<QString, ifcengine::SdaiEntity> entityHandles;
    /// Every object record of the file, in creation order.
    std::vector<std::unique_ptr<IfcObject>> objects;
    QHash<ifcengine::SdaiInstance, IfcObject*> objectByInstance;
    /// The surface style that lists a style element (rendering, shading ...), by element.
    QHash<ifcengine::SdaiInstance, ifcengine::SdaiInstance> surfaceStyleByElement;
    /// The attributes of an entity, read once per entity.
    QHash<ifcengine::SdaiEntity, IfcEntityArguments> entityArguments;
    /// The spatial tree; its root stands for the file and has no object.
    std::unique_ptr<IfcTreeItem> rootItem;
    /// Instances visited while the spatial tree was built, against its work budget.
    std::size_t treeVisits = 0;
};

/// The element ID of an imported instance: the ID made for it, else its GlobalId; empty for an
/// instance that was not imported.
QString processedGuid(const IfcImportContext& context, ifcengine::SdaiInstance instance);

} // namespace datamodelIFC
