// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/sets/setFiles.h"

#include "basic/IProgress.h"
#include "basic/files.h"
#include "basic/identifiers.h"
#include "basic/strings.h"
#include "basic/variantMap.h"
#include "domainGeometry3D/sets/ISetFileOwner.h"
#include "domainGeometry3D/sets/SmartSetContainer.h"
#include "domainGeometry3D/sets/ruleList.h"
#include "domainGeometry3D/sets/ruleListNames.h"
#include "domainGeometry3D/sets/setFileNames.h"
#include "geometry/numerics/numericHelpers.h"
#include "model/objects/Element.h"
#include "model/objects/HierarchyProxy.h"
#include "model/objects/IdIndexMapper.h"
#include "model/objects/IdReplacementMap.h"
#include "model/xml/repositoryXml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace domainGeometry3D {

namespace {

/// Separately stored sets nested deeper than this are not followed when collecting files, so a
/// file that names itself (directly or through others) cannot loop.
constexpr int maxSetFileDepth = 256;
constexpr int hashNameCount = 65536;

QString tr(const char* text) { return QCoreApplication::translate("domainGeometry3D", text); }

/// The names the other separately stored sets of the project keep.
QSet<QString> fileNamesInUse(const ISetFileOwner& owner, const SelectionSetsContainer& except)
{
    QList<SelectionSetsContainer*> sets;
    collectSelectionSets(owner.setTreeRoot(), sets, 1, 0);
    QSet<QString> names;
    for (const SelectionSetsContainer* set : sets) {
        if (set != &except && set->ownFile() == 1 && !set->fileName().isEmpty())
            names.insert(set->fileName());
    }
    return names;
}

/// The hashed name, or the next number that neither another set nor a file of the folder uses
/// (a file there may belong to a set inside a set file that has not been read).
QString freeSetFileName(const ISetFileOwner& owner, const SelectionSetsContainer& set)
{
    const QSet<QString> used = fileNamesInUse(owner, set);
    const QDir folder(owner.setFolder());
    const unsigned int hash = numerics::stringHash16(set.id());
    for (int step = 0; step < hashNameCount; ++step) {
        const QString name = QString::number((hash + step) % hashNameCount) + setFileSuffix;
        if (!used.contains(name) && !folder.exists(name))
            return name;
    }
    return hashedSetFileName(set.id());
}

const SmartSetContainer* asSmartSet(const model::IContainerObject* object)
{
    return dynamic_cast<const SmartSetContainer*>(object);
}

/// Starts a "container" element with the set's attributes up to "fn" (not written here).
void writeContainerStart(
    QXmlStreamWriter& writer, const SelectionSetsContainer& set, const model::IdIndexMapper& mapper)
{
    writer.writeStartElement(setContainerElement);
    writer.writeAttribute(setIdAttribute, mapper.indexText(set.id()));
    writer.writeAttribute(setNameAttribute, set.name());
    if (const SmartSetContainer* smart = asSmartSet(&set)) {
        writer.writeAttribute(setSmartAttribute, QStringLiteral("1"));
        writer.writeAttribute(setCreatedAttribute, smart->created().toString(Qt::ISODate));
        writer.writeAttribute(setUpdatedAttribute, smart->updated().toString(Qt::ISODate));
    }
}

/// Moves the reader past the end element of the name (or to the end of the document).
void skipPastEnd(QXmlStreamReader& reader, const QString& name)
{
    while (!reader.atEnd() && !(reader.isEndElement() && reader.name() == name))
        reader.readNext();
    if (!reader.atEnd())
        reader.readNext();
}

/// Reads the content of the current "container" element into the set, up to its end element.
void readContainerContent(QXmlStreamReader& reader, model::IdReplacementMap& ids,
    SelectionSetsContainer& set, ISetFileOwner& owner,
    QHash<QString, SmartSetContainer*>& smartSets, bool newIds, int& missing)
{
    reader.readNext();
    while (!reader.atEnd()) {
        if (reader.isEndElement() && reader.name() == setContainerElement)
            return;
        if (reader.isStartElement() && reader.name() == setReferencesElement) {
            readSet(reader, set, ids, owner, missing);
            continue;
        }
        if (reader.isStartElement() && reader.name() == setContainerElement) {
            readContainer(reader, ids, &set, owner, smartSets, newIds, missing);
            continue;
        }
        reader.readNext();
    }
}

void collectSetFilesOf(const QString& folder, const QString& fileName, basic::ErrorCode& result,
    QList<QFileInfo>& files, int depth)
{
    const QString path = folder + QLatin1Char('/') + fileName;
    files.append(QFileInfo(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result = basic::ErrorCode(-1, tr("Could not open file [%1]").arg(path));
        return;
    }
    QStringList nested;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QString fn = reader.attributes().value(setFileNameAttribute).toString();
        if (reader.name() == setContainerElement && isPlainSetFileName(fn))
            nested.append(fn);
    }
    if (reader.hasError())
        result = basic::ErrorCode(-2, tr("Selection Set read from [%1] with errors.").arg(path));
    else
        result = basic::ErrorCode::success();
    file.close();
    if (depth >= maxSetFileDepth)
        return;
    for (const QString& name : nested) {
        bool seen = false;
        for (const QFileInfo& info : files)
            seen = seen || info.fileName() == name;
        if (!seen)
            collectSetFilesOf(folder, name, result, files, depth + 1);
    }
}

} // namespace

QString setFolderPath(const QString& projectDirectory, const QString& projectName)
{
    return QStringLiteral("%1/%2.set").arg(projectDirectory, projectName);
}

QString hashedSetFileName(const QString& setId)
{
    return QString::number(numerics::stringHash16(setId)) + setFileSuffix;
}

bool isPlainSetFileName(const QString& fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    for (const QChar c : fileName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString setFilePath(const ISetFileOwner& owner, const SelectionSetsContainer& set)
{
    const QString name
        = isPlainSetFileName(set.fileName()) ? set.fileName() : hashedSetFileName(set.id());
    return owner.setFolder() + QLatin1Char('/') + name;
}

QString writeSelectionSetFile(
    ISetFileOwner& owner, basic::ErrorCode& result, SelectionSetsContainer& set)
{
    result.clear();
    const QString previous = isPlainSetFileName(set.fileName()) ? set.fileName() : QString();
    if (set.changeState() <= 1) {
        result = basic::ErrorCode::success();
        return previous.isEmpty() ? hashedSetFileName(set.id()) : previous;
    }
    const QString name = previous.isEmpty() ? freeSetFileName(owner, set) : previous;
    const QString path = owner.setFolder() + QLatin1Char('/') + name;
    if (!QDir().mkpath(owner.setFolder())) {
        result = basic::ErrorCode(-1, tr("could not open file [%1]").arg(path));
        return previous;
    }

    model::IdIndexMapper mapper;
    mapper.indexOf(set.id());
    collectSetIds(set, mapper);
    basic::ErrorCode nestedFailures;
    const basic::ErrorCode written = basic::writeXmlFileSafely(
        path,
        [&](QXmlStreamWriter& writer) {
            writer.writeStartElement(setFileRootElement);
            writer.writeAttribute(QStringLiteral("xmlns:xsi"), basic::xsiNamespace());
            basic::writeUserDate(writer);
            model::writeIdMapping(writer, mapper);
            writeContainerStart(writer, set, mapper);
            // The set's own rules are kept where its "container" attributes are (the file of
            // its parent); this file keeps those of the smart sets below it.
            QList<SmartSetContainer*> smartSets;
            writeSetContent(writer, set, smartSets, mapper, owner, nestedFailures);
            writer.writeEndElement();
            if (!smartSets.isEmpty())
                writeRuleList(writer, mapper, smartSets);
            writer.writeEndElement();
        },
        tr("could not open file [%1]"));
    if (written.code < 0) {
        result = basic::ErrorCode(-1, written.message());
        set.setChangeState(2);
        return previous;
    }
    set.setFileName(name);
    set.setChangeState(nestedFailures.code < 0 ? 2 : 1);
    result = nestedFailures.code < 0 ? nestedFailures : basic::ErrorCode::success();
    return name;
}

void writeSetContent(QXmlStreamWriter& writer, SelectionSetsContainer& set,
    QList<SmartSetContainer*>& smartSets, const model::IdIndexMapper& mapper, ISetFileOwner& owner,
    basic::ErrorCode& failures)
{
    QList<SelectionSetsContainer*> subSets;
    QStringList references;
    for (model::IContainerObject* child : set.children()) {
        if (auto* subSet = dynamic_cast<SelectionSetsContainer*>(child)) {
            subSets.append(subSet);
            continue;
        }
        if (auto* element = dynamic_cast<model::Element*>(child->object()))
            references.append(mapper.indexText(element->id()));
    }
    if (!references.isEmpty())
        writer.writeTextElement(setReferencesElement, references.join(QLatin1Char(' ')));
    for (SelectionSetsContainer* subSet : subSets) {
        writeContainerStart(writer, *subSet, mapper);
        if (auto* smart = dynamic_cast<SmartSetContainer*>(subSet)) {
            if (!smartSets.contains(smart))
                smartSets.append(smart);
        }
        QString fileName;
        if (subSet->ownFile() == 1) {
            basic::ErrorCode result;
            fileName = writeSelectionSetFile(owner, result, *subSet);
            if (result.code < 0 && failures.code >= 0)
                failures = result;
        }
        if (!fileName.isEmpty())
            writer.writeAttribute(setFileNameAttribute, fileName);
        else
            writeSetContent(writer, *subSet, smartSets, mapper, owner, failures);
        writer.writeEndElement();
    }
    if (set.ownFile() != 1 || set.changeState() < 2)
        set.setChangeState(1);
}

void readSelectionSets(ISetFileOwner& owner, basic::ErrorCode& result, SelectionSetsContainer& set,
    basic::IProgress* progress)
{
    result.clear();
    QDir().mkpath(owner.setFolder());
    const QString path = setFilePath(owner, set);
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString text = tr("Could not open file [%1]").arg(fileName);
        if (progress)
            progress->error(text);
        result = basic::ErrorCode(-1, text);
        return;
    }
    if (progress)
        progress->message(tr("Read Selection Set from [%1] ... ").arg(fileName));

    const bool wasQuiet = set.quietChanges();
    set.setQuietChanges(true);
    model::IdReplacementMap ids;
    QHash<QString, SmartSetContainer*> smartSets;
    int missing = 0;
    bool ownElementRead = false;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == idMappingElement) {
            int mappingResult = 0;
            model::readIdMapping(reader, ids, &mappingResult);
        } else if (reader.name() == setContainerElement && !ownElementRead) {
            ownElementRead = true;
            readContainerContent(reader, ids, set, owner, smartSets, false, missing);
        } else if (reader.name() == ruleListElement) {
            readRuleList(reader, ids, smartSets);
        }
    }
    file.close();
    if (reader.hasError()) {
        const QString text = tr("Selection Set read from [%1] with errors.").arg(fileName);
        if (progress)
            progress->error(text);
        result = basic::ErrorCode(-2, text);
    } else {
        if (progress)
            progress->message(tr("OK. Selection Set read from [%1].").arg(fileName));
        result = basic::ErrorCode::success();
    }
    set.setChangeState(1);
    set.setQuietChanges(wasQuiet);
}

SelectionSetsContainer* readContainer(QXmlStreamReader& reader, model::IdReplacementMap& ids,
    SelectionSetsContainer* parent, ISetFileOwner& owner,
    QHash<QString, SmartSetContainer*>& smartSets, bool newIds, int& missing)
{
    if (!reader.isStartElement() || reader.name() != setContainerElement)
        return nullptr;
    const QXmlStreamAttributes attributes = reader.attributes();
    const QString storedId = attributes.value(setIdAttribute).toString();
    QString id;
    if (newIds) {
        id = basic::newUuidString();
        ids.replace(storedId, id);
    } else {
        id = model::mappedIdOrSelf(ids, storedId);
    }
    const QString name = attributes.value(setNameAttribute).toString();
    const QString fn = attributes.value(setFileNameAttribute).toString();
    const bool smart = basic::toBool(attributes.value(setSmartAttribute).toString());

    SelectionSetsContainer* set = nullptr;
    if (smart) {
        SmartSetContainer* smartSet = owner.createSmartSet(parent, id, name);
        if (smartSet) {
            smartSet->setCreated(QDateTime::fromString(
                attributes.value(setCreatedAttribute).toString(), Qt::ISODate));
            smartSet->setUpdated(QDateTime::fromString(
                attributes.value(setUpdatedAttribute).toString(), Qt::ISODate));
            smartSets.insert(smartSet->id(), smartSet);
        }
        set = smartSet;
    } else {
        set = owner.createSelectionSet(parent, id, name);
    }
    if (!set) {
        skipPastEnd(reader, setContainerElement);
        return nullptr;
    }
    readContainerContent(reader, ids, *set, owner, smartSets, newIds, missing);
    // A name with a folder part could reach outside the set folder: such a set falls back to
    // the name its ID gives.
    const bool separate = !fn.isEmpty();
    set->setOwnFile(separate ? 1 : 0);
    set->setFileName(separate && isPlainSetFileName(fn) ? fn : QString());
    set->setChangeState(separate ? 0 : 1);
    if (!reader.atEnd())
        reader.readNext();
    return set;
}

void readSet(QXmlStreamReader& reader, SelectionSetsContainer& set,
    const model::IdReplacementMap& ids, const ISetFileOwner& owner, int& missing)
{
    if (!reader.isStartElement() || reader.name() != setReferencesElement)
        return;
    reader.readNext();
    if (reader.isCharacters()) {
        const QStringList parts = reader.text().toString().split(QLatin1Char(' '));
        for (const QString& part : parts) {
            model::Element* element
                = part.isEmpty() ? nullptr : owner.elementById(model::mappedIdOrSelf(ids, part));
            if (!element) {
                ++missing;
                continue;
            }
            auto* proxy = new model::HierarchyProxy(&set);
            proxy->setTarget(element);
        }
    }
    skipPastEnd(reader, setReferencesElement);
}

void collectSetFiles(const ISetFileOwner& owner, basic::ErrorCode& result,
    const SelectionSetsContainer& set, QList<QFileInfo>& files)
{
    result.clear();
    const QString path = setFilePath(owner, set);
    collectSetFilesOf(owner.setFolder(), QFileInfo(path).fileName(), result, files, 0);
}

basic::ErrorCode removeStaleSetFiles(const ISetFileOwner& owner)
{
    const QDir folder(owner.setFolder());
    QFileInfoList entries = folder.exists()
        ? folder.entryInfoList(QDir::Filters(QDir::AllEntries), QDir::NoSort)
        : QFileInfoList();
    if (entries.isEmpty())
        return basic::ErrorCode(1, QString());

    QList<SelectionSetsContainer*> sets;
    collectSelectionSets(owner.setTreeRoot(), sets, 1, 0);
    QSet<QString> kept;
    for (const SelectionSetsContainer* set : sets) {
        if (set->ownFile() != 1)
            continue;
        basic::ErrorCode result;
        QList<QFileInfo> files;
        collectSetFiles(owner, result, *set, files);
        for (const QFileInfo& info : files)
            kept.insert(info.fileName());
    }

    QString deleted;
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name == QLatin1String(".") || name == QLatin1String("..") || kept.contains(name)
            || !entry.exists())
            continue;
        if (!QFile::remove(entry.absoluteFilePath()))
            return basic::ErrorCode(-1, deleted);
        if (!deleted.isEmpty())
            deleted += QLatin1Char(';');
        deleted += name;
    }
    return basic::ErrorCode(1, deleted);
}

void collectSelectionSets(
    model::IContainer* container, QList<SelectionSetsContainer*>& sets, int depth, int maxDepth)
{
    if (!container || (maxDepth > 0 && maxDepth < depth))
        return;
    for (model::IContainerObject* child : container->children()) {
        if (auto* set = dynamic_cast<SelectionSetsContainer*>(child)) {
            if (!sets.contains(set))
                sets.append(set);
        }
        if (auto* childContainer = dynamic_cast<model::IContainer*>(child))
            collectSelectionSets(childContainer, sets, depth + 1, maxDepth);
    }
}

void collectSmartSets(
    model::IContainer* container, QList<SmartSetContainer*>& sets, int depth, int maxDepth)
{
    if (!container || (maxDepth > 0 && maxDepth < depth))
        return;
    for (model::IContainerObject* child : container->children()) {
        if (auto* set = dynamic_cast<SmartSetContainer*>(child))
            sets.append(set);
        if (auto* childContainer = dynamic_cast<model::IContainer*>(child))
            collectSmartSets(childContainer, sets, depth + 1, maxDepth);
    }
}

void collectSetIds(const SelectionSetsContainer& set, model::IdIndexMapper& mapper)
{
    for (model::IContainerObject* child : set.children()) {
        if (auto* element = dynamic_cast<model::Element*>(child->object()))
            mapper.indexOf(element->id());
        const auto* subSet = dynamic_cast<const SelectionSetsContainer*>(child);
        if (subSet && subSet->ownFile() == 0)
            collectSetIds(*subSet, mapper);
    }
}

} // namespace domainGeometry3D
