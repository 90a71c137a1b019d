// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/writer/IfcEngineWriter.h"

#include "datamodelIFC/writer/ifcGlobalId.h"
#include "datamodelIFC/writer/ifcWriterEntities.h"

#include "basic/strings.h"
#include "domainBim/project/BimProject.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/project/Project.h"
#include "model/objects/Element.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

namespace datamodelIFC {

using namespace ifcengine;

const WriterSchema writerSchemaTable[3] = {
    { "IFC2X3", "IFC2X3_TC1.exp" },
    { "IFC4", "IFC4_ADD2_TC1.exp" },
    { "IFC4X1", "IFC4x1.exp" },
};

namespace {

/// An IFCSIUNIT of the unit type and name, with the prefix when one is given.
SdaiInstance createSiUnit(
    SdaiModel model, const char16_t* unitType, const char16_t* prefix, const char16_t* name)
{
    const SdaiInstance unit = sdaiCreateInstanceBN(model, "IFCSIUNIT");
    putEnum(unit, "UnitType", unitType);
    if (prefix)
        putEnum(unit, "Prefix", prefix);
    putEnum(unit, "Name", name);
    return unit;
}

} // namespace

IfcEngineWriter::IfcEngineWriter(domainBim::BimProject* project)
    : m_project(project)
{ }

IfcEngineWriter::~IfcEngineWriter() = default;

bool IfcEngineWriter::createModel(IfcModelContext& context, std::int32_t flags,
    std::int32_t schemaIndex, const IfcHeaderInfo& header, const QString& projectName,
    const QString& projectDescription, const QString& projectGlobalId,
    const IfcExportOptions& options)
{
    Q_UNUSED(options) // handed on to the building-structure export
    context.flags = flags;
    context.schemaIndex = schemaIndex;
    context.model = 0;
    if (schemaIndex < 0 || schemaIndex > 2)
        return false;
    setStringUnicode(1);

    const WriterSchema& schema = writerSchemaTable[schemaIndex];
    const QString schemaPath = QDir::toNativeSeparators(QCoreApplication::applicationDirPath())
        + QDir::separator() + QLatin1String(schema.expressFile);
    const SdaiModel model = sdaiCreateModelBNUnicode(0, nullptr, wideText(schemaPath));
    if (!model)
        return false;
    context.model = model;

    // The file header of the Reference View.
    const QString originatingSystem
        = header.applicationName + QLatin1Char(' ') + header.applicationVersion;
    const QByteArray timeStamp
        = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toUtf8();
    SetSPFFHeader(model, "ViewDefinition [ReferenceView]", "2;1",
        header.fileName.toUtf8().constData(), timeStamp.constData(),
        header.author.toUtf8().constData(), header.organization.toUtf8().constData(),
        "IFC Engine DLL", originatingSystem.toUtf8().constData(),
        basic::userName().toUtf8().constData(), schema.name);

    // Who wrote the file, with which application and when.
    const SdaiInstance person = sdaiCreateInstanceBN(model, "IFCPERSON");
    putText(person, "Identification", wideText(header.author));
    const SdaiInstance organization = sdaiCreateInstanceBN(model, "IFCORGANIZATION");
    putText(organization, "Name", wideText(header.organization));
    const SdaiInstance personAndOrganization
        = createIfcPersonAndOrganization(model, person, organization);
    const SdaiInstance application = createIfcApplication(
        model, organization, wideText(header.applicationName), wideText(header.applicationVersion));
    const std::int64_t now = getTimeStamp(model);
    context.ownerHistory
        = createIfcOwnerHistory(model, personAndOrganization, application, u"ADDED", now);

    // Units: the assignment names metre, square and cubic metre and degree; radian and the
    // prefixed units are there for the unit map and the degree's conversion factor.
    const SdaiInstance metre = createSiUnit(model, u"LENGTHUNIT", nullptr, u"METRE");
    const SdaiInstance squareMetre = createSiUnit(model, u"AREAUNIT", nullptr, u"SQUARE_METRE");
    const SdaiInstance cubicMetre = createSiUnit(model, u"VOLUMEUNIT", nullptr, u"CUBIC_METRE");
    const SdaiInstance radian = createSiUnit(model, u"PLANEANGLEUNIT", nullptr, u"RADIAN");
    const SdaiADB oneDegree = createTypedReal(basic::degToRad(1.0), "IFCPLANEANGLEMEASURE");
    const SdaiInstance conversionFactor = createIfcMeasureWithUnit(model, radian, oneDegree);
    const SdaiInstance exponents = createIfcDimensionalExponents(model, 0, 0, 0, 0, 0, 0, 0);
    const SdaiInstance degree = sdaiCreateInstanceBN(model, "IFCCONVERSIONBASEDUNIT");
    putInstance(degree, "Dimensions", exponents);
    putEnum(degree, "UnitType", u"PLANEANGLEUNIT");
    putText(degree, "Name", u"DEGREE");
    putInstance(degree, "ConversionFactor", conversionFactor);
    const SdaiInstance millimetre = createSiUnit(model, u"LENGTHUNIT", u"MILLI", u"METRE");
    const SdaiInstance squareMillimetre
        = createSiUnit(model, u"AREAUNIT", u"MILLI", u"SQUARE_METRE");
    const SdaiInstance cubicMillimetre
        = createSiUnit(model, u"VOLUMEUNIT", u"MILLI", u"CUBIC_METRE");
    const SdaiInstance centimetre = createSiUnit(model, u"LENGTHUNIT", u"CENTI", u"METRE");
    const SdaiInstance assignment = sdaiCreateInstanceBN(model, "IFCUNITASSIGNMENT");
    const SdaiInstance assigned[4] = { metre, squareMetre, cubicMetre, degree };
    putInstanceList(assignment, "Units", assigned, 4);

    context.project = createIfcProject(model, wideText(projectGlobalId), context.ownerHistory,
        wideText(projectName), projectDescription.isNull() ? nullptr : wideText(projectDescription),
        assignment);

    unitMap.insert(QStringLiteral("m"), metre);
    unitMap.insert(QStringLiteral("m2"), squareMetre);
    unitMap.insert(QStringLiteral("m3"), cubicMetre);
    unitMap.insert(QStringLiteral("°"), degree);
    unitMap.insert(QStringLiteral("mm"), millimetre);
    unitMap.insert(QStringLiteral("cm"), centimetre);
    unitMap.insert(QStringLiteral("mm2"), squareMillimetre);
    unitMap.insert(QStringLiteral("mm3"), cubicMillimetre);
    unitMap.insert(QStringLiteral("rad"), radian);

    const double north[2] = { 0.0, 1.0 };
    const SdaiInstance trueNorth = createIfcDirection(model, north, 2);
    const SdaiInstance world = createDefaultAxis2Placement3D(model);
    context.representationContext
        = createIfcGeometricRepresentationContext(model, u"Model", trueNorth, world, 3, 1e-5);

    context.parent = context.project;
    context.parentPlacement = 0;
    return true;
}

bool IfcEngineWriter::isHidden(const domainGeometry3D::ObjectAlignment* element) const
{
    auto* object = const_cast<domainGeometry3D::ObjectAlignment*>(element);
    domainGeometry3D::Project* geometry = m_project ? m_project->geometryProject() : nullptr;
    return geometry && object && geometry->visibility(object) <= 0;
}

} // namespace datamodelIFC
