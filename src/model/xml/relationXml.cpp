// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/xml/relationXml.h"

#include "model/links/LinkGroup.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/objects/IdIndexMapper.h"
#include "model/objects/IdReplacementMap.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"
#include "model/xml/modelXmlNames.h"
#include "model/xml/repositoryXml.h"
#include "model/xml/xmlReading.h"

#include "basic/strings.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace model {

namespace {

bool passes(const QSet<QString>& ids, const QString& id)
{
    return ids.isEmpty() || ids.contains(id);
}

bool hasLinkGroups(ObjectToObjectSet& links, IObject* object)
{
    const QHash<QString, LinkGroup*>* groups = object ? links.linkGroupsOf(object) : nullptr;
    return groups && !groups->isEmpty();
}

/// Closes the link set's transaction however the reading of a relation ends.
class TransactionGuard
{
public:
    explicit TransactionGuard(ObjectToObjectSet* links)
        : m_links(links)
    {
        if (m_links)
            m_links->startTransaction();
    }
    ~TransactionGuard()
    {
        if (m_links)
            m_links->finishTransaction();
    }
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

private:
    ObjectToObjectSet* m_links;
};

/// Reads one "eMap" whose start element is the current token.
void readElementMap(QXmlStreamReader& reader, IProject& project, IProject& partner,
    const IdReplacementMap& ids, bool keepUnresolved, ObjectToObjectSet& links)
{
    const QString sourceId = mappedIdOrSelf(ids, xmlAttribute(reader, xml::refId));
    Element* source = project.findElement(sourceId);
    if (!(source && project.acceptsObject(source)) && !keepUnresolved) {
        reader.skipCurrentElement();
        return;
    }
    if (source && !project.acceptsObject(source))
        source = nullptr;

    QString createdBy = xmlAttribute(reader, xml::createdBy);
    if (createdBy.isEmpty())
        createdBy = basic::userName();
    const QString createdText = xmlAttribute(reader, xml::created);
    const QDateTime created = createdText.isEmpty()
        ? QDateTime::currentDateTime()
        : QDateTime::fromString(createdText, Qt::ISODate);
    const QString updatedText = xmlAttribute(reader, xml::updated);
    const QString updatedBy = xmlAttribute(reader, xml::updatedBy);

    reader.readNext();
    if (!reader.isCharacters())
        return;
    const QString text = reader.text().toString();
    // An eMap without targets carries nothing; the ones after it still count.
    if (text.trimmed().isEmpty())
        return;

    const bool newGroup = source && !links.linkGroup(source, createdBy);
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString targetId = mappedIdOrSelf(ids, part);
        Element* target = partner.findElement(targetId);
        if (source && target && partner.acceptsObject(target))
            links.addLink(source, target, createdBy, created);
        else if (keepUnresolved)
            links.addUnresolvedLink(sourceId, targetId);
    }

    LinkGroup* group = source ? links.linkGroup(source, createdBy) : nullptr;
    if (!group)
        return;
    if (!updatedText.isEmpty())
        group->setUpdated(QDateTime::fromString(updatedText, Qt::ISODate));
    else if (newGroup)
        group->setUpdated(QDateTime()); // linking several targets is no later change
    if (!updatedBy.isEmpty())
        group->setUpdatedBy(updatedBy);
    else if (newGroup)
        group->setUpdatedBy(QString());
}

} // namespace

void numberLinkedObjects(
    IContainer* container, IProject& project, const QSet<QString>& ids, IdIndexMapper& refs)
{
    ObjectToObjectSet* links = project.linkSet();
    if (!container || !links)
        return;
    for (int i = 0; i < container->count(); ++i) {
        IContainerObject* child = container->childAt(i);
        if (!child)
            continue;
        IObject* object = child->object();
        if (object && passes(ids, object->id()) && hasLinkGroups(*links, object)) {
            refs.indexOf(object->id());
            for (const LinkGroup* group : *links->linkGroupsOf(object)) {
                for (const IObject* target : group->objects())
                    refs.indexOf(target->id());
            }
        }
        if (auto* inner = dynamic_cast<IContainer*>(child))
            numberLinkedObjects(inner, project, ids, refs);
    }
}

void writeElementMap(QXmlStreamWriter& writer, const QString& sourceId,
    const QSet<QString>& targetIds, const IdIndexMapper& refs, const QDateTime& created,
    const QString& createdBy, const QDateTime& updated, const QString& updatedBy)
{
    writer.writeStartElement(xml::elementMap);
    writer.writeAttribute(xml::refId, refs.indexText(sourceId));
    if (created.isValid())
        writer.writeAttribute(xml::created, created.toString(Qt::ISODate));
    if (!createdBy.isNull())
        writer.writeAttribute(xml::createdBy, createdBy);
    if (updated.isValid())
        writer.writeAttribute(xml::updated, updated.toString(Qt::ISODate));
    if (!updatedBy.isEmpty())
        writer.writeAttribute(xml::updatedBy, updatedBy);
    QStringList targets;
    for (const QString& id : targetIds)
        targets << refs.indexText(id);
    writer.writeCharacters(targets.join(QLatin1Char(' ')));
    writer.writeEndElement();
}

void writeElementLinks(
    QXmlStreamWriter& writer, const IObject& source, IProject& project, const IdIndexMapper& refs)
{
    ObjectToObjectSet* links = project.linkSet();
    const QHash<QString, LinkGroup*>* groups
        = links ? links->linkGroupsOf(const_cast<IObject*>(&source)) : nullptr;
    if (!groups)
        return;
    for (const LinkGroup* group : *groups) {
        writeElementMap(writer, source.id(), group->objectIds(), refs, group->created(),
            group->createdBy(), group->updated(), group->updatedBy());
    }
}

void writeRelationSection(
    QXmlStreamWriter& writer, IProject& project, const QSet<QString>& ids, bool includeUnresolved)
{
    QSet<Element*> elements;
    project.collectElements(elements);

    IdIndexMapper refs;
    IObjectHierarchy* hierarchy = project.objectHierarchy();
    numberLinkedObjects(hierarchy ? hierarchy->rootContainer() : nullptr, project, ids, refs);
    const QHash<QString, QSet<QString>> unresolved = project.linkSet()
        ? project.linkSet()->unresolvedLinks()
        : QHash<QString, QSet<QString>>();
    if (includeUnresolved) {
        for (auto it = unresolved.constBegin(); it != unresolved.constEnd(); ++it) {
            if (!passes(ids, it.key()))
                continue;
            refs.indexOf(it.key());
            for (const QString& target : it.value())
                refs.indexOf(target);
        }
    }

    writer.writeStartElement(xml::relationSection);
    writeIdMapping(writer, refs);
    writer.writeStartElement(xml::relation);
    writer.writeAttribute(xml::name, xml::defaultRelationName);
    for (const Element* element : qAsConst(elements)) {
        if (passes(ids, element->id()))
            writeElementLinks(writer, *element, project, refs);
    }
    if (includeUnresolved) {
        for (auto it = unresolved.constBegin(); it != unresolved.constEnd(); ++it) {
            if (passes(ids, it.key()))
                writeElementMap(writer, it.key(), it.value(), refs, QDateTime(), QString(),
                    QDateTime(), QString());
        }
    }
    writer.writeEndElement();
    writer.writeEndElement();
}

void readRelationSection(QXmlStreamReader& reader, IProject& project, IProject& partner,
    const IdReplacementMap& ids, int* result, bool keepUnresolved)
{
    IdReplacementMap ownIds;
    int ignored = 0;
    while (!isEndOf(reader, xml::relationSection)) {
        reader.readNext();
        if (reader.atEnd())
            break;
        if (isStartOf(reader, xml::idMapping)) {
            readIdMapping(reader, ownIds, &ignored);
        } else if (isStartOf(reader, xml::relation)) {
            if (ownIds.ids.isEmpty()) {
                readRelation(reader, project, partner, ids, &ignored, keepUnresolved);
            } else {
                // The file's numbers name IDs that the caller may have replaced in turn.
                IdReplacementMap mapped = ownIds;
                for (auto it = mapped.ids.begin(); it != mapped.ids.end(); ++it)
                    it.value() = mappedIdOrSelf(ids, it.value());
                readRelation(reader, project, partner, mapped, &ignored, keepUnresolved);
            }
        }
    }
    if (result)
        *result = 1;
}

void readRelation(QXmlStreamReader& reader, IProject& project, IProject& partner,
    const IdReplacementMap& ids, int* result, bool keepUnresolved)
{
    ObjectToObjectSet* links = project.linkSet();
    const TransactionGuard transaction(links);
    while (links && !isEndOf(reader, xml::relation)) {
        reader.readNext();
        if (reader.atEnd())
            break;
        if (isStartOf(reader, xml::elementMap))
            readElementMap(reader, project, partner, ids, keepUnresolved, *links);
    }
    if (!links)
        reader.skipCurrentElement();
    if (result)
        *result = 1;
}

} // namespace model
