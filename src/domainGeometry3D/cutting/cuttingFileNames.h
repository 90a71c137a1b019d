// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace domainGeometry3D {

// Element and attribute names of the cutting-objects file (".cut.xml"), shared by writer and
// reader.
inline const QString cutRootElement = QStringLiteral("CuttingObjectsModel");
inline const QString cutVersionAttribute = QStringLiteral("version");
/// The version this program writes.
inline const QString cutFileVersion = QStringLiteral("2.6.2");
/// Files from this version on were written with positions exact to 1e-5.
inline const QString cutFinePositionsVersion = QStringLiteral("2.2.1");
inline const QString cutOptionsElement = QStringLiteral("options");
inline const QString cutCloseCutsAttribute = QStringLiteral("closeCuts");
inline const QString cutObjectElement = QStringLiteral("object");
inline const QString cutIdAttribute = QStringLiteral("id");
inline const QString cutRefXAttribute = QStringLiteral("refX");
inline const QString cutRefYAttribute = QStringLiteral("refY");
inline const QString cutRefZAttribute = QStringLiteral("refZ");
inline const QString cutLineElement = QStringLiteral("cutline");
inline const QString cutModeAttribute = QStringLiteral("mode");
inline const QString cutDistanceAttribute = QStringLiteral("dist");
inline const QString cutIndexAttribute = QStringLiteral("index");
inline const QString cutStartElement = QStringLiteral("p1");
inline const QString cutEndElement = QStringLiteral("p2");
inline const QString cutCreatedElement = QStringLiteral("created");
inline const QString cutCreatedByElement = QStringLiteral("createdBy");
inline const QString cutCommentElement = QStringLiteral("cmt");
inline const QString cutXAttribute = QStringLiteral("x");
inline const QString cutYAttribute = QStringLiteral("y");
inline const QString cutZAttribute = QStringLiteral("z");
inline const QString cutDxAttribute = QStringLiteral("dx");
inline const QString cutDyAttribute = QStringLiteral("dy");
inline const QString cutDzAttribute = QStringLiteral("dz");

} // namespace domainGeometry3D
