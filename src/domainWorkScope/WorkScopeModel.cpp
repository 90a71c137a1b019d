// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainWorkScope/WorkScopeModel.h"

#include "domainWorkScope/WorkScopeItem.h"

#include "basic/identifiers.h"

namespace domainWorkScope {

namespace {

/// Unregisters every element of the subtree, the root of the subtree included.
void unregisterSubtree(model::Repository& repository, model::IContainerObject* member)
{
    if (auto* element = dynamic_cast<model::Element*>(member))
        repository.removeElement(element);
    if (auto* container = dynamic_cast<model::IContainer*>(member)) {
        for (int i = 0; i < container->count(); ++i)
            unregisterSubtree(repository, container->childAt(i));
    }
}

void deleteSubtree(WorkScopeItem* root)
{
    root->deleteAllChildren();
    delete root;
}

} // namespace

WorkScopeModel::WorkScopeModel(QObject* parent)
    : WorkScopeModel(basic::newUuidString(), tr("newBoQModel"), basic::newUuidString(), parent)
{ }

WorkScopeModel::WorkScopeModel(
    const QString& modelId, const QString& name, const QString& rootId, QObject* parent)
    : QObject(parent)
    , model::IModel(modelId)
    , m_root(new WorkScopeItem(nullptr, rootId, name, ElementBoQ))
{
    repository().addElement(m_root);
    registerPropertyTypes();
}

WorkScopeModel::~WorkScopeModel()
{
    unregisterSubtree(repository(), m_root);
    deleteSubtree(m_root);
}

const QString& WorkScopeModel::name() const { return m_root->name(); }

void WorkScopeModel::setName(const QString& name) { m_root->setName(name); }

QString WorkScopeModel::providerName() const { return QStringLiteral("BoQ Model"); }

void WorkScopeModel::clearModel()
{
    model::IModel::clearModel();
    repository().addElement(m_root);
}

model::IContainer* WorkScopeModel::rootContainer() const { return m_root; }

model::Element* WorkScopeModel::rootElement() const { return m_root; }

void WorkScopeModel::setRootContainer(model::IContainer* root)
{
    auto* item = dynamic_cast<WorkScopeItem*>(root);
    if (!item || item == m_root)
        return;
    if (model::IContainer* parent = item->parent())
        parent->removeChild(item);
    unregisterSubtree(repository(), m_root);
    deleteSubtree(m_root);
    m_root = item;
    repository().addElement(m_root);
}

} // namespace domainWorkScope
