// SPDX-License-Identifier: GPL-3.0-or-later
// The BIM project's property import: one value under a target and a policy for values that
// exist already, property list documents in JSON, and properties read from model files.
#include "domainBim/project/BimProject.h"

#include "basic/IProgress.h"
#include "basic/strings.h"
#include "basic/units.h"
#include "domainBim/imports/ImportOptionsProperties.h"
#include "domainDB/DataBaseModel.h"
#include "domainGeometry3D/project/Project.h"
#include "model/objects/Element.h"
#include "model/project/IProject.h"
#include "model/repository/Repository.h"
#include "model/repository/RepositoryUpdateGuard.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/values/vqiPropertyData.h"

#include <QDate>
#include <QTextStream>

#include <functional>

namespace domainBim {

namespace {

/// Where one imported value goes: creating the type, reading the element's own value and
/// writing a value, all by effective property name.
struct ValueTarget
{
    /// False when the type cannot be had, so nothing can be written.
    std::function<bool(const QString& name)> createType;
    /// The element's own value (no inherited one); false when it has none.
    std::function<bool(const QString& name, QVariant& value, QString& text)> existing;
    /// False when the target refused the value.
    std::function<bool(const QString& name, const QVariant& value)> write;
};

/// A value read back through a provider stays the provider's only until its next lookup, so
/// value and text are copied at once.
bool ownValue(model::IPropertyProvider& provider, model::Element* element, const QString& name,
    int dataType, QVariant& value, QString& text)
{
    bool inherited = false;
    const model::IProperty* property
        = provider.property(element, name, dataType, false, &inherited);
    if (!property || inherited)
        return false;
    value = property->value();
    text = property->text();
    return true;
}

void logLine(QTextStream* log, const QString& line)
{
    if (log)
        *log << line << '\n';
}

/// Holds one transaction level of the property database open for a scope.
class DatabaseTransaction
{
public:
    explicit DatabaseTransaction(domainDB::DataBaseModel* database)
    {
        if (database && database->beginTransaction())
            m_database = database;
    }
    ~DatabaseTransaction()
    {
        if (m_database)
            m_database->commitTransaction();
    }
    DatabaseTransaction(const DatabaseTransaction&) = delete;
    DatabaseTransaction& operator=(const DatabaseTransaction&) = delete;

private:
    domainDB::DataBaseModel* m_database = nullptr;
};

/// A property type of a document's "proptypes": usable only with a name and a known data type.
struct ImportedType
{
    QString name;
    QString typeName;
    int dataType = 0;
    QString unit;
};

/// The usable types of the document by their token; members of other shapes count as missing.
QMap<QString, ImportedType> importedTypes(const QVariantMap& types)
{
    QMap<QString, ImportedType> out;
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        if (it.value().type() != QVariant::Map)
            continue;
        const QVariantMap record = it.value().toMap();
        const QVariant name = record.value(QStringLiteral("name"));
        const QVariant type = record.value(QStringLiteral("type"));
        const QVariant unit = record.value(QStringLiteral("unit"));
        if (name.type() != QVariant::String || type.type() != QVariant::String)
            continue;
        ImportedType imported;
        imported.name = name.toString();
        imported.typeName = type.toString();
        imported.dataType = model::dataTypeFromString(imported.typeName);
        imported.unit = unit.type() == QVariant::String ? unit.toString() : QString();
        if (imported.name.isEmpty() || imported.dataType <= 0)
            continue;
        out.insert(it.key(), imported);
    }
    return out;
}

/// A value the import can write: a JSON text, number or boolean. Null (no value in the exporting
/// project) and nested arrays or objects are passed over.
bool isImportableValue(const QVariant& value)
{
    switch (value.type()) {
    case QVariant::String:
    case QVariant::Double:
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace

bool BimProject::setPropertyValueWithPolicy(model::Element* element, const QString& name,
    int dataType, const QString& unit, model::IProject* domainProject, const QVariant& value,
    const ImportOptionsProperties& options, QTextStream* log)
{
    if (!element || !domainProject || dataType <= 0)
        return false;
    const QString id = element->id();
    const QString effectiveName = options.prefix + name + options.suffix;
    const int domain = domainProject->domainType();

    ValueTarget target;
    switch (options.target) {
    case ImportOptionsProperties::TargetDatabase: {
        domainDB::DataBaseModel* database = propertyDatabase();
        if (!database || !database->isOpen())
            return false;
        target.createType = [=](const QString& typeName) {
            basic::ErrorCode code;
            database->createPropertyType(code, typeName, dataType, unit, domain, true);
            return code.code >= 0;
        };
        target.existing = [=](const QString& typeName, QVariant& existing, QString& text) {
            return ownValue(*database, element, typeName, dataType, existing, text);
        };
        target.write = [=](const QString& typeName, const QVariant& newValue) {
            return database->setPropertyValue(id, typeName, dataType, newValue) >= 0;
        };
        break;
    }
    case ImportOptionsProperties::TargetRepository:
    case ImportOptionsProperties::TargetDomainProject: {
        const QString unitCode = basic::ensureUnit(unit);
        target.createType = [=](const QString& typeName) {
            model::registerPropertyType(typeName, dataType, domain, unitCode, true);
            domainProject->repository().addPropertyType(model::PropertyTypeKey(typeName, dataType));
            return true;
        };
        target.existing = [=](const QString& typeName, QVariant& existing, QString& text) {
            return ownValue(*domainProject, element, typeName, dataType, existing, text);
        };
        if (options.target == ImportOptionsProperties::TargetRepository) {
            target.write = [=](const QString& typeName, const QVariant& newValue) {
                domainProject->setRepositoryValue(id, typeName, dataType, newValue, true);
                return true;
            };
        } else {
            target.write = [=](const QString& typeName, const QVariant& newValue) {
                return domainProject->setPropertyValue(id, typeName, dataType, newValue) >= 0;
            };
        }
        break;
    }
    default:
        return false;
    }

    if (!target.createType(effectiveName))
        return false;
    QVariant existing;
    QString existingText;
    const bool exists = target.existing(effectiveName, existing, existingText);
    const QString newText = value.toString();
    switch (options.handleExisting) {
    case ImportOptionsProperties::ExistingIgnore:
        if (exists) {
            logLine(log,
                tr("Ignored [%1] / %2 / %3 -> %4").arg(id, effectiveName, existingText, newText));
            return true;
        }
        return target.write(effectiveName, value);
    case ImportOptionsProperties::ExistingBackup:
        if (exists) {
            const QString backupName = effectiveName + QLatin1Char('@')
                + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
            logLine(log,
                tr("Backup [%1/%5] / %2 / %3 -> %4")
                    .arg(id, effectiveName, existingText, newText, backupName));
            if (!target.createType(backupName) || !target.write(backupName, existing))
                return false;
        }
        return target.write(effectiveName, value);
    default:
        if (exists)
            logLine(log,
                tr("Override [%1] / %2 / %3 -> %4").arg(id, effectiveName, existingText, newText));
        return target.write(effectiveName, value);
    }
}

void BimProject::importPropertiesFromJson(int& result, const ImportOptionsProperties& options,
    const QVariantMap& document, basic::IProgress* progress, QTextStream* log)
{
    result = 0;
    model::RepositoryUpdateGuard guard;
    const auto tell = [progress](const QString& line) {
        if (progress)
            progress->message(line);
    };

    const QVariant typesMember = document.value(QStringLiteral("proptypes"));
    const QVariant domainsMember = document.value(QStringLiteral("domains"));
    if (typesMember.type() != QVariant::Map || domainsMember.type() != QVariant::Map) {
        logLine(log, tr("Tags 'proptypes' or tag 'domains' not found in JSON object."));
        result = -6;
        return;
    }

    tell(tr("Starting import from JSON ..."));
    logLine(log, tr("Start reading from JSON object ..."));
    logLine(log, tr("Set values ..."));

    const QVariantMap typeMembers = typesMember.toMap();
    const QMap<QString, ImportedType> types = importedTypes(typeMembers);
    const QString typesLine = tr("Importing %1 property types ...").arg(typeMembers.size());
    logLine(log, typesLine);
    tell(typesLine);

    const QVariantMap domains = domainsMember.toMap();
    qint64 total = 0;
    for (const QVariant& records : domains) {
        for (const QVariant& record : records.toList()) {
            if (record.type() == QVariant::Map)
                total += qMax(0, record.toMap().size() - 2);
        }
    }
    const QString totalLine = tr("Importing %1 object properties ...").arg(total);
    tell(totalLine);
    if (log) {
        logLine(log, totalLine);
        logLine(log, tr("Property Types: "));
        int index = 0;
        for (auto it = typeMembers.cbegin(); it != typeMembers.cend(); ++it, ++index) {
            const QVariantMap record = it.value().toMap();
            logLine(log,
                QStringLiteral("(%1) [%2 / %3]")
                    .arg(index)
                    .arg(record.value(QStringLiteral("name")).toString(),
                        record.value(QStringLiteral("type")).toString()));
        }
    }

    DatabaseTransaction transaction(
        options.target == ImportOptionsProperties::TargetDatabase ? propertyDatabase() : nullptr);

    const QString idKey = QStringLiteral("ID");
    const QString nameKey = QStringLiteral("Name");
    qint64 count = 0;
    for (auto domain = domains.cbegin(); domain != domains.cend(); ++domain) {
        const int mask = model::domainTypesFromString(domain.key());
        model::IProject* project = mask ? firstDomainProject(mask) : nullptr;
        if (!project || domain.value().type() != QVariant::List)
            continue;
        tell(tr("Importing to domain %1 ...").arg(model::domainTypesToString(mask)));
        guard.add(project);
        for (const QVariant& recordValue : domain.value().toList()) {
            if (recordValue.type() != QVariant::Map)
                continue;
            const QVariantMap record = recordValue.toMap();
            const QVariant idValue = record.value(idKey);
            const QString id = idValue.type() == QVariant::String ? idValue.toString() : QString();
            model::Element* element = id.isEmpty() ? nullptr : project->findElement(id);
            if (!element) {
                logLine(log, tr("ERROR: Object [%1] not found in project").arg(id));
                continue;
            }
            if (progress && progress->isCanceled()) {
                const QString aborted = tr("Import from JSON file [%1] aborted.");
                progress->message(aborted.arg(options.sourceName.toHtmlEscaped()));
                progress->setProgress(0.0);
                progress->statusMessage(QString());
                logLine(log, aborted.arg(options.sourceName));
                result = -4;
                return;
            }
            for (auto member = record.cbegin(); member != record.cend(); ++member) {
                if (member.key() == idKey || member.key() == nameKey)
                    continue;
                const auto type = types.constFind(member.key());
                if (type == types.cend() || !isImportableValue(member.value()))
                    continue;
                if (!setPropertyValueWithPolicy(element, type->name, type->dataType, type->unit,
                        project, member.value(), options, log)) {
                    // Without a sink (scripts) the caller learns of it from the result alone.
                    if (progress) {
                        progress->message(tr("Import of Property [%1] to Object [%2] failed!")
                                              .arg(type->name.toHtmlEscaped(), id.toHtmlEscaped()));
                        progress->setProgress(0.0);
                        progress->statusMessage(QString());
                    }
                    result = -3;
                    return;
                }
                ++count;
                if (progress && count % 5 == 0) {
                    progress->setProgress(total > 0 ? double(count) / double(total) : 0.0);
                    progress->statusMessage(QStringLiteral("[%1] %2/%3")
                                                .arg(domain.key().toHtmlEscaped())
                                                .arg(count)
                                                .arg(total));
                }
            }
        }
    }
    result = 1;
}

bool BimProject::applyPropertyDefinition(const ImportOptionsProperties& options,
    const model::vqiPropertyData& definition, QTextStream* log)
{
    domainGeometry3D::Project* geometry = geometryProject();
    model::Element* element = geometry ? geometry->findElement(definition.elementId) : nullptr;
    if (!element && geometry && !options.idNamespace.isEmpty())
        element
            = geometry->findElement(basic::joinScoped(definition.elementId, options.idNamespace));
    if (!element) {
        logLine(log, tr("ERROR: Element ID=[%1] not found.").arg(definition.elementId));
        return false;
    }
    return setPropertyValueWithPolicy(element, definition.name, definition.dataType,
        definition.unit, geometry, definition.value, options, log);
}

} // namespace domainBim
