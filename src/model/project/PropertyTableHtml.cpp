// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/PropertyTableHtml.h"

#include "model/objects/Element.h"
#include "model/project/CommonPropertiesOptions.h"
#include "model/project/IGlobalProject.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeOrderings.h"
#include "model/values/propertyTypeRegistry.h"

#include "basic/strings.h"
#include "basic/variantMap.h"

#include <QCoreApplication>
#include <QRegExp>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace model {

namespace {

const char* const context = "model::IProject";

QString tr(const char* text) { return QCoreApplication::translate(context, text); }

QString escaped(const QString& text) { return basic::xmlEscape(text); }

/// Escapes the text and shows its line breaks as line breaks.
QString escapedLines(const QString& text)
{
    QStringList lines = QString(text)
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                            .split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = escaped(line);
    return lines.join(QStringLiteral("<br>"));
}

QString unitSuffix(const PropertyTypeKey& key)
{
    const PropertyType* type = findPropertyType(key);
    if (!type || type->unit().isEmpty())
        return QString();
    return QStringLiteral(" [") + escaped(type->unit()) + QLatin1Char(']');
}

QString dataTypeName(const PropertyTypeKey& key)
{
    return key.dataType() < 0 ? QString() : dataTypeToString(key.dataType());
}

} // namespace

PropertyTableHtml::PropertyTableHtml(IProject& project)
    : m_project(project)
{ }

void PropertyTableHtml::clear()
{
    m_commonValues.clear();
    m_differingValues.clear();
    m_propertyTypesSeen.clear();
    m_selection.clear();
    m_filled = false;
}

bool PropertyTableHtml::isOpenableLink(const QString& address)
{
    const QString scheme = QUrl(address.trimmed()).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto") || scheme == QLatin1String("file");
}

QString PropertyTableHtml::takeGroup(QString& label)
{
    const int colon = label.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return QString();
    const QString group = label.left(colon);
    label = label.mid(colon + 1);
    return group;
}

QString PropertyTableHtml::valueCellText(const QVariant& value, int dataType)
{
    const QString text = value.toString();
    switch (dataType) {
    case DataTypeDouble:
    case DataTypeFloat: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok ? QStringLiteral("%L1").arg(number, 0, 'f', 4) : escaped(text);
    }
    case DataTypeLong:
    case DataTypeInt:
        return escaped(text);
    case DataTypeURI: {
        const QString shown = escaped(basic::elideMiddle(text, 50));
        if (!isOpenableLink(text))
            return shown;
        const QString address = escaped(text);
        return QStringLiteral("<a href=\"") + address + QStringLiteral("\" title=\"") + address
            + QStringLiteral("\">") + shown + QStringLiteral("</a>");
    }
    default:
        return escapedLines(basic::elideMiddle(text, 300));
    }
}

void PropertyTableHtml::fill(const QList<Element*>& elements, bool onlyActiveTypes)
{
    clear();
    if (IGlobalProject* global = m_project.globalProject())
        global->message(tr("Get properties ..."));

    CommonPropertiesOptions options;
    options.activeOnly = onlyActiveTypes;
    options.maxTextLength = 1000;
    if (IObjectHierarchy* hierarchy = m_project.objectHierarchy())
        options.evaluateFormulas = hierarchy->evaluateFormulas();
    QList<IObject*> objects;
    for (Element* element : elements)
        objects.append(element);
    m_project.collectCommonProperties(objects, m_commonValues, m_differingValues, options);
    m_project.collectPropertyTypes(m_project.supportedDomains(), m_propertyTypesSeen);

    for (const Element* element : elements)
        m_selection.append(element);
    m_onlyActiveTypes = onlyActiveTypes;
    m_filled = true;
}

QString PropertyTableHtml::html(const QList<Element*>& elements, int maxElements,
    bool useDisplayNames, const QString& filter, bool clearCache, bool equalColumn,
    bool onlyActiveTypes)
{
    if (elements.size() > maxElements)
        return tr("More than %1 elements selected!").arg(maxElements);
    if (elements.isEmpty())
        return tr("No elements selected!");
    if (clearCache)
        clear();

    // The caches belong to one selection: another selection is read afresh.
    const QList<const Element*> selection(elements.begin(), elements.end());
    if (!m_filled || selection != m_selection || onlyActiveTypes != m_onlyActiveTypes)
        fill(elements, onlyActiveTypes);

    IGlobalProject* global = m_project.globalProject();
    if (global)
        global->statusMessage(tr("Show properties ..."));

    QStringList keys = m_commonValues.keys();
    if (useDisplayNames)
        std::stable_sort(keys.begin(), keys.end(), propertyTypeKeyLessByDisplayText);
    else
        keys.sort();

    const int columns = equalColumn ? 4 : 3;
    QString out;
    out += QStringLiteral("<table width=\"100%\" cellpadding=\"5\" cellspacing=\"1\">");
    out += QStringLiteral("<tr bgcolor=\"#428ecc\">");
    out += QStringLiteral("<td width=\"40\"></td>");
    out += QStringLiteral("<td width=\"40%\"><font color=\"#fff\">") + tr("Property Name")
        + QStringLiteral("</font></td>");
    out += QStringLiteral("<td width=\"40%\"><font color=\"#fff\">") + tr("Value")
        + QStringLiteral("</font></td>");
    out += QStringLiteral("<td><font color=\"#fff\">") + tr("Data Type")
        + QStringLiteral("</font></td>");
    if (equalColumn)
        out += QStringLiteral("<td width=\"16\"></td>");

    QRegExp pattern;
    if (!filter.isEmpty())
        pattern = QRegExp(
            QLatin1Char('*') + filter + QLatin1Char('*'), Qt::CaseInsensitive, QRegExp::Wildcard);

    QString currentGroup;
    for (int i = 0; i < keys.size(); ++i) {
        const QString& keyText = keys[i];
        const QVariant value = m_commonValues.value(keyText);
        const PropertyTypeKey key = m_propertyTypesSeen.value(keyText);
        const QString& name = key.name();
        const PropertyType* type = findPropertyType(key);

        QString shown = name;
        if (useDisplayNames && type)
            shown = type->displayText();
        const QString group = takeGroup(shown);
        if (group != currentGroup) {
            currentGroup = group;
            if (!group.isEmpty()) {
                out += QStringLiteral("<tr bgcolor=\"#fff\">");
                out += QStringLiteral("<td/>");
                out += QStringLiteral("<td colspan=\"%1\"><b>").arg(columns);
                out += escaped(group);
                out += QStringLiteral("</b></td>");
                out += QStringLiteral("</tr>");
            }
        }

        const QString cell = valueCellText(value, key.dataType());
        if (!filter.isEmpty() && pattern.indexIn(shown + name + cell) < 0)
            continue;

        out += i % 2 == 1 ? QStringLiteral("<tr bgcolor=\"#eeeeee\">") : QStringLiteral("<tr>");
        if (!currentGroup.isEmpty())
            shown = QStringLiteral(" : ") + shown;
        out += QStringLiteral("<td>") + QString::number(i + 1) + QStringLiteral("</td>");
        out += QStringLiteral("<td title=\"") + escaped(name) + QStringLiteral("\">")
            + escaped(shown) + QStringLiteral("</td><td>") + cell;
        out += unitSuffix(key);
        out += QStringLiteral("</td>");
        out += QStringLiteral("<td>") + dataTypeName(key) + QStringLiteral("</td>");
        if (equalColumn) {
            out += QStringLiteral("<td>");
            out += QStringLiteral("<a title=\"%1\" href=\"showEqualObjects;%2\">")
                       .arg(escaped(tr("Show equal objects, check visible objects")),
                           escaped(keyText));
            out += QStringLiteral(" <img src=\":/core/Resources/equal_16x16.png\"/>");
            out += QStringLiteral("</a>");
            out += QStringLiteral("</td>");
        }
        out += QStringLiteral("</tr>");
    }

    QStringList differing = m_differingValues.keys();
    differing.sort();
    if (!differing.isEmpty()) {
        out += QStringLiteral(
            "<tr bgcolor=\"#428ecc\"><td></td><td colspan=\"%1\"><font color=\"#fff\">")
                   .arg(columns);
        out += tr("Different property values");
        out += QStringLiteral("</font></tr>");
    }
    for (int i = 0; i < differing.size(); ++i) {
        const PropertyTypeKey key = m_propertyTypesSeen.value(differing[i]);
        const QString text = m_differingValues.value(differing[i]);
        if (!filter.isEmpty() && pattern.indexIn(key.name() + text) < 0)
            continue;
        out += i % 2 == 1 ? QStringLiteral("<tr bgcolor=\"#eeeeee\">") : QStringLiteral("<tr>");
        out += QStringLiteral("<td>") + QString::number(i + 1) + QStringLiteral("</td>");
        out += QStringLiteral("<td>") + escaped(key.name()) + QStringLiteral("</td><td>")
            + escaped(text);
        out += unitSuffix(key);
        out += QStringLiteral("<td>") + dataTypeName(key) + QStringLiteral("</td>");
        if (equalColumn)
            out += QStringLiteral("<td></td>");
        out += QStringLiteral("</tr>");
    }
    out += QStringLiteral("</table>");
    if (global)
        global->message(tr("Show properties. Done."));
    return out;
}

} // namespace model
