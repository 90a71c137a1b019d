// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/clipOptionsXml.h"

#include "xqtgl/view/ClippingOptions.h"
#include "xqtgl/view/viewKeys.h"

#include "basic/strings.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace xqtgl {

namespace {

const QString clipOptionsElement = QStringLiteral("clipoptions");

} // namespace

void writeClipOptionsElement(const ClippingOptions& options, QXmlStreamWriter& writer)
{
    writer.writeStartElement(clipOptionsElement);
    writer.writeAttribute(clippingKeys::drawEdges, basic::boolToString(options.drawEdges()));
    writer.writeAttribute(
        clippingKeys::edgeColor, ClippingOptions::colorToText(options.edgeColor()));
    writer.writeAttribute(clippingKeys::edgeWidth, QString::number(options.edgeWidth()));
    writer.writeAttribute(clippingKeys::drawFaces, basic::boolToString(options.drawFaces()));
    writer.writeAttribute(clippingKeys::fillColorMode, QString::number(options.fillColorMode()));
    writer.writeAttribute(
        clippingKeys::fillOpaqueOnly, basic::boolToString(options.fillOpaqueOnly()));
    writer.writeAttribute(
        clippingKeys::fillColor, ClippingOptions::colorToText(options.fillColor()));
    writer.writeEndElement();
}

void readClipOptionsElement(ClippingOptions& options, QXmlStreamReader& reader)
{
    ClippingOptions read(options);
    const QXmlStreamAttributes attributes = reader.attributes();
    const auto has = [&attributes](QLatin1String name) { return attributes.hasAttribute(name); };
    const auto text
        = [&attributes](QLatin1String name) { return attributes.value(name).toString(); };
    if (has(clippingKeys::drawEdges))
        read.setDrawEdges(basic::toBool(text(clippingKeys::drawEdges)));
    if (has(clippingKeys::edgeColor))
        read.setEdgeColor(ClippingOptions::colorFromText(text(clippingKeys::edgeColor)));
    if (has(clippingKeys::edgeWidth) && text(clippingKeys::edgeWidth).toInt() > 0)
        read.setEdgeWidth(text(clippingKeys::edgeWidth).toInt());
    if (has(clippingKeys::drawFaces))
        read.setDrawFaces(basic::toBool(text(clippingKeys::drawFaces)));
    if (has(clippingKeys::fillColorMode))
        read.setFillColorMode(text(clippingKeys::fillColorMode).toInt());
    if (has(clippingKeys::fillMode))
        read.setFillOpaqueOnly(text(clippingKeys::fillMode).toInt() == 0);
    if (has(clippingKeys::fillOpaqueOnly))
        read.setFillOpaqueOnly(basic::toBool(text(clippingKeys::fillOpaqueOnly)));
    if (text(clippingKeys::fillColor).size() > 5)
        read.setFillColor(ClippingOptions::colorFromText(text(clippingKeys::fillColor)));
    while (!reader.atEnd() && !(reader.isEndElement() && reader.name() == clipOptionsElement))
        reader.readNext();
    options.assign(read);
}

} // namespace xqtgl
