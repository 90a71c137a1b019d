// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/VqiObjectSectionReader.h"

#include "datamodelVqi/DataVqi.h"
#include "datamodelVqi/FactoryBase.h"
#include "datamodelVqi/VqiPropertySectionReader.h"

#include "basic/UnitCatalog.h"
#include "basic/strings.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "domainGeometry3D/texts/TextItem.h"
#include "geometry/geometry2D/OBB.h"
#include "geometry/geometry3D/OBB.h"
#include "geometry/geometry3D/PointList.h"
#include "geometry/geometry3D/STR.h"
#include "model/objects/IdReplacementMap.h"
#include "model/values/dataTypes.h"
#include "model/values/vqiPropertyData.h"
#include "model/xml/modelXmlNames.h"
#include "model/xml/xmlReading.h"

#include <QFileInfo>
#include <QPixmap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtDebug>

#include <cmath>
#include <utility>

namespace datamodelVqi {

namespace {

/// The custom reader error that marks a cancelled import.
const QString abortedError = QStringLiteral("Aborted");
const QString importFileNameProperty = QStringLiteral("ImportFileName");
const QString refIdProperty = QStringLiteral("vqiRefID");
/// Root containers of files from this application carry the same IDs in every file.
const QString sameIdsApplication = QStringLiteral("Revit");
const QString fileIdEnd = QStringLiteral("0vq0");

constexpr double maxPlanTranslation = 1e10;
constexpr double maxHeightTranslation = 1e6;
constexpr double translationTolerance = 1e-6;
constexpr double rotationTolerance = 1e-6;

/// The numbers of a blank-separated list, empty parts skipped; a malformed number reads as 0.
QVector<double> numbers(const QString& text)
{
    QVector<double> values;
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("\\s+")),
        Qt::SkipEmptyParts);
    for (const QString& part : parts)
        values.append(part.trimmed().toDouble());
    return values;
}

/// The attribute, or the one of the other spelling when it is empty.
QString attributeOf(const QXmlStreamReader& reader, QLatin1String name, QLatin1String other)
{
    const QString value = reader.attributes().value(name).toString();
    return value.isEmpty() ? reader.attributes().value(other).toString() : value;
}

QString text(const QXmlStreamReader& reader, QLatin1String name)
{
    return reader.attributes().value(name).toString();
}

double number(const QXmlStreamReader& reader, QLatin1String name)
{
    return reader.attributes().value(name).toDouble();
}

basic::Color4 colour(const QXmlStreamReader& reader, float alpha)
{
    return basic::Color4(float(number(reader, QLatin1String("r")) / 255.0),
        float(number(reader, QLatin1String("g")) / 255.0),
        float(number(reader, QLatin1String("b")) / 255.0), alpha);
}

} // namespace

FileUnit fileUnit(const QString& text)
{
    QString code = text;
    const QString lower = text.toLower();
    if (lower == QLatin1String("foot"))
        code = QStringLiteral("ft");
    else if (lower == QLatin1String("inch"))
        code = QStringLiteral("in");
    FileUnit unit;
    unit.code = basic::UnitCatalog::unitCode(code);
    const double factor = basic::UnitCatalog::conversionFactor(unit.code, QStringLiteral("m"));
    unit.scale = factor < 1e-5 ? 1.0 : factor;
    return unit;
}

VqiObjectSectionReader::VqiObjectSectionReader(
    DataVqi& entry, domainGeometry3D::Model* materialFallback)
    : m_entry(entry)
    , m_materialFallback(materialFallback)
{ }

QString VqiObjectSectionReader::filePrefix() const
{
    const QString name = m_entry.fileName();
    return QStringLiteral("[%1] ").arg(name.mid(name.lastIndexOf(QLatin1Char('/')) + 1));
}

void VqiObjectSectionReader::readSection(QXmlStreamReader& reader)
{
    // A file whose root element is not "objects" has no context, but its sections count.
    if (!m_entry.importFactory()->model())
        m_entry.importFactory()->beginModel();
    const domainBim::ImportOptions& options = m_entry.importFactory()->options();
    m_sin = options.rotationSin();
    m_cos = options.rotationCos();
    m_centreX = options.rotationPoint.x;
    m_centreY = options.rotationPoint.y;
    m_offset = options.shift;
    const QStringRef name = reader.qualifiedName();
    if (name == QLatin1String("objectDataSection")) {
        readObjectDataSection(reader);
    } else if (name == QLatin1String("objectSection")) {
        readObjectSection(reader);
        if (!m_entry.isCanceled())
            m_entry.importFactory()->removeFilteredObjects();
    } else if (name == QLatin1String("extendedObjectSection")) {
        readExtendedObjectSection(reader);
    }
}

bool VqiObjectSectionReader::readChildren(QXmlStreamReader& reader, QLatin1String endName,
    const std::function<void(QXmlStreamReader&)>& handler)
{
    while (!reader.atEnd()) {
        if (m_entry.isCanceled()) {
            reader.raiseError(abortedError);
            return false;
        }
        reader.readNext();
        if (reader.isEndElement() && reader.qualifiedName() == endName)
            return true;
        if (reader.isStartElement())
            handler(reader);
    }
    qDebug("ERROR");
    return false;
}

QString VqiObjectSectionReader::mappedId(QXmlStreamReader& reader, QLatin1String attribute) const
{
    return model::mappedIdOrSelf(m_entry.idReplacementMap(), text(reader, attribute));
}

QString VqiObjectSectionReader::objectId(QXmlStreamReader& reader, QLatin1String attribute) const
{
    return basic::joinScoped(
        mappedId(reader, attribute), m_entry.importFactory()->options().idNamespace);
}

void VqiObjectSectionReader::recordRoot(const model::IContainerObject* object)
{
    if (object && m_root)
        m_entry.setRootContainerOf(object, m_root);
}

// --- Sections ---

void VqiObjectSectionReader::readObjectSection(QXmlStreamReader& reader)
{
    m_entry.message(filePrefix() + tr("Reading 'objectSection' ..."));
    const FileUnit unit = fileUnit(text(reader, QLatin1String("unit")));
    m_entry.setUnitScale(unit.scale);
    m_entry.importFactory()->options().unit = unit.code;
    m_root = nullptr;
    m_parent = nullptr;
    const qint64 size = m_entry.fileSize();
    const bool done = readChildren(reader, QLatin1String("objectSection"), [&](QXmlStreamReader& r) {
        const QStringRef name = r.qualifiedName();
        if (name == QLatin1String("materialSection"))
            readMaterialSection(r);
        else if (name == QLatin1String("rootContainer"))
            readRootContainer(r);
        else if (name == model::xml::propertySection)
            VqiPropertySectionReader(&m_entry).readPropertySection(
                r, model::xmlAttribute(r, model::xml::version));
        else if (name == QLatin1String("setSection"))
            r.skipCurrentElement();
        if (size > 0) {
            const double offset = double(r.characterOffset());
            if (qRound(offset * 100.0 / double(size)) % 5 == 0)
                m_entry.setProgress(offset / double(size));
        }
    });
    if (done)
        m_entry.message(filePrefix() + tr("'objectSection' read."));
}

void VqiObjectSectionReader::readExtendedObjectSection(QXmlStreamReader& reader)
{
    m_entry.message(filePrefix() + tr("Reading 'extendedObjectSection' ..."));
    m_parent = nullptr;
    m_root = nullptr;
    const qint64 size = m_entry.fileSize();
    const bool done
        = readChildren(reader, QLatin1String("extendedObjectSection"), [&](QXmlStreamReader& r) {
              readObject(r);
              if (size > 0)
                  m_entry.setProgress(double(qint32(r.characterOffset())) / double(size));
          });
    if (done)
        m_entry.message(filePrefix() + tr("'extendedObjectSection' read."));
}

// --- Materials ---

void VqiObjectSectionReader::readMaterialSection(QXmlStreamReader& reader)
{
    m_entry.message(filePrefix() + tr("Reading 'materialSection' ..."));
    const bool done
        = readChildren(reader, QLatin1String("materialSection"), [&](QXmlStreamReader& r) {
              if (r.qualifiedName() == QLatin1String("material"))
                  readMaterial(r);
          });
    if (done)
        m_entry.message(filePrefix() + tr("'materialSection' read."));
}

void VqiObjectSectionReader::readMaterial(QXmlStreamReader& reader)
{
    domainGeometry3D::Material* material = m_entry.importFactory()->createMaterial(
        mappedId(reader, QLatin1String("ID")), text(reader, QLatin1String("name")));
    float opacity = 1.0f;
    const QString folder = QFileInfo(m_entry.fileName()).absolutePath();
    const auto loadFile = [&](const QString& value) {
        if (value.isEmpty())
            return;
        const QString path
            = QFileInfo::exists(value) ? value : folder + QLatin1Char('/') + value;
        QPixmap image;
        if (QFileInfo::exists(path) && image.load(path)) {
            material->setTextureName(path);
            material->setTexture(image);
        }
    };
    readChildren(reader, QLatin1String("material"), [&](QXmlStreamReader& r) {
        const QStringRef name = r.qualifiedName();
        if (name == QLatin1String("amb")) {
            material->setAmbient(colour(r, opacity));
        } else if (name == QLatin1String("diff")) {
            material->setDiffuse(colour(r, opacity));
        } else if (name == QLatin1String("spec")) {
            material->setSpecular(colour(r, 1.0f));
        } else if (name == QLatin1String("trans")) {
            const double value = number(r, QLatin1String("v"));
            opacity = float(1.0 - value);
            basic::Color4 ambient = material->ambient();
            ambient.alpha = opacity;
            material->setAmbient(ambient);
            basic::Color4 diffuse = material->diffuse();
            diffuse.alpha = opacity;
            material->setDiffuse(diffuse);
            material->setTransparency(float(value));
        } else if (name == QLatin1String("shin")) {
            material->setShininess(float(number(r, QLatin1String("v"))));
        } else if (name == QLatin1String("tex")) {
            loadFile(text(r, QLatin1String("file")));
            const QString data = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            if (!data.isEmpty())
                material->loadTexture(QByteArray::fromHex(data.toLatin1()), QStringLiteral("png"));
        } else if (name == QLatin1String("texfile")) {
            loadFile(r.readElementText(QXmlStreamReader::SkipChildElements).trimmed());
        }
    });
}

// --- Containers ---

void VqiObjectSectionReader::readRootContainer(QXmlStreamReader& reader)
{
    FactoryBase* factory = m_entry.importFactory();
    const QString name = text(reader, QLatin1String("name"));
    const QString fileId = text(reader, QLatin1String("ID"));
    QString id = objectId(reader, QLatin1String("ID"));

    // The model translation, in the file's unit.
    geometry3D::STR transformation;
    transformation.reset();
    bool hasTranslation = false;
    const QVector<double> translation
        = numbers(attributeOf(reader, QLatin1String("vTrans"), QLatin1String("vtrans")));
    if (translation.size() == 3) {
        double values[3];
        const char* const labels[3] = { " (x = %L1)", " (y = %L1)", " (z = %L1)" };
        for (int i = 0; i < 3; ++i) {
            values[i] = translation.at(i) * m_entry.unitScale();
            const double limit = i < 2 ? maxPlanTranslation : maxHeightTranslation;
            if (std::abs(values[i]) > limit) {
                m_entry.error(tr("Reset invalid model translation value")
                    + QString::fromLatin1(labels[i]).arg(values[i], 0, 'f', 6));
                values[i] = 0.0;
            }
            hasTranslation = hasTranslation || std::abs(values[i]) > translationTolerance;
        }
        transformation.translation = geometry3D::Point(values[0], values[1], values[2]);
    }
    bool hasRotation = false;
    const QVector<double> rotation
        = numbers(attributeOf(reader, QLatin1String("mRot"), QLatin1String("mrot")));
    if (rotation.size() == 9) {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column)
                transformation.rotation(row, column) = rotation.at(row * 3 + column);
        }
        hasRotation = !transformation.rotation.isIdentity(rotationTolerance);
        if (!hasRotation)
            transformation.reset();
    }
    if (!hasTranslation)
        transformation.translation = geometry3D::Point(0.0, 0.0, 0.0);

    if (!id.endsWith(fileIdEnd) && factory->model()
        && factory->model()->metaData().exportCreatedBy().contains(sameIdsApplication))
        id += fileIdSuffix(m_entry.fileName());
    m_entry.idReplacementMap().replace(fileId, id);

    domainGeometry3D::GeometricContainer* container
        = factory->createContainer(m_parent, id, name, false, QString());
    if (!container) {
        reader.skipCurrentElement();
        return;
    }
    m_roots.append(container);
    if (hasTranslation || hasRotation)
        m_entry.setRootTransformation(container, transformation);

    model::IContainer* previous = m_parent;
    m_parent = container;
    m_root = container;
    const QString fileName = m_entry.fileName().mid(m_entry.fileName().lastIndexOf('/') + 1);
    for (domainGeometry3D::GeometricContainer* root : qAsConst(m_roots)) {
        if (factory->model()->repository().findProperty(
                root->id(), importFileNameProperty, model::DataTypeString))
            continue;
        model::vqiPropertyData data;
        data.name = importFileNameProperty;
        data.dataType = model::DataTypeString;
        data.value = fileName;
        data.elementId = root->id();
        factory->createProperty(data);
    }
    readChildren(reader, QLatin1String("rootContainer"), [&](QXmlStreamReader& r) {
        if (!readObject(r) && r.qualifiedName() == QLatin1String("container"))
            readContainer(r);
    });
    m_parent = previous;
}

void VqiObjectSectionReader::readContainer(QXmlStreamReader& reader)
{
    const bool composite = text(reader, QLatin1String("composite")) == QLatin1String("true");
    const QString referenceId = reader.attributes().hasAttribute(QLatin1String("refID"))
        ? objectId(reader, QLatin1String("refID"))
        : QString();
    domainGeometry3D::GeometricContainer* container = m_entry.importFactory()->createContainer(
        m_parent, objectId(reader, QLatin1String("ID")), text(reader, QLatin1String("name")),
        composite, referenceId);
    if (container && composite)
        recordRoot(container);
    model::IContainer* previous = m_parent;
    m_parent = container;
    readChildren(reader, QLatin1String("container"), [&](QXmlStreamReader& r) {
        if (!readObject(r) && r.qualifiedName() == QLatin1String("container"))
            readContainer(r);
    });
    m_parent = previous;
}

bool VqiObjectSectionReader::readObject(QXmlStreamReader& reader)
{
    const QStringRef name = reader.qualifiedName();
    if (name == QLatin1String("object3D"))
        readObject3D(reader);
    else if (name == QLatin1String("objectLines"))
        readObjectLines(reader);
    else if (name == QLatin1String("objectText"))
        readObjectText(reader);
    else if (name == QLatin1String("genericObject"))
        readGenericObject(reader);
    else if (name == QLatin1String("objectProxy") || name == QLatin1String("objectPoint")
        || name == QLatin1String("objectAlignment"))
        reader.skipCurrentElement();
    else
        return false;
    return true;
}

// --- Objects ---

void VqiObjectSectionReader::readObject3D(QXmlStreamReader& reader)
{
    FactoryBase* factory = m_entry.importFactory();
    const QXmlStreamAttributes attributes = reader.attributes();
    const QString id = objectId(reader, QLatin1String("ID"));
    const QString name = text(reader, QLatin1String("name"));
    const QString materialId = mappedId(reader, QLatin1String("matID"));
    const bool opening = basic::toBool(text(reader, QLatin1String("negative")));
    bool cutPart = basic::toBool(text(reader, QLatin1String("cutPart")));
    if (!attributes.hasAttribute(QLatin1String("cutPart"))
        && attributes.hasAttribute(QLatin1String("negative")) && !opening)
        cutPart = true;
    const QString referenceId = attributes.hasAttribute(QLatin1String("refID"))
        ? objectId(reader, QLatin1String("refID"))
        : QString();
    reader.skipCurrentElement();
    if (opening && !factory->options().readOpenings) {
        m_entry.skippedIds().insert(id);
        return;
    }
    domainGeometry3D::Surface* surface = factory->createObject3D(
        m_parent, id, name, opening, cutPart, referenceId);
    if (!surface)
        return;
    recordRoot(surface);
    if (!opening && !cutPart) {
        model::vqiPropertyData data;
        data.name = refIdProperty;
        data.dataType = model::DataTypeIDREF;
        data.value = referenceId;
        data.elementId = id;
        factory->createProperty(data);
    }
    domainGeometry3D::Material* material = factory->factoryMaterialByName(materialId);
    if (!material && m_materialFallback && !materialId.isEmpty())
        material = m_materialFallback->materialById(materialId);
    factory->setMaterial(surface, material);
}

void VqiObjectSectionReader::readObjectLines(QXmlStreamReader& reader)
{
    FactoryBase* factory = m_entry.importFactory();
    domainGeometry3D::ObjectLines* lines = factory->createObjectLines(
        m_parent, objectId(reader, QLatin1String("ID")), text(reader, QLatin1String("name")));
    const QString materialId = mappedId(reader, QLatin1String("matID"));
    reader.skipCurrentElement();
    if (!lines)
        return;
    recordRoot(lines);
    factory->setMaterial(lines, factory->factoryMaterialByName(materialId));
}

void VqiObjectSectionReader::readObjectText(QXmlStreamReader& reader)
{
    FactoryBase* factory = m_entry.importFactory();
    domainGeometry3D::ObjectText* element = factory->createObjectText(
        m_parent, objectId(reader, QLatin1String("ID")), text(reader, QLatin1String("name")));
    const QString materialId = mappedId(reader, QLatin1String("matID"));
    reader.skipCurrentElement();
    if (!element)
        return;
    recordRoot(element);
    factory->setMaterial(element, factory->factoryMaterialByName(materialId));
}

void VqiObjectSectionReader::readGenericObject(QXmlStreamReader& reader)
{
    FactoryBase* factory = m_entry.importFactory();
    const QString id = objectId(reader, QLatin1String("ID"));
    const QString name = text(reader, QLatin1String("name"));
    reader.skipCurrentElement();
    if (factory->options().readGenericObjects)
        factory->createGenericObject(m_parent, id, name);
    else
        m_entry.skippedIds().insert(id);
}

// --- Object data ---

geometry3D::Point VqiObjectSectionReader::rootRotated(double x, double y, double z) const
{
    if (!m_entry.hasRotation())
        return geometry3D::Point(x, y, z);
    const vmp::aMatrix& m = m_entry.rotation();
    return geometry3D::Point(m(0, 0) * x + m(0, 1) * y + m(0, 2) * z,
        m(1, 0) * x + m(1, 1) * y + m(1, 2) * z, m(2, 0) * x + m(2, 1) * y + m(2, 2) * z);
}

geometry3D::Point VqiObjectSectionReader::transformPoint(double x, double y, double z) const
{
    // The model translation is kept in metres, so it is added after the unit is applied.
    const double s = m_entry.unitScale();
    geometry3D::Point p = rootRotated(x, y, z);
    p = geometry3D::Point(s * p.x, s * p.y, s * p.z);
    if (m_entry.hasTranslation()) {
        const geometry3D::Point& t = m_entry.translation();
        p = geometry3D::Point(p.x + t.x, p.y + t.y, p.z + t.z);
    }
    const double x1 = p.x - m_offset.x - m_centreX;
    const double y1 = p.y - m_offset.y - m_centreY;
    return geometry3D::Point(x1 * m_cos - y1 * m_sin + m_centreX,
        y1 * m_cos + x1 * m_sin + m_centreY, p.z - m_offset.z);
}

geometry3D::Point VqiObjectSectionReader::transformDirection(double x, double y, double z) const
{
    const double s = m_entry.unitScale();
    const geometry3D::Point p = rootRotated(x, y, z);
    return geometry3D::Point(
        s * p.x * m_cos - s * p.y * m_sin, s * p.y * m_cos + s * p.x * m_sin, s * p.z);
}

void VqiObjectSectionReader::readObjectDataSection(QXmlStreamReader& reader)
{
    const QLatin1String end("objectDataSection");
    if (!m_entry.importFactory()->options().readObjectData) {
        m_entry.message(filePrefix() + tr("Reading 'objectDataSection' ..."));
        if (readChildren(reader, end, [](QXmlStreamReader&) {}))
            m_entry.message(filePrefix() + tr("'objectDataSection' read."));
        return;
    }
    m_entry.message(filePrefix() + tr("Reading 'objectDataSection' ..."));
    m_root = nullptr;
    const qint64 size = m_entry.fileSize();
    int tokens = 0;
    const bool done = readChildren(reader, end, [&](QXmlStreamReader& r) {
        const QStringRef name = r.qualifiedName();
        if (name == QLatin1String("data3D"))
            readData3D(r);
        else if (name == QLatin1String("dataLines"))
            readDataLines(r);
        else if (name == QLatin1String("dataText"))
            readDataText(r);
        else if (name == QLatin1String("dataAlignment") || name == QLatin1String("dataContainer"))
            r.skipCurrentElement();
        if (size > 0 && (tokens < 10 || tokens % 20 == 0))
            m_entry.setProgress(double(r.characterOffset()) / double(size));
        ++tokens;
    });
    if (done)
        m_entry.message(filePrefix() + tr("'objectDataSection' read."));
}

template <typename T>
T* VqiObjectSectionReader::dataElement(QXmlStreamReader& reader, const char* function)
{
    const QString id = objectId(reader, QLatin1String("refID"));
    if (m_entry.skippedIds().contains(id))
        return nullptr;
    model::Element* element = m_entry.importFactory()->findObject(id);
    if (!element) {
        qDebug("<%s> NO OBJECT!", function);
        return nullptr;
    }
    T* typed = dynamic_cast<T*>(element);
    if (!typed) {
        qDebug("<%s> WRONG OBJECT TYPE!", function);
        return nullptr;
    }
    domainGeometry3D::GeometricContainer* root = m_entry.rootContainerOf(typed);
    if (root != m_root) {
        m_root = root;
        m_entry.selectRootTransformation(root);
    }
    return typed;
}

void VqiObjectSectionReader::readPoint(QXmlStreamReader& reader)
{
    m_points.append(transformPoint(number(reader, QLatin1String("x")),
        number(reader, QLatin1String("y")), number(reader, QLatin1String("z"))));
}

void VqiObjectSectionReader::readData3D(QXmlStreamReader& reader)
{
    domainGeometry3D::Surface* surface = dataElement<domainGeometry3D::Surface>(reader, Q_FUNC_INFO);
    if (!surface) {
        reader.skipCurrentElement();
        return;
    }
    m_surface = surface;
    m_points.clear();
    m_indices.clear();
    m_textureCoordinates.clear();
    m_faces.clear();
    m_faceOfTriangle.clear();
    m_triangleKeys.clear();
    m_inFace = false;
    const qint64 size = m_entry.fileSize();
    const auto report = [&](int count) {
        if (size > 0 && count % 1000 == 1)
            m_entry.setProgress(double(reader.characterOffset()) / double(size));
    };
    std::function<void(QXmlStreamReader&)> child = [&](QXmlStreamReader& r) {
        const QStringRef name = r.qualifiedName();
        if (name == QLatin1String("p")) {
            readPoint(r);
            report(m_points.size());
        } else if (name == QLatin1String("t")) {
            readTriangle(r);
            report(m_indices.size());
        } else if (name == QLatin1String("pl")) {
            m_inFace = true;
            readPolyline(r);
            readChildren(r, QLatin1String("pl"), child);
            m_inFace = false;
        } else if (name == QLatin1String("optOBB")) {
            readOptOBB(r);
        } else if (name == QLatin1String("optOBBxy")) {
            readOptOBBxy(r);
        }
    };
    if (!readChildren(reader, QLatin1String("data3D"), child))
        return;

    if (!m_entry.importFactory()->options().keepPolygonData && !m_indices.isEmpty()) {
        m_faces.clear();
        m_faceOfTriangle.clear();
    }
    surface->setMesh(m_points, m_indices, m_textureCoordinates, m_faceOfTriangle, m_faces, 1e-6);
    FactoryBase* factory = m_entry.importFactory();
    if (surface->triangleCount() == 0 && !m_faces.isEmpty()) {
        // Outlines without triangles: the element is a set of lines.
        QVector<geometry3D::Point> points;
        QVector<int> indices;
        for (const QVector<int>& face : qAsConst(m_faces)) {
            for (int i = 0; i + 1 < face.size(); ++i) {
                if (face.at(i) == face.at(i + 1)) {
                    qDebug("WARNING: VqiObjectSectionReader::readData3d() skip line %d (equal "
                           "points) !!!",
                        i + 1);
                    continue;
                }
                indices << points.size() << points.size() + 1;
                points << m_points.at(face.at(i)) << m_points.at(face.at(i + 1));
            }
        }
        if (domainGeometry3D::ObjectLines* lines = factory->convertToObjectLines(surface)) {
            lines->setLines(points, indices, 1e-5);
            delete surface;
        }
    } else if (m_points.isEmpty()) {
        if (factory->convertToGenericObject(surface))
            delete surface;
    }
    m_surface = nullptr;
}

void VqiObjectSectionReader::readTriangle(QXmlStreamReader& reader)
{
    const int corners[3] = { int(reader.attributes().value(QLatin1String("p1")).toUInt()),
        int(reader.attributes().value(QLatin1String("p2")).toUInt()),
        int(reader.attributes().value(QLatin1String("p3")).toUInt()) };
    bool valid = true;
    for (int i = 0; i < 3; ++i) {
        if (corners[i] < 0 || corners[i] >= m_points.size()) {
            qDebug("ERROR: VqiObjectSectionReader::readTriangle() point #%d index %d out of "
                   "bounds [0 - %d] !!!",
                i + 1, corners[i], int(m_points.size()));
            valid = false;
        }
    }
    // Texture coordinates are collected first and kept only with a triangle that is kept, so
    // that a refused triangle does not shift those of the triangles after it.
    QVector<std::array<float, 6>> coordinates;
    const auto addCoordinates = [&coordinates](const QString& text) {
        const QVector<double> values = numbers(text);
        if (values.size() != 6)
            return;
        std::array<float, 6> entry;
        for (int i = 0; i < 6; ++i)
            entry[std::size_t(i)] = float(values.at(i));
        coordinates.append(entry);
    };
    addCoordinates(text(reader, QLatin1String("tex")));
    readChildren(reader, QLatin1String("t"), [&](QXmlStreamReader& r) {
        if (r.qualifiedName() == QLatin1String("tex"))
            addCoordinates(text(r, QLatin1String("coords")));
    });
    if (!valid)
        return;

    int face = -1;
    if (m_inFace && !m_faces.isEmpty()) {
        const auto key = [](int a, int b, int c) { return QStringLiteral("%1/%2/%3").arg(a).arg(b).arg(c); };
        const int a = corners[0];
        const int b = corners[1];
        const int c = corners[2];
        if (m_triangleKeys.contains(key(a, b, c))) {
            qDebug("WARNING: VqiObjectSectionReader::readTriangle() Triangle %d/%d/%d already "
                   "defined !!!",
                a, b, c);
            return;
        }
        const int rotations[2][3] = { { b, c, a }, { c, a, b } };
        for (const auto& r : rotations) {
            if (m_triangleKeys.contains(key(r[0], r[1], r[2]))) {
                qDebug("WARNING: VqiObjectSectionReader::readTriangle() Triangle %d/%d/%d "
                       "already defined as %d/%d/%d !!!",
                    a, b, c, r[0], r[1], r[2]);
                return;
            }
        }
        m_triangleKeys.insert(key(a, b, c));
        face = m_faces.size() - 1;
    }
    m_faceOfTriangle.append(face);
    m_indices << corners[0] << corners[1] << corners[2];
    m_textureCoordinates << coordinates;
}

void VqiObjectSectionReader::readPolyline(QXmlStreamReader& reader)
{
    // Blanks at the ends of the list give no entries: they would read as index 0.
    const QStringList entries = text(reader, QLatin1String("points"))
                                    .split(QRegularExpression(QStringLiteral("\\s+")),
                                        Qt::SkipEmptyParts);
    if (entries.size() < 2) {
        qDebug("ERROR: VqiObjectSectionReader::readPolyline() less then 2 point indices "
               "specified!!!");
        return;
    }
    QVector<int> outline;
    QString previous;
    for (const QString& entry : entries) {
        if (entry == previous)
            continue;
        previous = entry;
        const int index = int(entry.toUInt());
        if (index >= m_points.size()) {
            qDebug("WARNING: VqiObjectSectionReader::readPolyline() point index %d out of bounds "
                   "[0 - %d], skip !!!",
                index, int(m_points.size()));
            continue;
        }
        outline.append(index);
    }
    if (outline.size() >= 2)
        m_faces.append(outline);
    else
        qDebug("WARNING: VqiObjectSectionReader::readPolyline() less than 2 valid indices !!!");
}

void VqiObjectSectionReader::readOptOBB(QXmlStreamReader& reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    const bool present = attributes.hasAttribute(QLatin1String("ref"))
        || attributes.hasAttribute(QLatin1String("vx")) || attributes.hasAttribute(QLatin1String("vy"))
        || attributes.hasAttribute(QLatin1String("vz"));
    const auto triple = [&](const char* name) {
        QVector<double> values = numbers(text(reader, QLatin1String(name)));
        values.resize(3);
        return values;
    };
    const QVector<double> ref = triple("ref");
    const QVector<double> axes[3] = { triple("vx"), triple("vy"), triple("vz") };
    reader.skipCurrentElement();
    if (!present || !m_surface)
        return;
    geometry3D::OBB box;
    const geometry3D::Point corner = transformPoint(ref.at(0), ref.at(1), ref.at(2));
    box.setCorner(corner.x, corner.y, corner.z);
    for (int i = 0; i < 3; ++i)
        box.setAxis(i, transformDirection(axes[i].at(0), axes[i].at(1), axes[i].at(2)));
    m_surface->setOBB(box);
}

void VqiObjectSectionReader::readOptOBBxy(QXmlStreamReader& reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    const bool present = attributes.hasAttribute(QLatin1String("ref"))
        || attributes.hasAttribute(QLatin1String("vx")) || attributes.hasAttribute(QLatin1String("vy"));
    const auto pair = [&](const char* name) {
        QVector<double> values = numbers(text(reader, QLatin1String(name)));
        values.resize(2);
        return values;
    };
    const QVector<double> ref = pair("ref");
    const QVector<double> vx = pair("vx");
    const QVector<double> vy = pair("vy");
    const double height = number(reader, QLatin1String("h"));
    reader.skipCurrentElement();
    if (!present || !m_surface)
        return;
    geometry2D::OBB box;
    const geometry3D::Point corner = transformPoint(ref.at(0), ref.at(1), 0.0);
    box.setCorner(corner.x, corner.y);
    const geometry3D::Point x = transformDirection(vx.at(0), vx.at(1), 0.0);
    const geometry3D::Point y = transformDirection(vy.at(0), vy.at(1), 0.0);
    box.setAxis(0, x.x, x.y);
    box.setAxis(1, y.x, y.y);
    box.height = m_entry.unitScale() * height;
    m_surface->setOBB2D(box);
}

void VqiObjectSectionReader::readLine(QXmlStreamReader& reader)
{
    const int ends[2] = { int(reader.attributes().value(QLatin1String("p1")).toUInt()),
        int(reader.attributes().value(QLatin1String("p2")).toUInt()) };
    reader.skipCurrentElement();
    for (int i = 0; i < 2; ++i) {
        if (ends[i] < 0 || ends[i] >= m_points.size()) {
            qDebug("ERROR: VqiObjectSectionReader::readLine() point #%d index %d out of bounds "
                   "[0 - %d] !!!",
                i + 1, ends[i], int(m_points.size()));
            return;
        }
    }
    m_indices << ends[0] << ends[1];
}

void VqiObjectSectionReader::readDataLines(QXmlStreamReader& reader)
{
    auto* lines = dataElement<domainGeometry3D::ObjectLines>(reader, Q_FUNC_INFO);
    if (!lines) {
        reader.skipCurrentElement();
        return;
    }
    m_points.clear();
    m_indices.clear();
    const bool done = readChildren(reader, QLatin1String("dataLines"), [&](QXmlStreamReader& r) {
        if (r.qualifiedName() == QLatin1String("p"))
            readPoint(r);
        else if (r.qualifiedName() == QLatin1String("l"))
            readLine(r);
    });
    if (done)
        lines->setLines(m_points, m_indices, 1e-5);
}

void VqiObjectSectionReader::readDataText(QXmlStreamReader& reader)
{
    auto* element = dataElement<domainGeometry3D::ObjectText>(reader, Q_FUNC_INFO);
    if (!element) {
        reader.skipCurrentElement();
        return;
    }
    const double turn = m_entry.importFactory()->options().rotationAngle() * M_PI / 180.0;
    geometry3D::PointList locations;
    QVector<domainGeometry3D::TextItem> items;
    const auto location = [&](const QXmlStreamReader& r) {
        return locations.addPoint(transformPoint(number(r, QLatin1String("x")),
            number(r, QLatin1String("y")), number(r, QLatin1String("z"))));
    };
    const QString firstText = text(reader, QLatin1String("c"));
    if (!firstText.isEmpty()) {
        domainGeometry3D::TextItem item;
        item.setText(firstText);
        item.setSize(number(reader, QLatin1String("h")));
        item.setRotation(number(reader, QLatin1String("r")) + turn);
        item.setVertexIndex(location(reader));
        items.append(item);
    }
    const bool done = readChildren(reader, QLatin1String("dataText"), [&](QXmlStreamReader& r) {
        if (r.qualifiedName() != QLatin1String("dataTextItem"))
            return;
        domainGeometry3D::TextItem item;
        item.setText(text(r, QLatin1String("c")));
        item.setSize(number(r, QLatin1String("h")));
        item.setRotationX(number(r, QLatin1String("rx")));
        item.setRotationY(number(r, QLatin1String("ry")));
        const QLatin1String rotation(r.attributes().hasAttribute(QLatin1String("r")) ? "r" : "rz");
        item.setRotation(number(r, rotation) + turn);
        item.setVertexIndex(location(r));
        items.append(item);
    });
    if (!done)
        return;
    const QVector<geometry3D::Point> points = locations.uniquePoints(1e-5);
    element->setVertices(points);
    const int count = points.size();
    for (domainGeometry3D::TextItem& item : items) {
        const int merged = locations.mergedIndex(item.vertexIndex());
        if (merged < 0 || merged >= count) {
            qDebug("VqiObjectSectionReader::readDataText() wrong index of location pointer");
            continue;
        }
        item.setVertexIndex(merged);
        element->addTextItem(item);
    }
}

} // namespace datamodelVqi
