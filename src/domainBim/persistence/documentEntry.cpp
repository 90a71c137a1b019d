// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/persistence/documentEntry.h"

#include "domainBim/documents/Document.h"

#include "basic/strings.h"
#include "basic/units.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "geometry/geometry3D/geometryXml.h"
#include "model/filters/Filter.h"
#include "model/filters/FilterBookmark.h"
#include "model/repository/IModel.h"
#include "model/values/dataTypes.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

namespace domainBim {

namespace {

QString flagText(bool value) { return QString::number(int(value)); }

QString dateText(const QDateTime& time)
{
    return time.isValid() ? time.toString(Qt::ISODate) : QString();
}

QDateTime dateFrom(const QStringRef& text)
{
    return QDateTime::fromString(text.toString(), Qt::ISODate);
}

/// A "0"/"1" flag of the import options, written for geometry models.
struct FlagOption
{
    const char* name;
    bool ImportOptions::*field;
};

// In written order; read with the rule that an absent or empty value keeps the option and any
// other value sets it to whether the text is "1".
const FlagOption strictFlags[] = {
    { "ro", &ImportOptions::readOpenings },
    { "rg", &ImportOptions::readGenericObjects },
    { "grp", &ImportOptions::groupObjects },
    { "importHL", &ImportOptions::importHiddenLayers },
    { "rref", &ImportOptions::resolveReferences },
    { "importBlkAttr", &ImportOptions::importBlockAttributes },
    { "rec", &ImportOptions::removeEmptyContainers },
    { "rplc", &ImportOptions::replaceComposites },
    { "relabel", &ImportOptions::modifyLabels },
    { "geo2D", &ImportOptions::import2DGeometry },
    { "textures", &ImportOptions::importTextures },
    { "postp", &ImportOptions::runPostProcess },
    { "createTypes", &ImportOptions::createTypes },
    { "allProp", &ImportOptions::importAllProperties },
};

const FlagOption ifcFlags[] = {
    { "ifcFixShapes", &ImportOptions::fixShapes },
    { "ifcSimpleRebar", &ImportOptions::ifcSimpleRebar },
    { "ifcTagID", &ImportOptions::useTagAsId },
    { "ifcAnnotations", &ImportOptions::importAnnotations },
    { "ifcAlignments", &ImportOptions::importAlignments },
    { "ifcSpaceBoundaries", &ImportOptions::importSpaceBoundaries },
    { "ifcCCWFaces", &ImportOptions::ifcCcwFaces },
    { "ifcSewShells", &ImportOptions::ifcSewShells },
    { "ifcFastBool", &ImportOptions::ifcFastBool },
    { "ifcDOS", &ImportOptions::ifcDos },
    { "ifcCharCM", &ImportOptions::ifcCharCm },
};

const FlagOption mergeFlags[] = {
    { "mrgLines", &ImportOptions::mergeLines },
};

const FlagOption laterFlags[] = {
    { "grpProp", &ImportOptions::prefixPropertyNames },
    { "backSides", &ImportOptions::createBackSides },
    { "flatten", &ImportOptions::flattenHierarchy },
    { "profiles", &ImportOptions::importProfiles },
    { "crosssects", &ImportOptions::importCrossSections },
};

const FlagOption lastFlags[] = {
    { "createBS", &ImportOptions::createBuildingStructure },
    { "poly", &ImportOptions::keepPolygonData },
};

/// Absent or empty: unchanged; otherwise true exactly for "1".
void readStrictFlag(const QXmlStreamAttributes& attributes, const QString& name, bool& field)
{
    const QStringRef value = attributes.value(name);
    if (!value.isEmpty())
        field = value == QLatin1String("1");
}

/// Absent or empty: unchanged; otherwise basic::toBool.
void readLenientFlag(const QXmlStreamAttributes& attributes, const QString& name, bool& field)
{
    const QStringRef value = attributes.value(name);
    if (!value.isEmpty())
        field = basic::toBool(value.toString());
}

void writeFlags(QXmlStreamWriter& writer, const ImportOptions& options, const FlagOption* begin,
    const FlagOption* end)
{
    for (const FlagOption* flag = begin; flag != end; ++flag)
        writer.writeAttribute(QLatin1String(flag->name), flagText(options.*(flag->field)));
}

void readFlags(const QXmlStreamAttributes& attributes, ImportOptions& options,
    const FlagOption* begin, const FlagOption* end)
{
    for (const FlagOption* flag = begin; flag != end; ++flag)
        readStrictFlag(attributes, QLatin1String(flag->name), options.*(flag->field));
}

QString pointText(const geometry3D::Point& point, bool withZ)
{
    QString text
        = geometry3D::xml::number(point.x) + QLatin1Char(' ') + geometry3D::xml::number(point.y);
    if (withZ)
        text += QLatin1Char(' ') + geometry3D::xml::number(point.z);
    return text;
}

void writeTransformAttributes(QXmlStreamWriter& writer, const ImportOptions& options)
{
    writer.writeAttribute(QStringLiteral("importT"), pointText(options.shift, true));
    writer.writeAttribute(QStringLiteral("rot"), geometry3D::xml::number(options.rotationAngle()));
    writer.writeAttribute(QStringLiteral("rotP"), pointText(options.rotationPoint, false));
    writer.writeAttribute(QStringLiteral("swapIdx"),
        QStringLiteral("%1 %2 %3")
            .arg(options.axisOrder[0])
            .arg(options.axisOrder[1])
            .arg(options.axisOrder[2]));
}

void writeImportOptions(QXmlStreamWriter& writer, const Document& entry)
{
    const ImportOptions& options = entry.importOptions();
    writer.writeStartElement(QStringLiteral("importMetaData"));
    writer.writeAttribute(QStringLiteral("nspc"), options.idNamespace);
    if (options.readEmptyProperties)
        writer.writeAttribute(QStringLiteral("readEmptyProperties"), QStringLiteral("true"));
    switch (entry.kind()) {
    case Document::KindSchedule:
        writer.writeAttribute(QStringLiteral("useGuid"), flagText(options.useGuid));
        break;
    case Document::KindGeometry:
        writer.writeAttribute(
            QStringLiteral("nspcCntOnly"), flagText(options.namespaceForContainersOnly));
        writer.writeAttribute(QStringLiteral("sF"), geometry3D::xml::number(options.scaleFactor));
        writer.writeAttribute(QStringLiteral("swap"), flagText(options.swap));
        writer.writeAttribute(QStringLiteral("unit"), options.unit);
        writeFlags(writer, options, std::begin(strictFlags), std::end(strictFlags));
        writer.writeAttribute(
            QStringLiteral("ifcModelPrec"), geometry3D::xml::number(options.modelingPrecision));
        writeFlags(writer, options, std::begin(ifcFlags), std::end(ifcFlags));
        writeTransformAttributes(writer, options);
        writeFlags(writer, options, std::begin(mergeFlags), std::end(mergeFlags));
        writer.writeAttribute(QStringLiteral("mrgFaces"), QString::number(options.mergeFacesMode));
        writer.writeAttribute(
            QStringLiteral("mrgProp"), QString::number(options.mergePropertiesMode));
        writeFlags(writer, options, std::begin(laterFlags), std::end(laterFlags));
        writer.writeAttribute(QStringLiteral("lod"), QString::number(options.levelOfDetail));
        writeFlags(writer, options, std::begin(lastFlags), std::end(lastFlags));
        if (options.transparentColor.isValid())
            writer.writeAttribute(
                QStringLiteral("transpColor"), options.transparentColor.name(QColor::HexRgb));
        if (!options.pointFile.isEmpty())
            writer.writeAttribute(QStringLiteral("pointFile"), options.pointFile);
        break;
    case Document::KindPointCloud:
        writer.writeAttribute(QStringLiteral("sF"), geometry3D::xml::number(options.scaleFactor));
        writer.writeAttribute(QStringLiteral("unit"), options.unit);
        writer.writeAttribute(QStringLiteral("dpRed"), QString::number(options.pointReduction));
        writer.writeAttribute(QStringLiteral("colShift"),
            QStringLiteral("%1 %2 %3")
                .arg(options.colorShift[0])
                .arg(options.colorShift[1])
                .arg(options.colorShift[2]));
        writer.writeAttribute(QStringLiteral("sep"),
            options.separator == QLatin1Char('\t') ? QStringLiteral("\\t")
                                                   : QString(options.separator));
        writeTransformAttributes(writer, options);
        break;
    case Document::KindBillOfQuantities:
        if (options.createQtyRows)
            writer.writeAttribute(QStringLiteral("createQtyRows"), QStringLiteral("true"));
        break;
    default:
        break;
    }

    // A geometry model's own table of root container transformations, else the stored ones.
    QHash<QString, geometry3D::STR> transforms = entry.containerTransforms;
    if (const auto* geometryModel = dynamic_cast<const domainGeometry3D::Model*>(entry.model())) {
        transforms.clear();
        for (model::IContainerObject* child : geometryModel->modelRoot()->children()) {
            auto* container = dynamic_cast<domainGeometry3D::GeometricContainer*>(child);
            if (container && geometryModel->hasContainerTransformation(container))
                transforms.insert(
                    container->id(), geometryModel->containerTransformation(container));
        }
    }
    for (auto it = transforms.constBegin(); it != transforms.constEnd(); ++it) {
        const geometry3D::STR& str = it.value();
        writer.writeStartElement(QStringLiteral("str"));
        writer.writeAttribute(QStringLiteral("cID"), it.key());
        writer.writeAttribute(QStringLiteral("tx"), geometry3D::xml::number(str.translation.x));
        writer.writeAttribute(QStringLiteral("ty"), geometry3D::xml::number(str.translation.y));
        writer.writeAttribute(QStringLiteral("tz"), geometry3D::xml::number(str.translation.z));
        writer.writeAttribute(QStringLiteral("sx"), geometry3D::xml::number(str.scale.x));
        writer.writeAttribute(QStringLiteral("sy"), geometry3D::xml::number(str.scale.y));
        writer.writeAttribute(QStringLiteral("sz"), geometry3D::xml::number(str.scale.z));
        writer.writeAttribute(QStringLiteral("rpx"), geometry3D::xml::number(str.centre.x));
        writer.writeAttribute(QStringLiteral("rpy"), geometry3D::xml::number(str.centre.y));
        writer.writeAttribute(QStringLiteral("rpz"), geometry3D::xml::number(str.centre.z));
        QStringList matrix;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                matrix << geometry3D::xml::number(str.rotation(i, j));
        }
        writer.writeAttribute(QStringLiteral("rm"), matrix.join(QLatin1Char(' ')));
        writer.writeEndElement();
    }

    if (!options.ignoreFilters.isEmpty()) {
        writer.writeStartElement(QStringLiteral("filterlist"));
        for (const model::FilterBookmark& bookmark : options.ignoreFilters) {
            writer.writeStartElement(QStringLiteral("fb"));
            writer.writeAttribute(QStringLiteral("name"), bookmark.name());
            for (const model::Filter& filter : bookmark.filters()) {
                writer.writeStartElement(QStringLiteral("filter"));
                writer.writeAttribute(QStringLiteral("pName"), filter.key.name());
                writer.writeAttribute(
                    QStringLiteral("pDatatype"), model::dataTypeToString(filter.key.dataType()));
                writer.writeAttribute(QStringLiteral("pattern"), filter.pattern);
                writer.writeEndElement();
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

/// Splits at single blanks keeping empty parts.
QStringList parts(const QXmlStreamAttributes& attributes, const QString& name)
{
    return attributes.value(name).toString().split(QLatin1Char(' '));
}

void readImportOptions(QXmlStreamReader& reader, Document& entry)
{
    ImportOptions& options = entry.importOptions();
    const QXmlStreamAttributes attributes = reader.attributes();
    options.idNamespace = attributes.value(QStringLiteral("nspc")).toString();
    readLenientFlag(attributes, QStringLiteral("readEmptyProperties"), options.readEmptyProperties);
    readLenientFlag(attributes, QStringLiteral("useGuid"), options.useGuid);
    const QString containersOnly = attributes.value(QStringLiteral("nspcCntOnly")).toString();
    if (!containersOnly.isEmpty())
        options.namespaceForContainersOnly
            = containersOnly == QLatin1String("1") || containersOnly == QLatin1String("true");
    const QString scale = attributes.value(QStringLiteral("sF")).toString();
    if (!scale.isEmpty())
        options.scaleFactor = scale.toDouble();
    const QString swap = attributes.value(QStringLiteral("swap")).toString();
    if (!swap.isEmpty())
        options.swap = swap == QLatin1String("1") || swap == QLatin1String("true");
    options.unit = basic::ensureUnit(attributes.value(QStringLiteral("unit")).toString());

    readStrictFlag(attributes, QStringLiteral("rpc"), options.replaceComposites);
    readStrictFlag(attributes, QStringLiteral("ifcAllProp"), options.importAllProperties);
    readFlags(attributes, options, std::begin(strictFlags), std::end(strictFlags));
    readLenientFlag(attributes, QStringLiteral("importHL"), options.importHiddenLayers);
    readLenientFlag(attributes, QStringLiteral("importBlkAttr"), options.importBlockAttributes);
    bool isNumber = false;
    const double precision
        = attributes.value(QStringLiteral("ifcModelPrec")).toString().toDouble(&isNumber);
    if (isNumber)
        options.modelingPrecision = precision;
    readFlags(attributes, options, std::begin(ifcFlags), std::end(ifcFlags));

    const QStringList shift = parts(attributes, QStringLiteral("importT"));
    options.shift = geometry3D::Point(shift.value(0).toDouble(), shift.value(1).toDouble(),
        shift.size() >= 3 ? shift.at(2).toDouble() : 0.0);
    options.setRotationAngle(attributes.value(QStringLiteral("rot")).toString().toDouble());
    const QStringList rotationPoint = parts(attributes, QStringLiteral("rotP"));
    options.rotationPoint = geometry3D::Point(
        rotationPoint.value(0).toDouble(), rotationPoint.value(1).toDouble(), 0.0);
    const QStringList axes = parts(attributes, QStringLiteral("swapIdx"));
    if (axes.size() >= 2) {
        options.axisOrder[0] = axes.at(0).toInt();
        options.axisOrder[1] = axes.at(1).toInt();
        options.axisOrder[2] = axes.size() >= 3 ? axes.at(2).toInt() : 2;
    }

    readFlags(attributes, options, std::begin(mergeFlags), std::end(mergeFlags));
    const auto readInt = [&attributes](const QString& name, int& field) {
        const QStringRef value = attributes.value(name);
        if (!value.isEmpty())
            field = value.toInt();
    };
    readInt(QStringLiteral("mrgFaces"), options.mergeFacesMode);
    readInt(QStringLiteral("mrgProp"), options.mergePropertiesMode);
    readFlags(attributes, options, std::begin(laterFlags), std::end(laterFlags));
    readInt(QStringLiteral("lod"), options.levelOfDetail);
    readFlags(attributes, options, std::begin(lastFlags), std::end(lastFlags));
    const QString transparent = attributes.value(QStringLiteral("transpColor")).toString();
    if (!transparent.isEmpty())
        options.transparentColor = QColor(transparent);
    const QString pointFile = attributes.value(QStringLiteral("pointFile")).toString();
    if (!pointFile.isEmpty())
        options.pointFile = pointFile;
    const int reduction = attributes.value(QStringLiteral("dpRed")).toInt();
    if (reduction > 0)
        options.pointReduction = reduction;
    const QStringList shiftColours = attributes.value(QStringLiteral("colShift"))
                                         .toString()
                                         .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (shiftColours.size() >= 3) {
        for (int i = 0; i < 3; ++i)
            options.colorShift[i] = shiftColours.at(i).toInt();
    }
    const QString separator = attributes.value(QStringLiteral("sep")).toString();
    if (!separator.isEmpty())
        options.separator = separator == QLatin1String("\\t") ? QChar('\t') : separator.at(0);
    readLenientFlag(attributes, QStringLiteral("createQtyRows"), options.createQtyRows);

    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("importMetaData"))
            return;
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes childAttributes = reader.attributes();
        const auto number = [&childAttributes](const char* name) {
            return childAttributes.value(QLatin1String(name)).toDouble();
        };
        if (reader.name() == QLatin1String("str")) {
            geometry3D::STR str;
            str.reset();
            str.scale = geometry3D::Point(number("sx"), number("sy"), number("sz"));
            str.translation = geometry3D::Point(number("tx"), number("ty"), number("tz"));
            str.centre = geometry3D::Point(number("rpx"), number("rpy"), number("rpz"));
            const QStringList matrix = parts(childAttributes, QStringLiteral("rm"));
            if (matrix.size() == 9) {
                for (int i = 0; i < 3; ++i) {
                    for (int j = 0; j < 3; ++j)
                        str.rotation(i, j) = matrix.at(3 * i + j).toDouble();
                }
            }
            entry.containerTransforms.insert(
                childAttributes.value(QStringLiteral("cID")).toString(), str);
        } else if (reader.name() == QLatin1String("fb")) {
            model::FilterBookmark bookmark { QString() };
            bookmark.setName(childAttributes.value(QStringLiteral("name")).toString());
            while (!reader.atEnd()) {
                reader.readNext();
                if (reader.isEndElement() && reader.name() == QLatin1String("fb")) {
                    options.ignoreFilters.append(bookmark);
                    break;
                }
                if (reader.isStartElement() && reader.name() == QLatin1String("filter")) {
                    const QXmlStreamAttributes filter = reader.attributes();
                    bookmark.filters().append(
                        model::Filter(filter.value(QStringLiteral("pattern")).toString(),
                            model::PropertyTypeKey(filter.value(QStringLiteral("pName")).toString(),
                                model::dataTypeFromString(
                                    filter.value(QStringLiteral("pDatatype")).toString()))));
                }
            }
        }
    }
}

/// The text of the element the reader stands on when it has one; empty otherwise.
QString nextText(QXmlStreamReader& reader)
{
    reader.readNext();
    return reader.isCharacters() ? reader.text().toString() : QString();
}

} // namespace

void writeDocumentEntry(QXmlStreamWriter& writer, const Document& entry, const QString& elementName)
{
    const model::MetaData metaData = *entry.metaData();
    const model::IModel* model = entry.model();
    writer.writeStartElement(elementName);
    writer.writeAttribute(QStringLiteral("expProjectID"), metaData.sourceModelID());
    writer.writeAttribute(QStringLiteral("modelID"), model ? model->id() : QString());
    writer.writeAttribute(QStringLiteral("modelName"), model ? model->name() : QString());
    writer.writeAttribute(QStringLiteral("prjImported"), dateText(metaData.imported()));
    writer.writeAttribute(QStringLiteral("prjImportedBy"), metaData.importedBy());
    writer.writeAttribute(QStringLiteral("exported"), dateText(metaData.exportCreated()));
    writer.writeAttribute(QStringLiteral("exportedBy"), metaData.exportCreatedBy());
    writer.writeAttribute(QStringLiteral("eFormat"), metaData.exportFormatName());
    writer.writeAttribute(QStringLiteral("eVersion"), metaData.exportFormatVersion());

    writer.writeStartElement(QStringLiteral("sourceFile"));
    writer.writeAttribute(QStringLiteral("sApp"), metaData.sourceApp());
    writer.writeAttribute(QStringLiteral("sFormat"), metaData.sourceFormat());
    writer.writeCharacters(metaData.sourceFileName());
    writer.writeEndElement();
    writer.writeTextElement(QStringLiteral("expFileName"), metaData.exportFileName());
    if (!metaData.projectFileName().isEmpty())
        writer.writeTextElement(QStringLiteral("prfFileName"), metaData.projectFileName());
    writer.writeStartElement(QStringLiteral("addProps"));
    writer.writeAttribute(QStringLiteral("import"),
        basic::boolToString(entry.importOptions().importAdditionalProperties));
    writer.writeAttribute(
        QStringLiteral("imported"), dateText(entry.importOptions().additionalPropertiesTime));
    writer.writeEndElement();
    writeImportOptions(writer, entry);
    writer.writeEndElement();
}

Document* readDocumentEntry(QXmlStreamReader& reader)
{
    auto* entry = new Document();
    model::MetaData& metaData = entry->ownMetaData();
    const QXmlStreamAttributes attributes = reader.attributes();
    entry->isDefault = basic::toBool(attributes.value(QStringLiteral("default")).toString());
    metaData.setImported(dateFrom(attributes.value(QStringLiteral("prjImported"))));
    metaData.setImportedBy(attributes.value(QStringLiteral("prjImportedBy")).toString());
    metaData.setSourceModelID(attributes.value(QStringLiteral("expProjectID")).toString());
    entry->setStoredModelId(attributes.value(QStringLiteral("modelID")).toString());
    const QString modelName = attributes.value(QStringLiteral("modelName")).toString();
    entry->setStoredModelName(modelName.isEmpty() ? metaData.sourceModelID() : modelName);
    metaData.setExportCreated(dateFrom(attributes.value(QStringLiteral("exported"))));
    metaData.setExportCreatedBy(attributes.value(QStringLiteral("exportedBy")).toString());
    metaData.setExportFormatName(attributes.value(QStringLiteral("eFormat")).toString());
    metaData.setExportFormatVersion(attributes.value(QStringLiteral("eVersion")).toString());

    while (!reader.atEnd()) {
        if (reader.isEndElement()
            && (reader.name() == QLatin1String("document")
                || reader.name() == QLatin1String("doc")))
            break;
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QStringRef name = reader.name();
        const QXmlStreamAttributes childAttributes = reader.attributes();
        if (name == QLatin1String("expFileName")) {
            const QString text = nextText(reader);
            if (!text.isEmpty())
                metaData.setExportFileName(text);
        } else if (name == QLatin1String("prfFileName")) {
            const QString text = nextText(reader);
            if (!text.isEmpty())
                metaData.setProjectFileName(text);
        } else if (name == QLatin1String("addProps")) {
            bool import = basic::toBool(childAttributes.value(QStringLiteral("import")).toString());
            if (!import && !childAttributes.value(QStringLiteral("apFilename")).isEmpty())
                import = true;
            entry->importOptions().importAdditionalProperties = import;
            entry->importOptions().additionalPropertiesTime
                = dateFrom(childAttributes.value(QStringLiteral("imported")));
        } else if (name == QLatin1String("sourceFile")) {
            metaData.setSourceApp(childAttributes.value(QStringLiteral("sApp")).toString());
            metaData.setSourceFormat(childAttributes.value(QStringLiteral("sFormat")).toString());
            metaData.setSourceFileName(nextText(reader));
        } else if (name == QLatin1String("DravikBIS")) {
            entry->cadId = childAttributes.value(QStringLiteral("cadID")).toString();
            entry->bisId = childAttributes.value(QStringLiteral("bisID")).toString();
        } else if (name == QLatin1String("importMetaData")) {
            readImportOptions(reader, *entry);
        }
    }
    return entry;
}

} // namespace domainBim
