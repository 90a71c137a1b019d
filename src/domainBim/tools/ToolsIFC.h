// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/imports/ImportOptions.h"
#include "domainBim/tools/ToolsBase.h"
#include "model/objects/IDChanger.h"

#include <QList>
#include <QSet>
#include <QString>

namespace model {
class IContainer;
class IObject;
} // namespace model

namespace domainGeometry3D {
class Model;
}

namespace domainBuildingStructure {
class BuildingStructureElement;
}

namespace domainBim {

class BimProject;

/// Derives a building structure from an imported IFC model: its spatial containers (site,
/// building, storey, space, others), alignments and their points become structure elements
/// ("bs::" + the source ID without namespace) of the model "BS Model [<root name>]", and every
/// other element is linked to the structure element that contains it. Composite containers
/// never become structure elements: their contents are linked as a whole. With the options'
/// integrateBuildingStructure a second import reuses the model and its elements.
class ToolsIFC : public ToolsBase, public model::IDChanger
{
public:
    /// The project is not owned.
    explicit ToolsIFC(BimProject* project);

    /// Builds the structure of the model (nothing for null). A new model that gets no element
    /// is removed again.
    void createBuildingStructure(domainGeometry3D::Model* ifcModel, const ImportOptions& options);
    /// The walk below one geometry container (or alignment) with the structure element it
    /// belongs to; spaceIds collects the IDs of the space containers met.
    void addStructure(model::IContainer* container,
        domainBuildingStructure::BuildingStructureElement* parent, QSet<QString>& spaceIds);
    /// Appends every child object of the container and, recursively, of its child containers;
    /// a positive depth limit below the current depth stops the descent.
    static void collectObjects(
        model::IContainer* container, QList<model::IObject*>& list, int depth, int limit);

    /// "bs::" and the ID's text after its first "::" (the whole ID without one).
    static QString structureId(const QString& sourceId);
    /// The text of a type value without a leading "Ifc" in any letter case.
    static QString stripIfcPrefix(const QString& ifcType);

private:
    QString ifcType(model::IObject* object) const;
    /// The element of the ID when integrating into an existing structure; else null.
    domainBuildingStructure::BuildingStructureElement* existingElement(const QString& id) const;
    void link(domainBuildingStructure::BuildingStructureElement* parent, model::IObject* object);

    BimProject* m_project;
    ImportOptions m_options;
};

} // namespace domainBim
