// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace model {

/// The delimiters that formulas and object information templates put around a placeholder
/// ("[[Height##xs:double]]"), and the separator of its parts.
inline const QString placeholderOpen = QStringLiteral("[[");
inline const QString placeholderClose = QStringLiteral("]]");
inline const QString placeholderPartSeparator = QStringLiteral("##");

/// The distinct texts that stand between an opening and the next closing delimiter, in the order
/// of their first appearance. Formulas and information texts name property types between "[["
/// and "]]". The search stops at the first opening delimiter without a closing one; an empty
/// opening delimiter finds nothing.
QStringList extractDelimitedTexts(const QString& text, const QString& open, const QString& close);

} // namespace model
