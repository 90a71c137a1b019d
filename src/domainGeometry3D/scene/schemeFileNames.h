// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace domainGeometry3D {

// Element and attribute names of the colour-scheme (".cs.xml") and wire-mode schema (".wms.xml")
// files, shared by writers and readers.
inline const QString colorSchemeRootElement = QStringLiteral("materialMappingList");
inline const QString colorSchemeListElement = QStringLiteral("mmsList");
inline const QString colorSchemeElement = QStringLiteral("mms");
inline const QString colorSchemeNameAttribute = QStringLiteral("name");
inline const QString colorSchemeLegendAttribute = QStringLiteral("legend");
inline const QString materialMappingElement = QStringLiteral("mm");
inline const QString materialMappingMaterialAttribute = QStringLiteral("mat");

inline const QString wireModeRootElement = QStringLiteral("wmsModel");
inline const QString wireModeListElement = QStringLiteral("wmsList");
inline const QString wireModeSchemaElement = QStringLiteral("wms");
inline const QString wireModeIdAttribute = QStringLiteral("ID");
inline const QString wireModeNameAttribute = QStringLiteral("name");
inline const QString wireModeElementsElement = QStringLiteral("eList");
inline const QString wireModeCommentElement = QStringLiteral("comment");

inline const QString schemeIdMappingElement = QStringLiteral("IDMapping");

} // namespace domainGeometry3D
