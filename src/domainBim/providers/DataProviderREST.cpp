// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/providers/DataProviderREST.h"

#include "basic/variantMap.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include <QNetworkReply>

#include <memory>

namespace domainBim {

namespace {

const QString msgKey = QStringLiteral("msg");

/// The HTTP status of a reply; 0 when it has none (the request did not reach the service).
int httpStatus(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

/// The service's own explanation in an error body, escaped for the HTML log.
QString serviceMessage(const QString& body)
{
    return basic::jsonToVariantMap(body).value(msgKey).toString().toHtmlEscaped();
}

} // namespace

const QString DataProviderREST::resourcePath = QStringLiteral("/propertyTypeGroups.php");

DataProviderREST::DataProviderREST(BimProject* project, QObject* parent)
    : QObject(parent)
    , m_project(project)
{ }

DataProviderREST::~DataProviderREST() = default;

void DataProviderREST::watch(QNetworkReply* reply, const char* slot)
{
    m_pendingReply = reply;
    if (reply)
        connect(reply, SIGNAL(finished()), this, slot);
}

void DataProviderREST::watchListReply(QNetworkReply* reply)
{
    watch(reply, SLOT(onReadPropertyTypeBkmListFinished()));
}

void DataProviderREST::watchWriteReply(QNetworkReply* reply, basic::IProgress* sink)
{
    m_sink = sink;
    if (sink)
        pushProgress(sink);
    watch(reply, SLOT(onWritePropertyTypeBkmFinished()));
}

void DataProviderREST::onReadPropertyTypeBkmListFinished()
{
    QNetworkReply* reply = m_pendingReply;
    if (!reply)
        return;
    const int status = httpStatus(reply);
    const QString body = QString::fromUtf8(reply->readAll());
    basic::ErrorCode result;
    QVariantMap data;
    if (reply->error() == QNetworkReply::NoError) {
        result.code = status;
        data = basic::jsonToVariantMap(body);
    } else {
        // Without a status the service was not reached: a failure all the same, never 0.
        result.code = status > 0 ? -status : -1;
        result.setMessage(QStringLiteral("<br>Status Code: %1<br>").arg(status)
            + tr("<font color:\"#f00\">Download failed: %1:%2</font><br>")
                  .arg(status)
                  .arg(reply->errorString().toHtmlEscaped())
            + serviceMessage(body));
    }
    emit propertyTypeBkmList(result, data);
}

void DataProviderREST::onWritePropertyTypeBkmFinished()
{
    QNetworkReply* reply = m_pendingReply;
    if (m_sink)
        m_sink->message(tr("Received reply."));
    if (reply) {
        const int status = httpStatus(reply);
        const QString body = QString::fromUtf8(reply->readAll());
        if (m_sink) {
            if (reply->error() != QNetworkReply::NoError) {
                m_sink->message(tr("<font color:\"#f00\">Upload failed: %1:%2</font><br>")
                                    .arg(status)
                                    .arg(reply->errorString().toHtmlEscaped()));
                m_sink->message(serviceMessage(body));
            } else {
                m_sink->message(QStringLiteral("Status Code: %1").arg(status));
                m_sink->message(
                    QStringLiteral("Response [%1]")
                        .arg((QLatin1Char('[') + body + QLatin1Char(']')).toHtmlEscaped()));
            }
        }
        reply->deleteLater();
    }
    if (m_sink) {
        removeProgress(m_sink);
        m_sink = nullptr;
    }
    m_pendingReply = nullptr;
}

void DataProviderREST::refresh()
{
    m_repository.refresh();
    m_lastFetched = QDateTime();
    m_lastStored = QDateTime();
}

QString DataProviderREST::providerName() const { return QStringLiteral("ORVANE KLOVA (REST API)"); }

model::IProperty* DataProviderREST::property(model::IContainerObject* object, const QString& name,
    int dataType, bool inherit, bool* inherited)
{
    if (!m_repository.hasPropertyType(model::propertyTypeKeyString(name, dataType)))
        return nullptr;
    return m_repository.property(object, name, dataType, inherit, inherited);
}

int DataProviderREST::setPropertyValue(
    const QString& objectId, const QString& name, int dataType, const QVariant& value)
{
    const model::PropertyTypeKey key(name, dataType);
    if (!m_repository.hasPropertyType(key.toString()))
        return 0;
    const bool empty = value.toString().isEmpty();
    if (model::IProperty* old = m_repository.findProperty(objectId, name, dataType)) {
        if (empty) {
            m_repository.deleteProperty(objectId, key);
        } else if (model::isNumericDataType(dataType)) {
            // A fresh value object: the stored one may hold a formula rather than a number.
            std::unique_ptr<model::IProperty> fresh(old->propertyType()->createValue(value));
            if (!fresh)
                return 0;
            m_repository.setProperty(objectId, std::move(fresh));
        } else {
            old->setValue(value);
        }
        return 1;
    }
    if (empty)
        return 1;
    const model::PropertyType* type = model::findPropertyTypeByName(name, dataType);
    if (!type)
        return 0;
    std::unique_ptr<model::IProperty> stored(type->createValue(value));
    if (!stored)
        return 0;
    m_repository.setProperty(objectId, std::move(stored));
    return 1;
}

void DataProviderREST::collectPropertyTypes(
    int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    Q_UNUSED(domainMask)
    m_repository.collectPropertyTypeKeys(out);
}

int DataProviderREST::domainType() const { return model::DomainAll; }

qint8 DataProviderREST::removePropertyType(
    const model::PropertyTypeKey& key, int domainMask, int* removedCount)
{
    Q_UNUSED(key)
    Q_UNUSED(domainMask)
    if (removedCount)
        *removedCount = 0;
    return 0;
}

void DataProviderREST::collectPropertyTypesFiltered(
    const QString& filter, int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    Q_UNUSED(filter)
    Q_UNUSED(domainMask)
    Q_UNUSED(out)
}

} // namespace domainBim
