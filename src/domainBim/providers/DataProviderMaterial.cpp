// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/providers/DataProviderMaterial.h"

#include "basicGui/colorConversions.h"
#include "domainBim/project/BimProject.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/materials/Material.h"
#include "model/objects/IContainerObject.h"
#include "model/objects/IObject.h"
#include "model/project/IProject.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyValues.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

namespace domainBim {

namespace {

enum class MaterialValue {
    Transparency,
    Ambient,
    AmbientRed,
    AmbientGreen,
    AmbientBlue,
    Diffuse,
    DiffuseRed,
    DiffuseGreen,
    DiffuseBlue,
    Name,
    Id
};

struct MaterialType
{
    const char* name;
    const char* displayName;
    int dataType;
    MaterialValue value;
};

const MaterialType materialTypes[] = {
    { "vqMaterialTransparency", "vqMaterial:Transparency", model::DataTypeDouble,
        MaterialValue::Transparency },
    { "vqMaterialAmbient", "vqMaterial:Ambient", model::DataTypeString, MaterialValue::Ambient },
    { "vqMaterialAmbientRed", "vqMaterial:AmbientRed", model::DataTypeDouble,
        MaterialValue::AmbientRed },
    { "vqMaterialAmbientGreen", "vqMaterial:AmbientGreen", model::DataTypeDouble,
        MaterialValue::AmbientGreen },
    { "vqMaterialAmbientBlue", "vqMaterial:AmbientBlue", model::DataTypeDouble,
        MaterialValue::AmbientBlue },
    { "vqMaterialDiffuse", "vqMaterial:Diffuse", model::DataTypeString, MaterialValue::Diffuse },
    { "vqMaterialDiffuseRed", "vqMaterial:DiffuseRed", model::DataTypeDouble,
        MaterialValue::DiffuseRed },
    { "vqMaterialDiffuseGreen", "vqMaterial:DiffuseGreen", model::DataTypeDouble,
        MaterialValue::DiffuseGreen },
    { "vqMaterialDiffuseBlue", "vqMaterial:DiffuseBlue", model::DataTypeDouble,
        MaterialValue::DiffuseBlue },
    { "vqMaterialName", "vqMaterial:Name", model::DataTypeString, MaterialValue::Name },
    { "vqMaterialID", "vqMaterial:ID", model::DataTypeIDREF, MaterialValue::Id },
};

const MaterialType* findMaterialType(const QString& name, int dataType)
{
    for (const MaterialType& type : materialTypes) {
        if (type.dataType == dataType && name == QLatin1String(type.name))
            return &type;
    }
    return nullptr;
}

/// The colour as "red/green/blue", three decimals each in the locale's number format.
QString colorText(const basic::Color4& color)
{
    return QStringLiteral("%L1/%L2/%L3")
        .arg(double(color.red), 0, 'f', 3)
        .arg(double(color.green), 0, 'f', 3)
        .arg(double(color.blue), 0, 'f', 3);
}

} // namespace

DataProviderMaterial::DataProviderMaterial(BimProject* project)
    : m_project(project)
{
    DataProviderMaterial::registerPropertyTypes();
}

DataProviderMaterial::~DataProviderMaterial() = default;

QString DataProviderMaterial::providerName() const
{
    return QStringLiteral("Materials (DataProvider)");
}

int DataProviderMaterial::priority() const { return model::PriorityMaterialData; }

int DataProviderMaterial::domainType() const { return model::DomainGeometry; }

int DataProviderMaterial::supportedDomains() const { return model::DomainGeometry; }

void DataProviderMaterial::registerPropertyTypes()
{
    for (const MaterialType& entry : materialTypes) {
        model::PropertyType type(entry.dataType, QString::fromLatin1(entry.name),
            model::DomainGeometry, QString(), false, true);
        type.setDisplayName(QString::fromLatin1(entry.displayName));
    }
}

model::IProperty* DataProviderMaterial::property(model::IContainerObject* entry,
    const QString& name, int dataType, bool inherit, bool* inherited)
{
    Q_UNUSED(inherit)
    Q_UNUSED(inherited)
    model::IObject* object = entry ? entry->object() : nullptr;
    if (!object || object->domainType() != model::DomainGeometry)
        return nullptr;
    m_lastValue.reset();
    const model::PropertyType* type = model::findPropertyTypeByName(name, dataType);
    const MaterialType* materialType = type ? findMaterialType(name, dataType) : nullptr;
    if (!materialType)
        return nullptr;
    const auto* element = dynamic_cast<const domainGeometry3D::GeometricElement*>(object);
    const domainGeometry3D::Material* material = element ? element->material() : nullptr;
    if (!material)
        return nullptr;

    const basic::Color4 ambient = material->ambient();
    const basic::Color4 diffuse = material->diffuse();
    switch (materialType->value) {
    case MaterialValue::Transparency:
        m_lastValue.reset(new model::PropertyDouble(material->transparency(), type));
        break;
    case MaterialValue::Ambient:
        m_lastValue.reset(type->createColorValue(colorText(ambient), QColor(), QColor()));
        break;
    case MaterialValue::AmbientRed:
        m_lastValue.reset(new model::PropertyDouble(ambient.red, type));
        break;
    case MaterialValue::AmbientGreen:
        m_lastValue.reset(new model::PropertyDouble(ambient.green, type));
        break;
    case MaterialValue::AmbientBlue:
        m_lastValue.reset(new model::PropertyDouble(ambient.blue, type));
        break;
    case MaterialValue::Diffuse:
        m_lastValue.reset(
            type->createColorValue(colorText(diffuse), QColor(), basicGui::toQColor(diffuse)));
        break;
    case MaterialValue::DiffuseRed:
        m_lastValue.reset(new model::PropertyDouble(diffuse.red, type));
        break;
    case MaterialValue::DiffuseGreen:
        m_lastValue.reset(new model::PropertyDouble(diffuse.green, type));
        break;
    case MaterialValue::DiffuseBlue:
        m_lastValue.reset(new model::PropertyDouble(diffuse.blue, type));
        break;
    case MaterialValue::Name:
        m_lastValue.reset(new model::PropertyString(material->name(), type));
        break;
    case MaterialValue::Id:
        m_lastValue.reset(new model::PropertyString(material->id(), type));
        break;
    }
    return m_lastValue.get();
}

int DataProviderMaterial::setPropertyValue(
    const QString& objectId, const QString& name, int dataType, const QVariant& value)
{
    Q_UNUSED(objectId)
    Q_UNUSED(value)
    return findMaterialType(name, dataType) ? -1 : 0;
}

void DataProviderMaterial::collectPropertyTypes(
    int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    if (!model::hasCommonDomain(domainMask, supportedDomains()))
        return;
    for (const MaterialType& entry : materialTypes) {
        const model::PropertyTypeKey key(QString::fromLatin1(entry.name), entry.dataType);
        out.insert(key.toString(), key);
    }
}

qint8 DataProviderMaterial::removePropertyType(
    const model::PropertyTypeKey& key, int domainMask, int* removedCount)
{
    Q_UNUSED(domainMask)
    if (removedCount)
        *removedCount = 0;
    QHash<QString, model::PropertyTypeKey> own;
    collectPropertyTypes(supportedDomains(), own);
    return own.contains(key.toString()) ? -1 : 0;
}

void DataProviderMaterial::collectPropertyTypesFiltered(
    const QString& filter, int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    Q_UNUSED(filter)
    collectPropertyTypes(model::commonDomains(domainMask, model::DomainGeometry), out);
}

bool DataProviderMaterial::isPropertyTypeActive(const QString& keyText) const
{
    model::IProject* project = domainProject();
    return project && project->propertyTypeModel().isActive(keyText);
}

model::IProject* DataProviderMaterial::domainProject() const
{
    return m_project ? m_project->firstDomainProject(model::DomainGeometry) : nullptr;
}

} // namespace domainBim
