// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcStyles.h"

#include "datamodelIFC/Factory.h"
#include "datamodelIFC/IfcImportContext.h"
#include "datamodelIFC/IfcObject.h"
#include "datamodelIFC/ifcTexts.h"

#include "domainGeometry3D/materials/Material.h"

#include <QColor>

namespace datamodelIFC {

using namespace ifcengine;

namespace {

/// Shininess of a rendering without specular highlight, and the exponent that means 1.
constexpr double defaultShininess = 0.5;
constexpr double specularExponentScale = 128.0;

basic::Color4 withAlpha(const basic::Color3& colour, float alpha)
{
    return basic::Color4(colour.red, colour.green, colour.blue, alpha);
}

void setColours(domainGeometry3D::Material* material, const basic::Color4& colour)
{
    material->setAmbient(colour);
    material->setDiffuse(colour);
}

domainGeometry3D::Material* renderingMaterial(SdaiInstance rendering, Factory* factory)
{
    const SdaiInstance surfaceColour = attributeInstance(rendering, "SurfaceColour");
    const double transparency = attributeNumber(rendering, "Transparency", 0.0);
    const double shininess
        = attributeNumber(rendering, "SpecularHighlight", defaultShininess * specularExponentScale)
        / specularExponentScale;
    const basic::Color4 colour = withAlpha(
        surfaceColour ? readColourRgb(surfaceColour) : basic::Color3(), float(1.0 - transparency));
    const QString key = materialKey(colour, transparency);
    domainGeometry3D::Material* material = factory->createMaterial(key, key);
    setColours(material, colour);
    material->setShininess(float(shininess));
    material->setTransparency(float(transparency));
    return material;
}

domainGeometry3D::Material* curveMaterial(SdaiInstance style, Factory* factory)
{
    const SdaiInstance curveColour = attributeInstance(style, "CurveColour");
    const basic::Color4 colour = curveColour ? withAlpha(readColourRgb(curveColour), 1.0f)
                                             : basic::Color4(0.0f, 0.0f, 0.0f, 0.0f);
    const QString key = materialKey(colour, 0.0);
    domainGeometry3D::Material* material = factory->createMaterial(key, key);
    setColours(material, colour);
    return material;
}

domainGeometry3D::Material* fillMaterial(SdaiInstance fill, Factory* factory)
{
    basic::Color3 rgb;
    if (sdaiIsInstanceOfBN(fill, "IFCCOLOURRGB"))
        rgb = readColourRgb(fill);
    else if (sdaiIsInstanceOfBN(fill, "IFCDRAUGHTINGPREDEFINEDCOLOUR"))
        rgb = predefinedColour(fill);
    else
        return nullptr;
    const basic::Color4 colour = withAlpha(rgb, 1.0f);
    const QString key = materialKey(colour, 0.0);
    const QString name = attributeText(fill, "Name");
    domainGeometry3D::Material* material
        = factory->createMaterial(key, name.isEmpty() ? key : name);
    setColours(material, colour);
    return material;
}

void readStyle(SdaiInstance style, Factory* factory, IfcStyleRecord& record)
{
    if (sdaiIsInstanceOfBN(style, "IFCSURFACESTYLE")) {
        for (SdaiInstance element : attributeInstances(style, "Styles")) {
            if (sdaiIsInstanceOfBN(element, "IFCSURFACESTYLERENDERING"))
                record.surfaceMaterial = renderingMaterial(element, factory);
        }
    } else if (sdaiIsInstanceOfBN(style, "IFCCURVESTYLE")) {
        record.curveMaterial = curveMaterial(style, factory);
    } else if (sdaiIsInstanceOfBN(style, "IFCTEXTSTYLE")) {
        if (const SdaiInstance font = attributeInstance(style, "TextFontStyle"))
            record.fontSize = attributeNumber(font, "FontSize", record.fontSize);
    } else if (sdaiIsInstanceOfBN(style, "IFCFILLAREASTYLE")) {
        for (SdaiInstance fill : attributeInstances(style, "FillStyles")) {
            if (domainGeometry3D::Material* material = fillMaterial(fill, factory))
                record.fillMaterial = material;
        }
    }
}

} // namespace

bool IfcStyleRecord::isEmpty() const
{
    return !surfaceMaterial && !curveMaterial && !fillMaterial && fontSize == 1.0;
}

basic::Color3 readColourRgb(SdaiInstance colour)
{
    return basic::Color3(float(attributeNumber(colour, "Red", 0.0)),
        float(attributeNumber(colour, "Green", 0.0)), float(attributeNumber(colour, "Blue", 0.0)));
}

basic::Color3 predefinedColour(SdaiInstance colour)
{
    static const struct
    {
        const char* name;
        float red, green, blue;
    } colours[] = { { "black", 0, 0, 0 }, { "red", 1, 0, 0 }, { "green", 0, 1, 0 },
        { "blue", 0, 0, 1 }, { "yellow", 1, 1, 0 }, { "magenta", 1, 0, 1 }, { "cyan", 0, 1, 1 },
        { "white", 1, 1, 1 } };
    const QString name = attributeText(colour, "Name");
    for (const auto& entry : colours) {
        if (name == QLatin1String(entry.name))
            return basic::Color3(entry.red, entry.green, entry.blue);
    }
    return basic::Color3(0.0f, 0.0f, 0.0f);
}

QString materialKey(const basic::Color4& colour, double transparency)
{
    const int opacity = static_cast<int>((1.0 - transparency) * 255.0);
    return QStringLiteral("m:") + colour.toQColor().name().mid(1) + QString::number(opacity, 16);
}

IfcStyleRecord readStyledItem(SdaiInstance styledItem, Factory* factory)
{
    IfcStyleRecord record;
    for (SdaiInstance element : attributeInstances(styledItem, "Styles")) {
        // IFC2X3 wraps the styles in a style assignment; IFC4 files may list them directly.
        if (!sdaiIsKindOfBN(element, "IFCPRESENTATIONSTYLEASSIGNMENT")) {
            readStyle(element, factory, record);
            continue;
        }
        for (SdaiInstance style : attributeInstances(element, "Styles"))
            readStyle(style, factory, record);
    }
    return record;
}

void indexSurfaceStyles(SdaiModel model, IfcImportContext& context)
{
    const SdaiAggr extent = sdaiGetEntityExtentBN(model, "IFCSURFACESTYLE");
    const SdaiInteger count = extent ? sdaiGetMemberCount(extent) : 0;
    for (SdaiInteger i = 0; i < count; ++i) {
        SdaiInstance style = 0;
        engiGetAggrElement(extent, i, sdaiINSTANCE, &style);
        for (SdaiInstance element : attributeInstances(style, "Styles"))
            context.surfaceStyleByElement.insert(element, style);
    }
}

void assignStyledItems(SdaiModel model, Factory* factory, IfcImportContext& context)
{
    const SdaiAggr extent = sdaiGetEntityExtentBN(model, "IFCSTYLEDITEM");
    const SdaiInteger count = extent ? sdaiGetMemberCount(extent) : 0;
    for (SdaiInteger i = 0; i < count; ++i) {
        SdaiInstance styledItem = 0;
        engiGetAggrElement(extent, i, sdaiINSTANCE, &styledItem);
        const IfcStyleRecord record = readStyledItem(styledItem, factory);
        if (record.isEmpty())
            continue;
        if (IfcObject* object
            = context.objectByInstance.value(attributeInstance(styledItem, "Item")))
            object->styles = record;
    }
}

IfcStyleRecord readMaterialStyles(SdaiInstance material, Factory* factory)
{
    for (SdaiInstance definition : attributeInstances(material, "HasRepresentation")) {
        for (SdaiInstance representation : attributeInstances(definition, "Representations")) {
            for (SdaiInstance item : attributeInstances(representation, "Items")) {
                if (!sdaiIsInstanceOfBN(item, "IFCSTYLEDITEM"))
                    continue;
                const IfcStyleRecord record = readStyledItem(item, factory);
                if (!record.isEmpty())
                    return record;
            }
        }
    }
    return IfcStyleRecord();
}

} // namespace datamodelIFC
