// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/operations/TriangleSoup.h"

#include "domainGeometry3D/builders/objectBuilders.h"
#include "domainGeometry3D/surfaces/Surface.h"

namespace domainGeometry3D {

void TriangleSoup::append(
    const geometry3D::Point& a, const geometry3D::Point& b, const geometry3D::Point& c)
{
    const int first = m_points.size();
    m_points << a << b << c;
    m_indices << first << first + 1 << first + 2;
}

void TriangleSoup::appendTriangle(const Surface& surface, int t)
{
    const geometry3D::triangle corners = surface.triangleCorners(t);
    append(corners.a, corners.b, corners.c);
}

void TriangleSoup::appendSurface(const Surface& surface)
{
    m_points.reserve(m_points.size() + 3 * surface.triangleCount());
    m_indices.reserve(m_indices.size() + 3 * surface.triangleCount());
    for (int t = 0; t < surface.triangleCount(); ++t)
        appendTriangle(surface, t);
}

std::unique_ptr<Surface> TriangleSoup::createSurface(const QString& id, double tolerance) const
{
    std::unique_ptr<Surface> surface(
        domainGeometry3D::createSurface(nullptr, id, m_points, m_indices, tolerance));
    if (surface && surface->triangleCount() == 0)
        surface.reset();
    return surface;
}

} // namespace domainGeometry3D
