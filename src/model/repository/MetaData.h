// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"

#include <QDateTime>
#include <QString>

namespace model {

/// Provenance and change state of a model or document entry: where it came from (application,
/// format, file, database record, URL), where it lives in the project, who imported and exported
/// it and when. The project consults the change state when it decides what must be saved.
class MetaData : public basic::ISerializable
{
public:
    /// Where a model's source or project copy is located, from which location fields are set.
    enum LinkKind {
        LinkOther = 0,
        LinkNone = 1,
        LinkFile = 2,
        LinkRecord = 3,
        LinkRecordWithDbLink = 4,
        LinkUrl = 5,
    };

    MetaData() = default;
    ~MetaData() override = default;
    MetaData(const MetaData&) = default;
    MetaData& operator=(const MetaData&) = default;

    /// The 19 text entries of the record, without those named in excludedKeys.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Takes every known key present in the map; true when at least one was present.
    bool read(const QVariantMap& map) override;

    virtual bool isChanged() const;
    /// 2 changed, 1 updated, 0 unchanged.
    virtual int changeState() const;
    virtual void markUpdated();
    virtual void markChanged();
    virtual void resetChangeState();

    virtual QString sourceModelID() const { return m_sourceModelID; }
    virtual void setSourceModelID(const QString& value) { m_sourceModelID = value; }
    virtual QString exportFileName() const { return m_exportFileName; }
    virtual void setExportFileName(const QString& value) { m_exportFileName = value; }
    /// The file name of ExportFileName without its folder.
    virtual QString exportFileNameOnly() const;
    virtual QString exportFileNameUser() const { return m_exportFileNameUser; }
    virtual void setExportFileNameUser(const QString& value) { m_exportFileNameUser = value; }
    virtual QDateTime exportCreated() const { return m_exportCreated; }
    virtual void setExportCreated(const QDateTime& value) { m_exportCreated = value; }
    virtual QString exportCreatedBy() const { return m_exportCreatedBy; }
    virtual void setExportCreatedBy(const QString& value) { m_exportCreatedBy = value; }
    virtual QString sourceApp() const { return m_sourceApp; }
    virtual void setSourceApp(const QString& value) { m_sourceApp = value; }
    virtual QString sourceFormat() const { return m_sourceFormat; }
    virtual void setSourceFormat(const QString& value) { m_sourceFormat = value; }
    virtual QString sourceFileName() const { return m_sourceFileName; }
    virtual void setSourceFileName(const QString& value) { m_sourceFileName = value; }
    virtual QString sourceModelRecID() const { return m_sourceModelRecID; }
    virtual void setSourceModelRecID(const QString& value) { m_sourceModelRecID = value; }
    virtual QString sourceDbLink() const { return m_sourceDbLink; }
    virtual void setSourceDbLink(const QString& value) { m_sourceDbLink = value; }
    virtual QString sourceUrl() const { return m_sourceUrl; }
    virtual void setSourceUrl(const QString& value) { m_sourceUrl = value; }
    virtual QString projectFileName() const { return m_projectFileName; }
    virtual void setProjectFileName(const QString& value) { m_projectFileName = value; }
    virtual QString projectModelRecID() const { return m_projectModelRecID; }
    virtual void setProjectModelRecID(const QString& value) { m_projectModelRecID = value; }
    virtual QString projectDbLink() const { return m_projectDbLink; }
    virtual void setProjectDbLink(const QString& value) { m_projectDbLink = value; }
    virtual QString projectUrl() const { return m_projectUrl; }
    virtual void setProjectUrl(const QString& value) { m_projectUrl = value; }
    virtual QDateTime imported() const { return m_imported; }
    virtual void setImported(const QDateTime& value) { m_imported = value; }
    virtual QString importedBy() const { return m_importedBy; }
    virtual void setImportedBy(const QString& value) { m_importedBy = value; }
    virtual QString exportFormatVersion() const { return m_exportFormatVersion; }
    virtual void setExportFormatVersion(const QString& value) { m_exportFormatVersion = value; }
    virtual QString exportFormatName() const { return m_exportFormatName; }
    virtual void setExportFormatName(const QString& value) { m_exportFormatName = value; }

    /// Link kind of the source fields (file, record, database link, URL).
    virtual int sourceLinkKind() const;
    /// Link kind of the project fields.
    virtual int projectLinkKind() const;

private:
    int m_updateCount = 0;
    bool m_changed = false;
    QString m_sourceModelID;
    QString m_exportFileName;
    QString m_exportFileNameUser;
    QDateTime m_exportCreated;
    QString m_exportCreatedBy;
    QString m_sourceApp;
    QString m_sourceFormat;
    QString m_sourceFileName;
    QString m_sourceModelRecID;
    QString m_sourceDbLink;
    QString m_sourceUrl;
    QString m_projectFileName;
    QString m_projectModelRecID;
    QString m_projectDbLink;
    QString m_projectUrl;
    QDateTime m_imported;
    QString m_importedBy;
    QString m_exportFormatName;
    QString m_exportFormatVersion;
};

/// Change counter of a domain project: positive once something a save should pick up happened.
class ProjectMetaData
{
public:
    virtual ~ProjectMetaData() = default;

    virtual void markUpdated() { ++m_updateCount; }
    virtual bool isChanged() const { return m_updateCount > 0; }
    virtual void resetChangeState() { m_updateCount = 0; }

private:
    int m_updateCount = 0;
};

} // namespace model
