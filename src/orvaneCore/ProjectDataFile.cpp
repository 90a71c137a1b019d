// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/ProjectDataFile.h"

#include "orvaneCore/CreateObjectOptions.h"
#include "orvaneCore/NavigatorProject.h"

#include "basic/files.h"
#include "basic/identifiers.h"
#include "basic/strings.h"
#include "basic/variantMap.h"
#include "db/ConnectionData.h"
#include "domainActivities/ActivityProject.h"
#include "domainActivities/TaskModel.h"
#include "domainBim/documents/Document.h"
#include "domainBim/documents/DocumentModel.h"
#include "domainBim/domains/DomainActivities.h"
#include "domainBim/persistence/documentEntry.h"
#include "domainBim/project/NavigatorProjectInfo.h"
#include "domainDB/DataBaseModel.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "geometry/geometry3D/geometryXml.h"
#include "model/objects/IContainer.h"
#include "xqtgl/camera/AnimationTable.h"
#include "xqtgl/camera/xQGLAnimation.h"
#include "xqtgl/camera/xQGLLight.h"
#include "xqtgl/view/clipOptionsXml.h"
#include "xqtgl/view/viewpointXml.h"
#include "xqtgl/view/xQGLView.h"
#include "xqtgl/view/xQGLViewModel.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QPixmap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace orvaneCore {

namespace {

// Element and attribute names of the file.
const QString projectElement = QStringLiteral("project");
const QString activeMatMappingAttribute = QStringLiteral("activeMatMapping");
const QString versionAttribute = QStringLiteral("version");
const QString savedAttribute = QStringLiteral("saved");
const QString documentListElement = QStringLiteral("documentlist");
const QString documentElement = QStringLiteral("document");
const QString animationListElement = QStringLiteral("animationlist");
const QString viewpointListElement = QStringLiteral("viewpointlist");
const QString viewOptionsElement = QStringLiteral("visoptions");
const QString clipOptionsElement = QStringLiteral("clipoptions");
const QString lightsElement = QStringLiteral("lights");
const QString lightElement = QStringLiteral("light");
const QString activityColumnsElement = QStringLiteral("visiblecolumnsListActivities");
const QString modelColumnsElement = QStringLiteral("visiblecolumns");
const QString selectionSetColumnsElement = QStringLiteral("visiblecolumnsListSelSets");
const QString columnElement = QStringLiteral("col");
const QString filterBmlElement = QStringLiteral("filterBML");
const QString remoteDataElement = QStringLiteral("RemoteData");
const QString orvElement = QStringLiteral("ORV");
const QString urlAttribute = QStringLiteral("Url");
const QString projectInfoElement = QStringLiteral("projectInfo");
const QString rdbmsElement = QStringLiteral("rdbms");
const QString createObjectOptionsElement = QStringLiteral("createObjectOptions");
const QString valueAttribute = QStringLiteral("v");

QString tr(const char* text)
{
    return QCoreApplication::translate("orvaneCore::NavigatorProject", text);
}

bool isEnd(const QXmlStreamReader& reader, const QString& name)
{
    return reader.isEndElement() && reader.name() == name;
}

/// Reads on until the end element of the name or the end of the document.
void skipTo(QXmlStreamReader& reader, const QString& name)
{
    while (!reader.atEnd() && !isEnd(reader, name))
        reader.readNext();
}

void writeColor(QXmlStreamWriter& writer, const QString& name, const basic::Color3& color)
{
    const QColor value = color.toQColor();
    writer.writeStartElement(name);
    writer.writeAttribute(QStringLiteral("r"), QString::number(value.red()));
    writer.writeAttribute(QStringLiteral("g"), QString::number(value.green()));
    writer.writeAttribute(QStringLiteral("b"), QString::number(value.blue()));
    writer.writeEndElement();
}

QColor readColor(const QXmlStreamAttributes& attributes)
{
    return QColor(attributes.value(QStringLiteral("r")).toInt(),
        attributes.value(QStringLiteral("g")).toInt(),
        attributes.value(QStringLiteral("b")).toInt());
}

// --- Project information ---

void readProjectInfo(QXmlStreamReader& reader, domainBim::NavigatorProjectInfo& info)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    info.setId(attributes.value(QStringLiteral("prjID")).toString());
    if (attributes.hasAttribute(QStringLiteral("prjVariant"))) {
        // Files of older versions keep only the variant number.
        info.setRecordIds(
            QUuid(), QUuid(), attributes.value(QStringLiteral("prjVariant")).toInt(), 0);
    } else {
        info.setRecordIds(
            basic::uuidFromString(attributes.value(QStringLiteral("projectRecID")).toString()),
            basic::uuidFromString(attributes.value(QStringLiteral("variantRecID")).toString()),
            attributes.value(QStringLiteral("variantNumber")).toInt(),
            attributes.value(QStringLiteral("versionNumber")).toInt());
    }
    while (!reader.atEnd()) {
        reader.readNext();
        if (isEnd(reader, projectInfoElement))
            return;
        if (!reader.isStartElement())
            continue;
        const QStringRef name = reader.name();
        if (name == QLatin1String("sDesc")) {
            info.setNumberCode(reader.attributes().value(QStringLiteral("code")).toString());
            info.setShortDescription(
                reader.readElementText(QXmlStreamReader::IncludeChildElements));
        } else if (name == QLatin1String("lDesc")) {
            info.setLongDescription(reader.readElementText(QXmlStreamReader::IncludeChildElements));
        } else if (name == QLatin1String("ORVANEKLOVA")) {
            info.setKlovaUrl(QUrl(reader.attributes().value(urlAttribute).toString()));
            info.setKlovaUser(reader.attributes().value(QStringLiteral("User")).toString());
        } else if (name == QLatin1String("thumb")) {
            info.setThumbData(reader.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
}

// --- Database connection ---

QString databaseTypeName(int type)
{
    switch (type) {
    case db::DbTypeSqlite:
        return QStringLiteral("SQLite");
    case db::DbTypeAccess:
        return QStringLiteral("MS Access");
    case db::DbTypeSqlServer:
        return QStringLiteral("MS SQL Server");
    case db::DbTypeMySql:
        return QStringLiteral("MySQL");
    case db::DbTypeSqlAnywhere:
        return QStringLiteral("Sybase SQL Anywhere");
    case db::DbTypeOracle:
        return QStringLiteral("Oracle");
    default:
        return QStringLiteral("unknown");
    }
}

void writeConnection(QXmlStreamWriter& writer, const db::ConnectionData& connection)
{
    writer.writeStartElement(rdbmsElement);
    writer.writeAttribute(QStringLiteral("type"), QString::number(connection.dbType()));
    writer.writeAttribute(QStringLiteral("typename"), databaseTypeName(connection.dbType()));
    writer.writeAttribute(QStringLiteral("schema"), QString::number(connection.dbSchemaType()));
    writer.writeAttribute(QStringLiteral("srv"), connection.serverName());
    writer.writeAttribute(QStringLiteral("port"), QString::number(connection.port()));
    writer.writeAttribute(QStringLiteral("db"), connection.dbName());
    writer.writeAttribute(QStringLiteral("auth"), QString::number(connection.authenticationMode()));
    writer.writeAttribute(QStringLiteral("user"), connection.dbUserName());
    writer.writeAttribute(QStringLiteral("projectuser"), connection.projectUserName());
    writer.writeEndElement();
}

void readConnection(QXmlStreamReader& reader, db::ConnectionData& connection)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    const int type = attributes.value(QStringLiteral("type")).toInt();
    if (type == 0)
        return;
    connection.setDbSchemaType(attributes.value(QStringLiteral("schema")).toInt());
    connection.setServerName(attributes.value(QStringLiteral("srv")).toString());
    connection.setDbName(attributes.value(QStringLiteral("db")).toString());
    connection.setDbType(type);
    connection.setDbUserName(attributes.value(QStringLiteral("user")).toString());
    connection.setAuthenticationMode(attributes.value(QStringLiteral("auth")).toInt());
    connection.setProjectUserName(attributes.value(QStringLiteral("projectuser")).toString());
    if (attributes.hasAttribute(QStringLiteral("port")))
        connection.setPort(attributes.value(QStringLiteral("port")).toUInt());
}

// --- Create-object options ---

void writeCreateObjectOptions(QXmlStreamWriter& writer)
{
    const CreateObjectOptions& options = createObjectOptions();
    QVariantMap values;
    values.insert(QStringLiteral("scale"), options.scale);
    values.insert(QStringLiteral("type"), options.type);
    QVariantMap element;
    element.insert(createObjectOptionsElement, values);
    basic::writeVariantMap(writer, element, QStringList(), 17);
}

void readCreateObjectOptions(QXmlStreamReader& reader)
{
    basic::ErrorCode error;
    const QVariantMap values = basic::readXmlElementToMap(error, reader, false);
    if (!values.contains(QStringLiteral("type")) && !values.contains(QStringLiteral("scale")))
        return;
    CreateObjectOptions options;
    if (values.contains(QStringLiteral("type")))
        options.type = values.value(QStringLiteral("type")).toInt();
    if (values.contains(QStringLiteral("scale")))
        options.scale = values.value(QStringLiteral("scale")).toDouble();
    createObjectOptions() = options;
}

/// "saved" is the ISO time, "#" and the user; the user keeps only what comes before a further
/// "#".
void readSavedStamp(const QXmlStreamAttributes& attributes, domainBim::NavigatorProjectInfo& info)
{
    info.setSavedWithVersion(attributes.value(versionAttribute).toString());
    const QStringList pieces = attributes.value(savedAttribute).toString().split(QLatin1Char('#'));
    info.setSavedTimestamp(QDateTime::fromString(pieces.value(0), Qt::ISODate));
    if (pieces.size() > 1)
        info.setSavedBy(pieces.at(1));
}

QList<domainBim::Document*> readDocumentList(QXmlStreamReader& reader)
{
    QList<domainBim::Document*> documents;
    while (!reader.atEnd()) {
        reader.readNext();
        if (isEnd(reader, documentListElement))
            break;
        if (reader.isStartElement() && reader.name() == documentElement)
            documents.append(domainBim::readDocumentEntry(reader));
    }
    return documents;
}

/// The legacy column lists: read to their end, then the next start element is looked at and
/// only the expected bookmark list is passed over with it.
void skipLegacyColumns(QXmlStreamReader& reader, const QString& name, const QString& bookmarks)
{
    skipTo(reader, name);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == bookmarks)
                skipTo(reader, bookmarks);
            return;
        }
    }
}

QString xmlErrorText(const QString& fileName, const QXmlStreamReader& reader)
{
    return tr("XML error in [%1] at line %2: %3")
        .arg(fileName)
        .arg(reader.lineNumber())
        .arg(reader.errorString());
}

} // namespace

// --- View state ---

void writeViewOptions(QXmlStreamWriter& writer, const xqtgl::xQGLWidgetOptions& view,
    const domainGeometry3DGL::PainterOptions& painter)
{
    const auto flag = [&writer](const char* name, bool value) {
        writer.writeAttribute(QLatin1String(name), basic::boolToString(value));
    };
    const auto integer = [&writer](const char* name, int value) {
        writer.writeAttribute(QLatin1String(name), QString::number(value));
    };
    const auto number = [&writer](const char* name, double value) {
        writer.writeAttribute(QLatin1String(name), geometry3D::xml::number(value));
    };
    writer.writeStartElement(viewOptionsElement);
    flag("grid", view.drawGrid());
    number("gridDelta1", view.gridDistanceFine());
    number("gridDelta2", view.gridDistanceBold());
    integer("pcoordsDec", view.decimalPlaces());
    flag("modelXYZ", view.modelXYZ());
    flag("globalXYZ", view.globalXYZ());
    flag("gpsXY", view.gpsXY());
    flag("angles", view.angles());
    flag("horizontal", view.horizontal());
    flag("eFP", view.enableFastPaint());
    flag("origin", view.drawOrigin());
    flag("overlayorigin", view.drawOverlayOrigin());
    flag("fr", view.showFramerate());
    flag("bbox", view.drawBoundingBox());
    flag("shadows", view.shadows());
    flag("solid", painter.drawSolid);
    flag("textures", painter.drawTextures);
    flag("wired", painter.drawWired);
    integer("edgesWidth", painter.edgesWidth);
    flag("parts", painter.drawParts);
    flag("neg", painter.drawNegative);
    flag("dComp", painter.drawComposites);
    flag("normals", painter.drawNormalVectors);
    number("normalsScaleF", painter.scaleFactorNormals);
    flag("tesselected", painter.drawTesselation);
    flag("scp", painter.selectCompositeParts);
    flag("sallcp", painter.selectAllCompositeParts);
    flag("sviscp", painter.selectVisibleCompPartsOnly);
    flag("bfc", painter.backfaceCulling);
    flag("cullSmallGeometry", painter.cullSmallGeometry);
    integer("pixelThreshold", painter.pixelThreshold);
    flag("na", view.drawNorthArrow());
    integer("alignmentsWidth", painter.alignmentsWidth);
    flag("alignmentsDrawLabels", painter.alignmentsDrawLabels);
    number("alignmentsLabelScaleFactor", painter.alignmentsLabelScaleFactor);
    flag("alignmentsDrawConstructionLines", painter.alignmentsDrawConstructionLines);
    flag("alignmentsSelectSegments", painter.alignmentsSelectSegments);
    number("nax", view.northArrowPos().x);
    number("nay", view.northArrowPos().y);
    number("naz", view.northArrowPos().z);
    number("wlk", view.walkSpeed());
    integer("lstp", view.lineStep());
    integer("lstpFP", view.lineStepFastPaint());
    writeColor(writer, QStringLiteral("bgcolor"), view.bgColor());
    writeColor(writer, QStringLiteral("selcolor"), painter.selectionColor);
    writeColor(writer, QStringLiteral("lockcolor"), painter.lockColor);
    writeColor(writer, QStringLiteral("edgesColor"), painter.edgesColor);
    writer.writeEndElement();
}

void readViewOptions(QXmlStreamReader& reader, xqtgl::xQGLWidgetOptions& view,
    domainGeometry3DGL::PainterOptions& painter)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    const auto text = [&attributes](const char* name) {
        return attributes.value(QLatin1String(name)).toString();
    };
    const auto flag = [&text](const char* name) { return basic::toBool(text(name)); };
    const auto integer = [&text](const char* name) { return text(name).toInt(); };
    const auto number = [&text](const char* name) { return text(name).toDouble(); };
    const auto present
        = [&attributes](const char* name) { return attributes.hasAttribute(QLatin1String(name)); };

    view.setDrawGrid(flag("grid"));
    view.setDrawOrigin(flag("origin"));
    view.setDrawOverlayOrigin(flag("overlayorigin"));
    view.setShowFramerate(flag("fr"));
    view.setDrawBoundingBox(flag("bbox"));
    view.setShadows(flag("shadows"));
    view.setDrawNorthArrow(flag("na"));
    if (integer("pcoordsDec") > 0)
        view.setDecimalPlaces(integer("pcoordsDec"));
    const bool global = flag("globalXYZ");
    view.setGlobalXYZ(global);
    view.setGpsXY(flag("gpsXY"));
    view.setAngles(flag("angles"));
    // Some coordinate read-out stays on.
    view.setModelXYZ(flag("modelXYZ") || !global);
    view.setHorizontal(flag("horizontal"));
    if (number("gridDelta1") > 0)
        view.setGridDistanceFine(number("gridDelta1"));
    if (number("gridDelta2") > 0)
        view.setGridDistanceBold(number("gridDelta2"));
    if (!text("eFP").isEmpty())
        view.setEnableFastPaint(flag("eFP"));
    view.setNorthArrowPos(geometry3D::Point(number("nax"), number("nay"), number("naz")));
    view.setWalkSpeed(number("wlk"));

    painter.drawSolid = flag("solid");
    painter.drawWired = flag("wired");
    painter.drawTextures = flag("textures");
    painter.edgesWidth = integer("edgesWidth");
    painter.drawParts = flag("parts");
    painter.drawNegative = flag("neg");
    painter.drawComposites = flag("dComp");
    painter.drawNormalVectors = flag("normals");
    painter.scaleFactorNormals = number("normalsScaleF");
    painter.drawTesselation = flag("tesselected");
    painter.selectCompositeParts = flag("scp");
    painter.selectAllCompositeParts = flag("sallcp");
    painter.selectVisibleCompPartsOnly = flag("sviscp");
    painter.backfaceCulling = flag("bfc");
    if (present("cullSmallGeometry"))
        painter.cullSmallGeometry = flag("cullSmallGeometry");
    if (present("pixelThreshold"))
        painter.pixelThreshold = integer("pixelThreshold");
    if (integer("alignmentsWidth") > 0)
        painter.alignmentsWidth = integer("alignmentsWidth");
    painter.alignmentsDrawLabels = flag("alignmentsDrawLabels");
    if (number("alignmentsLabelScaleFactor") > 0)
        painter.alignmentsLabelScaleFactor = number("alignmentsLabelScaleFactor");
    painter.alignmentsDrawConstructionLines = flag("alignmentsDrawConstructionLines");
    if (present("alignmentsSelectSegments"))
        painter.alignmentsSelectSegments = flag("alignmentsSelectSegments");
    if (integer("lstp") > 0)
        view.setLineStep(integer("lstp"));
    if (integer("lstpFP") > 0)
        view.setLineStepFastPaint(integer("lstpFP"));

    while (!reader.atEnd()) {
        reader.readNext();
        if (isEnd(reader, viewOptionsElement))
            return;
        if (!reader.isStartElement())
            continue;
        const basic::Color3 color = basic::Color3::fromQColor(readColor(reader.attributes()));
        if (reader.name() == QLatin1String("bgcolor"))
            view.setBgColor(color);
        else if (reader.name() == QLatin1String("selcolor"))
            painter.selectionColor = color;
        else if (reader.name() == QLatin1String("lockcolor"))
            painter.lockColor = color;
        else if (reader.name() == QLatin1String("edgesColor"))
            painter.edgesColor = color;
    }
}

void writeLights(QXmlStreamWriter& writer, const xqtgl::xQGLWidgetOptions& view)
{
    writer.writeStartElement(lightsElement);
    for (int i = 0; i < 6; ++i) {
        const xqtgl::xQGLLight& light = view.light(i);
        writer.writeStartElement(lightElement);
        if (light.followsCamera())
            writer.writeAttribute(QStringLiteral("follow"), QStringLiteral("true"));
        writer.writeAttribute(QStringLiteral("enabled"), basic::boolToString(light.isEnabled()));
        writer.writeStartElement(QStringLiteral("pos"));
        writer.writeAttribute(QStringLiteral("x"), geometry3D::xml::number(light.position().x));
        writer.writeAttribute(QStringLiteral("y"), geometry3D::xml::number(light.position().y));
        writer.writeAttribute(QStringLiteral("z"), geometry3D::xml::number(light.position().z));
        writer.writeEndElement();
        writeColor(writer, QStringLiteral("ambient"), basic::Color3::fromQColor(light.ambient()));
        writeColor(writer, QStringLiteral("diffuse"), basic::Color3::fromQColor(light.diffuse()));
        writeColor(writer, QStringLiteral("spec"), basic::Color3::fromQColor(light.specular()));
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

void readLights(QXmlStreamReader& reader, xqtgl::xQGLWidgetOptions& view)
{
    const int glLight0 = 0x4000;
    int index = -1;
    std::unique_ptr<xqtgl::xQGLLight> light;
    const auto store = [&]() {
        if (light && index < xqtgl::xQGLWidgetOptions::lightCount)
            view.setLight(index, *light);
        light.reset();
    };
    while (!reader.atEnd()) {
        reader.readNext();
        if (isEnd(reader, lightsElement))
            break;
        if (isEnd(reader, lightElement)) {
            store();
            continue;
        }
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == lightElement) {
            store();
            ++index;
            light = std::make_unique<xqtgl::xQGLLight>(glLight0 + index);
            light->setEnabled(
                basic::toBool(attributes.value(QStringLiteral("enabled")).toString()));
            light->setFollowsCamera(
                basic::toBool(attributes.value(QStringLiteral("follow")).toString()));
        } else if (light && reader.name() == QLatin1String("pos")) {
            light->setPosition(geometry3D::Point(attributes.value(QStringLiteral("x")).toFloat(),
                attributes.value(QStringLiteral("y")).toFloat(),
                attributes.value(QStringLiteral("z")).toFloat()));
        } else if (light && reader.name() == QLatin1String("ambient")) {
            light->setAmbient(readColor(attributes));
        } else if (light && reader.name() == QLatin1String("diffuse")) {
            light->setDiffuse(readColor(attributes));
        } else if (light && reader.name() == QLatin1String("spec")) {
            light->setSpecular(readColor(attributes));
        }
    }
    store();
}

// --- Animations ---

void writeAnimation(QXmlStreamWriter& writer, const xqtgl::xQGLAnimation& animation)
{
    writer.writeStartElement(QStringLiteral("animation"));
    writer.writeAttribute(QStringLiteral("name"), animation.name());
    writer.writeAttribute(QStringLiteral("nrframes"), QString::number(animation.nrFrames()));
    for (int i = 0; i < animation.keyframeCount(); ++i) {
        const xqtgl::xQGLKeyframe* keyframe = animation.keyframe(i);
        writer.writeStartElement(QStringLiteral("keyframe"));
        writer.writeAttribute(QStringLiteral("z"), geometry3D::xml::number(keyframe->time));
        xqtgl::writeViewpoint(&keyframe->view(), writer);
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

void writeAnimationList(QXmlStreamWriter& writer, const xqtgl::xQGLWidget* view)
{
    writer.writeStartElement(animationListElement);
    if (view) {
        const QHash<int, xqtgl::xQGLAnimation*>& animations = view->animations().animations();
        QList<int> keys = animations.keys();
        std::sort(keys.begin(), keys.end());
        for (int key : qAsConst(keys))
            writeAnimation(writer, *animations.value(key));
    }
    writer.writeEndElement();
}

std::unique_ptr<xqtgl::xQGLKeyframe> readKeyFrame(QXmlStreamReader& reader)
{
    auto keyframe = std::make_unique<xqtgl::xQGLKeyframe>();
    keyframe->time = reader.attributes().value(QStringLiteral("z")).toDouble();
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("keyframe"))
            break;
        if (reader.isStartElement() && reader.name() == QLatin1String("vpt")) {
            // The last viewpoint of the key frame wins.
            xqtgl::xQGLView viewpoint(
                basic::newUuidString(), basic::userName(), QDateTime::currentDateTime());
            xqtgl::readViewpoint(reader, viewpoint);
            keyframe->view().assign(viewpoint);
        }
    }
    return keyframe;
}

std::unique_ptr<xqtgl::xQGLAnimation> readAnimation(QXmlStreamReader& reader)
{
    auto animation = std::make_unique<xqtgl::xQGLAnimation>();
    animation->setName(reader.attributes().value(QStringLiteral("name")).toString());
    animation->setNrFrames(reader.attributes().value(QStringLiteral("nrframes")).toInt());
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("animation"))
            break;
        if (reader.isStartElement() && reader.name() == QLatin1String("keyframe"))
            animation->addKeyframe(readKeyFrame(reader));
    }
    return animation;
}

/// Gives each animation to the view under the first free key from its position on; without a
/// view the animations are passed over.
void readAnimationList(QXmlStreamReader& reader, xqtgl::xQGLWidget* view)
{
    int position = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == animationListElement)
            return;
        if (!reader.isStartElement() || reader.name() != QLatin1String("animation"))
            continue;
        const std::unique_ptr<xqtgl::xQGLAnimation> animation = readAnimation(reader);
        if (view)
            view->insertAnimationCopy(position, *animation);
        ++position;
    }
}

// --- The file ---

ProjectDataFile::ProjectDataFile(NavigatorProject& project)
    : m_project(project)
{ }

int ProjectDataFile::write(const QString& fileName, const SavingOptions& options)
{
    const auto writeBody = [&](QXmlStreamWriter& writer) {
        m_project.message(tr("Write project data ..."));
        writer.writeStartElement(projectElement);
        writer.writeAttribute(QStringLiteral("xmlns:xsi"), basic::xsiNamespace());
        writer.writeAttribute(activeMatMappingAttribute, m_project.activeMatMapping());
        writer.writeAttribute(versionAttribute, m_project.applicationVersion(false));
        basic::writeSavedStamp(writer);

        if (options.withDocuments)
            writeDocumentList(writer);

        writeAnimationList(writer, m_project.view());
        if (xqtgl::xQGLWidget* view = m_project.view()) {
            writeViewOptions(
                writer, *view->options(), m_project.geometryProject()->painterOptions());
            xqtgl::writeClipOptionsElement(*view->clippingOptions(), writer);
            writeLights(writer, *view->options());
        }

        writer.writeStartElement(activityColumnsElement);
        writer.writeEndElement();
        writer.writeEmptyElement(filterBmlElement);
        writer.writeStartElement(remoteDataElement);
        writer.writeStartElement(orvElement);
        writer.writeAttribute(urlAttribute, m_project.remoteData().url);
        writer.writeEndElement();
        writer.writeEndElement();

        if (options.withProjectInfo)
            writeProjectInfo(writer);
        if (m_project.activeDatabase())
            writeConnection(writer, m_project.databaseConnection());
        writeCreateObjectOptions(writer);
        writer.writeEndElement();
    };
    return basic::writeXmlFileSafely(fileName, writeBody).succeeded() ? 1 : -1;
}

void ProjectDataFile::writeDocumentList(QXmlStreamWriter& writer)
{
    domainBim::DocumentModel* documents = m_project.documentModel();
    domainGeometry3D::Project* geometry = m_project.geometryProject();
    writer.writeStartElement(documentListElement);

    // Geometry models in the order of their containers in the project tree.
    if (model::IContainer* root = geometry->hierarchyRoot()) {
        for (model::IContainerObject* child : root->children()) {
            const auto* container = dynamic_cast<domainGeometry3D::GeometricContainer*>(child);
            if (!container)
                continue;
            domainGeometry3D::Model* model = geometry->findGeometryModelOfElement(container);
            if (domainBim::Document* document
                = model ? documents->documentForModel(model) : nullptr)
                domainBim::writeDocumentEntry(writer, *document, documentElement);
        }
    }
    // Schedules in the activities project's model order.
    for (model::IModel* model : m_project.activities()->activityProject().models()) {
        if (!dynamic_cast<domainActivities::TaskModel*>(model))
            continue;
        if (domainBim::Document* document = documents->documentForModel(model))
            domainBim::writeDocumentEntry(writer, *document, documentElement);
    }
    // The default model, in short.
    if (domainGeometry3D::Model* model = geometry->defaultModel()) {
        const model::MetaData& metaData = model->metaData();
        writer.writeStartElement(documentElement);
        writer.writeAttribute(QStringLiteral("default"), QStringLiteral("true"));
        writer.writeAttribute(QStringLiteral("expProjectID"), model->id());
        writer.writeAttribute(QStringLiteral("modelID"), model->id());
        writer.writeAttribute(QStringLiteral("modelName"), model->name());
        writer.writeAttribute(
            QStringLiteral("prjImported"), metaData.imported().toString(Qt::ISODate));
        writer.writeTextElement(QStringLiteral("expFileName"), metaData.exportFileName());
        writer.writeTextElement(QStringLiteral("prfFileName"), metaData.projectFileName());
        writer.writeEndElement();
    }
    // Every other entry.
    for (domainBim::Document* document : documents->documents()) {
        const int kind = document->kind();
        if (kind == domainBim::Document::KindGeometry || kind == domainBim::Document::KindPointCloud
            || kind == domainBim::Document::KindSchedule)
            continue;
        if (kind == 2) {
            // A document of the customer's building information system.
            const model::MetaData* metaData = document->metaData();
            writer.writeStartElement(documentElement);
            writer.writeAttribute(
                QStringLiteral("prjImported"), metaData->imported().toString(Qt::ISODate));
            writer.writeAttribute(QStringLiteral("prjImportedBy"), metaData->importedBy());
            writer.writeStartElement(QStringLiteral("DravikBIS"));
            writer.writeAttribute(QStringLiteral("cadID"), document->cadId);
            writer.writeAttribute(QStringLiteral("bisID"), document->bisId);
            writer.writeEndElement();
            writer.writeTextElement(QStringLiteral("expFileName"), metaData->exportFileName());
            if (!metaData->projectFileName().isEmpty())
                writer.writeTextElement(QStringLiteral("prfFileName"), metaData->projectFileName());
            writer.writeEndElement();
            continue;
        }
        domainBim::writeDocumentEntry(writer, *document, documentElement);
    }
    writer.writeEndElement();
}

void ProjectDataFile::writeProjectInfo(QXmlStreamWriter& writer)
{
    const domainBim::NavigatorProjectInfo& info = m_project.projectInfo();
    writer.writeStartElement(projectInfoElement);
    writer.writeAttribute(QStringLiteral("prjID"), info.id());
    writer.writeAttribute(
        QStringLiteral("projectRecID"), basic::uuidToIdString(info.projectRecId()));
    writer.writeAttribute(
        QStringLiteral("variantRecID"), basic::uuidToIdString(info.variantRecId()));
    writer.writeAttribute(QStringLiteral("variantNumber"), QString::number(info.variantNumber()));
    writer.writeAttribute(QStringLiteral("versionNumber"), QString::number(info.versionNumber()));
    writer.writeStartElement(QStringLiteral("sDesc"));
    writer.writeAttribute(QStringLiteral("code"), info.numberCode());
    if (!info.shortDescription().isEmpty())
        writer.writeCDATA(info.shortDescription());
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("lDesc"));
    if (!info.longDescription().isEmpty())
        writer.writeCDATA(info.longDescription());
    writer.writeEndElement();
    // The hosted service's password stays in the secret store.
    writer.writeStartElement(QStringLiteral("ORVANEKLOVA"));
    writer.writeAttribute(urlAttribute, info.klovaUrl().toString());
    writer.writeAttribute(QStringLiteral("User"), info.klovaUser());
    writer.writeEndElement();
    // The picture of the viewpoint named "home" stands for the project.
    const xqtgl::xQGLWidget* view = m_project.view();
    const xqtgl::xQGLView* home = view && view->viewpointModel()
        ? view->viewpointModel()->viewpointByName(QStringLiteral("home"), false)
        : nullptr;
    if (home) {
        const QPixmap& picture
            = home->customThumbnail().isNull() ? home->thumbnail() : home->customThumbnail();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        writer.writeTextElement(QStringLiteral("thumb"), QString::fromLatin1(png.toBase64()));
    }
    writer.writeEndElement();
}

QList<domainBim::Document*> ProjectDataFile::read(
    const QString& fileName, db::ConnectionData& connection, basic::ErrorCode& error)
{
    error.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = basic::ErrorCode(-1, tr("Could not open file [%1]").arg(fileName));
        m_project.error(error.message());
        return {};
    }
    QList<domainBim::Document*> documents;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == projectElement)
            readProjectElement(reader, connection, documents);
    }
    if (reader.hasError()) {
        // A file read only in part would lose its unread documents at the next save.
        qDeleteAll(documents);
        error = basic::ErrorCode(-2, xmlErrorText(fileName, reader));
        m_project.error(error.message());
        return {};
    }
    error.code = 1;
    return documents;
}

void ProjectDataFile::readProjectElement(QXmlStreamReader& reader, db::ConnectionData& connection,
    QList<domainBim::Document*>& documents)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    m_project.setActiveMatMapping(attributes.value(activeMatMappingAttribute).toString());
    readSavedStamp(attributes, m_project.projectInfo());

    while (!reader.atEnd()) {
        reader.readNext();
        if (isEnd(reader, projectElement))
            return;
        if (!reader.isStartElement())
            continue;
        const QStringRef name = reader.name();
        if (name == documentListElement) {
            documents.append(readDocumentList(reader));
        } else if (name == clipOptionsElement) {
            xqtgl::readClipOptionsElement(m_project.clippingOptions(), reader);
        } else if (name == animationListElement) {
            readAnimationList(reader, m_project.view());
        } else if (name == viewpointListElement) {
            // Older files kept the viewpoints here; they need the view's viewpoint list.
            xqtgl::xQGLWidget* view = m_project.view();
            if (view && view->viewpointModel())
                xqtgl::readViewpointList(*view->viewpointModel(), reader);
            else
                skipTo(reader, viewpointListElement);
        } else if (name == viewOptionsElement) {
            readViewOptions(reader, m_project.viewOptions(), m_project.painterOptions());
        } else if (name == lightsElement) {
            readLights(reader, m_project.viewOptions());
        } else if (name == modelColumnsElement) {
            skipLegacyColumns(reader, modelColumnsElement, QStringLiteral("cBookmarkList"));
        } else if (name == selectionSetColumnsElement) {
            skipLegacyColumns(
                reader, selectionSetColumnsElement, QStringLiteral("cBookmarkListSelSets"));
        } else if (name == activityColumnsElement) {
            skipLegacyColumns(
                reader, activityColumnsElement, QStringLiteral("cBookmarkListActivities"));
        } else if (name == remoteDataElement) {
            while (!reader.atEnd() && !isEnd(reader, remoteDataElement)) {
                reader.readNext();
                if (reader.isStartElement() && reader.name() == orvElement)
                    m_project.remoteData().url = reader.attributes().value(urlAttribute).toString();
            }
        } else if (name == projectInfoElement) {
            readProjectInfo(reader, m_project.projectInfo());
        } else if (name == rdbmsElement) {
            readConnection(reader, connection);
        } else if (name == createObjectOptionsElement) {
            readCreateObjectOptions(reader);
        }
    }
}

QString readProjectFileVersion(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == projectElement)
            return reader.attributes().value(versionAttribute).toString();
    }
    return QString();
}

int readProjectSummary(const QString& fileName, QList<domainBim::Document*>& documents,
    domainBim::NavigatorProjectInfo& info, db::ConnectionData& connection)
{
    QFile file(fileName);
    if (!file.exists())
        return -1;
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != projectElement)
            continue;
        readSavedStamp(reader.attributes(), info);
        while (!reader.atEnd()) {
            reader.readNext();
            if (isEnd(reader, projectElement))
                break;
            if (!reader.isStartElement())
                continue;
            if (reader.name() == documentListElement)
                documents.append(readDocumentList(reader));
            else if (reader.name() == projectInfoElement)
                readProjectInfo(reader, info);
            else if (reader.name() == rdbmsElement)
                readConnection(reader, connection);
        }
    }
    return 0;
}

bool containsDocumentFile(const QList<domainBim::Document*>& documents, const QString& fileName)
{
    for (const domainBim::Document* document : documents) {
        if (document->metaData()->projectFileName() == fileName)
            return true;
    }
    return false;
}

} // namespace orvaneCore
