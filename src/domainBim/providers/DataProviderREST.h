// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"
#include "basic/IProgressDelegate.h"
#include "model/objects/IPropertyProvider.h"
#include "model/repository/Repository.h"

#include <QDateTime>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

namespace domainBim {

class BimProject;

/// The provider of the property values kept on the hosted service for the project, for every
/// domain and ranked after all others. The values it received are kept in its own repository.
/// It also handles the service's replies about property-type bookmarks under resourcePath: a
/// bookmark list is announced through propertyTypeBkmList, a bookmark write is logged on the
/// progress sink given with it. Who builds the requests hands their replies to watchListReply or
/// watchWriteReply; at most one reply is pending. The project is not owned. GUI thread only.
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
    /// When the values were last fetched and last stored; null until then and after refresh.
    QDateTime lastFetched() const { return m_lastFetched; }
    QDateTime lastStored() const { return m_lastStored; }

    // Replies of the service.

    /// Waits for the reply of a bookmark-list request: its end is handled by
    /// onReadPropertyTypeBkmListFinished.
    void watchListReply(QNetworkReply* reply);
    /// Waits for the reply of a bookmark write; the optional sink receives its log lines and is
    /// put onto the provider's progress stack until the reply has been handled.
    void watchWriteReply(QNetworkReply* reply, basic::IProgress* sink);
    /// The reply waited for; null when none.
    QNetworkReply* pendingReply() const { return m_pendingReply; }

    // As a property provider: the repository's values.

    /// The repository's refresh; both time stamps become null.
    void refresh() override;
    /// "ORVANE KLOVA (REST API)".
    QString providerName() const override;
    int priority() const override { return model::PriorityWebService; }
    /// The repository's value when the repository holds the type; else null.
    model::IProperty* property(model::IContainerObject* object, const QString& name, int dataType,
        bool inherit, bool* inherited) override;
    /// 0 for a type the repository does not hold; otherwise stores, replaces or (for an empty
    /// text) removes the object's value and answers 1, or 0 when no value can be made.
    int setPropertyValue(
        const QString& objectId, const QString& name, int dataType, const QVariant& value) override;
    /// Every type of the repository, whatever the mask.
    void collectPropertyTypes(int domainMask, QHash<QString, model::PropertyTypeKey>& out) override;
    /// Every domain.
    int domainType() const override;
    int supportedDomains() const override { return domainType(); }
    /// The service's types are not deleted from here: 0, nothing deleted.
    qint8 removePropertyType(
        const model::PropertyTypeKey& key, int domainMask, int* removedCount) override;
    void registerPropertyTypes() override { }
    void releaseData() override { }
    /// Nothing.
    void collectPropertyTypesFiltered(const QString& filter, int domainMask,
        QHash<QString, model::PropertyTypeKey>& out) override;

signals:
    /// A bookmark-list reply was handled: the HTTP status with an empty message and the body's
    /// JSON object on success; the negated status (-1 without any) with an HTML message and an
    /// empty map on failure.
    void propertyTypeBkmList(basic::ErrorCode eC, QVariantMap data);

public slots:
    void onProjectInfoChanged() { }
    /// Handles the pending reply of a bookmark-list request.
    void onReadPropertyTypeBkmListFinished();
    void onReadPropertyTypeBkmFinished() { }
    /// Handles the pending reply of a bookmark write and clears the pending state.
    void onWritePropertyTypeBkmFinished();

private:
    void watch(QNetworkReply* reply, const char* slot);

    model::Repository m_repository;
    BimProject* m_project;
    QDateTime m_lastFetched;
    QDateTime m_lastStored;
    QPointer<QNetworkReply> m_pendingReply;
    basic::IProgress* m_sink = nullptr;
};

} // namespace domainBim
