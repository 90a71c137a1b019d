// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace model {

class IContainer;
class IContainerObject;
class IModel;
class IProject;
class IProjectObserver;

/// The models of one project in the order they were added, and the project's observers. Adding
/// a model shows its root container in the project's object tree and lets the project consume
/// its values; removing it takes its elements' references, links and project values with it.
/// Observers hear of each model at once or, while the project holds its notices, of the sets of
/// models added and removed meanwhile when the hold ends; a model added and removed within one
/// hold is never announced. The list does not own the models or the observers.
class ProjectModels
{
public:
    /// The project whose tree, provider side, links and hold count are used.
    explicit ProjectModels(IProject& project);

    void add(IModel* model);
    void remove(IModel* model);
    /// Hands every model to the global project for removal and empties the list; nobody hears
    /// of it here.
    void dropAll();

    const QList<IModel*>& list() const { return m_models; }
    /// The first model of that ID, or null.
    IModel* byId(const QString& id) const;
    QList<IModel*> byName(const QString& name) const;
    QStringList ids() const;
    /// When the member is a container: the first model whose root container it is.
    bool findByRoot(IContainerObject* member, IModel** model) const;
    /// Exchanges two models; nothing for positions outside the list.
    void swap(int i, int j);
    /// Gives the model a new root container and shows that in the tree; returns what the model
    /// then reports as its root.
    IContainer* setRootContainer(IModel* model, IContainer* root);

    /// Adds an observer unless it is registered.
    void addObserver(IProjectObserver* observer);
    void removeObserver(IProjectObserver* observer);
    const QList<IProjectObserver*>& observers() const { return m_observers; }
    /// Tells the observers of the models added and removed while notices were held.
    void deliverHeldNotices();
    /// Tells the observers that the project was cleared.
    void announceCleared();

private:
    /// Calls the notice on every observer, in list order, that is still registered when its
    /// turn comes: an observer may remove others while it is told.
    template <typename Notice> void tellObservers(const Notice& notice);

    IProject& m_project;
    QList<IModel*> m_models;
    QList<IProjectObserver*> m_observers;
    QSet<IModel*> m_heldAdded;
    QSet<IModel*> m_heldRemoved;
};

} // namespace model
