// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace model {
class IProject;
}

namespace domainGeometry3D {

class GeometryBaseElement;

/// Appends, for each property type of the geometry domain that the project offers, the
/// placeholders "[[name##xs:type##geometry]]" and "[[name##xs:type]]".
void geometryPlaceholderNames(model::IProject& project, QStringList& names);

/// Replaces the geometry-domain placeholders "[[name##xs:type##geometry]]" of the text by the
/// element's values: numbers and booleans as their text (a formula value by its result), other
/// values as script string literals, since domains evaluate such texts as script. Without the
/// property a number gives "0.0" and a text "''". Placeholders of other domains, without a
/// domain part or of an unknown type stay. Any project can call it for its own texts.
QString replacePropertyPlaceholders(
    model::IProject& project, const QString& text, GeometryBaseElement* element);

} // namespace domainGeometry3D
