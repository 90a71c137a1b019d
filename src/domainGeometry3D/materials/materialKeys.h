// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace domainGeometry3D {

// Keys of the variant-map form of materials, shared by writer and reader. The colours are lists
// of four numbers red, green, blue, alpha.
inline const QString materialDiffuseKey = QStringLiteral("diff");
inline const QString materialAmbientKey = QStringLiteral("ambi");
inline const QString materialSpecularKey = QStringLiteral("spec");
inline const QString materialTransparencyKey = QStringLiteral("tran");
inline const QString materialShininessKey = QStringLiteral("shin");

} // namespace domainGeometry3D
