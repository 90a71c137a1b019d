// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/viewpointXml.h"

#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/redlining/RedliningArrow.h"
#include "xqtgl/redlining/RedliningDraw.h"
#include "xqtgl/redlining/RedliningItem.h"
#include "xqtgl/redlining/RedliningLine.h"
#include "xqtgl/redlining/RedliningOval.h"
#include "xqtgl/redlining/RedliningRect.h"
#include "xqtgl/redlining/RedliningText.h"
#include "xqtgl/view/ClippingOptions.h"
#include "xqtgl/view/clipOptionsXml.h"
#include "xqtgl/view/xQGLView.h"
#include "xqtgl/view/xQGLViewModel.h"

#include "basic/identifiers.h"

#include "basic/strings.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/geometryXml.h"

#include <QBuffer>
#include <QPixmap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace xqtgl {

namespace {

const int planeCount = 6;

void writePoint(QXmlStreamWriter& writer, const QString& name, const geometry3D::Point& point)
{
    writer.writeStartElement(name);
    writer.writeAttribute(QStringLiteral("x"), geometry3D::xml::number(point.x));
    writer.writeAttribute(QStringLiteral("y"), geometry3D::xml::number(point.y));
    writer.writeAttribute(QStringLiteral("z"), geometry3D::xml::number(point.z));
    writer.writeEndElement();
}

geometry3D::Point readPoint(const QXmlStreamAttributes& attributes)
{
    return geometry3D::Point(attributes.value(QStringLiteral("x")).toDouble(),
        attributes.value(QStringLiteral("y")).toDouble(),
        attributes.value(QStringLiteral("z")).toDouble());
}

QString pngHex(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return QString();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toHex());
}

QPixmap pixmapFromHex(const QString& text)
{
    QPixmap pixmap;
    pixmap.loadFromData(QByteArray::fromHex(text.toLatin1()), "PNG");
    return pixmap;
}

/// The text of the element the reader stands on, when its next token is text.
QString nextText(QXmlStreamReader& reader)
{
    reader.readNext();
    return reader.isCharacters() ? reader.text().toString() : QString();
}

} // namespace

std::unique_ptr<RedliningItem> readRedliningItem(QXmlStreamReader& reader)
{
    const QString name = reader.name().toString();
    const QXmlStreamAttributes attributes = reader.attributes();
    const auto number = [&attributes](const char* key) {
        return attributes.value(QLatin1String(key)).toDouble();
    };
    std::unique_ptr<RedliningItem> item;
    RedliningRect* filled = nullptr;
    RedliningText* text = nullptr;
    if (name == QLatin1String("line")) {
        item = std::make_unique<RedliningLine>(
            number("x1"), number("y1"), number("x2"), number("y2"));
    } else if (name == QLatin1String("oval")) {
        auto oval = std::make_unique<RedliningOval>(
            number("x1"), number("y1"), number("x2"), number("y2"));
        filled = oval.get();
        item = std::move(oval);
    } else if (name == QLatin1String("rect")) {
        auto rect = std::make_unique<RedliningRect>(
            number("x1"), number("y1"), number("x2"), number("y2"));
        filled = rect.get();
        item = std::move(rect);
    } else if (name == QLatin1String("arrow")) {
        const QStringRef head = attributes.value(QStringLiteral("arrowHeadType"));
        item = std::make_unique<RedliningArrow>(number("x1"), number("y1"), number("x2"),
            number("y2"), head.isNull() ? int(RedliningArrow::DartHead) : head.toInt());
    } else if (name == QLatin1String("text")) {
        auto textItem = std::make_unique<RedliningText>(number("x1"), number("y1"));
        text = textItem.get();
        item = std::move(textItem);
    } else if (name == QLatin1String("draw")) {
        item = std::make_unique<RedliningDraw>();
    } else {
        return nullptr;
    }

    QVector<geometry2D::Point> points;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == name)
            break;
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("pen")) {
            QPen pen;
            if (RedliningItem::fromStreamHex(nextText(reader), pen))
                item->setPen(pen);
        } else if (filled && reader.name() == QLatin1String("brush")) {
            QBrush brush;
            if (RedliningItem::fromStreamHex(nextText(reader), brush))
                filled->setBrush(brush);
        } else if (text && reader.name() == QLatin1String("content")) {
            text->setText(nextText(reader));
        } else if (reader.name() == QLatin1String("p")) {
            points.append(
                geometry2D::Point(reader.attributes().value(QStringLiteral("x")).toDouble(),
                    reader.attributes().value(QStringLiteral("y")).toDouble()));
        }
    }
    if (auto* draw = dynamic_cast<RedliningDraw*>(item.get()))
        draw->setPoints(points);
    return item;
}

void writeCameraElement(const xQGLCamera& camera, QXmlStreamWriter& writer)
{
    writer.writeStartElement(QStringLiteral("camera"));
    writer.writeAttribute(QStringLiteral("far"), geometry3D::xml::number(camera.far()));
    writer.writeAttribute(QStringLiteral("near"), geometry3D::xml::number(camera.near()));
    writer.writeAttribute(QStringLiteral("angle"), geometry3D::xml::number(camera.angle()));
    writer.writeAttribute(QStringLiteral("orthoH"), geometry3D::xml::number(camera.orthoHeight()));
    writer.writeAttribute(QStringLiteral("pro"), QString::number(camera.projection()));
    writePoint(writer, QStringLiteral("eye"), camera.eye());
    writePoint(writer, QStringLiteral("poi"), camera.poi());
    writePoint(writer, QStringLiteral("up"), camera.up());
    writer.writeEndElement();
}

void readCameraElement(xQGLCamera& camera, QXmlStreamReader& reader)
{
    xQGLCamera read(camera);
    const QXmlStreamAttributes attributes = reader.attributes();
    if (attributes.hasAttribute(QStringLiteral("far")))
        read.setFar(attributes.value(QStringLiteral("far")).toDouble());
    if (attributes.hasAttribute(QStringLiteral("near")))
        read.setNear(attributes.value(QStringLiteral("near")).toDouble());
    if (attributes.hasAttribute(QStringLiteral("angle")))
        read.setAngle(attributes.value(QStringLiteral("angle")).toDouble());
    if (attributes.hasAttribute(QStringLiteral("orthoH")))
        read.setOrthoHeight(attributes.value(QStringLiteral("orthoH")).toDouble());
    if (attributes.hasAttribute(QStringLiteral("pro")))
        read.setProjection(attributes.value(QStringLiteral("pro")).toInt());
    bool hasEye = false;
    bool hasPoi = false;
    geometry3D::Point eye;
    geometry3D::Point poi;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("camera"))
            break;
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("eye")) {
            eye = readPoint(reader.attributes());
            hasEye = true;
        } else if (reader.name() == QLatin1String("poi")) {
            poi = readPoint(reader.attributes());
            hasPoi = true;
        } else if (reader.name() == QLatin1String("up")) {
            read.setUp(readPoint(reader.attributes()));
        }
    }
    // Both points together, so that a stored eye near the old point of interest is kept.
    if (hasEye && hasPoi)
        read.setEyeAndPoi(eye, poi);
    else if (hasEye)
        read.setEye(eye);
    else if (hasPoi)
        read.setPoi(poi);
    camera.assign(read);
}

void writePlaneElement(const geometry3D::Plane& plane, bool enabled, QXmlStreamWriter& writer)
{
    writer.writeStartElement(QStringLiteral("plane"));
    writer.writeAttribute(QStringLiteral("enabled"), basic::boolToString(enabled));
    writer.writeAttribute(QStringLiteral("nx"), geometry3D::xml::number(plane.normal().x));
    writer.writeAttribute(QStringLiteral("ny"), geometry3D::xml::number(plane.normal().y));
    writer.writeAttribute(QStringLiteral("nz"), geometry3D::xml::number(plane.normal().z));
    writer.writeAttribute(QStringLiteral("d"), geometry3D::xml::number(plane.d()));
    writer.writeEndElement();
}

void readPlaneElement(geometry3D::Plane& plane, QXmlStreamReader& reader, bool& enabled)
{
    plane = geometry3D::Plane();
    enabled = false;
    if (!reader.isStartElement() || reader.name() != QLatin1String("plane"))
        return;
    const QXmlStreamAttributes attributes = reader.attributes();
    enabled = basic::toBool(attributes.value(QStringLiteral("enabled")).toString());
    const geometry3D::Point normal(attributes.value(QStringLiteral("nx")).toDouble(),
        attributes.value(QStringLiteral("ny")).toDouble(),
        attributes.value(QStringLiteral("nz")).toDouble());
    // A zero normal (a plane never set) stays zero instead of becoming undefined.
    QVariantMap values { { QStringLiteral("d"),
        attributes.value(QStringLiteral("d")).toDouble() } };
    if (normal.x != 0.0 || normal.y != 0.0 || normal.z != 0.0) {
        values.insert(QStringLiteral("nx"), normal.x);
        values.insert(QStringLiteral("ny"), normal.y);
        values.insert(QStringLiteral("nz"), normal.z);
    }
    plane.read(values);
}

void writeViewpoint(const xQGLView* viewpoint, QXmlStreamWriter& writer)
{
    if (!viewpoint)
        return;
    writer.writeStartElement(QStringLiteral("vpt"));
    writer.writeAttribute(QStringLiteral("name"), viewpoint->name());
    writer.writeAttribute(QStringLiteral("ID"), viewpoint->id());
    writer.writeAttribute(
        QStringLiteral("clp"), basic::boolToString(viewpoint->isClippingPlaneEnabled(0)));
    writer.writeAttribute(QStringLiteral("created"), viewpoint->created().toString(Qt::ISODate));
    writer.writeAttribute(QStringLiteral("createdBy"), viewpoint->createdBy());
    writer.writeAttribute(QStringLiteral("sw"), QString::number(viewpoint->redliningWidth()));
    writer.writeAttribute(QStringLiteral("sh"), QString::number(viewpoint->redliningHeight()));
    writer.writeAttribute(QStringLiteral("saveSel"), basic::boolToString(viewpoint->saveSel()));
    writer.writeAttribute(QStringLiteral("saveVis"), basic::boolToString(viewpoint->saveVis()));
    writer.writeTextElement(QStringLiteral("thumb"), pngHex(viewpoint->thumbnail()));
    writer.writeTextElement(QStringLiteral("largeThumb"),
        pngHex(viewpoint->customThumbnail().isNull() ? viewpoint->thumbnail()
                                                     : viewpoint->customThumbnail()));
    writeCameraElement(viewpoint->camera(), writer);
    writeClipOptionsElement(viewpoint->clippingOptions(), writer);
    for (int i = 0; i < planeCount; ++i)
        writePlaneElement(
            viewpoint->clippingPlane(i), viewpoint->isClippingPlaneEnabled(i), writer);
    for (const RedliningItem* item : viewpoint->redliningItems())
        item->writeXml(&writer);
    writer.writeEndElement();
}

void readViewpoint(QXmlStreamReader& reader, xQGLView& viewpoint)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    viewpoint.setName(attributes.value(QStringLiteral("name")).toString());
    viewpoint.setClippingPlaneEnabled(
        basic::toBool(attributes.value(QStringLiteral("clp")).toString()), 0);
    viewpoint.setRedliningHeight(attributes.value(QStringLiteral("sh")).toInt());
    viewpoint.setRedliningWidth(attributes.value(QStringLiteral("sw")).toInt());
    const QString saveSel = attributes.value(QStringLiteral("saveSel")).toString();
    if (!saveSel.isEmpty())
        viewpoint.setSaveSel(basic::toBool(saveSel));
    const QString saveVis = attributes.value(QStringLiteral("saveVis")).toString();
    if (!saveVis.isEmpty())
        viewpoint.setSaveVis(basic::toBool(saveVis));

    int plane = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("vpt"))
            return;
        if (!reader.isStartElement())
            continue;
        const QStringRef name = reader.name();
        if (name == QLatin1String("thumb")) {
            viewpoint.setThumbnail(pixmapFromHex(nextText(reader)), false);
        } else if (name == QLatin1String("largeThumb")) {
            viewpoint.setCustomThumbnail(pixmapFromHex(nextText(reader)));
        } else if (std::unique_ptr<RedliningItem> item = readRedliningItem(reader)) {
            viewpoint.addRedliningItem(item.release());
        } else if (name == QLatin1String("camera")) {
            xQGLCamera camera;
            readCameraElement(camera, reader);
            viewpoint.setCamera(camera);
        } else if (name == QLatin1String("clipoptions")) {
            ClippingOptions options;
            readClipOptionsElement(options, reader);
            viewpoint.clippingOptions().assign(options);
        } else if (name == QLatin1String("plane")) {
            geometry3D::Plane read;
            bool enabled = false;
            readPlaneElement(read, reader, enabled);
            if (plane < planeCount) {
                viewpoint.setClippingPlane(read, plane);
                viewpoint.setClippingPlaneEnabled(enabled, plane);
                ++plane;
            }
        }
    }
}

QMap<QString, QString> readViewpointList(xQGLViewModel& model, QXmlStreamReader& reader)
{
    QSet<QString> known;
    for (const xQGLView* viewpoint : model.viewpoints())
        known.insert(viewpoint->id());
    QMap<QString, QString> replaced;
    int keyHint = 0;
    while (!reader.atEnd()) {
        if (reader.isEndElement() && reader.name() == QLatin1String("viewpointlist"))
            break;
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("vpt"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        QString id = attributes.value(QStringLiteral("ID")).toString();
        if (id.isEmpty()) {
            id = basic::newUuidString();
        } else if (known.contains(id)) {
            const QString newId = basic::newUuidString();
            replaced.insert(id, newId);
            id = newId;
        }
        auto* viewpoint = new xQGLView(id, attributes.value(QStringLiteral("createdBy")).toString(),
            QDateTime::fromString(
                attributes.value(QStringLiteral("created")).toString(), Qt::ISODate));
        readViewpoint(reader, *viewpoint);
        model.addViewpoint(keyHint++, viewpoint);
        model.writeViewpointImage(viewpoint->id(), viewpoint->thumbnail());
    }
    return replaced;
}

} // namespace xqtgl
