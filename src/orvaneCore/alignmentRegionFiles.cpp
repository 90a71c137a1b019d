// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/alignmentRegionFiles.h"

#include "basic/IProgress.h"
#include "basic/files.h"
#include "basic/variantMap.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/io/alignmentXml.h"
#include "model/objects/IContainer.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace orvaneCore {

namespace {

const QString rootElement = QStringLiteral("AlignmentRegions");
const QString alignmentElement = QStringLiteral("alignment");
const QString regionListElement = QStringLiteral("regionList");

QString tr(const char* text)
{
    return QCoreApplication::translate("orvaneCore::NavigatorProject", text);
}

void collectBelow(model::IContainer* container, QList<domainGeometry3D::ObjectAlignment*>& out)
{
    for (model::IContainerObject* child : container->children()) {
        if (auto* alignment = dynamic_cast<domainGeometry3D::ObjectAlignment*>(child))
            out.append(alignment);
        else if (auto* inner = dynamic_cast<model::IContainer*>(child))
            collectBelow(inner, out);
    }
}

} // namespace

QList<domainGeometry3D::ObjectAlignment*> collectAlignments(model::IContainer* root)
{
    QList<domainGeometry3D::ObjectAlignment*> alignments;
    if (root)
        collectBelow(root, alignments);
    return alignments;
}

basic::ErrorCode writeAlignmentRegions(const QString& path, model::IContainer* root)
{
    const QList<domainGeometry3D::ObjectAlignment*> alignments = collectAlignments(root);
    basic::ErrorCode result = basic::writeXmlFileSafely(
        path,
        [&alignments](QXmlStreamWriter& writer) {
            writer.writeStartElement(rootElement);
            writer.writeAttribute(QStringLiteral("xmlns:xsi"), basic::xsiNamespace());
            for (const domainGeometry3D::ObjectAlignment* alignment : alignments)
                domainGeometry3D::writeRegionsXml(*alignment, writer);
            writer.writeEndElement();
        },
        tr("Could not write to file '%1'."));
    if (result.failed())
        return basic::ErrorCode(-1, tr("Could not write to file '%1'.").arg(path));
    return basic::ErrorCode::success();
}

basic::ErrorCode readAlignmentRegions(
    const QString& path, model::IContainer* root, basic::IProgress* messages)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return basic::ErrorCode(-1, tr("Could not open file '%1' for reading.").arg(path));
    QHash<QString, domainGeometry3D::ObjectAlignment*> byId;
    for (domainGeometry3D::ObjectAlignment* alignment : collectAlignments(root))
        byId.insert(alignment->id(), alignment);
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != alignmentElement)
            continue;
        const QString id = reader.attributes().value(QStringLiteral("ID")).toString();
        domainGeometry3D::ObjectAlignment* alignment = byId.value(id);
        if (!alignment) {
            if (messages)
                messages->error(
                    tr("Alignment with ID = '%1' is not contained in Project!").arg(id));
            reader.skipCurrentElement();
            continue;
        }
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isEndElement() && reader.name() == alignmentElement)
                break;
            if (reader.isStartElement() && reader.name() == regionListElement)
                domainGeometry3D::readRegionsXml(*alignment, reader);
        }
    }
    if (reader.hasError())
        return basic::ErrorCode(-2, reader.errorString());
    return basic::ErrorCode::success();
}

} // namespace orvaneCore
