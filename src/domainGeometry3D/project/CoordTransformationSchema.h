// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/STR.h"

#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

namespace model {
class IObject;
}

namespace domainGeometry3D {

class GeometricElement;

/// Elements that one coordinate transformation moved, with that transformation.
struct CoordTransformationGroup
{
    QString name;
    /// Not owned.
    QSet<GeometricElement*> elements;
    geometry3D::BoundingBox boundingBox;
    geometry3D::STR transformation;
};

/// A record of groups of geometric elements that were moved by coordinate transformations, so
/// that the move can be undone. The geometry project keeps the schemas and drops deleted
/// elements from them; who builds them is the application project's business.
class CoordTransformationSchema
{
public:
    explicit CoordTransformationSchema(const QString& name = QString());
    ~CoordTransformationSchema();
    CoordTransformationSchema(const CoordTransformationSchema&) = delete;
    CoordTransformationSchema& operator=(const CoordTransformationSchema&) = delete;

    const QString& name() const { return m_name; }
    /// Takes the group over as the last one; null is ignored.
    CoordTransformationGroup* addGroup(std::unique_ptr<CoordTransformationGroup> group);
    int groupCount() const { return static_cast<int>(m_groups.size()); }
    CoordTransformationGroup* group(int index) const;

    /// Moves the elements of every group back, group after group, by the inverse of the
    /// group's transformation.
    void undo();
    /// Drops the objects from every group, so no group keeps a deleted element.
    void removeElements(const QList<model::IObject*>& objects);

private:
    QString m_name;
    std::vector<std::unique_ptr<CoordTransformationGroup>> m_groups;
};

} // namespace domainGeometry3D

Q_DECLARE_METATYPE(domainGeometry3D::CoordTransformationSchema*)
