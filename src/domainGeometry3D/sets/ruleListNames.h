// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace domainGeometry3D {

// Element and attribute names of the smart-set rule list, shared by writers and readers.
inline const QString ruleListElement = QStringLiteral("smRuleList");
inline const QString ruleListSmartSetElement = QStringLiteral("smartSet");
inline const QString ruleListIdAttribute = QStringLiteral("ID");
inline const QString groupConfigElement = QStringLiteral("groupConfig");
inline const QString groupMaxItemsAttribute = QStringLiteral("maxItems");
inline const QString groupPartsAttribute = QStringLiteral("cutParts");
inline const QString groupCompositePartsAttribute = QStringLiteral("compositeParts");
inline const QString groupOpeningsAttribute = QStringLiteral("openings");
inline const QString groupIntervalAttribute = QStringLiteral("interval");
inline const QString ruleItemElement = QStringLiteral("ruleItem");
inline const QString ruleTypeAttribute = QStringLiteral("type");
inline const QString ruleTypeContainer = QStringLiteral("container");
inline const QString ruleTypePropertyList = QStringLiteral("proplist");
inline const QString ruleTypeFilter = QStringLiteral("filter");
inline const QString ruleContainerIdAttribute = QStringLiteral("cID");
inline const QString rulePropertyElement = QStringLiteral("prop");
inline const QString rulePropertyNameAttribute = QStringLiteral("name");
inline const QString rulePropertyTypeAttribute = QStringLiteral("type");
inline const QString ruleFilterElement = QStringLiteral("filter");
inline const QString ruleFilterNameAttribute = QStringLiteral("pName");
inline const QString ruleFilterTypeAttribute = QStringLiteral("pType");
inline const QString ruleFilterPatternAttribute = QStringLiteral("pattern");

} // namespace domainGeometry3D
