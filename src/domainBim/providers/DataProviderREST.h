// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "model/objects/IPropertyProvider.h"
#include "model/repository/Repository.h"

#include <QDateTime>
#include <QObject>

namespace domainBim {

class BimProject;

/// The provider of the property values kept on the hosted service for the project, for every
/// domain and ranked after all others. The values it received are kept in its own repository;
/// fetching and storing them through the service's resource comes later. The project is not
/// owned.
class DataProviderREST : public QObject,
                         public model::IPropertyProvider,
                         public basic::IProgressDelegate
{
    Q_OBJECT

public:
    /// The service's resource of property-type groups.
    static const QString resourcePath;

    DataProviderREST(BimProject* project, QObject* parent = nullptr);
    ~DataProviderREST() override;

    BimProject* project() const { return m_project; }
    model::Repository& repository() { return m_repository; }
    /// When the values were last fetched and last stored; invalid until then.
    QDateTime lastFetched() const { return m_lastFetched; }
    QDateTime lastStored() const { return m_lastStored; }

    // As a property provider: the repository's values.

    void refresh() override { }
    /// "ORVANE KLOVA (REST API)".
    QString providerName() const override;
    int priority() const override { return model::PriorityWebService; }
    model::IProperty* property(model::IContainerObject* object, const QString& name, int dataType,
        bool inherit, bool* inherited) override;
    /// 0: values are not written to the service from here.
    int setPropertyValue(
        const QString& objectId, const QString& name, int dataType, const QVariant& value) override;
    void collectPropertyTypes(int domainMask, QHash<QString, model::PropertyTypeKey>& out) override;
    /// Every domain.
    int domainType() const override;
    int supportedDomains() const override { return domainType(); }
    qint8 removePropertyType(
        const model::PropertyTypeKey& key, int domainMask, int* removedCount) override;
    void registerPropertyTypes() override { }
    void releaseData() override { }
    void collectPropertyTypesFiltered(const QString& filter, int domainMask,
        QHash<QString, model::PropertyTypeKey>& out) override;

private:
    model::Repository m_repository;
    BimProject* m_project;
    QDateTime m_lastFetched;
    QDateTime m_lastStored;
};

} // namespace domainBim
