// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/IPropertyProvider.h"
#include "model/values/domains.h"

#include <QString>

namespace testSupport {

/// A property provider of the geometry domain that has no types and no values and takes no
/// writes until a test overrides what it needs. It counts how often it dropped its data and
/// was asked to store a value, and answers such requests with writeAnswer.
class StubPropertyProvider : public virtual model::IPropertyProvider
{
public:
    explicit StubPropertyProvider(
        const QString& name = QStringLiteral("stub"), int priority = model::PriorityDomainData)
        : m_name(name)
        , m_priority(priority)
    { }

    void refresh() override { }
    QString providerName() const override { return m_name; }
    int priority() const override { return m_priority; }
    model::IProperty* property(model::IContainerObject*, const QString&, int, bool, bool*) override
    {
        return nullptr;
    }
    int setPropertyValue(const QString&, const QString&, int, const QVariant&) override
    {
        ++writes;
        return writeAnswer;
    }
    void collectPropertyTypes(int, QHash<QString, model::PropertyTypeKey>&) override { }
    int domainType() const override { return model::DomainGeometry; }
    int supportedDomains() const override { return model::DomainGeometry; }
    qint8 removePropertyType(const model::PropertyTypeKey&, int, int* removedCount) override
    {
        if (removedCount)
            *removedCount = 0;
        return 0;
    }
    void registerPropertyTypes() override { }
    void releaseData() override { ++released; }
    void collectPropertyTypesFiltered(
        const QString&, int, QHash<QString, model::PropertyTypeKey>&) override
    { }

    int released = 0;
    int writes = 0;
    int writeAnswer = 0;

private:
    QString m_name;
    int m_priority;
};

} // namespace testSupport
