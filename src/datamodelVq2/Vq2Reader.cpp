// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVq2/Vq2Reader.h"

#include "datamodelVq2/Factory.h"
#include "datamodelVq2/vq2Format.h"
#include "datamodelVqi/modelStream.h"

#include "basic/UnitCatalog.h"
#include "basic/strings.h"
#include "basic/variantMap.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/alignments/stationObjects.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/io/alignmentBody.h"
#include "domainGeometry3D/io/linesBody.h"
#include "domainGeometry3D/io/surfaceBody.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "domainGeometry3D/texts/TextItem.h"
#include "geometry/geometry2D/OBB.h"
#include "geometry/geometry3D/OBB.h"
#include "geometry/geometry3D/STR.h"
#include "model/project/IGlobalProject.h"
#include "model/repository/MetaData.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/values/vqiPropertyData.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QPixmap>
#include <QRegularExpression>
#include <QtDebug>

namespace datamodelVq2 {

using domainGeometry3D::GeometricContainer;
using domainGeometry3D::Material;

namespace {

// The least number of bytes a record of each kind takes, to bound the counts read before lists.
constexpr int idEntryBytes = 8; // text, int
constexpr int materialBytes = 124; // int, text, 14 doubles, bytes
constexpr int rootRecordBytes = 16; // tag, index, name, child count
constexpr int childRecordBytes = 12; // tag, index, name
constexpr int dataRecordBytes = 4; // tag
constexpr int textItemBytes = 44; // text, 5 doubles
constexpr int propertyTypeBytes = 12; // text, int, text
constexpr int valueBytes = 13; // int, int, variant type and null flag

/// Starts a texture field that names an image file instead of holding the image.
const QByteArray textureFileMarker = QByteArrayLiteral("##TEXTUREFILE##");

/// The first part of a header field joined with "##"; the second when there is one.
QStringList headerParts(const QString& text) { return text.split(fieldSeparator); }

/// Counts the nesting of child lists for one reader and undoes it when the list is done.
class NestingLevel
{
public:
    explicit NestingLevel(int& depth)
        : m_depth(++depth)
        , m_counter(depth)
    { }
    ~NestingLevel() { --m_counter; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    bool isTooDeep() const { return m_depth > Vq2Reader::maxNestingDepth; }

private:
    int m_depth;
    int& m_counter;
};

bool isGood(const QDataStream& stream) { return stream.status() == QDataStream::Ok; }

/// Whether the name stays inside the folder it is looked up in: relative, without "..".
bool isNameInsideFolder(const QString& name)
{
    if (name.isEmpty() || !QDir::isRelativePath(name))
        return false;
    // Both separators count: the files also come from Windows machines.
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return !parts.contains(QStringLiteral(".."));
}

} // namespace

Vq2Reader::Vq2Reader(domainGeometry3D::Project* project)
    : m_project(project)
{ }

Vq2Reader::~Vq2Reader() = default;

bool Vq2Reader::read(Factory* factory, QDataStream& stream, basic::IProgress* progress)
{
    const basic::ProgressScope sinkScope(*this, progress);
    if (!factory)
        return false;
    m_factory = factory;
    setUpStream(stream);
    m_namespace = factory->options().idNamespace;
    m_size = stream.device() ? stream.device()->size() : 0;
    m_ids.clear();
    m_types.clear();
    m_translation = geometry3D::Point(0.0, 0.0, 0.0);
    m_dataRecords = 0;
    m_depth = 0;

    struct Step
    {
        const char* line;
        int (Vq2Reader::*read)(QDataStream&);
    };
    static const Step steps[] = {
        { QT_TR_NOOP("-%1- Reading header ..."), &Vq2Reader::readHeader },
        { QT_TR_NOOP("-%1- Reading ID mapping ..."), &Vq2Reader::readIdMapping },
        { QT_TR_NOOP("-%1- Reading materials ..."), &Vq2Reader::readMaterialSection },
        { QT_TR_NOOP("-%1- Reading object hierarchy ..."), &Vq2Reader::readObjectSection },
        { QT_TR_NOOP("-%1- Reading object data ..."), &Vq2Reader::readObjectDataSection },
        { QT_TR_NOOP("-%1- Reading properties ..."), &Vq2Reader::readPropertySection },
        { QT_TR_NOOP("-%1- Reading sets ..."), &Vq2Reader::readSetSection },
    };
    int n = 0;
    for (const Step& step : steps) {
        ++n;
        message(tr(step.line).arg(n));
        if (n == 1)
            setProgress(0.0);
        else
            reportPosition(stream);
        if (isCanceled() || (this->*step.read)(stream) < 0 || isCanceled())
            return false;
    }
    setProgress(1.0);
    m_factory->finishImport();
    return true;
}

bool Vq2Reader::checkNumber(QDataStream& stream, qint32 expected, const QString& section)
{
    qint32 number = 0;
    stream >> number;
    if (isGood(stream) && number == expected)
        return true;
    qDebug("wrong checkNumber %d / %d", number, expected);
    qDebug("ERROR: %s [%s]", qPrintable(section), Q_FUNC_INFO);
    return false;
}

void Vq2Reader::reportPosition(QDataStream& stream)
{
    if (m_size > 0 && stream.device())
        setProgress(double(stream.device()->pos()) / double(m_size));
}

bool Vq2Reader::fits(QDataStream& stream, qint32 count, int minBytes)
{
    return datamodelVqi::fitsInStream(stream, count, minBytes);
}

QString Vq2Reader::objectId(qint32 index) const
{
    const QString id = m_ids.value(index);
    return id.isEmpty() ? id : basic::joinScoped(id, m_namespace);
}

Material* Vq2Reader::material(qint32 index, bool projectFallback) const
{
    // Materials keep their IDs: the namespace is for objects only.
    const QString id = m_ids.value(index);
    if (id.isEmpty())
        return nullptr;
    if (Material* made = m_factory->findMaterial(id))
        return made;
    if (projectFallback && m_project && m_project->defaultModel())
        return m_project->defaultModel()->materialById(id);
    return nullptr;
}

// --- Header, IDs and materials ---

int Vq2Reader::readHeader(QDataStream& stream)
{
    if (!checkNumber(stream, headerMarker, QStringLiteral("header")))
        return -1;
    m_factory->ensureModel();
    QString sourceModelId, author, source, block, created, format, sourceFileName;
    stream >> sourceModelId >> author >> source >> block >> created >> format >> sourceFileName;
    if (!isGood(stream))
        return -1;

    model::MetaData& metaData = m_factory->model()->metaData();
    metaData.setSourceModelID(sourceModelId);
    metaData.setExportCreatedBy(author);
    const QStringList sourceParts = headerParts(source);
    metaData.setSourceApp(sourceParts.value(0));
    if (sourceParts.size() > 1)
        metaData.setSourceFormat(sourceParts.at(1));
    if (block.startsWith(jsonPrefix)) {
        const QVariantMap map = basic::jsonToVariantMap(block.mid(jsonPrefix.size()));
        m_translation = geometry3D::Point(map.value(translationXKey).toDouble(),
            map.value(translationYKey).toDouble(), map.value(translationZKey).toDouble());
    } else {
        metaData.setSourceFormat(block);
    }
    metaData.setExportCreated(QDateTime::fromString(created, Qt::ISODate));
    const QStringList formatParts = headerParts(format);
    metaData.setExportFormatName(formatParts.value(0));
    if (formatParts.size() > 1)
        metaData.setExportFormatVersion(formatParts.at(1));
    metaData.setSourceFileName(sourceFileName);
    metaData.setImported(QDateTime::currentDateTime());
    metaData.setImportedBy(m_factory->options().userName);
    return 0;
}

int Vq2Reader::readIdMapping(QDataStream& stream)
{
    if (!checkNumber(stream, idMappingMarker, QStringLiteral("idMapping")))
        return -1;
    m_ids.clear();
    qint32 count = 0;
    stream >> count;
    if (!isGood(stream) || (count > 0 && !fits(stream, count, idEntryBytes)))
        return -1;
    for (qint32 i = 0; i < count; ++i) {
        QString id;
        qint32 index = 0;
        stream >> id >> index;
        if (!isGood(stream))
            return -1;
        m_ids.insert(index, id);
    }
    return 0;
}

int Vq2Reader::readMaterialSection(QDataStream& stream)
{
    if (!checkNumber(stream, materialSectionMarker, QStringLiteral("materialSection")))
        return -1;
    qint32 count = 0;
    stream >> count;
    if (!isGood(stream) || (count > 0 && !fits(stream, count, materialBytes)))
        return -1;
    for (qint32 i = 0; i < count; ++i) {
        if (!readMaterial(stream))
            return -1;
    }
    return 0;
}

bool Vq2Reader::readMaterial(QDataStream& stream)
{
    datamodelVqi::MaterialRecord record;
    if (!datamodelVqi::readMaterialRecord(stream, record))
        return false;

    Material* material = m_factory->createMaterial(m_ids.value(record.index), record.name);
    datamodelVqi::applyMaterialRecord(*material, record);
    const QByteArray& texture = record.texture;
    if (texture.isNull())
        return true;
    if (texture.startsWith(textureFileMarker)) {
        readTextureFile(*material, QString::fromUtf8(texture.mid(textureFileMarker.size())));
    } else if (!material->loadTexture(texture, QString())) {
        error(tr("Could not set texture data to material '%1'!").arg(material->name()));
    }
    return true;
}

void Vq2Reader::readTextureFile(Material& material, const QString& fileName)
{
    QStringList folders { QFileInfo(m_fileName).absolutePath() };
    const model::IGlobalProject* global = m_project ? m_project->globalProject() : nullptr;
    if (global && !global->projectDirectory().isEmpty() && !global->projectName().isEmpty()) {
        // Looked up without creating it: a read leaves the project's folders alone.
        folders << global->projectDirectory() + QLatin1Char('/') + global->projectName()
                + QStringLiteral(".textures");
    }
    // A name that leads out of the folders (absolute, or with "..") is not looked up: the file
    // does not decide which of the user's files are read.
    if (isNameInsideFolder(fileName)) {
        for (const QString& folder : qAsConst(folders)) {
            const QString path = folder + QLatin1Char('/') + fileName;
            QPixmap image;
            if (image.load(path)) {
                material.setTextureName(path);
                material.setTexture(image);
                return;
            }
        }
    }
    error(tr("Could not find texture image file [%1] for material '%2'!")
              .arg(fileName, material.name()));
}

// --- Object hierarchy ---

int Vq2Reader::readObjectSection(QDataStream& stream)
{
    if (!checkNumber(stream, objectSectionMarker, QStringLiteral("objSection")))
        return -1;
    qint32 count = 0;
    stream >> count;
    if (!isGood(stream) || (count > 0 && !fits(stream, count, rootRecordBytes)))
        return -1;
    for (qint32 i = 0; i < count; ++i) {
        qint32 tag = -1;
        stream >> tag;
        if (!isGood(stream))
            return -1;
        // Other tags carry nothing more at this level.
        if (tag == RootContainerTag && !readRootContainer(stream))
            return -1;
    }
    return 0;
}

bool Vq2Reader::readRootContainer(QDataStream& stream)
{
    qint32 index = 0;
    QString name;
    stream >> index >> name;
    if (!isGood(stream))
        return false;
    GeometricContainer* container
        = m_factory->createContainer(nullptr, objectId(index), name, false, QString());
    return readChildren(stream, container, RootContainerTag);
}

bool Vq2Reader::readChildren(QDataStream& stream, model::IContainer* parent, qint32 parentTag)
{
    const NestingLevel level(m_depth);
    if (level.isTooDeep()) {
        qDebug("<%s> objects nested deeper than %d levels", Q_FUNC_INFO, maxNestingDepth);
        return false;
    }
    qint32 count = 0;
    stream >> count;
    if (!isGood(stream) || (count > 0 && !fits(stream, count, childRecordBytes)))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        qint32 tag = -1;
        stream >> tag;
        if (!isGood(stream))
            return false;
        if (isObjectTag(tag) && mayHold(parentTag, tag)) {
            if (!readChild(stream, tag, parent))
                return false;
        } else if (parentTag == SurfaceTag && isObjectTag(tag)) {
            qDebug("<%s> SURFACE WITH WRONG CHILD OBJECT TYPE!", Q_FUNC_INFO);
        } else {
            qDebug("<%s> UNFORESEEN CASE, WRONG OBJECT TYPE !", Q_FUNC_INFO);
        }
    }
    return true;
}

bool Vq2Reader::readChild(QDataStream& stream, qint32 tag, model::IContainer* parent)
{
    switch (tag) {
    case ContainerTag:
        return readContainer(stream, parent);
    case GenericObjectTag:
        return readGenericObject(stream, parent);
    case SurfaceTag:
        return readObject3D(stream, parent);
    case TextTag:
        return readObjectText(stream, parent);
    case LinesTag:
        return readObjectLines(stream, parent);
    case ProxyTag:
        return readProxy(stream, parent);
    case PointTag:
        return readObjectPoint(stream, parent);
    case AlignmentTag:
        return readObjectAlignment(stream, parent);
    default:
        return false;
    }
}

bool Vq2Reader::readContainer(QDataStream& stream, model::IContainer* parent)
{
    qint32 index = 0;
    QString name;
    bool composite = false;
    qint32 representative = noIndex;
    stream >> index >> name >> composite >> representative;
    if (!isGood(stream))
        return false;
    GeometricContainer* container = m_factory->createContainer(
        parent, objectId(index), name, composite, objectId(representative));
    // The containers right below the root containers are the steps the user sees progress in.
    if (parent && parent->parent() == m_factory->model()->rootContainer()) {
        reportPosition(stream);
        if (isCanceled())
            return false;
    }
    return readChildren(stream, container, ContainerTag);
}

bool Vq2Reader::readGenericObject(QDataStream& stream, model::IContainer* parent)
{
    qint32 index = 0;
    QString name;
    stream >> index >> name;
    if (!isGood(stream))
        return false;
    m_factory->createGenericObject(parent, objectId(index), name);
    return true;
}

bool Vq2Reader::readObject3D(QDataStream& stream, model::IContainer* parent)
{
    qint32 index = 0;
    QString name;
    qint32 materialIndex = noIndex;
    bool opening = false;
    stream >> index >> name >> materialIndex >> opening;
    if (!isGood(stream))
        return false;
    domainGeometry3D::Surface* surface
        = m_factory->createObject3D(parent, objectId(index), name, opening);
    if (surface)
        m_factory->setMaterial(surface, material(materialIndex, true));
    return readChildren(stream, surface, SurfaceTag);
}

bool Vq2Reader::readObjectText(QDataStream& stream, model::IContainer* parent)
{
    return readElementWithMaterial(stream, [&](const QString& id, const QString& name) {
        return m_factory->createObjectText(parent, id, name);
    });
}

bool Vq2Reader::readObjectLines(QDataStream& stream, model::IContainer* parent)
{
    return readElementWithMaterial(stream, [&](const QString& id, const QString& name) {
        return m_factory->createObjectLines(parent, id, name);
    });
}

bool Vq2Reader::readElementWithMaterial(QDataStream& stream,
    const std::function<domainGeometry3D::GeometricElement*(const QString&, const QString&)>&
        create)
{
    qint32 index = 0;
    QString name;
    qint32 materialIndex = noIndex;
    stream >> index >> name >> materialIndex;
    if (!isGood(stream))
        return false;
    if (domainGeometry3D::GeometricElement* element = create(objectId(index), name))
        m_factory->setMaterial(element, material(materialIndex, false));
    return true;
}

bool Vq2Reader::readProxy(QDataStream& stream, model::IContainer* parent)
{
    qint32 index = 0;
    QString name;
    qint32 target = noIndex;
    stream >> index >> name >> target;
    if (!isGood(stream))
        return false;
    domainGeometry3D::GeometricProxy* proxy
        = m_factory->createProxy(parent, objectId(index), name, objectId(target));
    return readChildren(stream, proxy, ProxyTag);
}

bool Vq2Reader::readObjectPoint(QDataStream& stream, model::IContainer* parent)
{
    qint32 index = 0;
    QString name;
    qint32 materialIndex = noIndex;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    stream >> index >> name >> materialIndex >> x >> y >> z;
    if (!isGood(stream))
        return false;
    if (auto* point = m_factory->createObjectPoint(parent, objectId(index), name)) {
        m_factory->setMaterial(point, material(materialIndex, false));
        point->setPosition(geometry3D::Point(x, y, z));
        point->transform(m_factory->options().importTransformation());
    }
    return true;
}

bool Vq2Reader::readObjectAlignment(QDataStream& stream, model::IContainer* parent)
{
    qint32 index = 0;
    QString text;
    qint32 materialIndex = noIndex;
    double startStation = 0.0;
    stream >> index >> text >> materialIndex >> startStation;
    if (!isGood(stream))
        return false;
    QString name = text;
    double totalLength = 0.0;
    int version = 1;
    int type = 1;
    if (text.startsWith(jsonPrefix)) {
        const QVariantMap map = basic::jsonToVariantMap(text.mid(jsonPrefix.size()));
        name = map.value(alignmentNameKey).toString();
        totalLength = map.value(alignmentTotalLengthKey).toDouble();
        version = map.value(alignmentVersionKey, 1).toInt();
        type = map.value(alignmentTypeKey, 1).toInt();
    }
    auto* alignment = m_factory->createObjectAlignment(parent, objectId(index), name);
    if (!alignment)
        return true;
    alignment->setGeometry(version, type, {}, startStation, totalLength);
    // Set directly: an alignment without material in the file keeps none.
    alignment->setMaterial(material(materialIndex, false));
    return true;
}

// --- Object data ---

int Vq2Reader::readObjectDataSection(QDataStream& stream)
{
    if (!checkNumber(stream, objectDataSectionMarker, QStringLiteral("objDataSection")))
        return -1;
    qint32 count = 0;
    stream >> count;
    m_dataRecords = 0;
    if (!isGood(stream))
        return -1;
    if (count < 1)
        return 0;
    if (!fits(stream, count, dataRecordBytes))
        return -1;
    const int step = qMax(1, count / 20);
    for (qint32 i = 0; i < count; ++i) {
        if (i % step == 0) {
            reportPosition(stream);
            if (isCanceled())
                return -1;
        }
        qint32 tag = -1;
        stream >> tag;
        if (!isGood(stream))
            return -1;
        ++m_dataRecords;
        int result = 0;
        switch (tag) {
        case SurfaceDataTag:
            if ((result = readData3D(stream)) < 0)
                qDebug("ERROR - read data3D");
            break;
        case TextDataTag:
            if ((result = readDataText(stream)) < 0)
                qDebug("ERROR - read dataText");
            break;
        case LinesDataTag:
            if ((result = readDataLines(stream)) < 0)
                qDebug("ERROR - read dataLines");
            break;
        case AlignmentDataTag:
            if ((result = readDataAlignment(stream)) < 0)
                qDebug("ERROR - read dataAlignment");
            break;
        case EmptyDataTag:
            break;
        case ContainerBoxesTag:
            if ((result = readDataContainer(stream)) < 0)
                qDebug("ERROR - read dataContainer");
            break;
        default:
            qDebug("ERROR - unkown data type");
            result = -1;
            break;
        }
        if (result < 0)
            return result;
        if (!isGood(stream))
            return -1;
    }
    return 0;
}

model::Element* Vq2Reader::readDataElement(QDataStream& stream, QString& id)
{
    qint32 index = noIndex;
    stream >> index;
    id = objectId(index);
    if (!isGood(stream) || id.isEmpty())
        return nullptr;
    return m_factory->model()->repository().findElement(id);
}

int Vq2Reader::readData3D(QDataStream& stream)
{
    QString id;
    model::Element* element = readDataElement(stream, id);
    if (!element) {
        qDebug(" cannot find object %s", qPrintable(id));
        return -2;
    }
    auto* surface = dynamic_cast<domainGeometry3D::Surface*>(element);
    if (!surface) {
        qDebug("wrong object type (ID = %s)", qPrintable(id));
        return -3;
    }
    if (surface->triangleCount() > 0) {
        qDebug(
            "geometry of surface (ID=%s) already processed, check id duplicates!", qPrintable(id));
        error(
            tr("Data of object '%1' (%2) already processed, overwrite.").arg(surface->name(), id));
        surface->clearMesh();
    }
    if (!domainGeometry3D::readSurfaceBinary(*surface, stream))
        return -1;
    surface->transform(m_factory->options().importTransformation());
    return 0;
}

int Vq2Reader::readDataText(QDataStream& stream)
{
    QString id;
    model::Element* element = readDataElement(stream, id);
    if (!element) {
        qDebug(" cannot find object %s", qPrintable(id));
        return -2;
    }
    auto* text = dynamic_cast<domainGeometry3D::ObjectText*>(element);
    if (!text) {
        qDebug("DataVq2::readDataText() : wrong object type (ID = %s)", qPrintable(id));
        return -3;
    }
    qint32 count = 0;
    stream >> count;
    if (!isGood(stream) || (count > 0 && !fits(stream, count, textItemBytes)))
        return -1;
    QVector<geometry3D::Point> positions;
    QVector<domainGeometry3D::TextItem> items;
    for (qint32 i = 0; i < count; ++i) {
        domainGeometry3D::TextItem item;
        QString content;
        double size = 0.0;
        double rotation = 0.0;
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        stream >> content >> size >> rotation >> x >> y >> z;
        if (!isGood(stream))
            return -1;
        item.setText(content);
        item.setSize(size);
        // The stored angle only: the import transformation below turns the items with their
        // positions, so adding the import's angle here as well would turn them twice.
        item.setRotation(rotation);
        item.setVertexIndex(positions.size());
        positions.append(geometry3D::Point(x, y, z));
        items.append(item);
    }
    text->setVertices(positions);
    for (const domainGeometry3D::TextItem& item : qAsConst(items))
        text->addTextItem(item);
    text->transform(m_factory->options().importTransformation());
    return 0;
}

int Vq2Reader::readDataLines(QDataStream& stream)
{
    QString id;
    model::Element* element = readDataElement(stream, id);
    if (!element) {
        qDebug(" cannot find object %s", qPrintable(id));
        return -2;
    }
    auto* lines = dynamic_cast<domainGeometry3D::ObjectLines*>(element);
    if (!lines) {
        qDebug("DataVq2::readDataLines() : wrong object type (ID = %s)", qPrintable(id));
        return -3;
    }
    if (!domainGeometry3D::readLinesBinary(*lines, stream))
        return -1;
    lines->transform(m_factory->options().importTransformation());
    return 0;
}

int Vq2Reader::readDataAlignment(QDataStream& stream)
{
    QString id;
    model::Element* element = readDataElement(stream, id);
    if (!element) {
        qDebug("<%s> ERROR: cannot find object %s", Q_FUNC_INFO, qPrintable(id));
        return -2;
    }
    auto* alignment = dynamic_cast<domainGeometry3D::ObjectAlignment*>(element);
    if (!alignment) {
        qDebug("<%s> ERROR: wrong object type (ID = %s)", Q_FUNC_INFO, qPrintable(id));
        return -3;
    }
    if (!domainGeometry3D::readAlignmentBinary(*alignment, stream))
        return -1;
    alignment->transform(m_factory->options().importTransformation());
    domainGeometry3D::explodeAlignment(alignment, m_factory->model());
    return 0;
}

int Vq2Reader::readDataContainer(QDataStream& stream)
{
    QString id;
    model::Element* element = readDataElement(stream, id);
    if (!element)
        return -2;
    auto* container = dynamic_cast<GeometricContainer*>(element);
    if (!container)
        return -3;
    bool hasBox = false;
    stream >> hasBox;
    if (hasBox) {
        geometry3D::OBB box;
        if (!box.read(stream) || !isGood(stream))
            return -1;
        container->setOBB(box);
    }
    bool hasBox2D = false;
    stream >> hasBox2D;
    if (hasBox2D) {
        geometry2D::OBB box;
        if (!box.read(stream) || !isGood(stream))
            return -1;
        container->setOBB2D(box);
    }
    return isGood(stream) ? 0 : -1;
}

// --- Properties and sets ---

int Vq2Reader::readPropertySection(QDataStream& stream)
{
    if (!checkNumber(stream, propertySectionMarker, QStringLiteral("propertySection")))
        return -1;
    const int types = readPropertyTypes(stream);
    if (types < 0)
        return types;
    return readProperty(stream);
}

int Vq2Reader::readPropertyTypes(QDataStream& stream)
{
    if (!checkNumber(stream, propertyTypesMarker, QStringLiteral("propertyTypes")))
        return -1;
    m_types.clear();
    qint32 count = 0;
    stream >> count;
    if (!isGood(stream) || (count > 0 && !fits(stream, count, propertyTypeBytes)))
        return -1;
    for (qint32 i = 0; i < count; ++i) {
        TypeRecord type;
        stream >> type.name >> type.dataType >> type.unit;
        if (type.dataType == model::DataTypeUnknown)
            stream >> type.typeName;
        if (!isGood(stream))
            return -1;
        // Only units the catalogue lists are kept; a file does not add units to it.
        type.unit = basic::UnitCatalog::unitCode(type.unit);
        constexpr bool inheritable = true;
        if (type.dataType == model::DataTypeUnknown) {
            model::registerPropertyType(type.name, type.dataType, model::DomainGeometry, type.unit,
                inheritable, type.typeName);
        } else if (model::isNumericDataType(type.dataType)
            || model::isTextualDataType(type.dataType)) {
            model::registerPropertyType(
                type.name, type.dataType, model::DomainGeometry, type.unit, inheritable);
        }
        // A type of a code no value class has is listed, so that the positions stay right,
        // but registers nothing and its values are not stored.
        m_types.append(type);
    }
    return 0;
}

int Vq2Reader::readProperty(QDataStream& stream)
{
    if (!checkNumber(stream, propertyListMarker, QStringLiteral("propertyList")))
        return -1;
    qint32 count = 0;
    stream >> count;
    if (!isGood(stream))
        return -1;
    if (count < 1)
        return 0;
    if (!fits(stream, count, valueBytes))
        return -1;
    const int step = qMax(1, count / 10);
    for (qint32 i = 0; i < count; ++i) {
        if (i % step == 0) {
            reportPosition(stream);
            if (isCanceled())
                return -1;
        }
        qint32 type = -1;
        qint32 object = noIndex;
        stream >> type >> object;
        if (!isGood(stream) || !stream.device())
            return -1;
        if (!datamodelVqi::nextVariantIsPlain(stream))
            return -1;
        QVariant value;
        stream >> value;
        if (!isGood(stream))
            return -1;

        const QString id = objectId(object);
        if (id.isEmpty())
            continue;
        if (type < 0 || type >= m_types.size()) {
            error(tr("Vq2Reader::readProperty() : no such property type (index = %1)").arg(type));
            continue;
        }
        const TypeRecord& record = m_types.at(type);
        model::vqiPropertyData data;
        data.name = record.name;
        data.unit = record.unit;
        data.value = value;
        data.elementId = id;
        data.dataType = record.dataType;
        data.typeName = record.typeName;
        m_factory->createProperty(data);
    }
    return 0;
}

int Vq2Reader::readSetSection(QDataStream& stream)
{
    return checkNumber(stream, setSectionMarker, QStringLiteral("setSection")) ? 0 : -1;
}

} // namespace datamodelVq2
