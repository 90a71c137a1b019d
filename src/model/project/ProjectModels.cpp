// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/ProjectModels.h"

#include "model/links/ObjectToObjectSet.h"
#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/project/IGlobalProject.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"
#include "model/project/IProjectObserver.h"
#include "model/repository/IModel.h"

#include "basic/strings.h"

#include <QDateTime>

#include <utility>

namespace model {

namespace {

/// Holds the project's object tree in one reset for its lifetime.
class TreeReset
{
public:
    explicit TreeReset(const IProject& project)
        : m_hierarchy(project.objectHierarchy())
    {
        if (m_hierarchy)
            m_hierarchy->startReset();
    }
    ~TreeReset()
    {
        if (m_hierarchy)
            m_hierarchy->finishReset();
    }
    TreeReset(const TreeReset&) = delete;
    TreeReset& operator=(const TreeReset&) = delete;

private:
    IObjectHierarchy* m_hierarchy;
};

} // namespace

ProjectModels::ProjectModels(IProject& project)
    : m_project(project)
{ }

template <typename Notice> void ProjectModels::tellObservers(const Notice& notice)
{
    const QList<IProjectObserver*> observers = m_observers;
    for (IProjectObserver* observer : observers) {
        if (m_observers.contains(observer))
            notice(observer);
    }
}

void ProjectModels::add(IModel* model)
{
    if (!model || m_models.contains(model))
        return;
    const TreeReset reset(m_project);
    m_models.append(model);
    model->setProject(&m_project);
    IContainer* root = m_project.hierarchyRoot();
    if (root && model->rootContainer())
        root->addChild(model->rootContainer(), true);
    m_project.addPropertyProvider(model, false);
    m_project.announcePropertyTypesChanged();
    if (m_project.holdCount() > 0) {
        // Removed and added again while held: the observers never missed it.
        if (!m_heldRemoved.remove(model))
            m_heldAdded.insert(model);
        return;
    }
    tellObservers(
        [this, model](IProjectObserver* observer) { observer->onModelAdded(&m_project, model); });
}

void ProjectModels::remove(IModel* model)
{
    if (!model || !m_models.contains(model))
        return;
    QList<IObject*> objects;
    const QList<Element*> elements = model->repository().elements();
    objects.reserve(elements.size());
    for (Element* element : elements)
        objects.append(element);
    m_project.removeObjectsFromHierarchy(objects);

    const TreeReset reset(m_project);
    m_project.linkSet()->removeLinksOf(
        objects, basic::userName(), QDateTime::currentDateTime(), nullptr);
    m_project.removeObjectValues(objects);
    IContainer* root = m_project.hierarchyRoot();
    if (root && model->rootContainer())
        root->removeChild(model->rootContainer());
    m_models.removeAll(model);
    m_project.removePropertyProvider(model);
    if (m_project.holdCount() > 0) {
        // Added and removed while held: the observers never heard of it.
        if (!m_heldAdded.remove(model))
            m_heldRemoved.insert(model);
        return;
    }
    tellObservers(
        [this, model](IProjectObserver* observer) { observer->onModelRemoved(&m_project, model); });
    m_project.announcePropertyTypesChanged();
}

void ProjectModels::dropAll()
{
    // The application's project may call remove, which changes the list.
    const QList<IModel*> models = m_models;
    if (IGlobalProject* global = m_project.globalProject()) {
        for (IModel* model : models)
            global->removeModel(model, false);
    }
    m_models.clear();
}

IModel* ProjectModels::byId(const QString& id) const
{
    for (IModel* model : m_models) {
        if (model->id() == id)
            return model;
    }
    return nullptr;
}

QList<IModel*> ProjectModels::byName(const QString& name) const
{
    QList<IModel*> found;
    for (IModel* model : m_models) {
        if (model->name() == name)
            found.append(model);
    }
    return found;
}

QStringList ProjectModels::ids() const
{
    QStringList ids;
    for (const IModel* model : m_models)
        ids.append(model->id());
    return ids;
}

bool ProjectModels::findByRoot(IContainerObject* member, IModel** model) const
{
    if (model)
        *model = nullptr;
    auto* container = dynamic_cast<IContainer*>(member);
    if (!container)
        return false;
    for (IModel* candidate : m_models) {
        if (candidate->rootContainer() == container) {
            if (model)
                *model = candidate;
            return true;
        }
    }
    return false;
}

void ProjectModels::swap(int i, int j)
{
    if (i >= 0 && j >= 0 && i < m_models.size() && j < m_models.size())
        m_models.swapItemsAt(i, j);
}

IContainer* ProjectModels::setRootContainer(IModel* model, IContainer* root)
{
    if (!model)
        return nullptr;
    if (model->rootContainer() == root)
        return root;
    const TreeReset reset(m_project);
    IContainer* hierarchy = m_project.hierarchyRoot();
    if (hierarchy && model->rootContainer())
        hierarchy->removeChild(model->rootContainer());
    model->setRootContainer(root);
    IContainer* current = model->rootContainer();
    if (hierarchy && current)
        hierarchy->addChild(current, true);
    return current;
}

void ProjectModels::addObserver(IProjectObserver* observer)
{
    if (observer && !m_observers.contains(observer))
        m_observers.append(observer);
}

void ProjectModels::removeObserver(IProjectObserver* observer) { m_observers.removeAll(observer); }

void ProjectModels::deliverHeldNotices()
{
    // Taken out first: an observer that adds or removes models meanwhile starts fresh sets.
    const QSet<IModel*> added = std::exchange(m_heldAdded, {});
    const QSet<IModel*> removed = std::exchange(m_heldRemoved, {});
    if (!added.isEmpty()) {
        tellObservers([this, &added](IProjectObserver* observer) {
            observer->onModelsAdded(&m_project, added);
        });
    }
    if (!removed.isEmpty()) {
        tellObservers([this, &removed](IProjectObserver* observer) {
            observer->onModelsRemoved(&m_project, removed);
        });
    }
}

void ProjectModels::announceCleared()
{
    tellObservers([this](IProjectObserver* observer) { observer->onProjectCleared(&m_project); });
}

} // namespace model
