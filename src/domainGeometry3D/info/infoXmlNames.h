// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Names of the tooltip assignment file, the quick-info rules file and the template files of the
// geometry domain's object information.
namespace domainGeometry3D::infoXml {

const QString xsiAttribute = QStringLiteral("xmlns:xsi");

// Template files are found by these parts of their names.
const QString tooltipFilePart = QStringLiteral(".tooltip.xml");
const QString quickInfoFilePart = QStringLiteral(".quickinfo.xml");

// Tooltip assignments.
const QString tooltipsRoot = QStringLiteral("pTooltips");
const QString idMapping = QStringLiteral("IDMapping");
const QString tooltipElement = QStringLiteral("pTip");
const QString idAttribute = QStringLiteral("ID");
const QString setElement = QStringLiteral("set");

// Quick info.
const QString quickInfoHtmlFile = QStringLiteral("QuickInfo.html");
const QString rulesFile = QStringLiteral("QuickInfo.rules.xml");
const QString rulesRoot = QStringLiteral("quickInfoRules");
const QString ruleGroupElement = QStringLiteral("ruleGroup");
const QString ruleElement = QStringLiteral("rule");
const QString nameAttribute = QStringLiteral("name");
const QString propNameAttribute = QStringLiteral("propName");
const QString propDtAttribute = QStringLiteral("propDt");
const QString patternAttribute = QStringLiteral("pattern");
const QString quickInfoAttribute = QStringLiteral("quickInfo");

} // namespace domainGeometry3D::infoXml
