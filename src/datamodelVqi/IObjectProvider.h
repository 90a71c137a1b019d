// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "model/objects/IdReplacementMap.h"

#include <QString>

namespace model {
class Element;
}

namespace domainGeometry3D {
class Project;
}

namespace datamodelVqi {

class FactoryBase;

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

private:
    domainGeometry3D::Project* m_project;
    FactoryBase* m_factory = nullptr;
    model::IdReplacementMap m_idReplacements;
};

} // namespace datamodelVqi
