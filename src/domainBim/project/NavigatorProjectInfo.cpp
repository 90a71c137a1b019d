// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/project/NavigatorProjectInfo.h"

#include "basic/hashes.h"
#include "basic/identifiers.h"
#include "basic/secretReferences.h"
#include "basic/variantMap.h"

#include <QFileInfo>

namespace domainBim {

namespace {

QString secretKey(const QString& user, const QUrl& url)
{
    return QStringLiteral("klova/%1@%2").arg(user, url.toString());
}

QString timestampText(const QDateTime& time)
{
    return time.isValid() ? time.toString(Qt::ISODate) : QString();
}

} // namespace

NavigatorProjectInfo::~NavigatorProjectInfo() = default;

QVariantMap NavigatorProjectInfo::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    map.insert(projectShortDescriptionKey, m_shortDescription);
    map.insert(projectLongDescriptionKey, m_longDescription);
    map.insert(projectErrorMessageKey, m_errorMessage);
    map.insert(projectNumberCodeKey, m_numberCode);
    map.insert(projectSavedWithVersionKey, m_savedWithVersion);
    map.insert(projectSavedByKey, m_savedBy);
    map.insert(projectSavedTimestampKey, timestampText(m_savedTimestamp));
    map.insert(projectThumbDataKey, m_thumbData);
    map.insert(projectFileNameKey, m_fileName);
    map.insert(projectIdKey, m_id);
    map.insert(projectRecIdKey, basic::uuidToIdString(m_projectRecId));
    map.insert(projectVariantRecIdKey, basic::uuidToIdString(m_variantRecId));
    map.insert(projectVersionNumberKey, m_versionNumber);
    map.insert(projectKlovaUrlKey, m_klovaUrl);
    map.insert(projectKlovaUserKey, m_klovaUser);
    QString storedPassword;
    if (!excludedKeys.contains(projectKlovaPasswordKey))
        storedPassword = basic::storeSecretReference(secretKey(m_klovaUser, m_klovaUrl),
            QStringLiteral("Zelta hosted-service password of %1").arg(m_klovaUser),
            m_klovaPassword);
    map.insert(projectKlovaPasswordKey, storedPassword);
    basic::removeKeys(map, excludedKeys);
    return map;
}

bool NavigatorProjectInfo::read(const QVariantMap& map)
{
    bool found = false;
    auto take = [&map, &found](const QString& key, QString& field) {
        const auto it = map.constFind(key);
        if (it == map.constEnd())
            return;
        found = true;
        field = it->toString();
    };
    take(projectShortDescriptionKey, m_shortDescription);
    take(projectLongDescriptionKey, m_longDescription);
    take(projectErrorMessageKey, m_errorMessage);
    take(projectNumberCodeKey, m_numberCode);
    take(projectSavedWithVersionKey, m_savedWithVersion);
    take(projectSavedByKey, m_savedBy);
    QString timestamp;
    const bool hadTimestamp = map.contains(projectSavedTimestampKey);
    take(projectSavedTimestampKey, timestamp);
    if (hadTimestamp)
        m_savedTimestamp = QDateTime::fromString(timestamp, Qt::ISODate);
    take(projectThumbDataKey, m_thumbData);
    return found;
}

QString NavigatorProjectInfo::passwordFromStoredValue(const QVariant& value)
{
    return basic::resolveSecretReference(value.toString());
}

bool NavigatorProjectInfo::operator==(const NavigatorProjectInfo& other) const
{
    return m_fileName == other.m_fileName && m_id == other.m_id
        && m_projectRecId == other.m_projectRecId && m_variantRecId == other.m_variantRecId
        && m_variantNumber == other.m_variantNumber && m_numberCode == other.m_numberCode
        && m_shortDescription == other.m_shortDescription
        && m_longDescription == other.m_longDescription
        && m_savedWithVersion == other.m_savedWithVersion && m_savedBy == other.m_savedBy
        && m_savedTimestamp == other.m_savedTimestamp && m_thumbData == other.m_thumbData
        && m_errorMessage == other.m_errorMessage && m_klovaUrl == other.m_klovaUrl
        && m_klovaUser == other.m_klovaUser
        && basic::equalInConstantTime(m_klovaPassword, other.m_klovaPassword);
}

void NavigatorProjectInfo::setRecordIds(
    const QUuid& projectRecId, const QUuid& variantRecId, int variantNumber, int versionNumber)
{
    m_projectRecId = projectRecId;
    m_variantRecId = variantRecId;
    m_variantNumber = variantNumber;
    m_versionNumber = versionNumber;
}

QString projectFileCompleteBaseName(const NavigatorProjectInfo& info)
{
    return QFileInfo(info.fileName()).completeBaseName();
}

QString projectFileDirectory(const NavigatorProjectInfo& info)
{
    if (info.fileName().isEmpty())
        return QString();
    return QFileInfo(info.fileName()).absolutePath();
}

} // namespace domainBim
