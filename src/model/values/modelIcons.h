// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace model {

// Resource names of the icons that the tables of property types and columns show.
inline const QString checkedBoxIcon = QStringLiteral(":/misc/Resources/misc/checkbox_16x16.png");
inline const QString uncheckedBoxIcon
    = QStringLiteral(":/misc/Resources/misc/checkbox_unchecked_16x16.png");
inline const QString undefinedBoxIcon
    = QStringLiteral(":/misc/Resources/misc/checkbox_undefined_16x16.png");
inline const QString equalCheckIcon = QStringLiteral(":/core/Resources/equal_16x16.png");
inline const QString emptyIcon = QStringLiteral(":/core/Resources/empty_16x16.png");
/// Marks a cell that does not apply, such as the inheritance of an unregistered type.
inline const QString forbiddenIcon
    = QStringLiteral(":/postprocessing/Resources/postprocess/sign_forbidden_red_16x16.png");

/// A domain row of the property type tree.
inline const QString domainIcon
    = QStringLiteral(":/documents/Resources/documents/document_attachment_24x24.png");
/// A property type changed since it was loaded.
inline const QString changedTypeIcon
    = QStringLiteral(":/items/Resources/items/object_red_16x16.png");
/// A property type that a reader refreshed.
inline const QString updatedTypeIcon
    = QStringLiteral(":/items/Resources/items/object_blue_16x16.png");

} // namespace model
