// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace domainGeometry3D {

// Element and attribute names of the selection-set files, shared by writers and readers.
inline const QString setFileRootElement = QStringLiteral("selectionSets");
inline const QString setContainerElement = QStringLiteral("container");
inline const QString setReferencesElement = QStringLiteral("set");
inline const QString setIdAttribute = QStringLiteral("ID");
inline const QString setNameAttribute = QStringLiteral("name");
inline const QString setSmartAttribute = QStringLiteral("smart");
inline const QString setCreatedAttribute = QStringLiteral("created");
inline const QString setUpdatedAttribute = QStringLiteral("updated");
inline const QString setFileNameAttribute = QStringLiteral("fn");
inline const QString idMappingElement = QStringLiteral("IDMapping");
inline const QString setFileSuffix = QStringLiteral(".set.xml");

} // namespace domainGeometry3D
