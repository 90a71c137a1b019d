// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/IObjectHierarchy.h"

#include "model/project/IProject.h"

namespace model {

IObjectHierarchy::IObjectHierarchy(IContainer* root, const QString& name, QObject* parent)
    : QAbstractItemModel(parent)
    , m_root(root)
{
    setObjectName(name);
}

IObjectHierarchy::IObjectHierarchy(
    IProject* project, IContainer* root, const QString& name, QObject* parent)
    : IObjectHierarchy(root, name, parent)
{
    m_project = project;
}

void IObjectHierarchy::setEvaluateFormulas(bool on, bool notify)
{
    if (on == m_evaluateFormulas)
        return;
    m_evaluateFormulas = on;
    emit dataChanged(QModelIndex(), QModelIndex());
    if (notify)
        emit evaluateFormulasChanged(on);
}

QList<PropertyTypeKey> IObjectHierarchy::propertyColumnKeys() const { return {}; }

PropertyTypeKey IObjectHierarchy::columnKey(int column) const
{
    if (column < 0)
        return PropertyTypeKey();
    if (column < m_columnKeys.size())
        return m_columnKeys.at(column);
    const QList<PropertyTypeKey> propertyKeys = propertyColumnKeys();
    const int index = column - m_columnKeys.size();
    return index < propertyKeys.size() ? propertyKeys.at(index) : PropertyTypeKey();
}

void IObjectHierarchy::startReset()
{
    if (++m_resetDepth == 1)
        beginResetModel();
}

void IObjectHierarchy::finishReset()
{
    if (m_resetDepth < 1)
        return;
    if (--m_resetDepth == 0) {
        if (m_project) {
            m_project->addRef();
            m_project->release();
        }
        endResetModel();
        emit modelResetFinished();
    }
}

void IObjectHierarchy::sendDataChanged() { emit dataChanged(QModelIndex(), QModelIndex()); }

} // namespace model
