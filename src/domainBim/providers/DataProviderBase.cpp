// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/providers/DataProviderBase.h"

#include "basic/UnitCatalog.h"
#include "domainBim/project/BimProject.h"
#include "domainBim/project/CoreAPI.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/project/IProject.h"
#include "model/repository/IModel.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyValues.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

namespace domainBim {

namespace {

/// Read-only access for the built-in types that describe the object rather than hold data.
const int readOnlyRight = 2;

struct BuiltInType
{
    const QString& name;
    int dataType;
    const char* displayName;
    bool readOnly;
};

const BuiltInType builtInTypes[] = {
    { builtInNamePropertyName, model::DataTypeString, "vq:Name", false },
    { builtInIdPropertyName, model::DataTypeID, "vq:ID", true },
    { builtInCountPropertyName, model::DataTypeLong, "vq:Count", true },
    { builtInCopiedFromPropertyName, model::DataTypeIDREF, "vq:CopiedFrom", true },
};

/// Whether the object counts as one piece: a composite geometric container, any geometric
/// element, any other object that is no container, and an empty container of another kind.
bool countsAsOne(model::IObject* object)
{
    if (auto* container = dynamic_cast<domainGeometry3D::GeometricContainer*>(object))
        return container->isComposite();
    if (dynamic_cast<domainGeometry3D::GeometricElement*>(object))
        return true;
    auto* container = dynamic_cast<model::IContainer*>(object);
    return !container || container->count() == 0;
}

} // namespace

DataProviderBase::DataProviderBase() { DataProviderBase::registerPropertyTypes(); }

DataProviderBase::~DataProviderBase() = default;

void DataProviderBase::setProject(BimProject* project)
{
    m_scriptApi.reset();
    m_project = project;
    m_scriptApi = std::make_unique<CoreAPI>(project);
}

bool DataProviderBase::isPropertyTypeActive(const QString& keyText) const
{
    model::IProject* project = domainProject();
    return project && project->propertyTypeModel().isActive(keyText);
}

void DataProviderBase::refresh()
{
    addRef();
    release();
}

model::IProperty* DataProviderBase::property(model::IContainerObject* entry, const QString& name,
    int dataType, bool inherit, bool* inherited)
{
    Q_UNUSED(inherit)
    model::IObject* object = entry ? entry->object() : nullptr;
    model::IProject* project = domainProject();
    if (!object || !project || object->domainType() != project->domainType())
        return nullptr;
    m_lastProperty.reset();
    const model::PropertyType* type = model::findPropertyTypeByName(name, dataType);
    if (!type)
        return nullptr;
    if (inherited)
        *inherited = false;
    if (dataType == model::DataTypeID && name == builtInIdPropertyName) {
        auto* proxy = dynamic_cast<domainGeometry3D::GeometricProxy*>(entry);
        m_lastProperty
            = std::make_unique<model::PropertyID>(proxy ? proxy->id() : object->id(), type);
    } else if (dataType == model::DataTypeString && name == builtInNamePropertyName) {
        m_lastProperty = std::make_unique<model::PropertyString>(object->name(), type);
    } else if (dataType == model::DataTypeLong && name == builtInCountPropertyName) {
        if (countsAsOne(object))
            m_lastProperty = std::make_unique<model::PropertyInt>(1, type);
    }
    // Nothing is a copied object yet, so "vqCopiedFrom" has no value.
    return m_lastProperty.get();
}

int DataProviderBase::setPropertyValue(
    const QString& objectId, const QString& name, int dataType, const QVariant& value)
{
    if (dataType == model::DataTypeID && name == builtInIdPropertyName)
        return -1;
    model::IProject* holder = nullptr;
    model::Element* element
        = m_project ? m_project->findElement(objectId, model::DomainAll, &holder) : nullptr;
    if (dataType == model::DataTypeString && name == builtInNamePropertyName) {
        if (!element)
            return -1;
        const QString text = value.toString();
        if (text != element->name()) {
            model::IModel* model = nullptr;
            holder->findElement(objectId, &model);
            if (model)
                model->metaData().markUpdated();
            element->setName(text);
        }
        return 1;
    }
    if (!element)
        return 0;
    QHash<QString, model::PropertyTypeKey> own;
    collectPropertyTypes(model::DomainAll, own);
    if (!own.contains(model::PropertyTypeKey(name, dataType).toString()))
        return 0;
    auto* container = dynamic_cast<model::IContainer*>(element);
    return container && container->count() > 0 ? 0 : -1;
}

void DataProviderBase::collectPropertyTypes(
    int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    Q_UNUSED(domainMask)
    for (const BuiltInType& builtIn : builtInTypes) {
        const model::PropertyTypeKey key(builtIn.name, builtIn.dataType);
        out.insert(key.toString(), key);
    }
}

qint8 DataProviderBase::removePropertyType(
    const model::PropertyTypeKey& key, int domainMask, int* removedCount)
{
    if (removedCount)
        *removedCount = 0;
    QHash<QString, model::PropertyTypeKey> own;
    collectPropertyTypes(domainMask, own);
    return own.contains(key.toString()) ? -1 : 0;
}

void DataProviderBase::registerPropertyTypes()
{
    for (const BuiltInType& builtIn : builtInTypes) {
        const QString unit = builtIn.dataType == model::DataTypeLong
            ? basic::UnitCatalog::unitCode(QStringLiteral("psc"))
            : QString();
        model::PropertyType type(
            builtIn.dataType, builtIn.name, model::DomainAll, unit, false, true);
        type.setDisplayName(QString::fromLatin1(builtIn.displayName));
        if (builtIn.readOnly)
            setAccessRight(model::PropertyTypeKey(builtIn.name, builtIn.dataType), readOnlyRight);
    }
}

void DataProviderBase::collectPropertyTypesFiltered(
    const QString& filter, int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    Q_UNUSED(filter)
    collectPropertyTypes(model::commonDomains(domainMask, domainType()), out);
}

void DataProviderBase::onPropertyTypesChanged(int updateNumber, const QString& providerName)
{
    Q_UNUSED(providerName)
    if (takeTypesUpdate(updateNumber))
        notifyPropertyTypesChanged(updateNumber);
}

void DataProviderBase::onPropertyValuesChanged(
    int updateNumber, const QList<model::IObject*>& objects, const QString& providerName)
{
    Q_UNUSED(providerName)
    if (!takeValuesUpdate(updateNumber))
        return;
    addRef();
    release();
    notifyPropertyValuesChanged(updateNumber, objects);
}

} // namespace domainBim
