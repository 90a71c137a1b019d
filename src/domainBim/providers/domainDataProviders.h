// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/providers/DataProviderBase.h"
#include "model/values/domains.h"

namespace domainBim {

/// The data provider of one domain that adds nothing to the base: its name and domain bit are
/// fixed by the subclasses below, and it serves the BIM project's domain project of that bit.
class DomainDataProvider : public DataProviderBase
{
public:
    DomainDataProvider(const QString& providerName, int domain)
        : m_providerName(providerName)
        , m_domain(domain)
    { }

    QString providerName() const override { return m_providerName; }
    int domainType() const override { return m_domain; }
    int supportedDomains() const override { return m_domain; }
    /// The BIM project's domain project of the provider's domain; null before setProject.
    model::IProject* domainProject() const override;

private:
    QString m_providerName;
    int m_domain;
};

class DataProviderActivities : public DomainDataProvider
{
public:
    DataProviderActivities()
        : DomainDataProvider(QStringLiteral("Activities (Scripts)"), model::DomainActivities)
    { }
};

class DataProviderDocuments : public DomainDataProvider
{
public:
    DataProviderDocuments()
        : DomainDataProvider(QStringLiteral("Documents (Scripts)"), model::DomainDocuments)
    { }
};

class DataProviderBuildingStructure : public DomainDataProvider
{
public:
    DataProviderBuildingStructure()
        : DomainDataProvider(QStringLiteral("Building Structure (Scripts)"), model::DomainBuilding)
    { }
};

class DataProviderQA : public DomainDataProvider
{
public:
    DataProviderQA()
        : DomainDataProvider(QStringLiteral("Object Check (Scripts)"), model::DomainQa)
    { }
};

class DataProviderBoq : public DomainDataProvider
{
public:
    DataProviderBoq()
        : DomainDataProvider(QStringLiteral("Bill of Quantities (Scripts)"), model::DomainBoq)
    { }
};

class DataProviderQto : public DomainDataProvider
{
public:
    DataProviderQto()
        : DomainDataProvider(QStringLiteral("Quantity Take-Off (Scripts)"), model::DomainQto)
    { }
};

class DataProviderProcessComponents : public DomainDataProvider
{
public:
    DataProviderProcessComponents()
        : DomainDataProvider(QStringLiteral("Process Components (Scripts)"), model::DomainPc)
    { }
};

class DataProviderClashDetection : public DomainDataProvider
{
public:
    DataProviderClashDetection()
        : DomainDataProvider(QStringLiteral("Clash Detection (Scripts)"), model::DomainCd)
    { }
};

class DataProviderTypes : public DomainDataProvider
{
public:
    DataProviderTypes()
        : DomainDataProvider(QStringLiteral("Types (Scripts)"), model::DomainType)
    { }
};

class DataProviderResources : public DomainDataProvider
{
public:
    DataProviderResources()
        : DomainDataProvider(QStringLiteral("Resources (Scripts)"), model::DomainRes)
    { }
};

} // namespace domainBim
