// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/reports/ObjectInfoModel.h"

#include "model/objects/IContainerObject.h"
#include "model/objects/IObject.h"
#include "model/project/CommonPropertiesOptions.h"
#include "model/project/IGlobalProject.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"
#include "model/project/PropertyTableHtml.h"
#include "model/project/commonPropertyValues.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"
#include "model/values/delimitedTexts.h"
#include "model/values/propertyTypeOrderings.h"
#include "model/values/propertyTypeRegistry.h"

#include "basic/files.h"
#include "basic/identifiers.h"
#include "basic/strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace model {

namespace {

// The template file: a "tooltip" root naming the template, its text and its style sheet.
const QString tooltipElement = QStringLiteral("tooltip");
const QString templateElement = QStringLiteral("template");
const QString styleSheetElement = QStringLiteral("stylesheet");
const QString nameAttribute = QStringLiteral("name");
const QString idAttribute = QStringLiteral("id");
const QString xsiAttribute = QStringLiteral("xmlns:xsi");
const QString xsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// Placeholders: "[[" name "##" type ["##" width] "]]", or the project information of a key.
const QString globalProjectPlaceholder = QStringLiteral("GlobalProject");
/// The width of shortened texts when a placeholder gives none.
constexpr int defaultPlaceholderWidth = 80;
/// The longest link text a filled template shows.
constexpr int linkTextWidth = 30;
/// The longest value text of the properties table.
constexpr int tableTextWidth = 50;

const QString linkColour = QStringLiteral("#62ed62");

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

/// A number shown with four decimals in the user's locale.
QString fixed4(double number) { return QStringLiteral("%L1").arg(number, 0, 'f', 4); }

/// A link to the address with the shown text, for addresses that may be opened; the escaped
/// text for any other.
QString linkHtml(const QString& address, const QString& shown)
{
    if (!PropertyTableHtml::isOpenableLink(address))
        return escaped(shown);
    return QStringLiteral("<a href=\"") + escaped(address) + QStringLiteral("\" title=\"")
        + escaped(address) + QStringLiteral("\"><font color=\"") + linkColour
        + QStringLiteral("\">") + escaped(shown) + QStringLiteral("</font></a>");
}

/// Replaces every placeholder of the text with the HTML that fill gives for its parts; a
/// placeholder without "##" stays as it is.
template <typename Fill> QString fillPlaceholders(const QString& text, const Fill& fill)
{
    QString result = text;
    for (const QString& placeholder :
        extractDelimitedTexts(text, placeholderOpen, placeholderClose)) {
        const QStringList parts = placeholder.split(placeholderPartSeparator);
        if (parts.size() < 2)
            continue;
        result.replace(placeholderOpen + placeholder + placeholderClose, fill(parts));
    }
    return result;
}

QList<IObject*> objectsOf(const QList<IContainerObject*>& entries)
{
    QList<IObject*> objects;
    for (IContainerObject* entry : entries) {
        if (IObject* object = entry ? entry->object() : nullptr)
            objects.append(object);
    }
    return objects;
}

QString unitSuffix(const PropertyType* type)
{
    if (!type || type->unit().isEmpty())
        return QString();
    return QStringLiteral(" [") + escaped(type->unit()) + QLatin1Char(']');
}

/// Reads the CDATA sections up to the end of the current element; the last one is the text.
void readSection(QXmlStreamReader& reader, QString& text)
{
    const int depth = 1;
    int open = depth;
    while (open > 0 && !reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            ++open;
        else if (reader.isEndElement())
            --open;
        else if (reader.isCDATA())
            text = reader.text().toString();
    }
}

} // namespace

ObjectInfoItem::ObjectInfoItem()
    : ObjectInfoItem(basic::newUuidString())
{ }

ObjectInfoItem::ObjectInfoItem(const QString& id)
    : id(id)
    , styleSheet(defaultStyleSheet())
{ }

QString ObjectInfoItem::defaultStyleSheet()
{
    return QStringLiteral("padding: 10px; background: #ffffff; border: 1px solid #aaaaaa;");
}

ObjectInfoModel::ObjectInfoModel(QObject* parent)
    : basic::TableModel(parent)
{ }

ObjectInfoModel::~ObjectInfoModel() = default;

QStringList ObjectInfoModel::headerLabels() const
{
    static const QStringList labels { tr("Name") };
    return labels;
}

void ObjectInfoModel::swapRows(int first, int second)
{
    if (first >= 0 && second >= 0 && first < m_items.size() && second < m_items.size())
        m_items.swapItemsAt(first, second);
}

QString ObjectInfoModel::rowSearchText(int row) const
{
    Q_UNUSED(row)
    return QString();
}

QVariant ObjectInfoModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() != 0 || index.row() < 0 || index.row() >= m_items.size()
        || role != Qt::DisplayRole)
        return QVariant();
    return m_items.at(index.row()).name;
}

QStringList ObjectInfoModel::itemNames() const
{
    QStringList names;
    for (const ObjectInfoItem& item : m_items)
        names.append(item.name);
    return names;
}

int ObjectInfoModel::tooltipIndex(const QString& name) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).name == name)
            return i;
    }
    return -1;
}

QString ObjectInfoModel::itemText(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).htmlTemplate : QString();
}

QString ObjectInfoModel::itemStyleSheet(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).styleSheet : QString();
}

QString ObjectInfoModel::activeItemName() const
{
    return m_activeIndex >= 0 && m_activeIndex < m_items.size() ? m_items.at(m_activeIndex).name
                                                                : QString();
}

void ObjectInfoModel::appendItem(const ObjectInfoItem& item)
{
    beginResetModelNested();
    m_items.append(item);
    endResetModelNested();
}

void ObjectInfoModel::loadItems(const QDir& folder, const QString& fileNamePart)
{
    beginResetModelNested();
    for (const QFileInfo& entry : folder.entryInfoList()) {
        const QString fileName = entry.fileName();
        if (fileName == QLatin1String(".") || fileName == QLatin1String("..") || entry.isDir()
            || !fileName.contains(fileNamePart))
            continue;
        ObjectInfoItem item = readItemFile(folder.absolutePath() + QLatin1Char('/') + fileName);
        if (item.name.isEmpty())
            item.name = entry.baseName();
        m_items.append(item);
    }
    endResetModelNested();
}

ObjectInfoItem ObjectInfoModel::readItemFile(const QString& path)
{
    ObjectInfoItem item;
    item.fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return item;

    QXmlStreamReader reader(&file);
    bool isTemplate = false;
    bool hasId = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == tooltipElement)
            break;
        if (!reader.isStartElement())
            continue;
        if (reader.name() == tooltipElement) {
            isTemplate = true;
            const QXmlStreamAttributes attributes = reader.attributes();
            item.name = attributes.value(nameAttribute).toString();
            const QString id = attributes.value(idAttribute).toString();
            if (!id.isEmpty()) {
                item.id = id;
                hasId = true;
            }
        } else if (reader.name() == styleSheetElement) {
            readSection(reader, item.styleSheet);
        } else if (reader.name() == templateElement) {
            readSection(reader, item.htmlTemplate);
        } else {
            reader.skipCurrentElement();
        }
    }
    const bool clean = !reader.hasError();
    file.close();
    // Writing back replaces the file with what was read: only a whole template gets its id.
    if (!hasId && isTemplate && clean)
        writeItemFile(path, item);
    return item;
}

basic::ErrorCode ObjectInfoModel::writeItemFile(const QString& path, const ObjectInfoItem& item)
{
    return basic::writeXmlFileSafely(path, [&item](QXmlStreamWriter& writer) {
        writer.writeStartElement(tooltipElement);
        writer.writeAttribute(xsiAttribute, xsiNamespace);
        writer.writeAttribute(nameAttribute, item.name);
        writer.writeAttribute(idAttribute, item.id);
        writer.writeStartElement(templateElement);
        writer.writeCDATA(item.htmlTemplate);
        writer.writeEndElement();
        writer.writeStartElement(styleSheetElement);
        writer.writeCDATA(item.styleSheet);
        writer.writeEndElement();
        writer.writeEndElement();
    });
}

basic::ErrorCode ObjectInfoModel::saveItems(const QString& folderPath)
{
    basic::ErrorCode result = basic::ErrorCode::success();
    if (!QDir().mkpath(folderPath))
        return basic::ErrorCode(basic::fileNotOpenedCode,
            tr("Could not create directory [%1]").arg(QDir::toNativeSeparators(folderPath)));
    for (const ObjectInfoItem& item : qAsConst(m_items)) {
        if (item.fileName.isEmpty())
            continue;
        const QString path = folderPath + QLatin1Char('/') + item.fileName;
        if (QFile::exists(path))
            continue;
        const basic::ErrorCode written = writeItemFile(path, item);
        if (written.failed() && !result.failed())
            result = written;
    }
    return result;
}

void ObjectInfoModel::clear()
{
    beginResetModelNested();
    m_items.clear();
    m_activeIndex = -1;
    endResetModelNested();
}

QString ObjectInfoModel::fillTemplate(IContainerObject* object, const QString& htmlTemplate)
{
    return fillPlaceholders(htmlTemplate, [this, object](const QStringList& parts) {
        const int dataType = dataTypeFromString(parts.at(1));
        bool inherited = false;
        const IProperty* property = m_project && object
            ? m_project->property(object, parts.at(0), dataType, true, &inherited)
            : nullptr;
        if (!property)
            return QString();
        const QVariant value = property->value();
        if (dataType == DataTypeDouble || dataType == DataTypeFloat)
            return escaped(fixed4(value.toDouble()));
        return escaped(value.toString());
    });
}

QString ObjectInfoModel::fillTemplateForObjects(
    const QList<IContainerObject*>& objects, const QString& htmlTemplate)
{
    if (objects.isEmpty())
        return tr("No elements selected!");
    const QList<IObject*> list = objectsOf(objects);
    return fillPlaceholders(htmlTemplate, [this, &list](const QStringList& parts) {
        const QString& name = parts.at(0);
        if (name == globalProjectPlaceholder) {
            const IGlobalProject* global = m_project ? m_project->globalProject() : nullptr;
            return escaped(global ? global->projectInfoText(parts.at(1)) : QString());
        }
        const int dataType = dataTypeFromString(parts.at(1));
        const int width = parts.size() > 2 ? parts.at(2).toInt() : defaultPlaceholderWidth;
        const QString text = m_project
            ? commonPropertyValueText(*m_project, list, name, dataType, width)
            : QString();
        if (dataType == DataTypeURI && !text.contains(QLatin1Char('[')))
            return linkHtml(text, basic::elideMiddle(text, linkTextWidth));
        return escaped(text);
    });
}

QString ObjectInfoModel::itemHtml(const QList<IContainerObject*>& objects, int index)
{
    return fillTemplateForObjects(objects, itemText(index));
}

QString ObjectInfoModel::propertiesTableHtml(const QList<IContainerObject*>& objects,
    const QString& rowColour, const QString& alternateRowColour)
{
    if (objects.isEmpty())
        return tr("No elements selected!");
    if (!m_project)
        return QString();

    const QList<IObject*> list = objectsOf(objects);
    QHash<QString, QVariant> common;
    QHash<QString, QString> differing;
    CommonPropertiesOptions options;
    options.activeOnly = true;
    options.maxTextLength = tableTextWidth;
    if (const IObjectHierarchy* hierarchy = m_project->objectHierarchy())
        options.evaluateFormulas = hierarchy->evaluateFormulas();
    m_project->collectCommonProperties(list, common, differing, options);
    QHash<QString, PropertyTypeKey> types;
    m_project->collectPropertyTypes(m_project->supportedDomains(), types);
    const PropertyTypeModel& typeModel = m_project->propertyTypeModel();

    const auto keyOf = [&types](const QString& keyText) {
        const auto found = types.constFind(keyText);
        return found != types.constEnd() ? *found : propertyTypeKeyFromString(keyText);
    };
    const auto rowStart = [&](int position) {
        return QStringLiteral("<tr bgcolor=\"")
            + escaped(position % 2 == 0 ? rowColour : alternateRowColour) + QStringLiteral("\">");
    };

    QString out = QStringLiteral("<font color=\"#eeeeee\">")
        + QStringLiteral("<table width=\"100%\" cellpadding=\"2\" cellspacing=\"1\">");
    out += QStringLiteral("<tr bgcolor=\"#555555\">");
    if (list.size() == 1) {
        out += QStringLiteral("<td><b>Name</b></td><td><b>") + escaped(list.first()->name())
            + QStringLiteral("</b></td>");
    } else {
        out += QStringLiteral("<td></td><td><b>")
            + escaped(tr("%1 Elements/Parts").arg(list.size())) + QStringLiteral("</b></td>");
    }
    out += QStringLiteral("</tr>");

    QStringList keys = common.keys();
    std::stable_sort(keys.begin(), keys.end(), propertyTypeKeyLessByDisplayText);
    QString currentGroup;
    for (int i = 0; i < keys.size(); ++i) {
        const QString& keyText = keys.at(i);
        const PropertyTypeKey key = keyOf(keyText);
        if (!typeModel.isActive(key.toString()))
            continue;
        const PropertyType* type = findPropertyType(key);
        QString label = type ? type->displayText() : key.name();
        const QString group = PropertyTableHtml::takeGroup(label);
        if (group != currentGroup) {
            currentGroup = group;
            if (!group.isEmpty())
                out += QStringLiteral("<tr height=\"1.5em\" bgcolor=\"") + escaped(rowColour)
                    + QStringLiteral("\"><td colspan=\"2\"><b>") + escaped(group)
                    + QStringLiteral("</b></td></tr>");
        }
        out += rowStart(i);
        out += QStringLiteral("<td title=\"") + escaped(key.name()) + QStringLiteral("\">")
            + (currentGroup.isEmpty() ? QString() : QStringLiteral(" : ")) + escaped(label)
            + QStringLiteral("</td><td>");
        const QVariant value = common.value(keyText);
        const QString text = value.toString();
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        if ((key.dataType() == DataTypeDouble || key.dataType() == DataTypeFloat) && isNumber)
            out += escaped(fixed4(number));
        else if (key.dataType() == DataTypeURI)
            out += linkHtml(text, text);
        else
            out += escaped(text).replace(QLatin1Char('\n'), QLatin1String("<br>"));
        out += unitSuffix(type) + QStringLiteral("</td></tr>");
    }

    QStringList differingKeys = differing.keys();
    differingKeys.sort();
    if (!differingKeys.isEmpty())
        out += QStringLiteral("<tr bgcolor=\"#555555\"><td colspan=\"2\"><b>")
            + escaped(tr("Different property values")) + QStringLiteral("</b></td></tr>");
    for (int j = 0; j < differingKeys.size(); ++j) {
        const PropertyTypeKey key = keyOf(differingKeys.at(j));
        if (!typeModel.isActive(key.toString()))
            continue;
        out += rowStart(j) + QStringLiteral("<td>") + escaped(key.name())
            + QStringLiteral("</td><td>") + escaped(differing.value(differingKeys.at(j)))
            + unitSuffix(findPropertyType(key)) + QStringLiteral("</td></tr>");
    }
    out += QStringLiteral("</table></font>");
    return out;
}

} // namespace model
