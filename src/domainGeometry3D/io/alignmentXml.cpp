// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/io/alignmentXml.h"

#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/io/storedFormNames.h"
#include "model/objects/IdIndexMapper.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace domainGeometry3D {

using geometry3D::Point;
using geometry3D::Segment;

namespace {

/// The length of a colour name "#rrggbb", which the alpha follows.
constexpr int colorNameLength = 7;

QString fixedNumber(double value) { return QString::number(value, 'f', 6); }

QString roundTripNumber(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString colorText(const QColor& color)
{
    return color.name() + QStringLiteral("%1").arg(color.alpha(), 2, 16, QLatin1Char('0'));
}

/// The colour of a "#rrggbb" text followed by its alpha. The alpha is taken from the one or two
/// characters after the colour (earlier versions wrote a single digit below 16); any other text
/// takes its last two characters, which makes a bare "#rrggbb" transparent, as it always has.
QColor colorFromText(const QString& text)
{
    QColor color(text.left(colorNameLength));
    const int extra = text.size() - colorNameLength;
    const QString alphaText = extra == 1 || extra == 2 ? text.mid(colorNameLength) : text.right(2);
    bool ok = false;
    const int alpha = alphaText.toInt(&ok, 16);
    if (ok && alpha >= 0 && alpha <= 255)
        color.setAlpha(alpha);
    return color;
}

QString segmentTypeText(int kind)
{
    switch (kind) {
    case Segment::Line:
        return lineSegmentType;
    case Segment::Curve:
        return curveSegmentType;
    case Segment::Spiral:
        return spiralSegmentType;
    default:
        return undefinedSegmentType;
    }
}

/// An index attribute; -1 when it is missing or no number.
int indexAttribute(const QXmlStreamAttributes& attributes, const QString& name)
{
    bool ok = false;
    const int value = attributes.value(name).toInt(&ok);
    return ok ? value : -1;
}

double doubleAttribute(const QXmlStreamAttributes& attributes, const QString& name)
{
    return attributes.value(name).toDouble();
}

/// The polyline of a "pl" text: its entries that name one of the vertices read so far and
/// differ from the entry before them (taken or not); empty unless at least two remain.
QVector<int> polylineFromText(const QString& text, int vertexCount)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    const QStringList parts = text.split(whiteSpace);
    QVector<int> taken;
    if (parts.size() < 2)
        return taken;
    int previous = 0;
    for (int i = 0; i < parts.size(); ++i) {
        // A part that is no number counts as 0.
        const int index = parts.at(i).toInt();
        if (index >= 0 && index < vertexCount && (i == 0 || index != previous))
            taken.append(index);
        previous = index;
    }
    if (taken.size() < 2)
        taken.clear();
    return taken;
}

void writeSegment(
    const ObjectAlignment& alignment, const Segment& segment, QXmlStreamWriter& writer)
{
    auto writeIndex = [&](const QString& name, const Point* vertex) {
        writer.writeAttribute(name, QString::number(alignment.vertexIndex(vertex)));
    };
    writer.writeEmptyElement(alignmentXml::segmentElement);
    writer.writeAttribute(alignmentXml::typeAttribute, segmentTypeText(segment.kind));
    switch (segment.kind) {
    case Segment::Line:
        writeIndex(alignmentXml::startAttribute, segment.start);
        writeIndex(alignmentXml::endAttribute, segment.end);
        writer.writeAttribute(alignmentXml::lengthAttribute, fixedNumber(segment.length));
        break;
    case Segment::Curve:
        writeIndex(alignmentXml::startAttribute, segment.start);
        writeIndex(alignmentXml::centerAttribute, segment.centre);
        writeIndex(alignmentXml::endAttribute, segment.end);
        writeIndex(alignmentXml::intersectAttribute, segment.control);
        writer.writeAttribute(alignmentXml::lengthAttribute, fixedNumber(segment.length));
        writer.writeAttribute(alignmentXml::radiusAttribute, fixedNumber(segment.radius1));
        break;
    case Segment::Spiral:
        writeIndex(alignmentXml::startAttribute, segment.start);
        writeIndex(alignmentXml::endAttribute, segment.end);
        writeIndex(alignmentXml::intersectAttribute, segment.control);
        writer.writeAttribute(alignmentXml::lengthAttribute, fixedNumber(segment.length));
        writer.writeAttribute(alignmentXml::radiusAttribute, fixedNumber(segment.radius1));
        writer.writeAttribute(alignmentXml::radiusEndAttribute, fixedNumber(segment.radius2));
        break;
    default:
        break;
    }
}

AlignmentSegmentData segmentFromAttributes(const QXmlStreamAttributes& attributes)
{
    AlignmentSegmentData data;
    data.type = attributes.value(alignmentXml::typeAttribute).toString();
    data.start = indexAttribute(attributes, alignmentXml::startAttribute);
    data.end = indexAttribute(attributes, alignmentXml::endAttribute);
    data.center = indexAttribute(attributes, alignmentXml::centerAttribute);
    data.intersect = indexAttribute(attributes, alignmentXml::intersectAttribute);
    data.length = doubleAttribute(attributes, alignmentXml::lengthAttribute);
    data.radius = doubleAttribute(attributes, alignmentXml::radiusAttribute);
    data.radiusEnd = doubleAttribute(attributes, alignmentXml::radiusEndAttribute);
    return data;
}

void writeRegion(const AlignmentRegion& region, QXmlStreamWriter& writer)
{
    writer.writeStartElement(alignmentXml::regionElement);
    writer.writeAttribute(alignmentXml::idAttribute, region.id());
    writer.writeAttribute(alignmentXml::nameAttribute, region.name());
    writer.writeTextElement(alignmentXml::offsetElement, roundTripNumber(region.offset()));
    writer.writeTextElement(alignmentXml::widthElement, roundTripNumber(region.width()));
    writer.writeTextElement(alignmentXml::colorElement, colorText(region.color()));
    writer.writeTextElement(alignmentXml::valueElement, roundTripNumber(region.value()));
    writer.writeStartElement(alignmentXml::rangeListElement);
    for (const basic::RangeD& range : region.ranges()) {
        writer.writeEmptyElement(alignmentXml::rangeElement);
        writer.writeAttribute(alignmentXml::lowerBoundAttribute, roundTripNumber(range.minimum));
        writer.writeAttribute(alignmentXml::upperBoundAttribute, roundTripNumber(range.maximum));
    }
    writer.writeEndElement();
    writer.writeEndElement();
}

bool isEndOf(const QXmlStreamReader& reader, const QString& name)
{
    return reader.isEndElement() && reader.name() == name;
}

void readRanges(AlignmentRegion& region, QXmlStreamReader& reader)
{
    while (!isEndOf(reader, alignmentXml::rangeListElement) && !reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == alignmentXml::rangeElement) {
            const double lower
                = doubleAttribute(reader.attributes(), alignmentXml::lowerBoundAttribute);
            const double upper
                = doubleAttribute(reader.attributes(), alignmentXml::upperBoundAttribute);
            if (!std::isnan(lower) && !std::isnan(upper))
                region.addRange(lower, upper);
        }
    }
}

/// Reads the region's values up to its end element (or the end of the document).
void readRegion(AlignmentRegion& region, QXmlStreamReader& reader)
{
    while (!isEndOf(reader, alignmentXml::regionElement) && !reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QStringRef name = reader.name();
        if (name == alignmentXml::offsetElement) {
            region.setOffset(
                reader.readElementText(QXmlStreamReader::SkipChildElements).toDouble());
        } else if (name == alignmentXml::widthElement) {
            bool ok = false;
            const double width
                = reader.readElementText(QXmlStreamReader::SkipChildElements).toDouble(&ok);
            if (ok)
                region.setWidth(width);
        } else if (name == alignmentXml::colorElement) {
            region.setColor(colorFromText(
                reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed()));
        } else if (name == alignmentXml::valueElement) {
            region.setValue(reader.readElementText(QXmlStreamReader::SkipChildElements).toDouble());
        } else if (name == alignmentXml::rangeListElement) {
            readRanges(region, reader);
        }
    }
}

} // namespace

void writeXml(
    const ObjectAlignment& alignment, QXmlStreamWriter& writer, const model::IdIndexMapper& ids)
{
    writer.writeStartElement(alignmentXml::dataAlignmentElement);
    writer.writeAttribute(alignmentXml::refIdAttribute, ids.indexText(alignment.id()));
    for (int i = 0; i < alignment.pointCount(); ++i) {
        const Point& p = alignment.points()[static_cast<std::size_t>(i)];
        writer.writeEmptyElement(alignmentXml::vertexElement);
        writer.writeAttribute(alignmentXml::vertexNumberAttribute, QString::number(i));
        writer.writeAttribute(alignmentXml::xAttribute, fixedNumber(p.x));
        writer.writeAttribute(alignmentXml::yAttribute, fixedNumber(p.y));
        writer.writeAttribute(alignmentXml::zAttribute, fixedNumber(p.z));
    }
    QStringList indices;
    indices.reserve(alignment.polyline().size());
    for (const std::uint32_t index : alignment.polyline())
        indices.append(QString::number(index));
    writer.writeStartElement(alignmentXml::polylineElement);
    writer.writeAttribute(alignmentXml::countAttribute, QString::number(indices.size()));
    writer.writeCharacters(indices.join(QLatin1Char(' ')));
    writer.writeEndElement();
    for (const Segment& segment : alignment.segments())
        writeSegment(alignment, segment, writer);
    writer.writeEndElement();
}

bool readXml(ObjectAlignment& alignment, QXmlStreamReader& reader)
{
    geometry3D::PointList points;
    QVector<int> polyline;
    QVector<AlignmentSegmentData> segments;
    for (;;) {
        if (isEndOf(reader, alignmentXml::dataAlignmentElement)) {
            alignment.setGeometryFromData(points, polyline, segments);
            reader.readNext();
            return true;
        }
        reader.readNext();
        if (reader.atEnd())
            return false;
        if (!reader.isStartElement())
            continue;
        const QStringRef name = reader.name();
        if (name == alignmentXml::vertexElement) {
            const QXmlStreamAttributes attributes = reader.attributes();
            points.addPoint(doubleAttribute(attributes, alignmentXml::xAttribute),
                doubleAttribute(attributes, alignmentXml::yAttribute),
                doubleAttribute(attributes, alignmentXml::zAttribute));
            reader.skipCurrentElement();
        } else if (name == alignmentXml::polylineElement) {
            const QVector<int> read = polylineFromText(
                reader.readElementText(QXmlStreamReader::SkipChildElements), points.size());
            if (!read.isEmpty())
                polyline = read;
        } else if (name == alignmentXml::segmentElement) {
            segments.append(segmentFromAttributes(reader.attributes()));
        }
    }
}

bool writeRegionsXml(const ObjectAlignment& alignment, QXmlStreamWriter& writer)
{
    writer.writeStartElement(alignmentXml::alignmentElement);
    writer.writeAttribute(alignmentXml::idAttribute, alignment.id());
    writer.writeStartElement(alignmentXml::regionListElement);
    for (const AlignmentRegion* region : alignment.regions())
        writeRegion(*region, writer);
    writer.writeEndElement();
    writer.writeEndElement();
    return true;
}

bool readRegionsXml(ObjectAlignment& alignment, QXmlStreamReader& reader)
{
    for (;;) {
        if (isEndOf(reader, alignmentXml::regionListElement))
            return true;
        reader.readNext();
        if (reader.atEnd())
            return false;
        if (!reader.isStartElement() || reader.name() != alignmentXml::regionElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        AlignmentRegion& region
            = alignment.addRegion(attributes.value(alignmentXml::idAttribute).toString(),
                attributes.value(alignmentXml::nameAttribute).toString());
        readRegion(region, reader);
        alignment.updateRegionDisplay(region);
    }
}

} // namespace domainGeometry3D
