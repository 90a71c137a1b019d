// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVq2/Vq2Writer.h"

#include "datamodelVq2/vq2Format.h"

#include "basic/Version.h"
#include "basic/identifiers.h"
#include "basic/strings.h"
#include "basic/variantMap.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/io/alignmentBody.h"
#include "domainGeometry3D/io/linesBody.h"
#include "domainGeometry3D/io/surfaceBody.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/location/LocationData.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "domainGeometry3D/texts/TextItem.h"
#include "model/filters/PropertyTypeBookmarkModel.h"
#include "model/objects/IPropertyProvider.h"
#include "model/project/IGlobalProject.h"
#include "model/repository/MetaData.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include <QDataStream>
#include <QDateTime>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>

namespace datamodelVq2 {

using domainGeometry3D::GenericElement;
using domainGeometry3D::GeometricContainer;
using domainGeometry3D::GeometricElement;
using domainGeometry3D::GeometricProxy;
using domainGeometry3D::Material;
using domainGeometry3D::Model;
using domainGeometry3D::ObjectAlignment;
using domainGeometry3D::ObjectLines;
using domainGeometry3D::ObjectPoint;
using domainGeometry3D::ObjectText;
using domainGeometry3D::Surface;

namespace {

/// Steps between two progress reports of the hierarchy, the data and the property lists.
constexpr int progressStep = 50;
/// The fast property path reports less often: its values are cheap to write.
constexpr int fastValueProgressStep = 250;
/// Proxies that stand for proxies are followed this deep; a longer chain counts as a loop.
constexpr int maxProxyChain = 64;

QString joined(const QString& first, const QString& second)
{
    return first + fieldSeparator + second;
}

bool isIdValueType(int dataType)
{
    return dataType == model::DataTypeID || dataType == model::DataTypeIDREF;
}

void writeColour(QDataStream& stream, const basic::Color4& colour)
{
    stream << double(colour.red) << double(colour.green) << double(colour.blue)
           << double(colour.alpha);
}

/// Every member below the model's root, depth first in child order, a container's
/// representative element (which is no child of it) before its children.
QList<model::IContainerObject*> membersBelow(const Model& model)
{
    QList<model::IContainerObject*> out;
    QList<model::IContainerObject*> pending = model.modelRoot()->children();
    std::reverse(pending.begin(), pending.end());
    while (!pending.isEmpty()) {
        model::IContainerObject* member = pending.takeLast();
        out.append(member);
        if (auto* holder = dynamic_cast<model::IContainer*>(member)) {
            QList<model::IContainerObject*> children = holder->children();
            std::reverse(children.begin(), children.end());
            pending.append(children);
        }
        if (auto* container = dynamic_cast<GeometricContainer*>(member)) {
            if (GeometricElement* representative = container->representativeElement())
                pending.append(representative);
        }
    }
    return out;
}

} // namespace

Vq2Writer::Vq2Writer(
    domainGeometry3D::Project* project, const model::PropertyTypeBookmarkModel* bookmarks)
    : m_project(project)
    , m_bookmarks(bookmarks)
{ }

Vq2Writer::~Vq2Writer() = default;

bool Vq2Writer::writeModel(Model* model, QDataStream& stream, basic::IProgress* progress)
{
    if (!model) {
        qDebug("<%s> NO MODEL!", Q_FUNC_INFO);
        return false;
    }
    return write({ model }, false, stream, progress);
}

bool Vq2Writer::writeConsolidatedModel(
    const QList<Model*>& models, QDataStream& stream, basic::IProgress* progress)
{
    QList<Model*> given = models;
    given.removeAll(nullptr);
    if (given.isEmpty()) {
        qDebug("<%s> NO MODELS!", Q_FUNC_INFO);
        return false;
    }
    return write(given, true, stream, progress);
}

void Vq2Writer::resetRun()
{
    m_models.clear();
    m_ids.clear();
    m_visibleContainers.clear();
    m_materials.clear();
    m_extraMaterials.clear();
    m_typeIndex.clear();
    m_written = 0;
    m_total = 0;
}

bool Vq2Writer::write(
    const QList<Model*>& models, bool consolidated, QDataStream& stream, basic::IProgress* progress)
{
    const basic::ProgressScope sinkScope(*this, progress);
    resetRun();
    m_consolidated = consolidated;
    m_translation = locationTranslation();

    m_models = models;
    if (m_options.visibleOnly) {
        for (Model* model : qAsConst(m_models))
            collectVisibleContainers(*model);
        const int before = m_models.size();
        m_models.erase(std::remove_if(m_models.begin(), m_models.end(),
                           [this](Model* model) { return !passes(model->modelRoot()); }),
            m_models.end());
        if (consolidated && m_models.size() < before)
            message(tr("%1 hidden model(s) removed.").arg(before - m_models.size()));
        if (m_models.isEmpty()) {
            error(tr("No Models with visible Elements selected."));
            return false;
        }
    }
    setUpStream(stream);
    collectMaterials(m_models);

    // One model keeps its own metadata; several are written as a model of their own.
    model::MetaData metaData;
    if (m_models.size() == 1) {
        metaData = m_models.first()->metaData();
    } else {
        metaData.setSourceModelID(basic::newUuidString());
        metaData.setExportCreatedBy(basic::userName());
        metaData.setSourceApp(consolidatedSourceApp);
        metaData.setSourceFormat(formatName);
        metaData.setExportFormatName(formatName);
        metaData.setExportFormatVersion(QString());
        metaData.setSourceFileName(consolidatedSourceFileName);
    }

    if (!isCanceled()) {
        message(tr("(1/6) Writing header ..."));
        writeHeader(stream, metaData);
    }
    if (!isCanceled()) {
        message(tr("(2/6) Writing ID mapping ..."));
        if (consolidated)
            message(tr("Setting up ID mapping ..."));
        mapIds(m_models);
        writeIdMapping(stream);
    }
    if (!isCanceled()) {
        message(tr("(3/6) Writing materials ..."));
        writeMaterialSection(stream);
    }
    if (!isCanceled()) {
        message(tr("(4/6) Writing object hierarchy ..."));
        writeObjectSection(stream);
    }
    if (!isCanceled()) {
        message(tr("(5/6) Writing object data ..."));
        writeObjectDataSection(stream);
    }
    if (!isCanceled()) {
        message(tr("(6/6) Writing properties ..."));
        writeProperties(stream);
    }
    stream << setSectionMarker;

    if (isCanceled()) {
        m_result = basic::ErrorCode(-1, tr("Aborted"));
        return false;
    }
    m_result = basic::ErrorCode::success();
    return true;
}

geometry3D::Point Vq2Writer::locationTranslation() const
{
    if (!m_options.useGlobalTranslation || !m_project)
        return geometry3D::Point(0.0, 0.0, 0.0);
    const domainGeometry::LocationData& location = m_project->locationData();
    if (!location.hasGlobalRefPoint())
        return geometry3D::Point(0.0, 0.0, 0.0);
    return location.offset();
}

// --- Which objects are written ---

void Vq2Writer::collectVisibleContainers(const Model& model)
{
    for (model::IContainerObject* member : membersBelow(model)) {
        auto* element = dynamic_cast<GeometricElement*>(member);
        if (element && isShown(element))
            markVisibleAncestors(element);
    }
}

void Vq2Writer::markVisibleAncestors(const model::IContainerObject* member)
{
    const model::IContainer* top = m_project ? m_project->projectStructureRoot() : nullptr;
    for (const model::IContainer* parent = member->parent(); parent && parent != top;
         parent = parent->parent()) {
        if (m_visibleContainers.contains(parent))
            break;
        m_visibleContainers.insert(parent);
    }
}

bool Vq2Writer::isShown(const model::IObject* object) const
{
    auto* element = dynamic_cast<model::Element*>(const_cast<model::IObject*>(object));
    return m_project && element && m_project->visibility(element) > 0;
}

bool Vq2Writer::passes(const model::IObject* object) const
{
    if (!m_options.visibleOnly)
        return true;
    // A proxy is written when what it stands for is.
    for (int depth = 0; depth < maxProxyChain && object; ++depth) {
        const auto* proxy = dynamic_cast<const GeometricProxy*>(object);
        if (!proxy)
            break;
        object = proxy->target();
    }
    if (!object || dynamic_cast<const GeometricProxy*>(object))
        return false;
    if (const auto* container = dynamic_cast<const GeometricContainer*>(object)) {
        return m_visibleContainers.contains(container)
            || (!m_options.containersByContent && isShown(container));
    }
    if (const auto* surface = dynamic_cast<const Surface*>(object))
        return isShown(surface) || m_visibleContainers.contains(surface);
    return isShown(object);
}

qint32 Vq2Writer::objectTag(const model::IContainerObject* member)
{
    // Derived classes first: a model root is a container, but no member of the tree it roots.
    if (dynamic_cast<const domainGeometry3D::ModelRootContainer*>(member))
        return -1;
    if (dynamic_cast<const GeometricContainer*>(member))
        return ContainerTag;
    if (dynamic_cast<const GeometricProxy*>(member))
        return ProxyTag;
    if (dynamic_cast<const Surface*>(member))
        return SurfaceTag;
    if (dynamic_cast<const ObjectText*>(member))
        return TextTag;
    if (dynamic_cast<const ObjectLines*>(member))
        return LinesTag;
    if (dynamic_cast<const ObjectPoint*>(member))
        return PointTag;
    if (dynamic_cast<const ObjectAlignment*>(member))
        return AlignmentTag;
    if (dynamic_cast<const GenericElement*>(member))
        return GenericObjectTag;
    return -1;
}

QList<model::IContainerObject*> Vq2Writer::writtenChildren(const model::IContainer* parent) const
{
    QList<model::IContainerObject*> out;
    const qint32 parentTag = objectTag(parent);
    const auto* container = dynamic_cast<const GeometricContainer*>(parent);
    const model::IContainerObject* representative
        = container ? container->representativeElement() : nullptr;
    for (model::IContainerObject* child : parent->children()) {
        if (child == representative)
            continue;
        const qint32 tag = objectTag(child);
        if (tag >= 0 && mayHold(parentTag, tag) && passes(dynamic_cast<model::IObject*>(child)))
            out.append(child);
    }
    return out;
}

GeometricElement* Vq2Writer::writtenRepresentative(const GeometricContainer& container)
{
    GeometricElement* element = container.representativeElement();
    return element && objectTag(element) >= 0 ? element : nullptr;
}

QList<GeometricContainer*> Vq2Writer::writtenRootContainers(const Model& model) const
{
    QList<GeometricContainer*> out;
    for (GeometricContainer* root : model.rootContainers()) {
        if (passes(root))
            out.append(root);
    }
    return out;
}

template <typename Visit>
void Vq2Writer::forEachWritten(model::IContainerObject* member, const Visit& visit) const
{
    visit(member);
    if (auto* container = dynamic_cast<GeometricContainer*>(member)) {
        if (GeometricElement* representative = writtenRepresentative(*container))
            forEachWritten(representative, visit);
    }
    if (auto* holder = dynamic_cast<model::IContainer*>(member)) {
        for (model::IContainerObject* child : writtenChildren(holder))
            forEachWritten(child, visit);
    }
}

template <typename Visit>
void Vq2Writer::forEachWrittenObject(const QList<Model*>& models, const Visit& visit) const
{
    for (const Model* model : models) {
        for (GeometricContainer* root : writtenRootContainers(*model))
            forEachWritten(root, visit);
    }
}

// --- Materials and IDs ---

Material* Vq2Writer::referencedMaterial(const GeometricElement& element) const
{
    return m_options.currentMaterials ? element.material() : element.originalMaterial();
}

void Vq2Writer::collectMaterials(const QList<Model*>& models)
{
    QSet<const Material*> listed;
    QSet<const Material*> extra;
    for (Model* model : models) {
        // The materials each written element refers to, in tree order.
        QList<Material*> used;
        QSet<const Material*> seen;
        forEachWrittenObject({ model }, [&](model::IContainerObject* member) {
            const auto* element = dynamic_cast<const GeometricElement*>(member);
            Material* material = element ? referencedMaterial(*element) : nullptr;
            if (material && !seen.contains(material)) {
                seen.insert(material);
                used.append(material);
            }
        });
        // Without the current materials, the model's own in the order of their IDs, so that
        // two writes agree; the others in use get an ID but no record.
        QList<Material*> written = used;
        if (!m_options.currentMaterials) {
            written = model->materials();
            std::sort(written.begin(), written.end(), [](const Material* a, const Material* b) {
                return a->id() < b->id() || (a->id() == b->id() && a->name() < b->name());
            });
            for (Material* material : qAsConst(used)) {
                if (!model->hasMaterial(material) && !extra.contains(material)) {
                    extra.insert(material);
                    m_extraMaterials.append(material);
                }
            }
        }
        for (Material* material : qAsConst(written)) {
            if (!listed.contains(material)) {
                listed.insert(material);
                m_materials.append(material);
            }
        }
    }
}

qint32 Vq2Writer::materialIndex(const model::IContainerObject* member) const
{
    const auto* element = dynamic_cast<const GeometricElement*>(member);
    const Material* material = element ? referencedMaterial(*element) : nullptr;
    return material ? m_ids.find(material->id()) : noIndex;
}

qint32 Vq2Writer::indexOf(const model::IObject* object) const
{
    return object ? m_ids.find(object->id()) : noIndex;
}

void Vq2Writer::mapIds(const QList<Model*>& models)
{
    m_ids.clear();
    for (const Material* material : qAsConst(m_materials))
        m_ids.indexOf(material->id());
    for (const Material* material : qAsConst(m_extraMaterials))
        m_ids.indexOf(material->id());
    for (const Model* model : models) {
        for (model::IContainerObject* child : model->modelRoot()->children())
            mapMember(child, *model, false);
    }
}

void Vq2Writer::mapMember(
    const model::IContainerObject* member, const Model& model, bool representative)
{
    const qint32 tag = objectTag(member);
    if (tag < 0)
        return;
    if (const auto* proxy = dynamic_cast<const GeometricProxy*>(member)) {
        m_ids.indexOf(proxy->id());
        if (proxy->target() && passes(proxy->target()))
            m_ids.indexOf(proxy->target()->id());
    } else if (const auto* container = dynamic_cast<const GeometricContainer*>(member)) {
        mapElement(*container, model);
        if (GeometricElement* element = writtenRepresentative(*container))
            mapMember(element, model, true);
    } else {
        // A representative element is written with its container, whatever the view shows.
        const auto* element = dynamic_cast<const model::Element*>(member);
        if (representative || passes(element))
            mapElement(*element, model);
    }
    // Part surfaces are walked also below a surface that is not written.
    if (tag == ContainerTag || tag == ProxyTag || tag == SurfaceTag) {
        for (model::IContainerObject* child :
            dynamic_cast<const model::IContainer*>(member)->children())
            mapMember(child, model, false);
    }
}

void Vq2Writer::mapElement(const model::Element& element, const Model& model)
{
    // Values that name other objects are IDs too: a reader maps them back like the objects.
    QVector<model::IProperty*> values;
    model.repository().collectProperties(element.id(), values);
    for (const model::IProperty* value : qAsConst(values)) {
        const QString id = value->value().toString();
        if (isIdValueType(value->dataType()) && !id.isEmpty())
            m_ids.indexOf(id);
    }
    m_ids.indexOf(element.id());
}

// --- Sections ---

void Vq2Writer::writeHeader(QDataStream& stream, const model::MetaData& metaData) const
{
    model::MetaData header = metaData;
    header.setExportCreated(QDateTime::currentDateTime());

    QVariantMap block;
    block.insert(translationXKey, m_translation.x);
    block.insert(translationYKey, m_translation.y);
    block.insert(translationZKey, m_translation.z);
    const model::IGlobalProject* global = m_project ? m_project->globalProject() : nullptr;
    block.insert(programVersionKey,
        global ? global->applicationVersion(false) : basic::programVersion().toString(false));
    block.insert(streamVersionKey, streamVersionNumber);

    stream << headerMarker << header.sourceModelID() << header.exportCreatedBy()
           << joined(header.sourceApp(), header.sourceFormat())
           << QString(jsonPrefix + basic::variantMapToJson(block))
           << header.exportCreated().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
           << joined(header.exportFormatName(), header.exportFormatVersion())
           << header.sourceFileName();
}

void Vq2Writer::writeIdMapping(QDataStream& stream) const
{
    const QMap<QString, int>& table = m_ids.table();
    stream << idMappingMarker << qint32(table.size());
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        stream << it.key() << qint32(it.value());
}

void Vq2Writer::writeMaterialSection(QDataStream& stream) const
{
    stream << materialSectionMarker << qint32(m_materials.size());
    for (const Material* material : m_materials) {
        stream << m_ids.find(material->id()) << material->name();
        writeColour(stream, material->ambient());
        writeColour(stream, material->diffuse());
        writeColour(stream, material->specular());
        stream << double(material->transparency()) << double(material->shininess());
        // No image gives a null array, which differs on disk from an empty one.
        QByteArray texture;
        if (material->hasTexture()) {
            const bool jpeg = QFileInfo(material->textureName())
                                  .suffix()
                                  .compare(QLatin1String("jpg"), Qt::CaseInsensitive)
                == 0;
            texture = material->textureData(jpeg ? QStringLiteral("jpg") : QStringLiteral("png"));
        }
        stream << texture;
    }
}

void Vq2Writer::writeObjectSection(QDataStream& stream)
{
    m_total = 0;
    forEachWrittenObject(m_models, [this](model::IContainerObject*) { ++m_total; });
    m_written = 0;

    QList<GeometricContainer*> roots;
    for (const Model* model : qAsConst(m_models))
        roots.append(writtenRootContainers(*model));
    stream << objectSectionMarker << qint32(roots.size());
    for (GeometricContainer* root : qAsConst(roots)) {
        if (isCanceled())
            break;
        stream << qint32(RootContainerTag);
        writeRootContainer(stream, *root);
    }
    setProgress(1.0);
    statusMessage(QString());
}

void Vq2Writer::writeObjectDataSection(QDataStream& stream)
{
    QVector<DataRecord> records;
    for (const Model* model : qAsConst(m_models)) {
        for (GeometricContainer* root : writtenRootContainers(*model))
            collectContainerData(*root, records);
    }
    m_total = records.size();
    m_written = 0;
    stream << objectDataSectionMarker << qint32(records.size());
    for (const DataRecord& record : qAsConst(records)) {
        if (m_written % progressStep == 0) {
            statusMessage(tr("Writing object data %1/%2 ...").arg(m_written).arg(m_total));
            setProgress(double(m_written) / double(m_total));
        }
        writeDataRecord(stream, record);
        ++m_written;
    }
    setProgress(1.0);
    statusMessage(QString());
}

void Vq2Writer::writeProperties(QDataStream& stream)
{
    stream << propertySectionMarker << propertyTypesMarker;
    if (m_options.providers.isEmpty()) {
        stream << qint32(0) << propertyListMarker << qint32(0);
    } else {
        const bool fast = isFastPropertyPath();
        if (!fast) {
            statusMessage(tr("Collecting property types ..."));
            setProgress(0.0);
        }
        QHash<QString, QList<model::IPropertyProvider*>> owners;
        writePropertyTypes(stream, writtenPropertyTypes(owners));
        stream << propertyListMarker;
        if (fast)
            writeModelValues(stream);
        else
            writeProviderValues(stream, owners);
    }
    setProgress(1.0);
    statusMessage(QString());
}

// --- Records of the object hierarchy ---

void Vq2Writer::reportObjectProgress(const QString& text)
{
    if (m_written % progressStep != 0)
        return;
    statusMessage(text.arg(m_written).arg(m_total));
    setProgress(m_total > 0 ? double(m_written) / double(m_total) : 0.0);
}

void Vq2Writer::writeRootContainer(QDataStream& stream, GeometricContainer& container)
{
    ++m_written;
    stream << indexOf(&container) << container.name();
    GeometricElement* representative = writtenRepresentative(container);
    const QList<model::IContainerObject*> children = writtenChildren(&container);
    stream << qint32(children.size() + (representative ? 1 : 0));
    if (representative)
        writeObject(stream, representative);
    writeChildren(stream, children);
}

void Vq2Writer::writeChildren(QDataStream& stream, const QList<model::IContainerObject*>& children)
{
    for (model::IContainerObject* child : children) {
        if (isCanceled())
            break;
        reportObjectProgress(tr("Writing object %1/%2 ..."));
        writeObject(stream, child);
    }
}

void Vq2Writer::writeObject(QDataStream& stream, model::IContainerObject* member)
{
    const qint32 tag = objectTag(member);
    stream << tag;
    ++m_written;
    switch (tag) {
    case ContainerTag:
        writeContainer(stream, *dynamic_cast<GeometricContainer*>(member));
        break;
    case SurfaceTag:
        writeObject3D(stream, *dynamic_cast<Surface*>(member));
        break;
    case ProxyTag:
        writeProxy(stream, *dynamic_cast<GeometricProxy*>(member));
        break;
    case PointTag:
        writeObjectPoint(stream, *dynamic_cast<ObjectPoint*>(member));
        break;
    case AlignmentTag:
        writeObjectAlignment(stream, *dynamic_cast<ObjectAlignment*>(member));
        break;
    case TextTag:
    case LinesTag: {
        const auto* element = dynamic_cast<const model::Element*>(member);
        stream << indexOf(element) << element->name() << materialIndex(member);
        break;
    }
    case GenericObjectTag: {
        const auto* element = dynamic_cast<const model::Element*>(member);
        stream << indexOf(element) << element->name();
        break;
    }
    default:
        break;
    }
}

void Vq2Writer::writeContainer(QDataStream& stream, GeometricContainer& container)
{
    GeometricElement* representative = writtenRepresentative(container);
    const QList<model::IContainerObject*> children = writtenChildren(&container);
    stream << indexOf(&container) << container.name() << container.isComposite()
           << indexOf(representative) << qint32(children.size() + (representative ? 1 : 0));
    // The representative element comes first, as the container's own geometry.
    if (representative)
        writeObject(stream, representative);
    writeChildren(stream, children);
}

void Vq2Writer::writeObject3D(QDataStream& stream, Surface& surface)
{
    const QList<model::IContainerObject*> children = writtenChildren(&surface);
    stream << indexOf(&surface) << surface.name() << materialIndex(&surface) << surface.isOpening()
           << qint32(children.size());
    writeChildren(stream, children);
}

void Vq2Writer::writeProxy(QDataStream& stream, GeometricProxy& proxy)
{
    const qint32 target = proxy.target() ? indexOf(proxy.target()) : m_ids.find(proxy.targetId());
    const QList<model::IContainerObject*> children = writtenChildren(&proxy);
    stream << indexOf(&proxy) << proxy.name() << target << qint32(children.size());
    writeChildren(stream, children);
}

void Vq2Writer::writeObjectPoint(QDataStream& stream, const ObjectPoint& point) const
{
    const geometry3D::Point position = point.position() + m_translation;
    stream << indexOf(&point) << point.name() << materialIndex(&point) << position.x << position.y
           << position.z;
}

void Vq2Writer::writeObjectAlignment(QDataStream& stream, const ObjectAlignment& alignment) const
{
    QVariantMap text;
    text.insert(alignmentNameKey, alignment.name());
    text.insert(alignmentTotalLengthKey, alignment.totalLength());
    text.insert(alignmentVersionKey, alignment.version());
    text.insert(alignmentTypeKey, alignment.type());
    stream << indexOf(&alignment) << QString(jsonPrefix + basic::variantMapToJson(text))
           << materialIndex(&alignment) << alignment.stationStart();
}

// --- Records of the object data ---

void Vq2Writer::collectContainerData(GeometricContainer& container, QVector<DataRecord>& out) const
{
    if (GeometricElement* representative = writtenRepresentative(container))
        collectElementData(representative, out);
    if (container.hasOBB() || container.hasOBB2D())
        out.append({ ContainerBoxesTag, &container });
    for (model::IContainerObject* child : writtenChildren(&container)) {
        if (auto* subContainer = dynamic_cast<GeometricContainer*>(child))
            collectContainerData(*subContainer, out);
        else if (auto* proxy = dynamic_cast<GeometricProxy*>(child))
            collectProxyData(*proxy, out);
        else
            collectElementData(child, out);
    }
}

void Vq2Writer::collectProxyData(GeometricProxy& proxy, QVector<DataRecord>& out) const
{
    // Elements kept below a proxy have geometry of their own, which would be lost otherwise.
    for (model::IContainerObject* child : writtenChildren(&proxy)) {
        if (auto* subProxy = dynamic_cast<GeometricProxy*>(child))
            collectProxyData(*subProxy, out);
        else
            collectElementData(child, out);
    }
}

void Vq2Writer::collectElementData(model::IContainerObject* member, QVector<DataRecord>& out) const
{
    if (auto* surface = dynamic_cast<Surface*>(member)) {
        out.append({ SurfaceDataTag, surface });
        for (model::IContainerObject* part : writtenChildren(surface))
            collectElementData(part, out);
    } else if (dynamic_cast<ObjectText*>(member)) {
        out.append({ TextDataTag, member });
    } else if (dynamic_cast<ObjectLines*>(member)) {
        out.append({ LinesDataTag, member });
    } else if (dynamic_cast<ObjectAlignment*>(member)) {
        out.append({ AlignmentDataTag, member });
    }
}

void Vq2Writer::writeDataRecord(QDataStream& stream, const DataRecord& record) const
{
    stream << record.tag << indexOf(dynamic_cast<const model::IObject*>(record.object));
    switch (record.tag) {
    case SurfaceDataTag:
        domainGeometry3D::writeSurfaceBinary(
            *dynamic_cast<const Surface*>(record.object), stream, m_translation);
        break;
    case TextDataTag:
        writeDataText(stream, *dynamic_cast<const ObjectText*>(record.object));
        break;
    case LinesDataTag:
        domainGeometry3D::writeLinesBinary(
            *dynamic_cast<const ObjectLines*>(record.object), stream, m_translation);
        break;
    case AlignmentDataTag:
        domainGeometry3D::writeAlignmentBinary(
            *dynamic_cast<const ObjectAlignment*>(record.object), stream, m_translation);
        break;
    case ContainerBoxesTag:
        writeDataContainer(stream, *dynamic_cast<const GeometricContainer*>(record.object));
        break;
    default:
        break;
    }
}

void Vq2Writer::writeDataText(QDataStream& stream, const ObjectText& text) const
{
    stream << qint32(text.itemCount());
    for (const domainGeometry3D::TextItem& item : text.items()) {
        const geometry3D::Point position = text.itemPosition(item) + m_translation;
        stream << item.text() << item.size() << item.rotationZ() << position.x << position.y
               << position.z;
    }
}

void Vq2Writer::writeDataContainer(QDataStream& stream, const GeometricContainer& container) const
{
    stream << container.hasOBB();
    if (container.hasOBB())
        container.obb().write(stream, m_translation);
    stream << container.hasOBB2D();
    if (container.hasOBB2D())
        container.obb2D().write(stream, m_translation.toPoint2D());
}

// --- Properties ---

bool Vq2Writer::hasWrittenValues(model::Element* element) const
{
    if (!m_options.visibleOnly || !m_project)
        return true;
    // Objects the view does not know keep their values; a proxy goes with what it stands for.
    if (m_project->visibility(element) < 0)
        return false;
    if (dynamic_cast<GeometricProxy*>(element) && !passes(element))
        return false;
    auto* container = dynamic_cast<GeometricContainer*>(element);
    return !container || !m_options.containersByContent || m_visibleContainers.contains(container);
}

bool Vq2Writer::isFastPropertyPath() const
{
    return !m_consolidated && !m_options.excludeInactiveTypes
        && m_options.excludedTypesBookmark.isEmpty() && !m_options.visibleOnly
        && m_models.size() == 1 && m_options.providers.size() == 1
        && m_options.providers.first() == static_cast<model::IPropertyProvider*>(m_models.first());
}

QStringList Vq2Writer::writtenPropertyTypes(
    QHash<QString, QList<model::IPropertyProvider*>>& owners)
{
    QSet<model::PropertyTypeKey> excluded;
    if (!m_options.excludedTypesBookmark.isEmpty() && m_bookmarks) {
        int code = 0;
        excluded = m_bookmarks->statesOfBookmark(m_options.excludedTypesBookmark, &code)
                       .value(model::DomainGeometry);
    }
    const bool fast = isFastPropertyPath();
    for (model::IPropertyProvider* provider : qAsConst(m_options.providers)) {
        if (!provider)
            continue;
        QHash<QString, model::PropertyTypeKey> types;
        provider->collectPropertyTypes(model::DomainGeometry, types);
        for (auto it = types.cbegin(); it != types.cend(); ++it) {
            bool kept = true;
            if (!fast && !m_options.excludedTypesBookmark.isEmpty())
                kept = !excluded.contains(it.value());
            else if (!fast && m_options.excludeInactiveTypes && m_project)
                kept = m_project->propertyTypeModel().isActive(it.key());
            if (kept)
                owners[it.key()].append(provider);
        }
    }
    // In the order of the key texts, so that two writes of one model agree.
    QStringList keyTexts = owners.keys();
    std::sort(keyTexts.begin(), keyTexts.end());
    return keyTexts;
}

void Vq2Writer::writePropertyTypes(QDataStream& stream, const QStringList& keyTexts)
{
    m_typeIndex.clear();
    const int count = keyTexts.size();
    stream << qint32(count);
    for (int i = 0; i < count; ++i) {
        if (i % progressStep == 0) {
            if (isCanceled())
                break;
            statusMessage(tr("Writing property type %1/%2 ...").arg(i + 1).arg(count));
            setProgress(double(i) / double(count));
        }
        const QString& keyText = keyTexts.at(i);
        m_typeIndex.insert(keyText, i);
        const model::PropertyType* type = model::findPropertyTypeByKeyText(keyText);
        const model::PropertyTypeKey key = model::propertyTypeKeyFromString(keyText);
        const qint32 dataType = type ? type->dataType() : key.dataType();
        stream << (type ? type->name() : key.name()) << dataType
               << (type ? type->unit() : QString());
        if (dataType == model::DataTypeUnknown)
            stream << (type ? type->sourceDataTypeName() : QString());
    }
}

void Vq2Writer::writeModelValues(QDataStream& stream)
{
    Model* model = m_models.first();
    QHash<QString, QVector<model::IProperty*>> byObject;
    model->repository().collectPropertyValues(byObject);
    // Objects in the order of their IDs, and only the values whose type was written.
    QStringList ids = byObject.keys();
    std::sort(ids.begin(), ids.end());
    int count = 0;
    for (const QString& id : qAsConst(ids)) {
        QVector<model::IProperty*>& values = byObject[id];
        values.erase(std::remove_if(values.begin(), values.end(),
                         [this](const model::IProperty* value) {
                             return !m_typeIndex.contains(value->keyText());
                         }),
            values.end());
        count += values.size();
    }
    stream << qint32(count);
    int written = 0;
    for (const QString& id : qAsConst(ids)) {
        if (isCanceled())
            break;
        for (const model::IProperty* value : byObject.value(id)) {
            if (written % fastValueProgressStep == 0) {
                statusMessage(tr("Writing property %1/%2 ...").arg(written + 1).arg(count));
                setProgress(double(written) / double(count));
            }
            writeValue(stream, *value, id);
            ++written;
        }
    }
}

void Vq2Writer::writeProviderValues(
    QDataStream& stream, const QHash<QString, QList<model::IPropertyProvider*>>& owners)
{
    statusMessage(tr("Collecting property values ..."));
    setProgress(0.0);

    // Per written type, its providers in the order they are asked.
    QVector<QList<model::IPropertyProvider*>> askedProviders(m_typeIndex.size());
    QVector<model::PropertyTypeKey> keys(m_typeIndex.size());
    for (auto it = m_typeIndex.cbegin(); it != m_typeIndex.cend(); ++it) {
        QList<model::IPropertyProvider*> providers = owners.value(it.key());
        std::stable_sort(providers.begin(), providers.end(),
            [](const model::IPropertyProvider* a, const model::IPropertyProvider* b) {
                return a->priority() < b->priority();
            });
        askedProviders[it.value()] = providers;
        keys[it.value()] = model::propertyTypeKeyFromString(it.key());
    }

    struct Kept
    {
        int type;
        QString objectId;
        const model::IProperty* value;
    };
    QVector<Kept> kept;
    for (const Model* model : qAsConst(m_models)) {
        for (model::IContainerObject* member : membersBelow(*model)) {
            auto* element = dynamic_cast<model::Element*>(member);
            if (!element || !hasWrittenValues(element))
                continue;
            for (int type = 0; type < keys.size(); ++type) {
                for (model::IPropertyProvider* provider : askedProviders.at(type)) {
                    const model::IProperty* value = provider->property(
                        element, keys.at(type).name(), keys.at(type).dataType(), false, nullptr);
                    if (value) {
                        kept.append({ type, element->id(), value });
                        break;
                    }
                }
            }
        }
    }

    const int count = kept.size();
    stream << qint32(count);
    for (int i = 0; i < count; ++i) {
        if (i % progressStep == 0) {
            if (isCanceled())
                break;
            statusMessage(tr("Writing property %1/%2 ...").arg(i + 1).arg(count));
            setProgress(double(i) / double(count));
        }
        stream << qint32(kept.at(i).type) << m_ids.find(kept.at(i).objectId)
               << kept.at(i).value->value();
    }
}

void Vq2Writer::writeValue(QDataStream& stream, const model::IProperty& value, const QString& id)
{
    stream << qint32(m_typeIndex.value(value.keyText())) << m_ids.find(id) << value.value();
}

} // namespace datamodelVq2
