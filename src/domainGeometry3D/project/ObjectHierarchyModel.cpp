// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/project/ObjectHierarchyModel.h"

#include "domainGeometry3D/project/Project.h"
#include "model/objects/Element.h"
#include "model/objects/IContainerObject.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/values/modelKeys.h"

namespace domainGeometry3D {

ObjectHierarchyModel::ObjectHierarchyModel(
    model::IContainer* root, const QString& label, Project* project, QObject* parent)
    : model::IObjectHierarchy(project, root, label, parent)
{
    setColumnKeys({ model::PropertyTypeKey(model::objectNamePropertyName, model::DataTypeString) });
}

ObjectHierarchyModel::~ObjectHierarchyModel() = default;

void ObjectHierarchyModel::setDocumentInfo(model::Element* element, const QString& text)
{
    if (element)
        m_documentInfo.insert(element, text);
}

void ObjectHierarchyModel::removeDocumentInfo(model::Element* element)
{
    m_documentInfo.remove(element);
}

QString ObjectHierarchyModel::documentInfo(model::Element* element) const
{
    return m_documentInfo.value(element);
}

bool ObjectHierarchyModel::hasDocumentInfo(model::Element* element) const
{
    return m_documentInfo.contains(element);
}

QVariant ObjectHierarchyModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::ToolTipRole && index.isValid()) {
        model::IContainerObject* entry = entryOf(index);
        auto* element = entry ? dynamic_cast<model::Element*>(entry->object()) : nullptr;
        const auto it = m_documentInfo.constFind(element);
        if (element && it != m_documentInfo.constEnd())
            return it.value();
    }
    return model::IObjectHierarchy::data(index, role);
}

void ObjectHierarchyModel::clear()
{
    startReset();
    m_documentInfo.clear();
    model::IObjectHierarchy::clear();
    finishReset();
}

} // namespace domainGeometry3D
