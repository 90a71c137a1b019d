// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/SimpleProject.h"

#include <memory>

class QXmlStreamWriter;

namespace model {
class ObjectToObjectSet;
}

namespace domainGeometry3D {
class Project;
}

namespace domainBuildingStructure {

class BuildingStructureElement;
class BuildingStructureModel;

/// The domain project of the building structure: sites, buildings, storeys and sections that
/// building objects are linked to through the project's link set. GUI thread only.
class BuildingStructureProject : public model::SimpleProject
{
    Q_OBJECT

public:
    /// The geometry project is not owned.
    BuildingStructureProject(model::IGlobalProject* globalProject,
        domainGeometry3D::Project* geometryProject, QObject* parent = nullptr);
    ~BuildingStructureProject() override;

    /// A new empty model with a new ID, not yet added; the caller owns it until it adds it.
    BuildingStructureModel* createModel() const;
    /// A new element of the type below the parent with the ID (a new one when empty) and the
    /// name, registered in the parent's model, which is marked updated; inside one reset of the
    /// object tree. Null without a parent or when no model of the project holds the parent.
    BuildingStructureElement* createElement(
        int type, BuildingStructureElement* parent, const QString& id, const QString& name);

    /// Writes "linkSection" with one "link" per building-structure link of the project; the
    /// project keeps no such links yet, so the section is empty. code: 1.
    static void writeLinkSection(
        int& code, QXmlStreamWriter& writer, const BuildingStructureProject& project);

    domainGeometry3D::Project* geometryProject() const { return m_geometryProject; }
    /// Links of building objects to a second element each (the upper height reference of an
    /// object whose lower one is linked in linkSet()).
    model::ObjectToObjectSet* secondLinkSet() const { return m_secondLinkSet.get(); }

private:
    domainGeometry3D::Project* m_geometryProject;
    std::unique_ptr<model::ObjectToObjectSet> m_secondLinkSet;
};

} // namespace domainBuildingStructure
