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

// Names of the property types that every object answers.
inline const QString objectNamePropertyName = QStringLiteral("_OBJECT_NAME_");
inline const QString objectIdPropertyName = QStringLiteral("_OBJECT_ID_");
/// The name property as files of earlier program versions call it.
inline const QString legacyNamePropertyName = QStringLiteral("vqName");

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
