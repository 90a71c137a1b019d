// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The names of the 3D view's navigation modes: each handler answers its own with name(), and the
// view compares these texts to tell whether a mode is already current.
namespace xqtgl::navigationModes {

inline const QString select = QStringLiteral("select");
inline const QString zoom = QStringLiteral("zoom");
inline const QString lookAround = QStringLiteral("lookaround");
inline const QString pan = QStringLiteral("pan");
inline const QString walk = QStringLiteral("walk");
inline const QString orbit = QStringLiteral("orbit");
inline const QString redline = QStringLiteral("redline");
inline const QString clipping = QStringLiteral("clipping");

} // namespace xqtgl::navigationModes
