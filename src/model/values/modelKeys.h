// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace model {

// Keys of the variant-map forms of the core objects, shared by writers and readers.
inline const QString elementIdKey = QStringLiteral("ID");
inline const QString elementNameKey = QStringLiteral("Name");
inline const QString elementTypeKey = QStringLiteral("ElementType");
/// The element type written by elements that do not name their own.
inline const QString unknownElementType = QStringLiteral("unknown");

// Keys of the property-set form of location metadata ("ID" is elementIdKey).
inline const QString locationCreatedByKey = QStringLiteral("CREATEDBY");
inline const QString locationCreatedKey = QStringLiteral("CREATED");
inline const QString locationRefDateKey = QStringLiteral("REFDATE");
inline const QString locationKey = QStringLiteral("LOCATION");
inline const QString locationModelRefPointKey = QStringLiteral("MODELREFPOINT");
inline const QString locationRefLocationIdKey = QStringLiteral("BS_ID");
inline const QString locationRefLocationKey = QStringLiteral("BS_REFLOCATION");
inline const QString locationTypeKey = QStringLiteral("TYPE");
inline const QString locationPropertiesKey = QStringLiteral("PSET");
// Keys of one property in the property list of that form.
inline const QString propertyNameKey = QStringLiteral("pName");
inline const QString propertyDataTypeKey = QStringLiteral("pType");
inline const QString propertyValueKey = QStringLiteral("value");
inline const QString propertyUnitKey = QStringLiteral("pUnit");

// Names of the property types that every object answers.
inline const QString objectNamePropertyName = QStringLiteral("_OBJECT_NAME_");
inline const QString objectIdPropertyName = QStringLiteral("_OBJECT_ID_");
/// The name property as files of earlier program versions call it.
inline const QString legacyNamePropertyName = QStringLiteral("vqName");
/// The ID property as files of earlier program versions call it.
inline const QString legacyIdPropertyName = QStringLiteral("vqID");

// Names of the fixed project information of the global project.
inline const QString projectInfoIdName = QStringLiteral("ID");
inline const QString projectInfoVariantNumberName = QStringLiteral("VariantNumber");
inline const QString projectInfoShortDescriptionName = QStringLiteral("ShortDescription");
inline const QString projectInfoLongDescriptionName = QStringLiteral("LongDescription");
inline const QString projectInfoNumberCodeName = QStringLiteral("NumberCode");
inline const QString projectInfoDirectoryName = QStringLiteral("ProjectDirectory");
inline const QString projectInfoUserName = QStringLiteral("ProjectUser");
inline const QString projectInfoProjectName = QStringLiteral("ProjectName");

} // namespace model
