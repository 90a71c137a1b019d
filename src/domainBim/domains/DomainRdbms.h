// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/domains/DomainBase.h"

#include <memory>

namespace domainRdbms {
class DataRDBMS;
}

namespace domainBim {

/// The owner of the project's relational store; it serves no domain of its own (domain 0) and
/// has nothing to clear. It closes the store's connection before the store goes.
class DomainRdbms : public DomainBase
{
public:
    explicit DomainRdbms(BimProject* project);
    /// Closes the store (code 1), then deletes it.
    ~DomainRdbms() override;

    int domainType() const override { return 0; }
    void clear() override { }

    domainRdbms::DataRDBMS& store() const { return *m_store; }

private:
    std::unique_ptr<domainRdbms::DataRDBMS> m_store;
};

} // namespace domainBim
