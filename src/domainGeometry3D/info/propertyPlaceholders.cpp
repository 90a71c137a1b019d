// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/info/propertyPlaceholders.h"

#include "domainGeometry3D/elements/GeometryBaseElement.h"

#include "model/project/IProject.h"
#include "model/project/ProjectFormulas.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/values/delimitedTexts.h"
#include "model/values/domains.h"

#include <QHash>
#include <QSet>

namespace domainGeometry3D {

namespace {

const QString placeholderOpen = QStringLiteral("[[");
const QString placeholderClose = QStringLiteral("]]");
const QString partSeparator = QStringLiteral("##");
const QString geometryDomainPart = QStringLiteral("geometry");

} // namespace

void geometryPlaceholderNames(model::IProject& project, QStringList& names)
{
    QHash<QString, model::PropertyTypeKey> types;
    project.collectPropertyTypes(model::DomainGeometry, types);
    for (auto it = types.constBegin(); it != types.constEnd(); ++it) {
        names << placeholderOpen + it.key() + partSeparator + geometryDomainPart + placeholderClose;
        names << placeholderOpen + it.key() + placeholderClose;
    }
}

QString replacePropertyPlaceholders(
    model::IProject& project, const QString& text, GeometryBaseElement* element)
{
    QString result = text;
    const QStringList found = model::extractDelimitedTexts(text, placeholderOpen, placeholderClose);
    for (const QString& inner : found) {
        const QStringList parts = inner.split(partSeparator);
        if (parts.size() < 3 || parts.at(2) != geometryDomainPart)
            continue;
        const QString& name = parts.at(0);
        const int type = model::dataTypeFromString(parts.at(1));
        const QString placeholder = placeholderOpen + inner + placeholderClose;
        const bool numberLike = model::isNumericDataType(type) || type == model::DataTypeBool;

        bool inherited = false;
        const model::IProperty* property = project.property(element, name, type, true, &inherited);
        if (property) {
            QString value = property->value().toString();
            if (numberLike) {
                if (value.startsWith(QLatin1Char('='))) {
                    QSet<QString> visited;
                    bool fromParent = false;
                    value = project
                                .evaluatedValue(element, model::PropertyTypeKey(name, type), true,
                                    true, &fromParent, false, visited)
                                .toString();
                }
                result.replace(placeholder, value);
            } else {
                // The text becomes part of a script: quoted so that it stays one string.
                result.replace(placeholder, model::ProjectFormulas::scriptStringLiteral(value));
            }
        } else if (model::isNumericDataType(type)) {
            result.replace(placeholder, QStringLiteral("0.0"));
        } else if (model::isTextualDataType(type)) {
            result.replace(placeholder, QStringLiteral("''"));
        }
    }
    return result;
}

} // namespace domainGeometry3D
