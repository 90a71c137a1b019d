// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/OBB.h"
#include "geometry/geometry3D/Point.h"
#include "model/objects/Element.h"

#include <QPair>
#include <QVector>

namespace domainClashDetection {

/// One clash found by a clash run: the two objects that clash (either null once removed from the
/// project, the IDs stay), the line segments where they intersect and the clearance spaces they
/// violate. Appended to the parent when one is given; the objects are not owned.
class ClashDetectionResultItem : public model::Element
{
public:
    using Segment = QPair<geometry3D::Point, geometry3D::Point>;

    ClashDetectionResultItem(model::IContainer* parent, const QString& id, const QString& name);

    /// The clash-detection domain.
    int domainType() const override;

    model::Element* leftObject() const { return m_left; }
    model::Element* rightObject() const { return m_right; }
    /// Sets the object and keeps its ID; null keeps the ID held so far.
    void setLeftObject(model::Element* object);
    void setRightObject(model::Element* object);
    /// The object's ID while it is present, else the ID kept in the result.
    QString leftObjectId() const;
    QString rightObjectId() const;
    void setLeftObjectId(const QString& id) { m_leftId = id; }
    void setRightObjectId(const QString& id) { m_rightId = id; }

    const QVector<Segment>& intersectionSegments() const { return m_segments; }
    void setIntersectionSegments(const QVector<Segment>& segments) { m_segments = segments; }
    const QVector<geometry3D::OBB>& clearanceSpaces() const { return m_clearanceSpaces; }
    void setClearanceSpaces(const QVector<geometry3D::OBB>& spaces) { m_clearanceSpaces = spaces; }

private:
    model::Element* m_left = nullptr;
    model::Element* m_right = nullptr;
    QString m_leftId;
    QString m_rightId;
    QVector<Segment> m_segments;
    QVector<geometry3D::OBB> m_clearanceSpaces;
};

} // namespace domainClashDetection
