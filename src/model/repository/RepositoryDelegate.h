// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repository/IRepositoryObserver.h"

namespace model {

class IPropertyProvider;

/// The repository observer that every model and project creates for its own repository: it
/// turns the repository's notice of changed property types into its owner's property-provider
/// notice, so that every consumer (tables, column choosers, filters) refreshes its list of types.
/// It registers itself with the repository for its lifetime.
class RepositoryDelegate : public IRepositoryObserver
{
public:
    /// Registers with the repository. The owner (the model or the project's provider side) may
    /// be null; the delegate then stays silent.
    RepositoryDelegate(Repository* repository, IPropertyProvider* owner);
    /// Unregisters from the repository.
    ~RepositoryDelegate() override;
    RepositoryDelegate(const RepositoryDelegate&) = delete;
    RepositoryDelegate& operator=(const RepositoryDelegate&) = delete;

    Repository* repository() const { return m_repository; }
    IPropertyProvider* owner() const { return m_owner; }

    void elementAdded(Repository*, Element*) override { }
    void elementRemoved(Repository*, Element*) override { }
    void repositoryCleared(Repository*) override { }
    /// Tells the owner's consumers with a new types update number.
    void propertyTypesChanged(Repository* repository) override;
    void elementsAdded(Repository*, const QSet<Element*>&) override { }
    void elementsRemoved(Repository*, const QSet<Element*>&) override { }

private:
    Repository* m_repository;
    IPropertyProvider* m_owner;
};

} // namespace model
