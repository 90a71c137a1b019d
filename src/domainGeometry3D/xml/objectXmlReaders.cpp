// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/xml/objectXmlReaders.h"

#include "basic/strings.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "domainGeometry3D/xml/object3DXml.h"
#include "domainGeometry3D/xml/objectXmlNames.h"
#include "domainGeometry3D/xml/objectXmlReading.h"
#include "geometry/geometry3D/geometryXml.h"
#include "model/xml/xmlReading.h"

#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <climits>
#include <vector>

namespace domainGeometry3D {

namespace {

/// Points of a line object closer than this become one vertex.
constexpr double lineMergeTolerance = 1e-5;

QString nameOf(const QXmlStreamReader& reader)
{
    return reader.attributes().value(xml::nameAttribute).toString();
}

/// A point number as a line index; numbers beyond the int range name no point either.
int lineIndex(const QXmlStreamReader& reader, QLatin1String name)
{
    return static_cast<int>(std::min(xml::indexAttribute(reader, name), unsigned(INT_MAX)));
}

double angleAttribute(const QXmlStreamReader& reader, QLatin1String name)
{
    return basic::degToRad(geometry3D::xml::doubleAttribute(reader, name));
}

} // namespace

Surface* readSurfaceObject(const QString& id, model::IContainer* parent, QXmlStreamReader& reader)
{
    auto* surface = new Surface(parent, id, nameOf(reader));
    readObject3D(reader, *surface);
    return surface;
}

ObjectPoint* readPointObject(const QString& id, model::IContainer* parent, QXmlStreamReader& reader)
{
    auto* point = new ObjectPoint(parent, id, nameOf(reader));
    while (!model::isEndOf(reader, xml::objectPointElement)) {
        if (!xml::advance(reader))
            break;
        if (model::isStartOf(reader, xml::pointElement)) {
            point->setPosition(xml::pointAttributes(reader));
            break;
        }
    }
    return point;
}

ObjectLines* readLinesObject(const QString& id, model::IContainer* parent, QXmlStreamReader& reader)
{
    auto* lines = new ObjectLines(parent, id, nameOf(reader));
    QVector<geometry3D::Point> points;
    QVector<int> indices;
    while (!model::isEndOf(reader, xml::objectLinesElement)) {
        if (!xml::advance(reader))
            break;
        if (model::isStartOf(reader, xml::pointElement)) {
            points.append(xml::pointAttributes(reader));
        } else if (model::isStartOf(reader, xml::lineElement)) {
            indices.append(lineIndex(reader, xml::point1Attribute));
            indices.append(lineIndex(reader, xml::point2Attribute));
        }
    }
    lines->setLines(points, indices, lineMergeTolerance);
    return lines;
}

ObjectText* readTextObject(const QString& id, model::IContainer* parent, QXmlStreamReader& reader)
{
    const QString name = nameOf(reader);
    // The element is created only once it has an item, so an object without texts leaves no
    // trace under the parent.
    QVector<geometry3D::Point> positions;
    std::vector<TextItem> pending;
    while (!model::isEndOf(reader, xml::objectTextElement)) {
        if (!xml::advance(reader))
            break;
        if (!model::isStartOf(reader, xml::textItemElement))
            continue;
        const QString text = reader.attributes().value(xml::textAttribute).toString();
        if (text.isEmpty())
            continue;
        TextItem item;
        item.setText(text);
        item.setSize(geometry3D::xml::doubleAttribute(reader, xml::sizeAttribute));
        item.setRotationX(angleAttribute(reader, xml::rotationXAttribute));
        item.setRotationY(angleAttribute(reader, xml::rotationYAttribute));
        item.setRotation(angleAttribute(reader, xml::rotationZAttribute));
        // Every item keeps a vertex of its own, even where positions coincide.
        item.setVertexIndex(positions.size());
        positions.append(xml::pointAttributes(reader));
        pending.push_back(item);
    }
    if (pending.empty())
        return nullptr;
    auto* element = new ObjectText(parent, id, name);
    element->setVertices(positions);
    for (const TextItem& item : pending)
        element->addTextItem(item);
    return element;
}

} // namespace domainGeometry3D
