// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QUuid>

namespace domainBim {

// Keys of the key/value form.
inline const QString projectShortDescriptionKey = QStringLiteral("ShortDescription");
inline const QString projectLongDescriptionKey = QStringLiteral("LongDescription");
inline const QString projectErrorMessageKey = QStringLiteral("ErrorMessage");
inline const QString projectNumberCodeKey = QStringLiteral("NumberCode");
inline const QString projectSavedWithVersionKey = QStringLiteral("SavedWithVersion");
inline const QString projectSavedByKey = QStringLiteral("SavedBy");
inline const QString projectSavedTimestampKey = QStringLiteral("SavedTimestamp");
inline const QString projectThumbDataKey = QStringLiteral("ThumbData");
inline const QString projectFileNameKey = QStringLiteral("FileName");
inline const QString projectIdKey = QStringLiteral("ID");
inline const QString projectRecIdKey = QStringLiteral("ProjectRecID");
inline const QString projectVariantRecIdKey = QStringLiteral("VariantRecID");
inline const QString projectVersionNumberKey = QStringLiteral("VersionNumber");
inline const QString projectKlovaUrlKey = QStringLiteral("KlovaUrl");
inline const QString projectKlovaUserKey = QStringLiteral("KlovaUser");
/// Holds a reference into the user's secret store, never the clear password; leave it out of
/// maps handed to scripts or the remote-control link.
inline const QString projectKlovaPasswordKey = QStringLiteral("KlovaPassword");

/// The facts about the open project as a whole: its file, its identifiers in the relational
/// store, its number and descriptions, who saved it with which program version and when, a
/// thumbnail, the last error and the account on the hosted service. The BIM project holds one by
/// value; the flows that open, create and save projects fill it, and the script interfaces read
/// and change single fields.
///
/// The hosted-service password is kept in clear text in memory only: the key/value form carries
/// a reference into the user's secret store instead (see write and passwordFromStoredValue).
class NavigatorProjectInfo : public basic::ISerializable
{
public:
    /// Empty texts, null record IDs, numbers 0, an invalid time stamp and an empty address.
    NavigatorProjectInfo() = default;
    NavigatorProjectInfo(const NavigatorProjectInfo&) = default;
    /// Copies every field, the version number included.
    NavigatorProjectInfo& operator=(const NavigatorProjectInfo&) = default;
    ~NavigatorProjectInfo() override;

    /// The sixteen keys "ShortDescription", "LongDescription", "ErrorMessage", "NumberCode",
    /// "SavedWithVersion", "SavedBy", "SavedTimestamp" (ISO 8601, empty when invalid),
    /// "ThumbData", "FileName", "ID", "ProjectRecID" and "VariantRecID" (upper case without
    /// braces, empty when null), "VersionNumber" (an integer), "KlovaUrl" (a URL), "KlovaUser"
    /// and "KlovaPassword", less the excluded keys. The variant number is not written. The map
    /// may be stored: the password is put into the user's secret store and "KlovaPassword"
    /// holds the reference to it (empty for no password, and when the store could not keep it).
    /// An excluded password key stores nothing.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Takes "ShortDescription", "LongDescription", "ErrorMessage", "NumberCode",
    /// "SavedWithVersion", "SavedBy", "SavedTimestamp" (ISO 8601; other text gives an invalid
    /// time stamp) and "ThumbData" where present; every other key, the file name, identifiers,
    /// numbers and hosted-service fields included, belongs to the flows that own those fields.
    /// True when at least one of the eight keys was present.
    bool read(const QVariantMap& map) override;

    /// The password that a stored "KlovaPassword" value stands for: a reference is looked up in
    /// the secret store, and a clear password stored by an earlier version is taken as it is.
    static QString passwordFromStoredValue(const QVariant& value);

    /// Every field but the version number is equal (texts exactly; the passwords are compared in
    /// constant time).
    bool operator==(const NavigatorProjectInfo& other) const;
    bool operator!=(const NavigatorProjectInfo& other) const { return !(*this == other); }

    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    const QString& id() const { return m_id; }
    void setId(const QString& id) { m_id = id; }
    /// The project's record in the relational store; null when none.
    const QUuid& projectRecId() const { return m_projectRecId; }
    /// The project variant's record in the relational store; null when none.
    const QUuid& variantRecId() const { return m_variantRecId; }
    int variantNumber() const { return m_variantNumber; }
    /// Change counter: the BIM project counts every change notice of its domain projects.
    int versionNumber() const { return m_versionNumber; }
    void setVersionNumber(int number) { m_versionNumber = number; }
    /// Sets both record IDs with the variant and version numbers.
    void setRecordIds(
        const QUuid& projectRecId, const QUuid& variantRecId, int variantNumber, int versionNumber);

    /// The project number.
    const QString& numberCode() const { return m_numberCode; }
    void setNumberCode(const QString& code) { m_numberCode = code; }
    const QString& shortDescription() const { return m_shortDescription; }
    void setShortDescription(const QString& text) { m_shortDescription = text; }
    const QString& longDescription() const { return m_longDescription; }
    void setLongDescription(const QString& text) { m_longDescription = text; }
    /// Program version of the last save.
    const QString& savedWithVersion() const { return m_savedWithVersion; }
    void setSavedWithVersion(const QString& version) { m_savedWithVersion = version; }
    /// User of the last save.
    const QString& savedBy() const { return m_savedBy; }
    void setSavedBy(const QString& user) { m_savedBy = user; }
    const QDateTime& savedTimestamp() const { return m_savedTimestamp; }
    void setSavedTimestamp(const QDateTime& time) { m_savedTimestamp = time; }
    /// The project's thumbnail picture as text.
    const QString& thumbData() const { return m_thumbData; }
    void setThumbData(const QString& data) { m_thumbData = data; }
    /// The last error text of the project.
    const QString& errorMessage() const { return m_errorMessage; }
    void setErrorMessage(const QString& text) { m_errorMessage = text; }

    /// Address of the hosted service for this project.
    const QUrl& klovaUrl() const { return m_klovaUrl; }
    void setKlovaUrl(const QUrl& url) { m_klovaUrl = url; }
    const QString& klovaUser() const { return m_klovaUser; }
    void setKlovaUser(const QString& user) { m_klovaUser = user; }
    /// In clear text; never log or show it.
    const QString& klovaPassword() const { return m_klovaPassword; }
    void setKlovaPassword(const QString& password) { m_klovaPassword = password; }

private:
    QString m_fileName;
    QString m_id;
    QUuid m_projectRecId;
    QUuid m_variantRecId;
    int m_variantNumber = 0;
    int m_versionNumber = 0;
    QString m_numberCode;
    QString m_shortDescription;
    QString m_longDescription;
    QString m_savedWithVersion;
    QString m_savedBy;
    QDateTime m_savedTimestamp;
    QString m_thumbData;
    QString m_errorMessage;
    QUrl m_klovaUrl;
    QString m_klovaUser;
    QString m_klovaPassword;
};

/// The project name: the complete base name of the record's file name (without folder and
/// without the last suffix).
QString projectFileCompleteBaseName(const NavigatorProjectInfo& info);
/// The absolute path of the folder of the record's file; empty when the file name is empty.
QString projectFileDirectory(const NavigatorProjectInfo& info);

} // namespace domainBim
