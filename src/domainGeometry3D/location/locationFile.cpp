// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/location/locationFile.h"

#include "basic/IProgress.h"
#include "basic/files.h"
#include "basic/variantMap.h"
#include "domainGeometry3D/location/LocationData.h"
#include "domainGeometry3D/location/locationKeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace domainGeometry {

namespace xml = locationXml;

namespace {

QString tr(const char* text) { return QCoreApplication::translate("domainGeometry", text); }

/// Every digit a double needs to come back unchanged.
QString storedNumber(double value) { return QString::number(value, 'g', 17); }

void writePoint(QXmlStreamWriter& writer, QLatin1String name, const geometry3D::Point& point)
{
    writer.writeStartElement(name);
    writer.writeAttribute(xml::x, QString::number(point.x, 'f', 6));
    writer.writeAttribute(xml::y, QString::number(point.y, 'f', 6));
    writer.writeAttribute(xml::z, QString::number(point.z, 'f', 6));
    writer.writeEndElement();
}

/// A missing or non-numeric attribute reads as 0.
double number(const QXmlStreamAttributes& attributes, QLatin1String name)
{
    return attributes.value(name).toDouble();
}

int failed(basic::IProgress* progress, int code, const QString& message)
{
    if (progress)
        progress->error(message);
    return code;
}

} // namespace

void writeLocationXml(QXmlStreamWriter& writer, const LocationData& location)
{
    const geometry3D::BoundingBox& box = location.boundingBox();
    writer.writeStartElement(xml::bbox);
    writer.writeAttribute(xml::minX, storedNumber(box.minX));
    writer.writeAttribute(xml::maxX, storedNumber(box.maxX));
    writer.writeAttribute(xml::minY, storedNumber(box.minY));
    writer.writeAttribute(xml::maxY, storedNumber(box.maxY));
    writer.writeAttribute(xml::minZ, storedNumber(box.minZ));
    writer.writeAttribute(xml::maxZ, storedNumber(box.maxZ));
    writer.writeEndElement();

    writer.writeStartElement(xml::globalPosition);
    writer.writeAttribute(xml::northArrowRotation, storedNumber(location.rotation()));
    writer.writeStartElement(xml::gpsPosition);
    writer.writeAttribute(xml::lon, QString::number(location.lon(), 'f', 14));
    writer.writeAttribute(xml::lat, QString::number(location.lat(), 'f', 14));
    writer.writeEndElement();
    writer.writeEndElement();

    writer.writeStartElement(xml::modelRange);
    for (const geometry2D::Point& point : location.modelRange().points) {
        writer.writeStartElement(xml::point);
        writer.writeAttribute(xml::x, storedNumber(point.x));
        writer.writeAttribute(xml::y, storedNumber(point.y));
        writer.writeEndElement();
    }
    writer.writeEndElement();

    writer.writeStartElement(xml::refPoint);
    writePoint(writer, xml::modelP, location.modelRefPoint());
    writePoint(writer, xml::globalP, location.globalRefPoint());
    writePoint(writer, xml::projectP, location.projectRefPoint());
    writer.writeEndElement();
}

basic::ErrorCode writeLocationFile(const QString& fileName, const LocationData& location)
{
    return basic::writeXmlFileSafely(
        fileName,
        [&location](QXmlStreamWriter& writer) {
            writer.writeStartElement(xml::root);
            writer.writeAttribute(QStringLiteral("xmlns:xsi"), basic::xsiNamespace());
            writeLocationXml(writer, location);
            writer.writeEndElement();
        },
        tr("Location file [%1] not written: %2"));
}

int readLocationFile(const QString& fileName, LocationData& location, basic::IProgress* progress)
{
    if (!QFileInfo::exists(fileName))
        return locationFileMissing;
    if (progress)
        progress->message(tr("Reading Location from [%1].").arg(fileName));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return failed(progress, locationFileNotOpened,
            tr("Location file [%1] cannot be opened: %2").arg(fileName, file.errorString()));

    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = reader.qualifiedName();
        const QXmlStreamAttributes attributes = reader.attributes();
        if (name == xml::bbox) {
            location.setBoundingBox(geometry3D::BoundingBox(number(attributes, xml::minX),
                number(attributes, xml::maxX), number(attributes, xml::minY),
                number(attributes, xml::maxY), number(attributes, xml::minZ),
                number(attributes, xml::maxZ)));
        } else if (name == xml::globalPosition) {
            location.setRotation(number(attributes, xml::northArrowRotation));
            while (!reader.atEnd()) {
                const QXmlStreamReader::TokenType token = reader.readNext();
                if (token == QXmlStreamReader::EndElement
                    && reader.qualifiedName() == xml::globalPosition)
                    break;
                if (token == QXmlStreamReader::StartElement
                    && reader.qualifiedName() == xml::gpsPosition) {
                    const QXmlStreamAttributes position = reader.attributes();
                    location.setLatLon(number(position, xml::lat), number(position, xml::lon));
                }
            }
            if (reader.atEnd())
                return failed(progress, locationFileEndsInGlobalPosition,
                    tr("Location file [%1] ends inside \"%2\".")
                        .arg(fileName, QString(xml::globalPosition)));
        } else if (name == xml::point) {
            location.addModelRangePoint(
                geometry2D::Point(number(attributes, xml::x), number(attributes, xml::y)));
        } else if (name == xml::modelP) {
            location.setModelRefPoint(
                number(attributes, xml::x), number(attributes, xml::y), number(attributes, xml::z));
        } else if (name == xml::globalP) {
            location.setGlobalRefPoint(
                number(attributes, xml::x), number(attributes, xml::y), number(attributes, xml::z));
        } else if (name == xml::projectP) {
            location.setProjectRefPoint(
                number(attributes, xml::x), number(attributes, xml::y), number(attributes, xml::z));
        }
    }
    if (reader.hasError())
        return failed(progress, locationFileNotWellFormed,
            tr("Location file [%1] is not well-formed: %2 (line %3)")
                .arg(fileName, reader.errorString())
                .arg(reader.lineNumber()));
    return 1;
}

} // namespace domainGeometry
