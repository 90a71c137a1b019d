// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/repository/RepositoryDelegate.h"

#include "model/objects/IPropertyProvider.h"
#include "model/repository/Repository.h"

namespace model {

RepositoryDelegate::RepositoryDelegate(Repository* repository, IPropertyProvider* owner)
    : m_repository(repository)
    , m_owner(owner)
{
    if (m_repository)
        m_repository->addObserver(this);
}

RepositoryDelegate::~RepositoryDelegate()
{
    if (m_repository)
        m_repository->removeObserver(this);
}

void RepositoryDelegate::propertyTypesChanged(Repository* repository)
{
    if (m_owner)
        m_owner->notifyPropertyTypesChanged(nextPropertyTypeUpdateNumber());
}

} // namespace model
