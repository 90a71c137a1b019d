// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/Container.h"

#include <QSet>

class QXmlStreamWriter;

namespace model {
class IdIndexMapper;
}

namespace domainBuildingStructure {

/// A node of a building structure (site, building, storey, section and the like); the type
/// code tells them apart. Appended to the parent when one is given.
class BuildingStructureElement : public model::Container
{
public:
    BuildingStructureElement(
        model::IContainer* parent, const QString& id, const QString& name, int type);

    /// The building-structure domain.
    int domainType() const override;
    int type() const { return m_type; }
    /// The IDs of the elements that come before this one, as text.
    const QString& predecessor() const { return m_predecessor; }
    void setPredecessor(const QString& text) { m_predecessor = text; }
    const QString& comment() const { return m_comment; }
    void setComment(const QString& text) { m_comment = text; }
    /// The element's takt (its slot in the construction sequence); empty when unset.
    const QString& takt() const { return m_takt; }
    void setTakt(const QString& takt) { m_takt = takt; }

    /// Writes the element under the tag with "ID" (through the numbering), "name", "pre", "cmt"
    /// and "takt", its sub-elements nested in child order; every written element goes into
    /// written.
    static void writeXml(QXmlStreamWriter& writer, const QString& tag,
        const BuildingStructureElement& element, const model::IdIndexMapper& ids,
        QSet<const model::IObject*>& written);

private:
    int m_type;
    QString m_predecessor;
    QString m_comment;
    QString m_takt;
};

} // namespace domainBuildingStructure
