// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcMaterials.h"

#include "datamodelIFC/IfcImportContext.h"
#include "datamodelIFC/ifcStyles.h"
#include "datamodelIFC/ifcTexts.h"

#include "basic/UnitCatalog.h"
#include "model/values/dataTypes.h"

namespace datamodelIFC {

using namespace ifcengine;

namespace {

constexpr int thicknessDecimals = 3;
constexpr int percentDecimals = 2;

bool readReal(SdaiInstance instance, const char* name, double& value)
{
    return sdaiGetAttrBN(instance, name, sdaiREAL, &value) != nullptr;
}

void addText(IfcPropertyList& properties, const char* name, const QString& text)
{
    if (text.isEmpty())
        return;
    IfcPropertyData record;
    record.name = QLatin1String(name);
    record.dataType = model::DataTypeString;
    record.value = text;
    properties.append(record);
}

void addMetres(IfcPropertyList& properties, const char* name, double value)
{
    IfcPropertyData record;
    record.name = QLatin1String(name);
    record.dataType = model::DataTypeDouble;
    record.value = value;
    record.unit = basic::UnitCatalog::unitCode(QStringLiteral("m"));
    properties.append(record);
}

QString thicknessText(double metres) { return QString::number(metres, 'f', thicknessDecimals); }

/// The name with the category and ":" in front when both are there.
QString categorised(const QString& category, const QString& name)
{
    return !category.isEmpty() && !name.isEmpty() ? category + QLatin1Char(':') + name : name;
}

QString constituentText(SdaiInstance instance)
{
    IfcMaterialConstituentData constituent;
    readMaterialConstituentAttributes(instance, constituent);
    QString text = materialDisplayName(constituent.material);
    if (constituent.fraction > 0.0 && !text.isEmpty())
        text += QLatin1Char(' ')
            + QString::number(constituent.fraction * 100.0, 'f', percentDecimals)
            + QLatin1Char('%');
    return text;
}

QString profileText(SdaiInstance instance)
{
    IfcMaterialProfileData profile;
    readMaterialProfileAttributes(instance, profile);
    QString text = materialDisplayName(profile.material);
    if (text.isEmpty()) {
        text = profile.category.isEmpty() ? profile.name
                                          : profile.category + QLatin1Char(':') + profile.name;
    }
    return text;
}

/// The texts of the members, each followed by ";", the last ";" removed.
template <typename Text>
QString memberList(SdaiInstance instance, const char* aggregateName, Text text)
{
    QString list;
    for (SdaiInstance member : attributeInstances(instance, aggregateName)) {
        if (member)
            list += text(member) + QLatin1Char(';');
    }
    list.chop(1);
    return list;
}

void appendLayerSetProperties(SdaiInstance set, double lengthScale, IfcPropertyList& properties)
{
    addText(properties, "ifcMaterialLayerSetName", attributeText(set, "LayerSetName"));
    QString names;
    QString thicknesses;
    double sum = 0.0;
    bool anyLayer = false;
    for (SdaiInstance instance : attributeInstances(set, "MaterialLayers")) {
        if (!instance)
            continue;
        anyLayer = true;
        IfcMaterialLayerData layer;
        readMaterialLayerAttributes(instance, layer);
        QString text = categorised(layer.category, layer.name);
        if (text.isEmpty())
            text = materialDisplayName(layer.material);
        if (!text.isEmpty())
            names += text + QLatin1Char(';');
        const double thickness = (layer.hasThickness ? layer.layerThickness : 0.0) * lengthScale;
        thicknesses += thicknessText(thickness) + QLatin1Char(';');
        sum += thickness;
    }
    names.chop(1);
    if (anyLayer)
        thicknesses.chop(1);
    addText(properties, "ifcMaterial", names);
    addText(properties, "ifcMaterialLayerThickness", thicknesses);
    if (sum >= 0.0)
        addMetres(properties, "ifcMaterialLayerTotalThickness", sum);
}

/// The style of a layer set's first layer with one.
IfcStyleRecord layerSetStyle(SdaiInstance set, Factory* factory)
{
    for (SdaiInstance layer : attributeInstances(set, "MaterialLayers")) {
        const IfcStyleRecord style
            = readMaterialStyles(attributeInstance(layer, "Material"), factory);
        if (!style.isEmpty())
            return style;
    }
    return IfcStyleRecord();
}

IfcStyleRecord materialStyle(SdaiInstance material, Factory* factory)
{
    if (sdaiIsInstanceOfBN(material, "IFCMATERIAL"))
        return readMaterialStyles(material, factory);
    if (sdaiIsInstanceOfBN(material, "IFCMATERIALLAYER"))
        return readMaterialStyles(attributeInstance(material, "Material"), factory);
    if (sdaiIsInstanceOfBN(material, "IFCMATERIALLAYERSET"))
        return layerSetStyle(material, factory);
    if (sdaiIsInstanceOfBN(material, "IFCMATERIALLAYERSETUSAGE"))
        return layerSetStyle(attributeInstance(material, "ForLayerSet"), factory);
    if (sdaiIsInstanceOfBN(material, "IFCMATERIALLIST")) {
        for (SdaiInstance member : attributeInstances(material, "Materials")) {
            const IfcStyleRecord style = readMaterialStyles(member, factory);
            if (!style.isEmpty())
                return style;
        }
    }
    return IfcStyleRecord();
}

} // namespace

void readMaterialAttributes(SdaiInstance material, IfcMaterialData& data)
{
    data.name = attributeText(material, "Name");
    data.description = attributeText(material, "Description");
    data.category = attributeText(material, "Category");
}

void readMaterialLayerAttributes(SdaiInstance layer, IfcMaterialLayerData& data)
{
    readMaterialAttributes(attributeInstance(layer, "Material"), data.material);
    data.hasThickness = readReal(layer, "LayerThickness", data.layerThickness);
    const QString ventilated = attributeEnum(layer, "IsVentilated");
    data.ventilation = ventilated.isEmpty() ? QChar() : ventilated.at(0);
    data.name = attributeText(layer, "Name");
    data.description = attributeText(layer, "Description");
    data.category = attributeText(layer, "Category");
    readReal(layer, "Priority", data.priority);
}

void readMaterialConstituentAttributes(SdaiInstance constituent, IfcMaterialConstituentData& data)
{
    data.name = attributeText(constituent, "Name");
    data.description = attributeText(constituent, "Description");
    readMaterialAttributes(attributeInstance(constituent, "Material"), data.material);
    readReal(constituent, "Fraction", data.fraction);
    data.category = attributeText(constituent, "Category");
}

void readMaterialProfileAttributes(SdaiInstance profile, IfcMaterialProfileData& data)
{
    data.name = attributeText(profile, "Name");
    data.description = attributeText(profile, "Description");
    readMaterialAttributes(attributeInstance(profile, "Material"), data.material);
    data.profile = attributeInstance(profile, "Profile");
    data.priority = attributeInteger(profile, "Priority", 0);
    data.category = attributeText(profile, "Category");
}

QString materialDisplayName(const IfcMaterialData& material)
{
    return material.category.isEmpty() ? material.name
                                       : material.category + QLatin1Char(':') + material.name;
}

void appendMaterialProperties(
    SdaiInstance material, double lengthScale, IfcPropertyList& properties)
{
    if (sdaiIsInstanceOfBN(material, "IFCMATERIALLAYERSETUSAGE"))
        material = attributeInstance(material, "ForLayerSet");
    else if (sdaiIsInstanceOfBN(material, "IFCMATERIALPROFILESETUSAGE"))
        material = attributeInstance(material, "ForProfileSet");
    if (!material)
        return;

    if (sdaiIsInstanceOfBN(material, "IFCMATERIAL")) {
        IfcMaterialData data;
        readMaterialAttributes(material, data);
        addText(properties, "ifcMaterial", materialDisplayName(data));
    } else if (sdaiIsKindOfBN(material, "IFCMATERIALLAYER")) {
        IfcMaterialLayerData layer;
        readMaterialLayerAttributes(material, layer);
        QString text = materialDisplayName(layer.material);
        if (text.isEmpty())
            text = categorised(layer.category, layer.name);
        addText(properties, "ifcMaterial", text);
        if (layer.hasThickness) {
            const double thickness = layer.layerThickness * lengthScale;
            addMetres(properties, "ifcMaterialLayerTotalThickness", thickness);
            addText(properties, "ifcMaterialLayerThickness", thicknessText(thickness));
        }
    } else if (sdaiIsInstanceOfBN(material, "IFCMATERIALLAYERSET")) {
        appendLayerSetProperties(material, lengthScale, properties);
    } else if (sdaiIsInstanceOfBN(material, "IFCMATERIALCONSTITUENT")) {
        addText(properties, "ifcMaterial", constituentText(material));
    } else if (sdaiIsInstanceOfBN(material, "IFCMATERIALCONSTITUENTSET")) {
        addText(properties, "ifcMaterialConstituentSetName", attributeText(material, "Name"));
        addText(properties, "ifcMaterial",
            memberList(material, "MaterialConstituents", constituentText));
    } else if (sdaiIsKindOfBN(material, "IFCMATERIALPROFILE")) {
        addText(properties, "ifcMaterial", profileText(material));
    } else if (sdaiIsInstanceOfBN(material, "IFCMATERIALPROFILESET")) {
        addText(properties, "ifcMaterialProfileSetName", attributeText(material, "Name"));
        addText(properties, "ifcMaterial", memberList(material, "MaterialProfiles", profileText));
    } else if (sdaiIsInstanceOfBN(material, "IFCMATERIALLIST")) {
        addText(properties, "ifcMaterial", memberList(material, "Materials", [](SdaiInstance m) {
            IfcMaterialData data;
            readMaterialAttributes(m, data);
            return materialDisplayName(data);
        }));
    }
}

void applyMaterialStyles(SdaiModel model, Factory* factory, IfcImportContext& context)
{
    for (SdaiInstance relation : extentInstances(model, "IFCRELASSOCIATESMATERIAL")) {
        const SdaiInstance material = attributeInstance(relation, "RelatingMaterial");
        if (!material)
            continue;
        const IfcStyleRecord style = materialStyle(material, factory);
        if (style.isEmpty())
            continue;
        for (SdaiInstance related : attributeInstances(relation, "RelatedObjects")) {
            if (IfcObject* object = context.objectByInstance.value(related))
                object->styles = style;
        }
    }
}

} // namespace datamodelIFC
