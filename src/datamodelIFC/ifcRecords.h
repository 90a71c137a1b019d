// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/engine.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace datamodelIFC {

// Small records of texts that describe who made an IFC file or object and where things are,
// with the readers that fill them from the engine and the one-line texts shown as properties.
// Absent attributes and instances leave fields empty; nothing here fails.

/// The file header's texts; list items joined with ";".
struct IfcHeaderData
{
    QString description;
    QString implementationLevel;
    QString name;
    QString timeStamp;
    QString author;
    QString organization;
    QString preprocessorVersion;
    QString originatingSystem;
    QString authorization;
    QString schemaIdentifiers;
};

struct IfcPersonData
{
    QString identification;
    QString familyName;
    QString givenName;
    QStringList middleNames;
    QStringList prefixTitles;
    QStringList suffixTitles;
    QStringList roles;
    QStringList addresses;

    /// The family name, then ", " and the given name when there is one.
    QString toText() const;
};

struct IfcOrganizationData
{
    QString identification;
    QString name;
    QString description;
    QStringList roles;
    QStringList addresses;
};

struct IfcApplicationData
{
    QString applicationDeveloper;
    QString version;
    QString applicationFullName;
    QString applicationIdentifier;

    /// The full name, followed by a blank and the version unless the name already holds it.
    QString toText() const;
};

struct IfcOwnerHistoryData
{
    IfcPersonData owningPerson;
    IfcOrganizationData owningOrganization;
    IfcApplicationData owningApplication;
    QString state;
    QString changeAction;
    QDateTime lastModifiedDate;
    QString lastModifyingUser;
    IfcApplicationData lastModifyingApplication;
    QDateTime creationDate;

    /// "Person (Organization) : ACTION @creation" in local time; parts that are empty are left
    /// out, so the text may be the change action alone.
    QString toText() const;
};

struct IfcClassificationData
{
    QString source;
    QString edition;
    QString editionDate;
    QString name;
    QString description;
    QString location;
};

struct IfcPostalAddressData
{
    QString purpose;
    QString description;
    QString userDefinedPurpose;
    QString internalLocation;
    QStringList addressLines;
    QString postalBox;
    QString town;
    QString region;
    QString postalCode;
    QString country;

    /// Internal location, address lines, town, region, postal code and country joined by ";",
    /// blank parts left out.
    QString toText() const;
};

/// A plane angle in degrees, minutes, seconds and millionths of a second.
struct IfcCompoundAngle
{
    qint64 degrees = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;
    qint64 millionthSeconds = 0;

    /// For example 48° 8' 30.000005" ; the fraction is written only when it is not 0.
    QString toText() const;
};

void readIfcHeaderData(ifcengine::SdaiModel model, IfcHeaderData& data);
void readIfcPerson(ifcengine::SdaiInstance person, IfcPersonData& data);
void readIfcOrganization(ifcengine::SdaiInstance organization, IfcOrganizationData& data);
void readIfcApplication(ifcengine::SdaiInstance application, IfcApplicationData& data);
void readIfcOwnerHistory(ifcengine::SdaiInstance ownerHistory, IfcOwnerHistoryData& data);
void readIfcPostalAddress(ifcengine::SdaiInstance address, IfcPostalAddressData& data);
/// The edition date is a date instance in files whose schema text starts with "IFC2X3" and a
/// text in the later schemas.
void readIfcClassification(
    ifcengine::SdaiInstance classification, const QString& schema, IfcClassificationData& data);

} // namespace datamodelIFC
