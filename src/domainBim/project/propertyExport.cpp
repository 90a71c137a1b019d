// SPDX-License-Identifier: GPL-3.0-or-later
// The BIM project's property list export: what is exported (elements and property types per
// domain) and the JSON document of their values.
#include "domainBim/project/BimProject.h"

#include "basic/IProgress.h"
#include "basic/strings.h"
#include "basic/variantMap.h"
#include "domainBim/project/PropertyExportOptions.h"
#include "model/filters/PropertyTypeBookmarkModel.h"
#include "model/filters/PropertyTypeModel_Model.h"
#include "model/objects/Element.h"
#include "model/objects/IdIndexMapper.h"
#include "model/project/IProject.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include <QDateTime>
#include <QTextStream>

namespace domainBim {

void BimProject::collectPropertyExportScope(const PropertyExportOptions& options,
    QHash<int, QSet<model::Element*>>& elements, QHash<int, QSet<model::PropertyTypeKey>>& types,
    basic::IProgress* progress)
{
    elements.clear();
    types.clear();
    const auto tell = [progress](const QString& line) {
        if (progress)
            progress->message(line);
    };
    QList<model::IProject*> projects;
    domainProjects(projects, options.domainMask);

    if (!options.propertyTypes.isEmpty()) {
        for (model::IProject* project : qAsConst(projects))
            types.insert(project->domainType(), options.propertyTypes);
    } else if (!options.bookmarkName.isEmpty()) {
        model::PropertyTypeBookmarkModel& bookmarks = m_propertyTypeModel->bookmarks();
        const QString name = options.bookmarkName.toHtmlEscaped();
        const model::PropertyTypeBookmark* bookmark
            = bookmarks.bookmarkByName(options.bookmarkName);
        if (!bookmark) {
            tell(tr("Could not find bookmark [%1]. Got no objects and properties.").arg(name));
            return;
        }
        int code = 0;
        const model::PropertyTypeStates selected
            = bookmarks.collectPropertyTypesByKeys(*bookmark, &code);
        if (code < 0) {
            tell(tr("Could not get property types from bookmark [%1]. Got no objects and "
                    "properties.")
                     .arg(name));
            return;
        }
        types = selected;
        tell(tr("Got active property types from bookmark [%1]").arg(name));
    } else if (options.activeTypesOnly) {
        types = m_propertyTypeModel->collectActivePropertyTypes();
        tell(tr("Got currently active properties."));
    } else {
        types = m_propertyTypeModel->collectAllPropertyTypes();
        tell(tr("Got all properties."));
    }

    for (model::IProject* project : qAsConst(projects)) {
        QSet<model::Element*> set;
        if (options.onlySelected)
            project->collectSelected(set);
        else
            project->collectElements(set);
        if (!set.isEmpty())
            elements.insert(project->domainType(), set);
    }
}

QVariantMap& BimProject::exportPropertiesToJson(QVariantMap& document, basic::ErrorCode& error,
    const QHash<int, QSet<model::Element*>>& elements,
    const QHash<int, QSet<model::PropertyTypeKey>>& types, const PropertyExportOptions& options,
    QTextStream* log, basic::IProgress* progress)
{
    if (progress)
        progress->message(tr("Starting export to JSON ..."));
    QVariantMap meta;
    meta.insert(QStringLiteral("created"), QDateTime::currentDateTime());
    meta.insert(QStringLiteral("createdBy"), basic::userName());
    meta.insert(QStringLiteral("domains"), uint(options.domainMask));
    document.insert(QStringLiteral("meta"), meta);

    qint64 total = 0;
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        if (!types.value(it.key()).isEmpty())
            total += it.value().size();
    }
    if (progress)
        progress->message(tr("Exporting %1 objects ...").arg(total));

    // Property types are numbered in the order first met; records refer to them by number.
    model::IdIndexMapper numbers;
    QVariantMap domains;
    qint64 count = 0;
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        const int domain = it.key();
        const QString domainKey = model::domainTypesToString(domain);
        model::IProject* project = firstDomainProject(domain);
        const auto typeSet = types.constFind(domain);
        if (!project || typeSet == types.cend())
            continue;
        if (progress)
            progress->message(tr("Export domain %1 ...").arg(domainKey));
        QVariantList records;
        for (model::Element* element : it.value()) {
            if (progress && progress->isCanceled()) {
                const QString aborted = tr("Export to JSON aborted.");
                progress->message(aborted);
                progress->statusMessage(QString());
                progress->setProgress(0.0);
                error = basic::ErrorCode(-4, aborted);
                return document;
            }
            QVariantMap record;
            for (const model::PropertyTypeKey& key : *typeSet) {
                QSet<QString> visited;
                bool fromParent = false;
                const QVariant value = project->evaluatedValue(
                    element, key, options.evaluate, options.inherited, &fromParent, false, visited);
                if (!value.isValid() && !options.reportNull)
                    continue;
                record.insert(QString::number(numbers.indexOf(key.toString())),
                    value.isValid() ? value : QVariant());
            }
            if (!record.isEmpty()) {
                ++count;
                record.insert(QStringLiteral("ID"), element->id());
                record.insert(QStringLiteral("Name"), element->name());
                records.append(record);
            }
            if (progress && count % 5 == 0) {
                progress->setProgress(total > 0 ? double(count) / double(total) : 0.0);
                progress->statusMessage(
                    QStringLiteral("[%1] %2/%3").arg(domainKey).arg(count).arg(total));
            }
        }
        domains.insert(domainKey, records);
    }
    document.insert(QStringLiteral("domains"), domains);

    QVariantMap propertyTypes;
    const QMap<QString, int>& table = numbers.table();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        QVariantMap entry;
        if (const model::PropertyType* type = model::findPropertyTypeByKeyText(it.key())) {
            entry.insert(QStringLiteral("name"), type->name());
            entry.insert(QStringLiteral("type"), model::dataTypeToString(type->dataType()));
            entry.insert(QStringLiteral("unit"), type->unit());
        } else if (options.reportNull) {
            const model::PropertyTypeKey key = model::propertyTypeKeyFromString(it.key());
            entry.insert(QStringLiteral("name"), key.name());
            entry.insert(QStringLiteral("type"), model::dataTypeToString(key.dataType()));
            entry.insert(QStringLiteral("unit"), QString());
        } else {
            continue;
        }
        propertyTypes.insert(QString::number(it.value()), entry);
    }
    document.insert(QStringLiteral("proptypes"), propertyTypes);

    if (log)
        *log << basic::variantMapToJson(document);
    if (progress) {
        progress->setProgress(0.0);
        progress->statusMessage(QString());
        progress->message(tr("Export to JSON finished."));
    }
    return document;
}

} // namespace domainBim
