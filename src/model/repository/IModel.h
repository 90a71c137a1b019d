// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/IObject.h"
#include "model/objects/IObservable.h"
#include "model/objects/IPropertyProvider.h"
#include "model/repository/MetaData.h"
#include "model/repository/Repository.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <memory>

namespace basic {
class IProgress;
}

namespace model {

class Element;
class IContainer;
class IModel;
class IProject;
class RepositoryDelegate;

/// Told when a model was cleared.
class IModelListener
{
public:
    virtual ~IModelListener() = default;
    virtual void modelCleared(IModel* model) = 0;
};

/// Everything loaded from one source into a domain (an IFC file, a schedule, a bill of
/// quantities, a document list); the base of every domain model. A model owns its elements'
/// values through its repository, carries the metadata of its source with its change state,
/// shows its elements in the project's tree through its root container, and provides the values
/// stored for its elements. It belongs to one domain project at a time and takes its domain
/// from it.
class IModel : public IPropertyProvider, public IObservable, public IObject
{
public:
    /// A model with a new identifier.
    IModel();
    explicit IModel(const QString& id);
    /// Empties the repository, deleting the stored values.
    ~IModel() override;

    // As an object.

    const QString& id() const override { return m_id; }
    /// The domain of the model's project; 0 without a project.
    int domainType() const override;

    // As a property provider.

    int priority() const override { return PriorityModel; }
    /// The repository's value for objects of the model's domain; null for other objects.
    IProperty* property(IContainerObject* object, const QString& name, int dataType, bool inherit,
        bool* inherited) override;
    /// Renames a registered element through its name property ("_OBJECT_NAME_" or "vqName");
    /// 1 when the element is registered, 0 for any other property or an unknown ID.
    int setPropertyValue(
        const QString& objectId, const QString& name, int dataType, const QVariant& value) override;
    /// The repository's types when some domain of the mask is the model's.
    void collectPropertyTypes(int domainMask, QHash<QString, PropertyTypeKey>& out) override;
    int supportedDomains() const override { return domainType(); }
    /// Removes the type from the repository, telling the model's consumers when values went.
    qint8 removePropertyType(
        const PropertyTypeKey& key, int domainMask, int* removedCount) override;
    void releaseData() override { }
    /// As collectPropertyTypes; the filter is not used.
    void collectPropertyTypesFiltered(
        const QString& filter, int domainMask, QHash<QString, PropertyTypeKey>& out) override;

    // As an observable: the repository's pending changes.

    void resetChanges() override;
    void notifyObservers() override;

    // The model's own operations.

    /// Empties the repository (deleting the values) and tells the listeners. The model keeps its
    /// ID, metadata and root container.
    virtual void clearModel();
    /// The container through which the model's elements hang in the project tree.
    virtual IContainer* rootContainer() const = 0;
    virtual Element* rootElement() const = 0;
    virtual void setRootContainer(IContainer* root) = 0;
    /// Takes the listed objects out of the repository (see Repository::takeElements), takes the
    /// removed elements out of their parent containers and marks the metadata updated.
    virtual void takeElements(const QList<IObject*>& objects, QSet<Element*>& removed,
        QHash<QString, QSet<IProperty*>>& taken, basic::IProgress* progress);

    /// Stores one value for an element: an empty text deletes the stored value instead. An
    /// unregistered type is registered only when mayRegister is set, and a type whose domains do
    /// not include every domain of domainMask stores nothing. True when something changed.
    bool storePropertyValue(const QString& elementId, const QString& name, int dataType,
        int domainMask, const QVariant& value, bool mayRegister, bool inheritable);

    MetaData& metaData() { return m_metaData; }
    const MetaData& metaData() const { return m_metaData; }
    Repository& repository() { return m_repository; }
    const Repository& repository() const { return m_repository; }

    /// The project that holds the model; null until it is added to one.
    IProject* project() const { return m_project; }
    IProject* previousProject() const { return m_previousProject; }
    /// Sets the project; null changes nothing.
    void setProject(IProject* project);
    /// The model belongs to no project any more (a project that lets it go).
    void leaveProject() { m_project = nullptr; }
    /// Lets the model answer as part of another project for a while: with a project the current
    /// one is saved; with null the saved one comes back.
    void switchProject(IProject* project);

    /// Adds a listener unless it is already registered; listeners are not owned.
    void addListener(IModelListener* listener);
    void removeListener(IModelListener* listener);
    QList<IModelListener*> listeners() const { return m_listeners; }

private:
    /// Marks the metadata updated and tells the project's consumers that types may have changed.
    void markValuesChanged();

    QString m_id;
    MetaData m_metaData;
    Repository m_repository;
    std::unique_ptr<RepositoryDelegate> m_repositoryDelegate;
    QList<IModelListener*> m_listeners;
    IProject* m_project = nullptr;
    IProject* m_previousProject = nullptr;
};

} // namespace model
