// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/VqiBinaryReader.h"

#include "datamodelVqi/DataVqi.h"
#include "datamodelVqi/FactoryBase.h"
#include "datamodelVqi/modelStream.h"

#include "basic/UnitCatalog.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/io/linesBody.h"
#include "domainGeometry3D/io/surfaceBody.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "domainGeometry3D/texts/TextItem.h"
#include "model/repository/MetaData.h"
#include "model/values/vqiPropertyData.h"

#include <QDataStream>
#include <QDateTime>
#include <QtDebug>

namespace datamodelVqi {

namespace {

// Section markers, in stream order.
constexpr qint32 headerMarker = 1;
constexpr qint32 idMappingMarker = 2;
constexpr qint32 materialSectionMarker = 3;
constexpr qint32 objectSectionMarker = 4;
constexpr qint32 objectDataSectionMarker = 5;
constexpr qint32 propertySectionMarker = 6;
constexpr qint32 propertyTypesMarker = 601;
constexpr qint32 propertyListMarker = 602;
constexpr qint32 setSectionMarker = 7;

// Kinds of the hierarchy's entries and of the data records.
constexpr qint32 rootContainerKind = 0;
constexpr qint32 containerKind = 1;
constexpr qint32 genericObjectKind = 2;
constexpr qint32 surfaceKind = 3;
constexpr qint32 textKind = 5;
constexpr qint32 linesKind = 7;
constexpr qint32 surfaceDataKind = 4;
constexpr qint32 textDataKind = 6;
constexpr qint32 linesDataKind = 8;

// The least number of bytes a record of each kind takes, to bound the counts read before lists.
constexpr int idEntryBytes = 8; // text, int
constexpr int materialBytes = 124; // int, text, 14 doubles, bytes
constexpr int rootEntryBytes = 4; // kind
constexpr int childEntryBytes = 12; // kind, index, name
constexpr int dataRecordBytes = 8; // kind, index
constexpr int textItemBytes = 44; // text, 5 doubles
constexpr int propertyTypeBytes = 12; // text, int, text
constexpr int valueBytes = 12; // int, int, variant type

/// Joins the export format's name and version in the header.
const QString fieldSeparator = QStringLiteral("##");

bool isGood(const QDataStream& stream) { return stream.status() == QDataStream::Ok; }

/// Counts the nesting of child lists and undoes it when the list is done.
class NestingLevel
{
public:
    explicit NestingLevel(int& depth)
        : m_depth(depth)
    {
        ++m_depth;
    }
    ~NestingLevel() { --m_depth; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    bool isTooDeep() const { return m_depth > VqiBinaryReader::maxNestingDepth; }

private:
    int& m_depth;
};

} // namespace

VqiBinaryReader::VqiBinaryReader(DataVqi& entry, FactoryBase& factory)
    : m_entry(entry)
    , m_factory(factory)
{ }

basic::ErrorCode VqiBinaryReader::read(QDataStream& stream)
{
    setUpModelStream(stream);
    m_ids.clear();
    m_types.clear();
    m_containerCount = 0;
    m_depth = 0;

    struct Step
    {
        const char* line;
        const char* section;
        bool (VqiBinaryReader::*read)(QDataStream&);
    };
    static const Step steps[] = {
        { QT_TR_NOOP("Reading header ..."), QT_TR_NOOP("header"), &VqiBinaryReader::binReadHeader },
        { QT_TR_NOOP("Reading ID mapping ..."), QT_TR_NOOP("ID mapping"),
            &VqiBinaryReader::binReadIdMapping },
        { QT_TR_NOOP("Reading materials ..."), QT_TR_NOOP("materials"),
            &VqiBinaryReader::binReadMaterialSection },
        { QT_TR_NOOP("Reading object hierarchy ..."), QT_TR_NOOP("object hierarchy"),
            &VqiBinaryReader::binReadObjSection },
        { QT_TR_NOOP("Reading object data ..."), QT_TR_NOOP("object data"),
            &VqiBinaryReader::binReadObjDataSection },
        { QT_TR_NOOP("Reading properties ..."), QT_TR_NOOP("properties"),
            &VqiBinaryReader::binReadPropertySection },
        { QT_TR_NOOP("Reading sets ..."), QT_TR_NOOP("sets"), &VqiBinaryReader::binReadSetMarker },
    };
    const qint64 size = stream.device() ? stream.device()->size() : 0;
    for (const Step& step : steps) {
        if (m_entry.isCanceled()) {
            const QString text = tr("Import aborted!");
            m_entry.message(text);
            return basic::ErrorCode(0, text);
        }
        if (size > 0)
            m_entry.setProgress(double(stream.device()->pos()) / double(size));
        m_entry.message(tr(step.line));
        if (!(this->*step.read)(stream)) {
            // A cut-off or damaged file must not load as if it were complete: the next save
            // would write the loss back.
            const QString text = tr("ERROR: Could not read the %1 of file [%2], the model is "
                                    "incomplete.")
                                     .arg(tr(step.section), m_entry.fileName());
            m_entry.error(text);
            return basic::ErrorCode(-2, text);
        }
    }
    m_factory.resolveOpeningsAndParts();
    m_entry.setProgress(1.0);
    m_entry.message(tr("File [%1] opened.").arg(m_entry.fileName()));
    return basic::ErrorCode(1, QStringLiteral("OK"));
}

bool VqiBinaryReader::readMarker(QDataStream& stream, qint32 expected)
{
    qint32 marker = 0;
    stream >> marker;
    return isGood(stream) && marker == expected;
}

// --- Header, IDs and materials ---

bool VqiBinaryReader::binReadHeader(QDataStream& stream)
{
    if (!readMarker(stream, headerMarker))
        return false;
    QString sourceModelId, createdBy, sourceApp, sourceFormat, created, format, sourceFileName;
    stream >> sourceModelId >> createdBy >> sourceApp >> sourceFormat >> created >> format
        >> sourceFileName;
    if (!isGood(stream))
        return false;
    m_factory.beginModel();
    model::MetaData& data = m_factory.model()->metaData();
    data.setSourceModelID(sourceModelId);
    data.setExportCreatedBy(createdBy);
    data.setSourceApp(sourceApp);
    data.setSourceFormat(sourceFormat);
    data.setExportCreated(QDateTime::fromString(created, Qt::ISODate));
    const QStringList formatParts = format.split(fieldSeparator);
    if (!formatParts.value(0).isEmpty())
        data.setExportFormatName(formatParts.at(0));
    if (formatParts.size() > 1)
        data.setExportFormatVersion(formatParts.at(1));
    data.setSourceFileName(sourceFileName);
    data.setImported(QDateTime::currentDateTime());
    data.setImportedBy(m_factory.options().userName);
    return true;
}

bool VqiBinaryReader::binReadIdMapping(QDataStream& stream)
{
    if (!readMarker(stream, idMappingMarker))
        return false;
    m_ids.clear();
    qint32 count = 0;
    stream >> count;
    if (!isGood(stream) || !fitsInStream(stream, count, idEntryBytes))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        QString id;
        qint32 index = 0;
        stream >> id >> index;
        if (!isGood(stream))
            return false;
        m_ids.insert(index, id);
    }
    return true;
}

bool VqiBinaryReader::binReadMaterialSection(QDataStream& stream)
{
    if (!readMarker(stream, materialSectionMarker))
        return false;
    qint32 count = 0;
    stream >> count;
    if (!isGood(stream) || !fitsInStream(stream, count, materialBytes))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        if (!binReadMaterial(stream))
            return false;
    }
    return true;
}

bool VqiBinaryReader::binReadMaterial(QDataStream& stream)
{
    MaterialRecord record;
    if (!readMaterialRecord(stream, record))
        return false;

    domainGeometry3D::Material* material
        = m_factory.createMaterial(idForIndex(record.index), record.name);
    applyMaterialRecord(*material, record);
    const QByteArray& texture = record.texture;
    if (!texture.isEmpty() && !material->loadTexture(texture, QStringLiteral("png")))
        m_entry.error(tr("Could not set texture data to material '%1'!").arg(material->name()));
    return true;
}

// --- Object hierarchy ---

bool VqiBinaryReader::binReadObjSection(QDataStream& stream)
{
    if (!readMarker(stream, objectSectionMarker))
        return false;
    m_containerCount = 0;
    qint32 count = 0;
    stream >> count;
    if (!isGood(stream) || !fitsInStream(stream, count, rootEntryBytes))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        qint32 kind = -1;
        stream >> kind;
        if (!isGood(stream))
            return false;
        // Every root entry the writer puts is a root container; any other kind has a record of
        // unknown length, so the rest of the stream cannot be read.
        if (kind != rootContainerKind || !binReadRootContainer(stream)) {
            qDebug("ERROR - <%s>", Q_FUNC_INFO);
            return false;
        }
    }
    m_entry.message(tr("Reading Objects. Done."));
    return true;
}

bool VqiBinaryReader::binReadRootContainer(QDataStream& stream)
{
    qint32 index = 0;
    QString name;
    qint32 count = 0;
    stream >> index >> name >> count;
    if (!isGood(stream) || !fitsInStream(stream, count, childEntryBytes))
        return false;
    domainGeometry3D::GeometricContainer* root
        = m_factory.createContainer(nullptr, idForIndex(index), name, false, QString());
    return binReadChildren(stream, root, count);
}

bool VqiBinaryReader::binReadChildren(QDataStream& stream, model::IContainer* parent, qint32 count)
{
    const NestingLevel level(m_depth);
    if (level.isTooDeep())
        return false;
    for (qint32 i = 0; i < count; ++i) {
        if (m_entry.isCanceled())
            return false;
        qint32 kind = -1;
        stream >> kind;
        if (!isGood(stream))
            return false;
        bool done = false;
        switch (kind) {
        case containerKind:
            done = binReadContainer(stream, parent, i + 1);
            break;
        case genericObjectKind:
            done = binReadGenericObject(stream, parent);
            break;
        case surfaceKind:
            done = binReadObject3D(stream, parent);
            break;
        case textKind:
            done = binReadObjectText(stream, parent);
            break;
        case linesKind:
            done = binReadObjectLines(stream, parent);
            break;
        default:
            // A record of unknown length: the rest of the stream cannot be read.
            qDebug("unknown object kind %d", kind);
            break;
        }
        if (!done) {
            qDebug("ERROR - <%s>", Q_FUNC_INFO);
            return false;
        }
    }
    return true;
}

bool VqiBinaryReader::binReadContainer(QDataStream& stream, model::IContainer* parent, int number)
{
    qint32 index = 0;
    QString name;
    bool composite = false;
    qint32 count = 0;
    stream >> index >> name >> composite >> count;
    if (!isGood(stream) || !fitsInStream(stream, count, childEntryBytes))
        return false;
    ++m_containerCount;
    if (number <= 5 || number % 5 == 0)
        m_entry.statusMessage(tr("Reading Container %1 ...").arg(number));
    domainGeometry3D::GeometricContainer* container
        = m_factory.createContainer(parent, idForIndex(index), name, composite, QString());
    return binReadChildren(stream, container, count);
}

bool VqiBinaryReader::binReadGenericObject(QDataStream& stream, model::IContainer* parent)
{
    qint32 index = 0;
    QString name;
    stream >> index >> name;
    if (!isGood(stream))
        return false;
    m_factory.createGenericObject(parent, idForIndex(index), name);
    return true;
}

bool VqiBinaryReader::binReadObject3D(QDataStream& stream, model::IContainer* parent)
{
    qint32 index = 0;
    QString name;
    qint32 materialIndex = -1;
    bool opening = false;
    qint32 hostIndex = -1;
    stream >> index >> name >> materialIndex >> opening >> hostIndex;
    if (!isGood(stream))
        return false;
    const QString hostId = idForIndex(hostIndex);
    const bool cutPart = !opening && !hostId.isEmpty();
    domainGeometry3D::Surface* surface
        = m_factory.createObject3D(parent, idForIndex(index), name, opening, cutPart, hostId);
    setMaterial(surface, materialIndex);
    return true;
}

bool VqiBinaryReader::binReadObjectText(QDataStream& stream, model::IContainer* parent)
{
    qint32 index = 0;
    QString name;
    qint32 materialIndex = -1;
    stream >> index >> name >> materialIndex;
    if (!isGood(stream))
        return false;
    setMaterial(m_factory.createObjectText(parent, idForIndex(index), name), materialIndex);
    return true;
}

bool VqiBinaryReader::binReadObjectLines(QDataStream& stream, model::IContainer* parent)
{
    qint32 index = 0;
    QString name;
    qint32 materialIndex = -1;
    stream >> index >> name >> materialIndex;
    if (!isGood(stream))
        return false;
    setMaterial(m_factory.createObjectLines(parent, idForIndex(index), name), materialIndex);
    return true;
}

void VqiBinaryReader::setMaterial(domainGeometry3D::GeometricElement* element, qint32 materialIndex)
{
    if (!element)
        return;
    const QString id = idForIndex(materialIndex);
    m_factory.setMaterial(element, id.isEmpty() ? nullptr : m_factory.factoryMaterialByName(id));
}

// --- Object data ---

bool VqiBinaryReader::binReadObjDataSection(QDataStream& stream)
{
    if (!readMarker(stream, objectDataSectionMarker))
        return false;
    qint32 count = 0;
    stream >> count;
    if (!isGood(stream) || !fitsInStream(stream, count, dataRecordBytes))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        if (m_entry.isCanceled())
            return false;
        if (i < 10 || i % 500 == 0)
            m_entry.statusMessage(tr("Reading object %1/%2 ...").arg(i + 1).arg(count));
        qint32 kind = -1;
        stream >> kind;
        if (!isGood(stream))
            return false;
        bool done = false;
        switch (kind) {
        case surfaceDataKind:
            if (!(done = binReadData3D(stream)))
                qDebug("ERROR - read data3D");
            break;
        case linesDataKind:
            if (!(done = binReadDataLines(stream)))
                qDebug("ERROR - read dataLines");
            break;
        case textDataKind:
            if (!(done = binReadDataText(stream)))
                qDebug("ERROR - read dataText");
            break;
        default:
            // A record of unknown length: the rest of the stream cannot be read.
            qDebug("unknown data kind %d", kind);
            break;
        }
        if (!done) {
            qDebug("ERROR - <%s>", Q_FUNC_INFO);
            return false;
        }
    }
    return true;
}

namespace {

/// The element of the ID as the class the record is for; null, with a debug line, when the
/// factory made none or one of another class.
template <typename T>
T* dataElement(FactoryBase& factory, const QString& id, const char* wrongTypeLine)
{
    model::Element* element = id.isEmpty() ? nullptr : factory.findObject(id);
    if (!element) {
        qDebug(" cannot find object %s", qPrintable(id));
        return nullptr;
    }
    auto* typed = dynamic_cast<T*>(element);
    if (!typed)
        qDebug(wrongTypeLine, qPrintable(id));
    return typed;
}

} // namespace

bool VqiBinaryReader::binReadData3D(QDataStream& stream)
{
    qint32 index = -1;
    stream >> index;
    if (!isGood(stream))
        return false;
    auto* surface = dataElement<domainGeometry3D::Surface>(
        m_factory, idForIndex(index), "wrong object type (ID = %s)");
    return surface && domainGeometry3D::readSurfaceBinary(*surface, stream) && isGood(stream);
}

bool VqiBinaryReader::binReadDataLines(QDataStream& stream)
{
    qint32 index = -1;
    stream >> index;
    if (!isGood(stream))
        return false;
    auto* lines = dataElement<domainGeometry3D::ObjectLines>(m_factory, idForIndex(index),
        "DataVqi::binReadDataLines() : wrong object type (ID = %s)");
    return lines && domainGeometry3D::readLinesBinary(*lines, stream) && isGood(stream);
}

bool VqiBinaryReader::binReadDataText(QDataStream& stream)
{
    qint32 index = -1;
    stream >> index;
    if (!isGood(stream))
        return false;
    auto* text = dataElement<domainGeometry3D::ObjectText>(m_factory, idForIndex(index),
        "DataVqi::binReadDataText() : wrong object type (ID = %s)");
    if (!text)
        return false;
    qint32 count = 0;
    stream >> count;
    if (!isGood(stream) || !fitsInStream(stream, count, textItemBytes))
        return false;
    QVector<geometry3D::Point> points;
    QVector<domainGeometry3D::TextItem> items;
    for (qint32 i = 0; i < count; ++i) {
        QString content;
        double size = 0.0;
        double rotation = 0.0;
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        stream >> content >> size >> rotation >> x >> y >> z;
        if (!isGood(stream))
            return false;
        domainGeometry3D::TextItem item;
        item.setText(content);
        item.setSize(size);
        item.setRotation(rotation);
        item.setVertexIndex(points.size());
        points.append(geometry3D::Point(x, y, z));
        items.append(item);
    }
    // The points first: an item is only valid with its point in place.
    text->setVertices(points);
    for (const domainGeometry3D::TextItem& item : qAsConst(items))
        text->addTextItem(item);
    return true;
}

// --- Properties and sets ---

bool VqiBinaryReader::binReadPropertySection(QDataStream& stream)
{
    if (!readMarker(stream, propertySectionMarker) || !binReadPropertyTypes(stream)
        || !binReadPropertyList(stream))
        return false;
    m_entry.message(tr("Reading properties. Done."));
    return true;
}

bool VqiBinaryReader::binReadPropertyTypes(QDataStream& stream)
{
    if (!readMarker(stream, propertyTypesMarker))
        return false;
    m_types.clear();
    qint32 count = 0;
    stream >> count;
    if (!isGood(stream) || !fitsInStream(stream, count, propertyTypeBytes))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        TypeRecord type;
        stream >> type.name >> type.dataType >> type.unit;
        if (type.dataType == 0)
            stream >> type.typeName;
        if (!isGood(stream))
            return false;
        // Only units the catalogue lists are kept; a file does not add units to it.
        type.unit = basic::UnitCatalog::unitCode(type.unit);
        m_types.append(type);
    }
    return true;
}

bool VqiBinaryReader::binReadPropertyList(QDataStream& stream)
{
    if (!readMarker(stream, propertyListMarker))
        return false;
    qint32 count = 0;
    stream >> count;
    if (!isGood(stream) || !fitsInStream(stream, count, valueBytes))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        if (i % 1000 == 0) {
            if (m_entry.isCanceled())
                return false;
            m_entry.message(tr("Reading property %1/%2 ...").arg(i).arg(count));
        }
        if (!binReadProperty(stream))
            return false;
    }
    m_entry.message(tr("%1 properties read.").arg(count));
    return true;
}

bool VqiBinaryReader::binReadProperty(QDataStream& stream)
{
    qint32 type = -1;
    qint32 object = -1;
    stream >> type >> object;
    if (!isGood(stream) || !nextVariantIsPlain(stream))
        return false;
    QVariant value;
    stream >> value;
    if (!isGood(stream))
        return false;
    if (type < 0 || type >= m_types.size()) {
        qDebug("binReadProperty() : no such property type (index = %d)", type);
        return true;
    }
    const QString id = idForIndex(object);
    if (id.isEmpty())
        return true;
    const TypeRecord& record = m_types.at(type);
    model::vqiPropertyData data;
    data.name = record.name;
    data.unit = record.unit;
    data.value = value;
    data.elementId = id;
    data.dataType = record.dataType;
    data.typeName = record.typeName;
    m_factory.createProperty(data);
    return true;
}

bool VqiBinaryReader::binReadSetMarker(QDataStream& stream)
{
    return readMarker(stream, setSectionMarker);
}

} // namespace datamodelVqi
