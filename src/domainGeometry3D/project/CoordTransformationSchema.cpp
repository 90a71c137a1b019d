// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/project/CoordTransformationSchema.h"

#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/utilities/elementCollection.h"

#include <utility>

namespace domainGeometry3D {

CoordTransformationSchema::CoordTransformationSchema(const QString& name)
    : m_name(name)
{ }

CoordTransformationSchema::~CoordTransformationSchema() = default;

CoordTransformationGroup* CoordTransformationSchema::addGroup(
    std::unique_ptr<CoordTransformationGroup> group)
{
    if (!group)
        return nullptr;
    m_groups.push_back(std::move(group));
    return m_groups.back().get();
}

CoordTransformationGroup* CoordTransformationSchema::group(int index) const
{
    return index >= 0 && index < groupCount() ? m_groups[std::size_t(index)].get() : nullptr;
}

void CoordTransformationSchema::undo()
{
    for (const auto& group : m_groups) {
        const geometry3D::STR inverse = group->transformation.inverse();
        for (GeometricElement* element : qAsConst(group->elements))
            element->transform(inverse);
    }
}

void CoordTransformationSchema::removeElements(const QList<model::IObject*>& objects)
{
    const QSet<GeometricElement*> elements = geometricElementsOf(objects);
    for (const auto& group : m_groups)
        group->elements.subtract(elements);
}

} // namespace domainGeometry3D
