// SPDX-License-Identifier: GPL-3.0-or-later
// The ".cut.xml" file of the cutting lines: written by object, each line under every object it
// cuts, relative points as offsets from the object's reference point.
#include "domainGeometry3D/cutting/CuttingObjectsModel.h"

#include "basic/IProgress.h"
#include "basic/files.h"
#include "basic/strings.h"
#include "basic/variantMap.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/cutting/CuttingLine.h"
#include "domainGeometry3D/cutting/cuttingFileNames.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/project/IProject.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <map>

namespace domainGeometry3D {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CuttingObjectsModel", text); }

/// Round-trip text of a stored number.
QString numberText(double value) { return QString::number(value, 'g', 17); }

/// The centre of the object's box: a surface's own, a container's around every geometric
/// element below it; (0, 0, 0) for anything else or an empty box.
geometry3D::Point referencePoint(GeometryBaseElement* object)
{
    geometry3D::BoundingBox box;
    if (auto* surface = dynamic_cast<Surface*>(object)) {
        if (const geometry3D::BoundingBox* own = surface->boundingBox())
            box = *own;
    } else if (auto* container = dynamic_cast<GeometricContainer*>(object)) {
        if (container->updateBoundingBox() && container->boundingBoxPtr())
            box = *container->boundingBoxPtr();
    }
    return box.isValid() ? box.center() : geometry3D::Point(0, 0, 0);
}

void writePoint(QXmlStreamWriter& writer, const QString& element, const geometry3D::Point& point,
    const geometry3D::Point* reference)
{
    writer.writeStartElement(element);
    if (reference) {
        writer.writeAttribute(cutDxAttribute, numberText(point.x - reference->x));
        writer.writeAttribute(cutDyAttribute, numberText(point.y - reference->y));
        writer.writeAttribute(cutDzAttribute, numberText(point.z - reference->z));
    } else {
        writer.writeAttribute(cutXAttribute, numberText(point.x));
        writer.writeAttribute(cutYAttribute, numberText(point.y));
        writer.writeAttribute(cutZAttribute, numberText(point.z));
    }
    writer.writeEndElement();
}

double numberAttribute(const QXmlStreamAttributes& attributes, const QString& name)
{
    return attributes.value(name).toDouble();
}

/// A point of a "p1" or "p2" element: offsets from the reference point, or absolute.
geometry3D::Point readPoint(
    const QXmlStreamAttributes& attributes, const geometry3D::Point& reference, bool& relative)
{
    relative = attributes.hasAttribute(cutDxAttribute);
    if (relative) {
        return geometry3D::Point(reference.x + numberAttribute(attributes, cutDxAttribute),
            reference.y + numberAttribute(attributes, cutDyAttribute),
            reference.z + numberAttribute(attributes, cutDzAttribute));
    }
    return geometry3D::Point(numberAttribute(attributes, cutXAttribute),
        numberAttribute(attributes, cutYAttribute), numberAttribute(attributes, cutZAttribute));
}

/// What a "cutline" element holds besides its children.
struct LineHeader
{
    QString id;
    int mode = 0;
    double distance = 0.0;
    int index = -1;
};

LineHeader readLineHeader(const QXmlStreamAttributes& attributes)
{
    LineHeader header;
    header.id = attributes.value(cutIdAttribute).toString();
    header.mode = attributes.value(cutModeAttribute).toInt();
    header.distance = numberAttribute(attributes, cutDistanceAttribute);
    if (attributes.hasAttribute(cutIndexAttribute)) {
        bool ok = false;
        const int index = attributes.value(cutIndexAttribute).toInt(&ok);
        header.index = ok ? index : -1;
    }
    return header;
}

/// Reads the children of the "cutline" element at the reader's position into the line.
void readLineBody(QXmlStreamReader& reader, CuttingLine& line, const geometry3D::Point& reference)
{
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == cutLineElement)
            return;
        if (!reader.isStartElement())
            continue;
        if (reader.name() == cutStartElement || reader.name() == cutEndElement) {
            bool relative = false;
            const geometry3D::Point point = readPoint(reader.attributes(), reference, relative);
            if (reader.name() == cutStartElement)
                line.setStart(point);
            else
                line.setEnd(point);
            line.relative = relative;
        } else if (reader.name() == cutCreatedElement) {
            line.created = QDateTime::fromString(reader.readElementText(), Qt::ISODate);
        } else if (reader.name() == cutCreatedByElement) {
            line.createdBy = reader.readElementText();
        } else if (reader.name() == cutCommentElement) {
            line.comment = reader.readElementText();
        }
    }
}

QString describeLine(const CuttingLine& line)
{
    QString text
        = QStringLiteral("-  ") + tr("Cutting Line") + QStringLiteral(" ID [%1]").arg(line.id);
    text += QStringLiteral(" (%1)-(%2)")
                .arg(line.start.toString(3, QLatin1Char(';')),
                    line.end.toString(3, QLatin1Char(';')));
    text += QLatin1Char(' ');
    if (line.relative)
        text += QLatin1Char('[') + tr("relative") + QLatin1Char(']');
    text
        += QStringLiteral(", ") + tr("Mode:") + QLatin1Char(' ') + CuttingLine::modeText(line.mode);
    text += QStringLiteral(", ")
        + tr("created on %1 by %2").arg(line.created.toString(Qt::ISODate), line.createdBy);
    return text;
}

} // namespace

basic::ErrorCode CuttingObjectsModel::writeFile(
    const QString& fileName, const QSet<int>& rows) const
{
    // Objects in the order their first line comes, so equal tables give equal files.
    QList<GeometryBaseElement*> objects;
    QHash<GeometryBaseElement*, QList<CuttingLine*>> linesByObject;
    for (int row = 0; row < m_lines.size(); ++row) {
        if (!rows.isEmpty() && !rows.contains(row))
            continue;
        CuttingLine* line = m_lines.at(row);
        const QSet<GeometryBaseElement*> cut = line->objects();
        for (GeometryBaseElement* object : cut) {
            QList<CuttingLine*>& list = linesByObject[object];
            if (list.isEmpty())
                objects.append(object);
            list.append(line);
        }
    }

    const basic::ErrorCode written
        = basic::writeXmlFileSafely(fileName, [&](QXmlStreamWriter& writer) {
              writer.writeStartElement(cutRootElement);
              writer.writeAttribute(QStringLiteral("xmlns:xsi"), basic::xsiNamespace());
              writer.writeAttribute(cutVersionAttribute, cutFileVersion);
              writer.writeStartElement(cutOptionsElement);
              writer.writeAttribute(cutCloseCutsAttribute, basic::boolToString(m_closeCuts));
              writer.writeEndElement();
              for (GeometryBaseElement* object : qAsConst(objects)) {
                  const geometry3D::Point reference = referencePoint(object);
                  writer.writeStartElement(cutObjectElement);
                  writer.writeAttribute(cutIdAttribute, object->id());
                  writer.writeAttribute(cutRefXAttribute, numberText(reference.x));
                  writer.writeAttribute(cutRefYAttribute, numberText(reference.y));
                  writer.writeAttribute(cutRefZAttribute, numberText(reference.z));
                  for (const CuttingLine* line : linesByObject.value(object)) {
                      writer.writeStartElement(cutLineElement);
                      writer.writeAttribute(cutIdAttribute, line->id);
                      writer.writeAttribute(cutModeAttribute, QString::number(line->mode));
                      writer.writeAttribute(cutDistanceAttribute, numberText(line->distance));
                      writer.writeAttribute(cutIndexAttribute, QString::number(rowOf(line)));
                      const geometry3D::Point* offsetFrom = line->relative ? &reference : nullptr;
                      writePoint(writer, cutStartElement, line->start, offsetFrom);
                      writePoint(writer, cutEndElement, line->end, offsetFrom);
                      basic::writeXmlTextElement(
                          writer, cutCreatedElement, line->created.toString(Qt::ISODate));
                      basic::writeXmlTextElement(writer, cutCreatedByElement, line->createdBy);
                      if (!line->comment.isEmpty())
                          basic::writeXmlTextElement(writer, cutCommentElement, line->comment);
                      writer.writeEndElement();
                  }
                  writer.writeEndElement();
              }
              writer.writeEndElement();
          });
    if (written.code < 0)
        return basic::ErrorCode(-1, tr("Could not open file [%1]").arg(fileName));
    return basic::ErrorCode(1, QString());
}

basic::ErrorCode CuttingObjectsModel::readFile(
    const QString& fileName, model::IProject& project, basic::IProgress* progress)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return basic::ErrorCode(-1, tr("Could not open file [%1]").arg(fileName));

    QXmlStreamReader reader(&file);
    QString version;
    QHash<QString, CuttingLine*> byId;
    // Lines are handed to the model only at the end, in the order of their stored rows.
    std::vector<std::unique_ptr<CuttingLine>> read;
    std::map<int, CuttingLine*> indexed;
    QList<CuttingLine*> unindexed;
    QList<GeometryBaseElement*> movedObjects;

    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == cutRootElement) {
            version = reader.attributes().value(cutVersionAttribute).toString();
        } else if (reader.name() == cutOptionsElement) {
            m_closeCuts
                = basic::toBool(reader.attributes().value(cutCloseCutsAttribute).toString());
        } else if (reader.name() == cutObjectElement) {
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString objectId = attributes.value(cutIdAttribute).toString();
            const geometry3D::Point saved(numberAttribute(attributes, cutRefXAttribute),
                numberAttribute(attributes, cutRefYAttribute),
                numberAttribute(attributes, cutRefZAttribute));
            auto* object = dynamic_cast<GeometryBaseElement*>(project.findElement(objectId));
            const geometry3D::Point reference = object ? referencePoint(object) : saved;
            if (object) {
                const double tolerance = version >= cutFinePositionsVersion ? 1e-5 : 1e-4;
                const geometry3D::Point shift = reference - saved;
                if (std::abs(shift.x) > tolerance || std::abs(shift.y) > tolerance
                    || std::abs(shift.z) > tolerance)
                    movedObjects.append(object);
            }
            std::vector<std::unique_ptr<CuttingLine>> missing;
            while (!reader.atEnd()) {
                reader.readNext();
                if (reader.isEndElement() && reader.name() == cutObjectElement)
                    break;
                if (!reader.isStartElement() || reader.name() != cutLineElement)
                    continue;
                const LineHeader header = readLineHeader(reader.attributes());
                if (!object) {
                    missing.push_back(std::make_unique<CuttingLine>(header.id));
                    missing.back()->mode = header.mode;
                    missing.back()->distance = header.distance;
                    readLineBody(reader, *missing.back(), reference);
                    continue;
                }
                if (!header.id.isEmpty() && byId.contains(header.id)) {
                    byId.value(header.id)->objectSet().insert(object);
                    reader.skipCurrentElement();
                    continue;
                }
                read.push_back(header.id.isEmpty() ? std::make_unique<CuttingLine>()
                                                   : std::make_unique<CuttingLine>(header.id));
                CuttingLine* line = read.back().get();
                if (!header.id.isEmpty())
                    byId.insert(header.id, line);
                line->objectSet().insert(object);
                line->mode = header.mode;
                line->distance = header.distance;
                readLineBody(reader, *line, reference);
                if (header.index >= 0 && indexed.count(header.index) == 0)
                    indexed[header.index] = line;
                else
                    unindexed.append(line);
            }
            if (!object && progress) {
                progress->error(
                    tr("Object ID=[%1] is missing, %2 cutting lines can not be applied!")
                        .arg(objectId)
                        .arg(missing.size()));
                for (const auto& line : missing)
                    progress->error(describeLine(*line));
            }
        }
    }
    const bool broken = reader.hasError();
    file.close();

    beginResetModelNested();
    const auto add = [&](CuttingLine* line) {
        for (auto& owned : read) {
            if (owned.get() == line) {
                addLine(std::move(owned));
                return;
            }
        }
    };
    for (const auto& entry : indexed)
        add(entry.second);
    for (CuttingLine* line : qAsConst(unindexed))
        add(line);
    endResetModelNested();

    // Relative lines of objects that moved since the file was written no longer fit the other
    // objects: each moved object gets a line of its own.
    for (GeometryBaseElement* object : qAsConst(movedObjects)) {
        QList<CuttingLine*> lines;
        linesOfObject(object, lines);
        for (CuttingLine* line : qAsConst(lines)) {
            if (!line->relative)
                continue;
            line->objectSet().remove(object);
            CuttingLine* own = newLine();
            own->copyGeometryFrom(*line);
            own->setObjects({ object });
            own->created = QDateTime::currentDateTime();
            own->createdBy = tr("Model Update");
        }
    }
    return broken ? basic::ErrorCode(-2, reader.errorString()) : basic::ErrorCode(1, QString());
}

} // namespace domainGeometry3D
