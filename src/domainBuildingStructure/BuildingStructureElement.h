// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"
#include "model/objects/Container.h"

#include <QSet>
#include <QVariantMap>
#include <QVector>

class QXmlStreamWriter;

namespace model {
class IdIndexMapper;
}

namespace domainGeometry3D {
class ObjectAlignment;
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

    // Geometry of the elements that stand for alignments and their points.

    /// A line through the points, in order.
    void setPolyline(const QVector<geometry3D::Point>& points) { m_polyline = points; }
    const QVector<geometry3D::Point>& polyline() const { return m_polyline; }
    /// The alignment's geometry, kept in its key/value form.
    void setAlignment(const domainGeometry3D::ObjectAlignment& alignment);
    const QVariantMap& alignmentGeometry() const { return m_alignmentGeometry; }
    void setPoint(const geometry3D::Point& position);
    bool hasPoint() const { return m_hasPoint; }
    const geometry3D::Point& point() const { return m_point; }

private:
    int m_type;
    QString m_predecessor;
    QString m_comment;
    QString m_takt;
    QVector<geometry3D::Point> m_polyline;
    QVariantMap m_alignmentGeometry;
    geometry3D::Point m_point;
    bool m_hasPoint = false;
};

} // namespace domainBuildingStructure
