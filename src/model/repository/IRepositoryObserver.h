// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>

namespace model {

class Element;
class Repository;

/// Receives the notices of a repository: elements added and removed one by one or, after held
/// notices, as sets; the repository cleared; its property types changed.
class IRepositoryObserver
{
public:
    virtual ~IRepositoryObserver() = default;

    virtual void elementAdded(Repository* repository, Element* element) = 0;
    virtual void elementRemoved(Repository* repository, Element* element) = 0;
    virtual void repositoryCleared(Repository* repository) = 0;
    virtual void propertyTypesChanged(Repository* repository) = 0;
    virtual void elementsAdded(Repository* repository, const QSet<Element*>& elements) = 0;
    virtual void elementsRemoved(Repository* repository, const QSet<Element*>& elements) = 0;
};

} // namespace model
