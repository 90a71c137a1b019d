// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Element and attribute names of the data model's XML fragments (repositories, ID mappings,
// link rules, filter and pattern lists, project properties, lags, column bookmarks and relation
// sections), shared by their writers and readers.

namespace model::xml {

// Repository.
inline const QString repository = QStringLiteral("repository");
inline const QString idMapping = QStringLiteral("IDMapping");
inline const QString idEntry = QStringLiteral("ID");
inline const QString keyAttribute = QStringLiteral("k");
inline const QString valueAttribute = QStringLiteral("v");
inline const QString propertyTypeSection = QStringLiteral("propertyTypeSection");
inline const QString propertyType = QStringLiteral("ptype");
inline const QString typeKey = QStringLiteral("key");
inline const QString name = QStringLiteral("name");
inline const QString dataType = QStringLiteral("datatype");
inline const QString unit = QStringLiteral("unit");
inline const QString inheritable = QStringLiteral("inh");
inline const QString propertySection = QStringLiteral("propertySection");
inline const QString version = QStringLiteral("version");
inline const QString property = QStringLiteral("property");
inline const QString refId = QStringLiteral("refID");
inline const QString refType = QStringLiteral("refType");
inline const QString valuePart = QStringLiteral("val");
/// The version a model's own property section carries.
inline const QString modelPropertySectionVersion = QStringLiteral("1.3");

// Link rules.
inline const QString linkRuleModel = QStringLiteral("linkRuleModel");
inline const QString linkRuleList = QStringLiteral("lrList");
inline const QString linkRule = QStringLiteral("lr");
inline const QString id = QStringLiteral("ID");
inline const QString active = QStringLiteral("active");
inline const QString rightPropertyName = QStringLiteral("cadPName");
inline const QString rightPropertyType = QStringLiteral("cadPType");
inline const QString leftPropertyName = QStringLiteral("taskPName");
inline const QString leftPropertyType = QStringLiteral("taskPType");
inline const QString linkRuleMap = QStringLiteral("lrMap");
inline const QString linkRuleMapItem = QStringLiteral("lrMapItem");

// Filter and pattern lists.
inline const QString filterList = QStringLiteral("filterList");
inline const QString filter = QStringLiteral("filter");
inline const QString shortDataType = QStringLiteral("dt");
inline const QString pattern = QStringLiteral("pattern");
inline const QString patternList = QStringLiteral("patternList");
inline const QString comment = QStringLiteral("comment");

// Project properties.
inline const QString propertyModel = QStringLiteral("PropertyModel");
inline const QString propertyRecord = QStringLiteral("propRec");
inline const QString value = QStringLiteral("value");
inline const QString created = QStringLiteral("created");
inline const QString createdBy = QStringLiteral("createdBy");
inline const QString updated = QStringLiteral("updated");
inline const QString updatedBy = QStringLiteral("updatedBy");
inline const QString description = QStringLiteral("desc");

// Lags.
inline const QString lag = QStringLiteral("lag");
inline const QString lagType = QStringLiteral("type");
inline const QString lagValue = QStringLiteral("v");
inline const QString lagUnit = QStringLiteral("unit");

// Common import options of a document in the document list (the unit is "unit" above).
inline const QString importMetaData = QStringLiteral("importMetaData");
inline const QString idNamespace = QStringLiteral("nspc");
inline const QString namespaceForContainersOnly = QStringLiteral("nspcCntOnly");
inline const QString readEmptyProperties = QStringLiteral("readEmptyProperties");
/// One import rule (a filter bookmark).
inline const QString importRule = QStringLiteral("rm");

// Location metadata; its properties are "property" elements with the attributes "pName",
// "pType", "value" and "pUnit".
inline const QString locationMetaData = QStringLiteral("locMetaData");
inline const QString latitude = QStringLiteral("lat");
inline const QString longitude = QStringLiteral("lon");
inline const QString altitude = QStringLiteral("alt");
inline const QString modelRefX = QStringLiteral("mrefX");
inline const QString modelRefY = QStringLiteral("mrefY");
inline const QString modelRefZ = QStringLiteral("mrefZ");
inline const QString refDateStart = QStringLiteral("refDateStart");
inline const QString refDateFinish = QStringLiteral("refDateFinish");
inline const QString refLocationId = QStringLiteral("refLocID");
inline const QString refLocationFrom = QStringLiteral("refLocFrom");
inline const QString refLocationTo = QStringLiteral("refLocTo");
inline const QString typeDescription = QStringLiteral("typeDesc");
inline const QString documentId = QStringLiteral("docID");

// Column configuration bookmarks ("ID", "name" and "v" as above).
/// The document element of a bookmark file.
inline const QString bookmarkFile = QStringLiteral("bookmarks");
inline const QString columnBookmarkList = QStringLiteral("cBookmarkList");
/// The list of the selection sets' column bookmarks in project files.
inline const QString selectionSetColumnBookmarkList = QStringLiteral("cBookmarkListSelSets");
inline const QString columnBookmark = QStringLiteral("cBookmark");
inline const QString bookmarkType = QStringLiteral("bkmType");
inline const QString column = QStringLiteral("col");

// Relation sections.
inline const QString relationSection = QStringLiteral("relationSection");
inline const QString relation = QStringLiteral("relation");
inline const QString defaultRelationName = QStringLiteral("default");
inline const QString elementMap = QStringLiteral("eMap");

} // namespace model::xml
