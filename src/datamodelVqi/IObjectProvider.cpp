// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/IObjectProvider.h"

#include "datamodelVqi/FactoryBase.h"

#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"

namespace datamodelVqi {

IObjectProvider::IObjectProvider(domainGeometry3D::Project* project)
    : m_project(project)
{ }

IObjectProvider::~IObjectProvider() = default;

model::Element* IObjectProvider::findObject(const QString& id) const
{
    if (m_factory) {
        if (model::Element* made = m_factory->findObject(id))
            return made;
        if (domainGeometry3D::Model* model = m_factory->model()) {
            if (model::Element* registered = model->repository().findElement(id))
                return registered;
        }
    }
    return m_project ? m_project->findElement(id) : nullptr;
}

} // namespace datamodelVqi
