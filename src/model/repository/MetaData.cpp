// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/repository/MetaData.h"

#include "basic/variantMap.h"

#include <QFileInfo>

namespace model {

namespace {

const QString keyExportFileName = QStringLiteral("ExportFileName");
const QString keyExportFileNameUser = QStringLiteral("ExportFileNameUser");
const QString keyExportCreated = QStringLiteral("ExportCreated");
const QString keyExportCreatedBy = QStringLiteral("ExportCreatedBy");
const QString keySourceModelID = QStringLiteral("SourceModelID");
const QString keySourceApp = QStringLiteral("SourceApp");
const QString keySourceFormat = QStringLiteral("SourceFormat");
const QString keySourceFileName = QStringLiteral("SourceFileName");
const QString keySourceModelRecID = QStringLiteral("SourceModelRecID");
const QString keySourceDbLink = QStringLiteral("SourceDbLink");
const QString keySourceUrl = QStringLiteral("SourceUrl");
const QString keyProjectFileName = QStringLiteral("ProjectFileName");
const QString keyProjectModelRecID = QStringLiteral("ProjectModelRecID");
const QString keyProjectDbLink = QStringLiteral("ProjectDbLink");
const QString keyProjectUrl = QStringLiteral("ProjectUrl");
const QString keyImported = QStringLiteral("Imported");
const QString keyImportedBy = QStringLiteral("ImportedBy");
const QString keyExportFormatName = QStringLiteral("ExportFormatName");
const QString keyExportFormatVersion = QStringLiteral("ExportFormatVersion");

QString dateTimeText(const QDateTime& value)
{
    return value.isValid() ? value.toString(Qt::ISODate) : QString();
}

int linkKind(const QString& file, const QString& record, const QString& dbLink, const QString& url)
{
    const bool f = !file.isEmpty();
    const bool r = !record.isEmpty();
    const bool d = !dbLink.isEmpty();
    const bool u = !url.isEmpty();
    if (!f && !r && !d && !u)
        return MetaData::LinkNone;
    if (f && !r && !d && !u)
        return MetaData::LinkFile;
    if (r && !d && !u)
        return MetaData::LinkRecord;
    if (r && d && !u)
        return MetaData::LinkRecordWithDbLink;
    if (!r && !d && u)
        return MetaData::LinkUrl;
    return MetaData::LinkOther;
}

// Replaces the member with the map's text when the key is present.
bool take(const QVariantMap& map, const QString& key, QString& member)
{
    const auto found = map.constFind(key);
    if (found == map.constEnd())
        return false;
    member = found.value().toString();
    return true;
}

bool take(const QVariantMap& map, const QString& key, QDateTime& member)
{
    const auto found = map.constFind(key);
    if (found == map.constEnd())
        return false;
    member = QDateTime::fromString(found.value().toString(), Qt::ISODate);
    return true;
}

} // namespace

QVariantMap MetaData::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    map.insert(keyExportFileName, m_exportFileName);
    map.insert(keyExportFileNameUser, m_exportFileNameUser);
    map.insert(keyExportCreated, dateTimeText(m_exportCreated));
    map.insert(keyExportCreatedBy, m_exportCreatedBy);
    map.insert(keySourceModelID, m_sourceModelID);
    map.insert(keySourceApp, m_sourceApp);
    map.insert(keySourceFormat, m_sourceFormat);
    map.insert(keySourceFileName, m_sourceFileName);
    map.insert(keySourceModelRecID, m_sourceModelRecID);
    map.insert(keySourceDbLink, m_sourceDbLink);
    map.insert(keySourceUrl, m_sourceUrl);
    map.insert(keyProjectFileName, m_projectFileName);
    map.insert(keyProjectModelRecID, m_projectModelRecID);
    map.insert(keyProjectDbLink, m_projectDbLink);
    map.insert(keyProjectUrl, m_projectUrl);
    map.insert(keyImported, dateTimeText(m_imported));
    map.insert(keyImportedBy, m_importedBy);
    map.insert(keyExportFormatName, m_exportFormatName);
    map.insert(keyExportFormatVersion, m_exportFormatVersion);
    basic::removeKeys(map, excludedKeys);
    return map;
}

bool MetaData::read(const QVariantMap& map)
{
    bool found = false;
    found |= take(map, keyExportFileName, m_exportFileName);
    found |= take(map, keyExportFileNameUser, m_exportFileNameUser);
    found |= take(map, keyExportCreated, m_exportCreated);
    found |= take(map, keyExportCreatedBy, m_exportCreatedBy);
    found |= take(map, keySourceModelID, m_sourceModelID);
    found |= take(map, keySourceApp, m_sourceApp);
    found |= take(map, keySourceFormat, m_sourceFormat);
    found |= take(map, keySourceFileName, m_sourceFileName);
    found |= take(map, keySourceModelRecID, m_sourceModelRecID);
    found |= take(map, keySourceDbLink, m_sourceDbLink);
    found |= take(map, keySourceUrl, m_sourceUrl);
    found |= take(map, keyProjectFileName, m_projectFileName);
    found |= take(map, keyProjectModelRecID, m_projectModelRecID);
    found |= take(map, keyProjectDbLink, m_projectDbLink);
    found |= take(map, keyProjectUrl, m_projectUrl);
    found |= take(map, keyImported, m_imported);
    found |= take(map, keyImportedBy, m_importedBy);
    found |= take(map, keyExportFormatName, m_exportFormatName);
    found |= take(map, keyExportFormatVersion, m_exportFormatVersion);
    return found;
}

bool MetaData::isChanged() const { return m_changed || m_updateCount > 0; }

int MetaData::changeState() const
{
    if (m_changed)
        return 2;
    return m_updateCount > 0 ? 1 : 0;
}

void MetaData::markUpdated() { ++m_updateCount; }

void MetaData::markChanged() { m_changed = true; }

void MetaData::resetChangeState()
{
    m_updateCount = 0;
    m_changed = false;
}

QString MetaData::exportFileNameOnly() const
{
    return m_exportFileName.isEmpty() ? QString() : QFileInfo(m_exportFileName).fileName();
}

int MetaData::sourceLinkKind() const
{
    return linkKind(m_sourceFileName, m_sourceModelRecID, m_sourceDbLink, m_sourceUrl);
}

int MetaData::projectLinkKind() const
{
    return linkKind(m_projectFileName, m_projectModelRecID, m_projectDbLink, m_projectUrl);
}

} // namespace model
