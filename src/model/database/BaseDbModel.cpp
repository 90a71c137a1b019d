// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/database/BaseDbModel.h"

#include "model/objects/Element.h"
#include "model/project/IGlobalProject.h"
#include "model/project/IProject.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

#include <QDir>
#include <QFileInfo>

namespace model {

BaseDbModel::BaseDbModel(IGlobalProject* globalProject, QObject* parent)
    : basic::TableModel(parent)
    , m_globalProject(globalProject)
{ }

// The stores close their databases themselves.
BaseDbModel::~BaseDbModel() = default;

QStringList BaseDbModel::headerLabels() const
{
    static const QStringList labels
        = { tr("Name"), tr("Display Name"), tr("Value"), tr("Unit"), tr("Domain"), tr("Info") };
    return labels;
}

void BaseDbModel::clearCacheAll()
{
    addRef();
    release();
}

basic::ErrorCode BaseDbModel::createPropertyTypeForObjects(const QList<IObject*>& objects,
    const QString& name, int dataType, int domainMask, const QVariant& defaultValue,
    bool inheritable, const QString& unitCode)
{
    basic::ErrorCode created;
    createPropertyType(created, name, dataType, unitCode, domainMask, inheritable);
    if (created.code <= 0 || objects.isEmpty())
        return created;
    basic::ErrorCode filled;
    setPropertyValues(filled, objects, name, dataType, domainMask, defaultValue, false,
        inheritable, unitCode);
    return filled.code > 0 ? created : filled;
}

void BaseDbModel::setImmediateUpdate(bool on)
{
    if (on == m_immediateUpdate)
        return;
    m_immediateUpdate = on;
    emit sigImmediateUpdateChanged(on);
}

void BaseDbModel::refresh() { closeDB(1); }

int BaseDbModel::setPropertyValue(
    const QString& objectId, const QString& name, int dataType, const QVariant& value)
{
    if (!isOpen())
        return 0;
    IProject* project = nullptr;
    Element* element
        = m_globalProject ? m_globalProject->findElement(objectId, DomainAll, &project) : nullptr;
    if (!element)
        return -1;
    const int domain = project ? project->domainType() : element->domainType();
    QHash<QString, PropertyTypeKey> types;
    collectPropertyTypes(domain, types);
    if (!types.contains(propertyTypeKeyString(name, dataType)))
        return 0;
    const QList<IObject*> objects { element };
    if (value.toString().isEmpty()) {
        deletePropertyValues(name, dataType, objects);
        return 0;
    }
    if (isNumericDataType(dataType) && !isConvertibleToNumber(value))
        return -1;
    basic::ErrorCode result;
    setPropertyValues(result, objects, name, dataType, domain, value, true, true, QString());
    return result.code > 0 ? 1 : -1;
}

void BaseDbModel::notifyPropertyTypesChanged(int updateNumber)
{
    if (isInTransaction()) {
        m_typesChangePending = true;
        return;
    }
    IPropertyProvider::notifyPropertyTypesChanged(updateNumber);
}

void BaseDbModel::notifyPropertyValuesChanged(int updateNumber, const QList<IObject*>& objects)
{
    if (isInTransaction()) {
        m_valuesChangePending = true;
        return;
    }
    IPropertyProvider::notifyPropertyValuesChanged(updateNumber, objects);
}

void BaseDbModel::collectSelectedElements(QList<IContainerObject*>& elements)
{
    m_selectedCountByDomain.clear();
    elements.clear();
    if (!m_globalProject)
        return;
    const QList<int> domains = domainTypesOf(supportedDomains());
    for (const int domain : domains) {
        const QList<Element*> selected = m_globalProject->selectedElements(domain);
        for (Element* element : selected)
            elements.append(element);
        m_selectedCountByDomain.insert(domain, selected.size());
    }
}

bool BaseDbModel::isProjectDatabase() const
{
    if (!m_globalProject)
        return false;
    const QString directory = QDir::cleanPath(m_globalProject->projectDirectory());
    const QString fileName = QDir::cleanPath(m_connection.fileName());
    if (directory.isEmpty() || directory == QLatin1String(".") || fileName.isEmpty())
        return false;
    // The directory followed by a separator: a sibling folder whose name merely begins with the
    // project folder's name ("site2" beside "site") holds someone else's database.
    const QString prefix
        = directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
    return fileName.startsWith(prefix, Qt::CaseSensitive)
        && QFileInfo(fileName).suffix() == QLatin1String("db");
}

void BaseDbModel::notifyPendingChanges()
{
    // Each flag is cleared before its notice, so a transaction that is still open sets it again.
    if (m_typesChangePending) {
        m_typesChangePending = false;
        notifyPropertyTypesChanged(nextPropertyTypeUpdateNumber());
    }
    if (m_valuesChangePending) {
        m_valuesChangePending = false;
        notifyPropertyValuesChanged(nextPropertyValueUpdateNumber(), QList<IObject*>());
    }
}

void BaseDbModel::discardPendingChanges()
{
    m_typesChangePending = false;
    m_valuesChangePending = false;
}

void BaseDbModel::closeDB() { closeDB(1); }

void BaseDbModel::onAvailablePropertiesChanged()
{
    notifyPropertyTypesChanged(nextPropertyTypeUpdateNumber());
    resetModel();
}

void BaseDbModel::updateFromDB()
{
    if (m_immediateUpdate)
        updateProperties();
    else
        emit sigChangeLock(true);
}

} // namespace model
