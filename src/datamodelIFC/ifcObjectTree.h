// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelIFC/IfcObject.h"

#include "platform/ifcengine/engine.h"

#include <QString>

#include <string>

namespace datamodelIFC {

class Factory;
struct IfcImportContext;
struct IfcTreeItem;

// The picture of an IFC file that the import builds before it makes elements: one object
// record per product and space boundary, and the spatial tree along the decomposition,
// containment and opening relations.

/// The deepest level of the spatial tree; an instance at this depth gets no item.
constexpr int maximumTreeDepth = 30;

/// Visits of instances per object record (and a few more) that building the spatial tree may
/// take: an instance reached along several relations gets an item each time, so relations that
/// fan out again and again would otherwise cost exponential time.
constexpr std::size_t treeVisitsPerObject = 16;

/// Fetches the handles of the entities the readers compare types with.
void loadIfcEntityHandles(ifcengine::SdaiModel model, IfcImportContext& context);
/// Appends the entity's attribute names with the kinds they read as, in schema order.
void readEntityArguments(ifcengine::SdaiEntity entity, IfcEntityArguments& arguments);
/// Creates the records of the entity's instances and of its subtypes' instances, in schema
/// order; the circle segmentation is coarser below some entities (12, or 4 or 6 for
/// reinforcement).
void collectIfcProducts(ifcengine::SdaiModel model, ifcengine::SdaiEntity entity,
    std::int64_t segments, Factory* factory, IfcImportContext& context);
/// Creates the records of exactly the named entity's instances.
void collectIfcObjectsOfEntity(ifcengine::SdaiModel model, const QString& entityName,
    std::int64_t segments, Factory* factory, IfcImportContext& context);
/// Creates and enters the record of one instance with its placement, identity, texts, styles,
/// grid axes and alignment segments.
IfcObject* createIfcObject(ifcengine::SdaiModel model, ifcengine::SdaiEntity entity,
    ifcengine::SdaiInstance instance, const QString& typeName, std::int64_t segments,
    Factory* factory, IfcImportContext& context);
/// Adds the instance below the parent item and follows its containment, decomposition and
/// opening relations. Returns the instance's item, the parent when the instance gets none, and
/// null at the depth limit or when the tree's work budget is spent.
IfcTreeItem* traverseIfcObject(ifcengine::SdaiModel model, ifcengine::SdaiInstance instance,
    IfcTreeItem* parent, Factory* factory, IfcImportContext& context, int depth);
/// The first operand of a chain of Boolean results that is no Boolean result itself.
ifcengine::SdaiInstance firstBooleanOperand(ifcengine::SdaiInstance instance);
/// A GlobalId for the text: a 22-character IFC GlobalId as it is, a GUID in IFC form, anything
/// else a new GlobalId.
std::u16string toGlobalIdUnicode(const QString& text);

} // namespace datamodelIFC
