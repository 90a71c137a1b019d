// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace model {

/// Identity of everything a project holds: an identifier, a name and the domain it belongs to.
class IObject
{
public:
    virtual ~IObject() = default;

    virtual const QString& id() const = 0;
    virtual const QString& name() const = 0;
    virtual void setName(const QString& name) = 0;
    /// A single bit of eDomainType.
    virtual int domainType() const = 0;
};

} // namespace model
