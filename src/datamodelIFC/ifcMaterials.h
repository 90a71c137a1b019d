// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelIFC/ifcPropertyRecords.h"

#include "platform/ifcengine/engine.h"

#include <QString>

namespace datamodelIFC {

class Factory;
struct IfcImportContext;

// The materials of an IFC file's material associations: their names, layer, constituent and
// profile sets and layer thicknesses as properties of the associated objects, and the surface
// style of the associated material as the style of those objects' geometry.

/// Texts are empty when the attribute is absent.
struct IfcMaterialData
{
    QString name;
    QString description;
    QString category;
};

struct IfcMaterialLayerData
{
    IfcMaterialData material;
    /// In file units; hasThickness tells whether the file gave one.
    double layerThickness = 0.0;
    bool hasThickness = false;
    /// The first character of IsVentilated, or none.
    QChar ventilation;
    QString name;
    QString description;
    QString category;
    double priority = 0.0;
};

struct IfcMaterialConstituentData
{
    QString name;
    QString description;
    IfcMaterialData material;
    /// 0 when absent.
    double fraction = 0.0;
    QString category;
};

struct IfcMaterialProfileData
{
    QString name;
    QString description;
    IfcMaterialData material;
    ifcengine::SdaiInstance profile = 0;
    qint64 priority = 0;
    QString category;
};

void readMaterialAttributes(ifcengine::SdaiInstance material, IfcMaterialData& data);
void readMaterialLayerAttributes(ifcengine::SdaiInstance layer, IfcMaterialLayerData& data);
void readMaterialConstituentAttributes(
    ifcengine::SdaiInstance constituent, IfcMaterialConstituentData& data);
void readMaterialProfileAttributes(ifcengine::SdaiInstance profile, IfcMaterialProfileData& data);

/// The name, with the category and ":" in front when there is a category ("Steel:S235").
QString materialDisplayName(const IfcMaterialData& material);

/// Appends the properties of one material definition ("ifcMaterial", set names and layer
/// thicknesses); thicknesses are multiplied by lengthScale, so they are in metres.
void appendMaterialProperties(
    ifcengine::SdaiInstance material, double lengthScale, IfcPropertyList& properties);

/// Gives every object of the context that a material association names the style of the
/// associated material (of a material, a layer, a layer set or its usage, or a list), replacing
/// its own; materials without style change nothing.
void applyMaterialStyles(ifcengine::SdaiModel model, Factory* factory, IfcImportContext& context);

} // namespace datamodelIFC
