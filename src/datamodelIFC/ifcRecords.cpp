// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcRecords.h"

#include "datamodelIFC/ifcTexts.h"

#include <QDate>

namespace datamodelIFC {

using namespace ifcengine;

namespace {

/// The header item's text at the sub-index; false when the item has no such entry.
bool headerItem(SdaiModel model, int item, int subIndex, QString& out)
{
    const char16_t* text = nullptr;
    if (GetSPFFHeaderItem(model, item, subIndex, sdaiUNICODE, &text) != 0)
        return false;
    out = engineText(text);
    return true;
}

QString singleHeaderItem(SdaiModel model, int item)
{
    QString text;
    headerItem(model, item, 0, text);
    return text;
}

/// Every entry of a list item, each followed by ";" unless it already ends with one, and the
/// last character dropped at the end.
QString listHeaderItem(SdaiModel model, int item)
{
    QString joined;
    QString text;
    for (int sub = 0; headerItem(model, item, sub, text); ++sub) {
        joined += text;
        if (!joined.endsWith(QLatin1Char(';')))
            joined += QLatin1Char(';');
    }
    joined.chop(1);
    return joined;
}

QDateTime dateFromSeconds(qint64 seconds)
{
    return seconds > 0 ? QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC) : QDateTime();
}

} // namespace

QString IfcPersonData::toText() const
{
    QString text = familyName;
    if (!givenName.isEmpty()) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += givenName;
    }
    return text;
}

QString IfcApplicationData::toText() const
{
    QString text = applicationFullName;
    if (!version.isEmpty() && !applicationFullName.contains(version))
        text += QLatin1Char(' ') + version;
    return text;
}

QString IfcOwnerHistoryData::toText() const
{
    QString text = owningPerson.toText();
    if (!owningOrganization.name.isEmpty()) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QLatin1Char('(') + owningOrganization.name + QLatin1Char(')');
    }
    if (!text.isEmpty())
        text += QStringLiteral(" : ");
    text += changeAction;
    if (creationDate.isValid())
        text += QStringLiteral(" @")
            + creationDate.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    return text;
}

QString IfcPostalAddressData::toText() const
{
    QStringList parts { internalLocation };
    parts += addressLines;
    parts << town << region << postalCode << country;
    QString text;
    for (const QString& part : qAsConst(parts)) {
        if (part.trimmed().isEmpty())
            continue;
        text += part + QLatin1Char(';');
    }
    text.chop(1);
    return text;
}

QString IfcCompoundAngle::toText() const
{
    QString text = QStringLiteral("%1\u00b0 %2' %3").arg(degrees).arg(minutes).arg(seconds);
    // The fraction is in millionths: 5 is 0.000005 seconds, so it keeps its leading zeros.
    if (millionthSeconds != 0)
        text += QStringLiteral(".%1").arg(qAbs(millionthSeconds), 6, 10, QLatin1Char('0'));
    return text + QLatin1Char('"');
}

void readIfcHeaderData(SdaiModel model, IfcHeaderData& data)
{
    data.description = listHeaderItem(model, 0);
    data.implementationLevel = singleHeaderItem(model, 1);
    data.name = singleHeaderItem(model, 2);
    data.timeStamp = singleHeaderItem(model, 3);
    data.author = listHeaderItem(model, 4);
    data.organization = listHeaderItem(model, 5);
    data.preprocessorVersion = singleHeaderItem(model, 6);
    data.originatingSystem = singleHeaderItem(model, 7);
    data.authorization = singleHeaderItem(model, 8);
    data.schemaIdentifiers = listHeaderItem(model, 9);
}

void readIfcPerson(SdaiInstance person, IfcPersonData& data)
{
    data.identification = attributeText(person, "Identification");
    if (data.identification.isEmpty())
        data.identification = attributeText(person, "Id");
    data.familyName = attributeText(person, "FamilyName");
    data.givenName = attributeText(person, "GivenName");
}

void readIfcOrganization(SdaiInstance organization, IfcOrganizationData& data)
{
    data.identification = attributeText(organization, "Identification");
    if (data.identification.isEmpty())
        data.identification = attributeText(organization, "Id");
    data.name = attributeText(organization, "Name");
    data.description = attributeText(organization, "Description");
}

void readIfcApplication(SdaiInstance application, IfcApplicationData& data)
{
    data.applicationDeveloper = attributeText(application, "ApplicationDeveloper");
    data.version = attributeText(application, "Version");
    data.applicationFullName = attributeText(application, "ApplicationFullName");
    data.applicationIdentifier = attributeText(application, "ApplicationIdentifier");
}

void readIfcOwnerHistory(SdaiInstance ownerHistory, IfcOwnerHistoryData& data)
{
    if (const SdaiInstance user = attributeInstance(ownerHistory, "OwningUser")) {
        readIfcPerson(attributeInstance(user, "ThePerson"), data.owningPerson);
        readIfcOrganization(attributeInstance(user, "TheOrganization"), data.owningOrganization);
    }
    readIfcApplication(
        attributeInstance(ownerHistory, "OwningApplication"), data.owningApplication);
    data.changeAction = attributeEnum(ownerHistory, "ChangeAction");
    data.lastModifiedDate = dateFromSeconds(attributeInteger(ownerHistory, "LastModifiedDate", 0));
    data.creationDate = dateFromSeconds(attributeInteger(ownerHistory, "CreationDate", 0));
}

void readIfcPostalAddress(SdaiInstance address, IfcPostalAddressData& data)
{
    data.purpose = attributeEnum(address, "Purpose");
    data.description = attributeText(address, "Description");
    data.userDefinedPurpose = attributeText(address, "UserDefinedPurpose");
    data.internalLocation = attributeText(address, "InternalLocation");
    data.postalBox = attributeText(address, "PostalBox");
    data.town = attributeText(address, "Town");
    data.region = attributeText(address, "Region");
    data.postalCode = attributeText(address, "PostalCode");
    data.country = attributeText(address, "Country");
    SdaiAggr lines = 0;
    if (address)
        sdaiGetAttrBN(address, "AddressLines", sdaiAGGR, &lines);
    const SdaiInteger count = lines ? sdaiGetMemberCount(lines) : 0;
    for (SdaiInteger i = 0; i < count; ++i) {
        const char16_t* text = nullptr;
        if (engiGetAggrElement(lines, i, sdaiUNICODE, &text))
            data.addressLines.append(engineText(text));
    }
}

void readIfcClassification(
    SdaiInstance classification, const QString& schema, IfcClassificationData& data)
{
    data.source = attributeText(classification, "Source");
    data.edition = attributeText(classification, "Edition");
    if (schema.startsWith(QLatin1String("IFC2X3"))) {
        const SdaiInstance date = attributeInstance(classification, "EditionDate");
        const QDate day(int(attributeInteger(date, "YearComponent", 0)),
            int(attributeInteger(date, "MonthComponent", 0)),
            int(attributeInteger(date, "DayComponent", 0)));
        data.editionDate = day.isValid() ? day.toString(Qt::ISODate) : QString();
    } else {
        data.editionDate = attributeText(classification, "EditionDate");
    }
    data.name = attributeText(classification, "Name");
    data.description = attributeText(classification, "Description");
    data.location = attributeText(classification, "Location");
}

} // namespace datamodelIFC
