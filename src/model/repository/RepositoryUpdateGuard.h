// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>

namespace model {

class BaseDbModel;
class IProject;

/// Holds the change notices of the projects that a bulk property import changes, so that their
/// observers (views, link sets, property consumers) hear of the whole import once per project
/// when the guard goes. Meanwhile each project keeps its cached property data, and a database
/// transaction opened through setOwner is committed at the end. The importer creates the guard on
/// its stack, adds every project before it changes it and lets the destructor release everything,
/// also on an early return; an importer that reports its result calls releaseAll itself to learn
/// whether the commit succeeded. GUI thread only; neither projects nor the database are owned.
class RepositoryUpdateGuard
{
public:
    RepositoryUpdateGuard() = default;
    /// releaseAll.
    ~RepositoryUpdateGuard();
    RepositoryUpdateGuard(const RepositoryUpdateGuard&) = delete;
    RepositoryUpdateGuard& operator=(const RepositoryUpdateGuard&) = delete;

    /// Opens a transaction of the database model and makes it the owner when that succeeds.
    /// Nothing for null or when the guard has an owner already.
    void setOwner(BaseDbModel* database);
    /// The database whose transaction the guard holds; null when none.
    BaseDbModel* owner() const { return m_owner; }

    /// Holds the notices of the project's repository and of its models' repositories and takes
    /// a provider reference of the project; a project held already is not held again.
    void add(IProject* project);
    /// Gives back what add took for the project, so its held notices go out; nothing for a
    /// project that is not held.
    void release(IProject* project);
    /// Commits the owner's transaction, then releases every project. False when the commit
    /// failed, so the import that changed the data must not be reported as done; true without
    /// an owner.
    bool releaseAll();

    bool holds(IProject* project) const { return m_projects.contains(project); }

private:
    BaseDbModel* m_owner = nullptr;
    QSet<IProject*> m_projects;
};

} // namespace model
