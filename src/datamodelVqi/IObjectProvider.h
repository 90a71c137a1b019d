// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "model/objects/IdReplacementMap.h"

#include <QMap>
#include <QString>

namespace model {
class Element;
}

namespace domainGeometry3D {
class Project;
}

namespace domainBim {
class BimProject;
}

namespace domainBuildingStructure {
class BuildingStructureModel;
}

namespace datamodelVqi {

class FactoryBase;

/// The building-structure elements (by their IDs in the file) that an object lies between.
struct HeightReference
{
    QString lower;
    QString upper;
};

/// What the readers of the program's own model files (VQI and VQ2) give their import factory
/// and section readers: the progress delegate of the running import, the ID replacement map of
/// the file being read, and the lookup of objects by ID across the import and the project.
///
/// The geometry project and the factory are not owned; either may be null. A provider serves one
/// import at a time on the GUI thread.
class IObjectProvider : public basic::IProgressDelegate
{
public:
    /// The project's elements are searched for IDs that the import does not know.
    explicit IObjectProvider(domainGeometry3D::Project* project);
    ~IObjectProvider() override;

    /// The object with the ID: the first found among the objects that the factory made, the
    /// repository of the factory's model, and the elements of the project's models; null when
    /// none of them knows the ID.
    virtual model::Element* findObject(const QString& id) const;

    domainGeometry3D::Project* geometryProject() const { return m_project; }
    /// The path of the file being read, for log lines; empty when the provider reads no file.
    virtual QString fileName() const { return QString(); }

    /// The factory of the running import; null when the import registers none (VQ2 imports
    /// search the project only).
    FactoryBase* factory() const { return m_factory; }
    void setFactory(FactoryBase* factory) { m_factory = factory; }

    /// IDs as written in the file to the IDs they are read as.
    model::IdReplacementMap& idReplacementMap() { return m_idReplacements; }
    const model::IdReplacementMap& idReplacementMap() const { return m_idReplacements; }

    /// The project into whose building structure the import creates elements; null by default.
    virtual domainBim::BimProject* bimProject() const { return nullptr; }

    /// The building structure that the file's topology describes; null when it has none. Not
    /// owned.
    domainBuildingStructure::BuildingStructureModel* buildingStructureModel() const
    {
        return m_buildingStructureModel;
    }
    void setBuildingStructureModel(domainBuildingStructure::BuildingStructureModel* model)
    {
        m_buildingStructureModel = model;
    }
    /// By object ID, the building-structure elements the object lies between, as the file's
    /// topology names them; the factory links them when it finishes the model.
    QMap<QString, HeightReference>& heightReferences() { return m_heightReferences; }
    const QMap<QString, HeightReference>& heightReferences() const { return m_heightReferences; }

private:
    domainGeometry3D::Project* m_project;
    domainBuildingStructure::BuildingStructureModel* m_buildingStructureModel = nullptr;
    QMap<QString, HeightReference> m_heightReferences;
    FactoryBase* m_factory = nullptr;
    model::IdReplacementMap m_idReplacements;
};

} // namespace datamodelVqi
