// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/DataIFCEngine.h"

#include "datamodelIFC/Factory.h"
#include "datamodelIFC/ifcElements.h"
#include "datamodelIFC/ifcMaterials.h"
#include "datamodelIFC/ifcObjectTree.h"
#include "datamodelIFC/ifcStyles.h"
#include "datamodelIFC/ifcTessellation.h"
#include "datamodelIFC/ifcTexts.h"

#include "basic/ErrorCode.h"
#include "basic/identifiers.h"
#include "basic/strings.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "model/values/dataTypes.h"
#include "platform/ifcengine/geometry/engineGeometry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace datamodelIFC {

using namespace ifcengine;

namespace {

QString tr(const char* text) { return QCoreApplication::translate("DataIFC", text); }

/// Tessellation settings of an import: consistency checks with or without the extra repairs,
/// the fraction and vertex limit of rounded corners, and the options' precision.
constexpr std::int64_t consistencyChecksAdvanced = 1591;
constexpr std::int64_t consistencyChecksPlain = 55;
constexpr double roundedCornerFraction = 0.92;
constexpr std::int64_t roundedCornerVertices = 600;
/// Circle segmentation of products unless their entity asks for fewer.
constexpr std::int64_t defaultCircleSegments = 36;

} // namespace

DataIFCEngine::DataIFCEngine() = default;

DataIFCEngine::~DataIFCEngine() = default;

QString DataIFCEngine::schemaFileName(const QString& schema)
{
    const auto containsAny = [&schema](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (schema.contains(QLatin1String(name)))
                return true;
        }
        return false;
    };
    // The later IFC4 editions contain "IFC4" too, so they are tested first.
    if (schema.isEmpty() || containsAny({ "IFC2X3", "IFC2X2", "IFC2X_", "IFC20" }))
        return QStringLiteral("IFC2X3_TC1.exp");
    if (containsAny({ "IFC4X3" }))
        return QStringLiteral("IFC4x3_RC2.exp");
    if (containsAny({ "IFC4X2" }))
        return QStringLiteral("IFC4x2.exp");
    if (containsAny({ "IFC4X1" }))
        return QStringLiteral("IFC4x1.exp");
    if (containsAny({ "IFC4", "IFC2X4" }))
        return QStringLiteral("IFC4_ADD2_TC1.exp");
    return QString();
}

SdaiModel DataIFCEngine::openModel(const QString& fileName, const QString& schemaFile)
{
    const QString path = schemaFile.isEmpty()
        ? QString()
        : QDir::toNativeSeparators(
            QCoreApplication::applicationDirPath() + QLatin1Char('/') + schemaFile);
    return sdaiOpenModelBNUnicode(0, reinterpret_cast<const char16_t*>(fileName.utf16()),
        path.isEmpty() ? nullptr : reinterpret_cast<const char16_t*>(path.utf16()));
}

void DataIFCEngine::importFile(
    basic::ErrorCode& result, Factory* factory, const QString& fileName, basic::IProgress* progress)
{
    result.clear();
    pushProgress(progress);
    m_factory = factory;
    setStringUnicode(1);
    message(tr("Reading IFC file '%1' ...").arg(fileName));

    const SdaiModel headerModel = openModel(fileName, QString());
    if (!headerModel) {
        error(tr("Failed to read IFC file '%1'.").arg(fileName));
        popProgress();
        return;
    }
    IfcHeaderData header;
    readIfcHeaderData(headerModel, header);
    m_schema = header.schemaIdentifiers.toUpper();
    message(tr("IFC schema version %1 found.").arg(m_schema));
    sdaiCloseModel(headerModel);

    const QString schemaFile = schemaFileName(m_schema);
    if (schemaFile.isEmpty()) {
        error(tr("IFC schema version is not supported."));
        popProgress();
        return;
    }
    m_model = openModel(fileName, schemaFile);
    if (!m_model) {
        error(tr("Failed to read IFC file '%1' with chosen schema version.").arg(fileName));
        popProgress();
        return;
    }
    const domainBim::ImportOptions& options = factory->options();
    setBRepProperties(m_model,
        options.fixShapes ? consistencyChecksAdvanced : consistencyChecksPlain,
        roundedCornerFraction, options.modelingPrecision, roundedCornerVertices);

    const SdaiInstance project = firstInstanceOf(m_model, "IFCPROJECT");
    if (!project) {
        error(tr("Failed to find IfcProject."));
        sdaiCloseModel(m_model);
        m_model = 0;
        popProgress();
        return;
    }
    m_context = std::make_unique<IfcImportContext>();
    createRootContainer(project, fileName, header);
    if (!isCanceled())
        readObjects(project);

    if (isCanceled())
        result = basic::ErrorCode(0, QStringLiteral("Aborted"));
    else
        result = basic::ErrorCode(1, QString());
    finish();
}

void DataIFCEngine::createRootContainer(
    SdaiInstance project, const QString& fileName, const IfcHeaderData& header)
{
    const QString projectName = attributeText(project, "Name");
    const QString globalId = attributeText(project, "GlobalId");
    const QFileInfo file(fileName);
    const QString modelName
        = tr("IFC Model") + QStringLiteral(" [") + file.fileName() + QLatin1Char(']');

    QString application = header.originatingSystem;
    if (const SdaiInstance first = firstInstanceOf(m_model, "IFCAPPLICATION")) {
        IfcApplicationData data;
        readIfcApplication(first, data);
        application = data.toText();
    }

    m_factory->ensureModel(modelName);
    model::MetaData& meta = m_factory->model()->metaData();
    meta.setImportedBy(m_factory->options().userName);
    meta.setImported(QDateTime::currentDateTime());
    meta.setExportFormatName(QStringLiteral("ifc"));
    meta.setExportFormatVersion(m_schema);
    meta.setSourceModelID(modelName);
    meta.setExportFileName(file.absoluteFilePath());
    meta.setExportCreated(file.lastModified());
    meta.setExportCreatedBy(QString());
    meta.setSourceApp(application);

    const QString rootId = basic::joinScoped(globalId, m_factory->options().idNamespace);
    m_factory->createProjectContainer(rootId, projectName);
    m_context->elementIdByInstance.insert(project, rootId);

    const auto addText = [this, &rootId](const QString& name, int dataType, const QString& value) {
        m_factory->addProperty(rootId, name, dataType, value, QString(), QString());
    };
    addText(QStringLiteral("ImportFileName"), model::DataTypeString, file.fileName());
    addText(QStringLiteral("ifcType"), model::DataTypeString, QStringLiteral("IfcProject"));
    addText(QStringLiteral("ifcGlobalIdUncompressed"), model::DataTypeID,
        basic::fromIfcGuidString(globalId).toLower());
    const std::pair<const char*, const QString*> headerTexts[] = {
        { "ifcHeaderData:Author", &header.author },
        { "ifcHeaderData:Authorization", &header.authorization },
        { "ifcHeaderData:Description", &header.description },
        { "ifcHeaderData:ImplementationLevel", &header.implementationLevel },
        { "ifcHeaderData:Name", &header.name },
        { "ifcHeaderData:Organization", &header.organization },
        { "ifcHeaderData:OriginatingSystem", &header.originatingSystem },
        { "ifcHeaderData:PreprocessorVersion", &header.preprocessorVersion },
        { "ifcHeaderData:TimeStamp", &header.timeStamp },
        { "ifcHeaderData:SchemaIdentifiers", &header.schemaIdentifiers },
    };
    for (const auto& text : headerTexts) {
        if (!text.second->isEmpty())
            addText(QLatin1String(text.first), model::DataTypeString, *text.second);
    }
    m_ownerHistory = attributeInstance(project, "OwnerHistory");
    if (m_ownerHistory) {
        IfcOwnerHistoryData history;
        readIfcOwnerHistory(m_ownerHistory, history);
        const QString text = history.toText();
        if (!text.isEmpty())
            addText(QStringLiteral("ifcOwnerHistory"), model::DataTypeString, text);
    }
}

void DataIFCEngine::readUnits(SdaiInstance project)
{
    message(tr("Parsing units ..."));
    readUnitsInContext(m_model, project, m_context->projectUnits);
    m_units.setFrom(m_context->projectUnits);
    m_lengthFactor = datamodelIFC::lengthFactorToMetres(m_context->projectUnits);
}

bool DataIFCEngine::readObjects(SdaiInstance project)
{
    IfcImportContext& context = *m_context;
    context.rootItem = std::make_unique<IfcTreeItem>();
    readUnits(project);

    message(tr("Parsing types ..."));
    loadIfcEntityHandles(m_model, context);
    message(tr("Parsing surface styles ..."));
    indexSurfaceStyles(m_model, context);
    message(tr("Parsing objects ..."));
    collectIfcProducts(
        m_model, sdaiGetEntity(m_model, "IFCPRODUCT"), defaultCircleSegments, m_factory, context);
    collectIfcObjectsOfEntity(
        m_model, QStringLiteral("IfcRelSpaceBoundary"), defaultCircleSegments, m_factory, context);
    assignStyledItems(m_model, m_factory, context);
    applyMaterialStyles(m_model, m_factory, context);

    message(tr("Parsing geometry ..."));
    if (!createGeometries(m_model, m_factory, context, *this) || isCanceled())
        return false;
    message(tr("Parsing hierarchy ..."));
    traverseIfcObject(m_model, project, context.rootItem.get(), m_factory, context, 0);
    if (isCanceled() || !createElements())
        return false;
    readProperties();
    closeModel();
    return !isCanceled();
}

bool DataIFCEngine::createElements()
{
    IfcImportContext& context = *m_context;
    message(tr("Creating elements ..."));
    model::IContainer* root = m_factory->projectContainer();
    for (const auto& child : context.rootItem->children)
        createTreeElements(root, child.get(), m_lengthFactor, m_factory, context);
    if (isCanceled())
        return false;

    const domainBim::ImportOptions& options = m_factory->options();
    const auto is = [&context](const IfcObject& object, const char* entity) {
        const SdaiEntity handle = context.entity(entity);
        return handle && object.entity == handle;
    };
    // Objects outside the spatial tree; the list may not grow while it is walked.
    for (std::size_t i = 0; i < context.objects.size(); ++i) {
        IfcObject& object = *context.objects[i];
        if (object.created)
            continue;
        if (!options.readOpenings
            && sdaiIsKindOfBN(object.instance, "IFCFEATUREELEMENTSUBTRACTION"))
            continue;
        if (!options.importAlignments && is(object, "IFCALIGNMENT"))
            continue;
        if (!options.importAnnotations && is(object, "IFCANNOTATION"))
            continue;
        if (is(object, "IFCRELSPACEBOUNDARY")) {
            if (!options.importSpaceBoundaries)
                continue;
            createElement(m_factory->spaceBoundariesContainer(), nullptr, m_lengthFactor, m_factory,
                context, object);
            querySpaceBoundaryAttributes(m_model, object.instance);
        } else if (object.hasGeometry() || options.readGenericObjects) {
            createElement(m_factory->unreferencedObjectsContainer(), nullptr, m_lengthFactor,
                m_factory, context, object);
        }
    }
    return !isCanceled();
}

void DataIFCEngine::readProperties()
{
    message(tr("Creating properties ..."));
    const QString item = QStringLiteral("- ");
    message(item + tr("Reading Object Properties ..."));
    readObjectAttributeProperties();
    message(item + tr("Reading Type Properties ..."));
    queryPropertiesFromRelDefinesByTypes(m_model, ModelImport, nullptr);
    message(item + tr("Reading Element Quantities and Property Sets ..."));
    queryPropertiesFromRelDefinesByProperties(m_model, ModelImport, nullptr);
    message(item + tr("Reading Layer Assignments ..."));
    queryPropertiesFromPresentationLayerAssignments(m_model, ModelImport, progress());
    message(item + tr("Reading Material Assignments ..."));
    queryPropertiesFromRelAssociatesMaterial(m_model, ModelImport, progress());
    message(item + tr("Reading Classifications ..."));
    queryPropertiesFromRelAssociatesClassification(m_model, ModelImport, progress());
    message(item + tr("Reading Groups ..."));
    queryPropertiesFromRelAssignsToGroup(m_model, ModelImport, progress());
    message(item + tr("Reading Connections ..."));
    queryPropertiesFromRelConnects(m_model, ModelImport, progress());
}

void DataIFCEngine::readObjectAttributeProperties()
{
    IfcImportContext& context = *m_context;
    const bool spaceBoundaries = m_factory->options().importSpaceBoundaries;
    const SdaiEntity spaceBoundary = context.entity("IFCRELSPACEBOUNDARY");
    const model::Repository* repository
        = m_factory->model() ? &m_factory->model()->repository() : nullptr;
    for (const auto& object : context.objects) {
        if (!spaceBoundaries && spaceBoundary && object->entity == spaceBoundary)
            continue;
        IfcPropertyList records;
        queryPropertiesFromObjectAttributes(m_model, object->instance, true, records);
        const QString id = processedGuid(context, object->instance);
        if (id.isEmpty() || !repository || !repository->findElement(id))
            qDebug("<%s> NO PROCESSED GUID FOUND FOR OBJECT #%d", "readObjectAttributeProperties",
                int(internalGetP21Line(object->instance)));
        // Without an element the values are still kept under the object's ID.
        if (id.isEmpty())
            continue;
        for (const IfcPropertyData& record : qAsConst(records))
            m_factory->addProperty(
                id, record.name, record.dataType, record.value, record.unit, QString());
    }
}

void DataIFCEngine::closeModel()
{
    m_factory->removeIgnoredObjects(progress());
    if (m_factory->options().removeEmptyContainers)
        m_factory->removeEmptyContainers(progress());
    message(tr("Post processing ..."));
    m_factory->postProcess(progress());
}

void DataIFCEngine::readIfcClassification(
    SdaiInstance classification, IfcClassificationData& data) const
{
    datamodelIFC::readIfcClassification(classification, m_schema, data);
}

void DataIFCEngine::finish()
{
    sdaiCloseModel(m_model);
    m_model = 0;
    message(tr("Cleaning up ..."));
    m_context.reset();
    message(tr("... done."));
    popProgress();
}

} // namespace datamodelIFC
