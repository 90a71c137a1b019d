// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/topViewFiles.h"

#include "orvaneCore/NavigatorProject.h"
#include "orvaneCore/TopView.h"

#include "basic/files.h"
#include "basic/strings.h"
#include "basic/variantMap.h"
#include "domainGeometry3D/project/Project.h"
#include "geometry/geometry3D/geometryXml.h"
#include "model/objects/Element.h"

#include <QFile>
#include <QGraphicsLineItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace orvaneCore {

namespace {

const QString topViewListElement = QStringLiteral("tvlist");
const QString topViewElement = QStringLiteral("tv");
const QString lineElement = QStringLiteral("l");
const QString nameAttribute = QStringLiteral("name");
const QString x1Attribute = QStringLiteral("x1");
const QString y1Attribute = QStringLiteral("y1");
const QString x2Attribute = QStringLiteral("x2");
const QString y2Attribute = QStringLiteral("y2");
const QString objectListElement = QStringLiteral("objectList");
const QString objectElement = QStringLiteral("obj");
const QString colorLockedAttribute = QStringLiteral("colorLocked");
const QString valueAttribute = QStringLiteral("v");

void writeXsi(QXmlStreamWriter& writer)
{
    writer.writeAttribute(QStringLiteral("xmlns:xsi"), basic::xsiNamespace());
}

} // namespace

void writeTopView(const TopView& topView, QXmlStreamWriter& writer)
{
    writer.writeStartElement(topViewElement);
    writer.writeAttribute(nameAttribute, topView.name());
    for (const QGraphicsLineItem* item : topView.lines()) {
        const QLineF line = item->line();
        writer.writeStartElement(lineElement);
        writer.writeAttribute(x1Attribute, geometry3D::xml::number(line.x1()));
        writer.writeAttribute(y1Attribute, geometry3D::xml::number(line.y1()));
        writer.writeAttribute(x2Attribute, geometry3D::xml::number(line.x2()));
        writer.writeAttribute(y2Attribute, geometry3D::xml::number(line.y2()));
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

basic::ErrorCode writeTopViewFile(
    const QString& path, const std::vector<std::unique_ptr<TopView>>& topViews)
{
    return basic::writeXmlFileSafely(path, [&topViews](QXmlStreamWriter& writer) {
        writer.writeStartElement(topViewListElement);
        writeXsi(writer);
        for (const std::unique_ptr<TopView>& topView : topViews)
            writeTopView(*topView, writer);
        writer.writeEndElement();
    });
}

void readTopViewList(QXmlStreamReader& reader, NavigatorProject& project)
{
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == topViewListElement)
            return;
        if (reader.isStartElement() && reader.name() == topViewElement)
            readTopView(reader, project);
    }
}

void readTopView(QXmlStreamReader& reader, NavigatorProject& project)
{
    auto topView = std::make_unique<TopView>(reader.attributes().value(nameAttribute).toString());
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == topViewElement)
            break;
        if (reader.isStartElement() && reader.name() == lineElement) {
            const QXmlStreamAttributes attributes = reader.attributes();
            topView->addLine(attributes.value(x1Attribute).toDouble(),
                attributes.value(y1Attribute).toDouble(), attributes.value(x2Attribute).toDouble(),
                attributes.value(y2Attribute).toDouble());
        }
    }
    project.addTopView(std::move(topView));
}

bool readTopViewFile(const QString& path, NavigatorProject& project)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == topViewListElement) {
            readTopViewList(reader, project);
            break;
        }
    }
    project.setTopViewsChanged(false);
    return true;
}

basic::ErrorCode writeLockedObjects(
    const QString& path, const QList<model::Element*>& lockedElements, bool colorLocked)
{
    return basic::writeXmlFileSafely(path, [&](QXmlStreamWriter& writer) {
        writer.writeStartElement(objectListElement);
        writeXsi(writer);
        writer.writeAttribute(colorLockedAttribute, basic::boolToString(colorLocked));
        basic::writeSavedStamp(writer);
        for (const model::Element* element : lockedElements) {
            writer.writeStartElement(objectElement);
            writer.writeAttribute(valueAttribute, element->id());
            writer.writeEndElement();
        }
        writer.writeEndElement();
    });
}

void readLockedObjects(const QString& path, NavigatorProject& project)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    domainGeometry3D::Project* geometry = project.geometryProject();
    bool colorLocked = false;
    QList<model::IObject*> elements;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == objectListElement) {
            colorLocked = basic::toBool(reader.attributes().value(colorLockedAttribute).toString());
        } else if (reader.name() == objectElement) {
            const QString id = reader.attributes().value(valueAttribute).toString();
            if (model::Element* element = geometry->findElement(id))
                elements.append(element);
        }
    }
    geometry->lockElements(elements);
    project.setColorLockedObjects(colorLocked);
}

} // namespace orvaneCore
