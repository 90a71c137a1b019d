// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/elements/GeometryBoundedElement.h"

#include "domainGeometry3D/elements/renderTags.h"
#include "geometry/geometry3D/STR.h"
#include "xqtgl/render/MaterialTable.h"
#include "xqtgl/render/RenderStore.h"

#include <array>

namespace domainGeometry3D {

namespace {

/// The step of the plan-view box fit after a tilt.
constexpr double refitStep = 0.001;

using Segment = std::array<geometry3D::Point, 2>;

/// Appends the two ends of the segment as single-precision coordinates.
void appendSegment(std::vector<float>& positions, const Segment& segment)
{
    for (const geometry3D::Point& p : segment) {
        positions.push_back(static_cast<float>(p.x));
        positions.push_back(static_cast<float>(p.y));
        positions.push_back(static_cast<float>(p.z));
    }
}

} // namespace

GeometryBoundedElement::GeometryBoundedElement(
    model::IContainer* parent, const QString& id, const QString& name)
    : GeometryBaseElement(parent, id, name)
{
    if (xqtgl::RenderStore* store = xqtgl::RenderStore::instance())
        m_renderEntry = store->allocateEntry();
}

GeometryBoundedElement::~GeometryBoundedElement()
{
    if (xqtgl::RenderStore* store = xqtgl::RenderStore::instance())
        store->releaseEntry(m_renderEntry);
}

geometry3D::BoundingBox* GeometryBoundedElement::boundingBox()
{
    if (!m_box)
        computeBoundingBox();
    return m_box.get();
}

void GeometryBoundedElement::setBoundingBox(const geometry3D::BoundingBox& box)
{
    ensureBoundingBox() = box;
}

geometry3D::Sphere GeometryBoundedElement::boundingSphere()
{
    if (!m_box)
        computeBoundingBox();
    const geometry3D::BoundingBox& box = ensureBoundingBox();
    const geometry3D::Point centre = box.center();
    return geometry3D::Sphere(centre, centre.distance(box.minPoint()));
}

geometry3D::OBB GeometryBoundedElement::obb() const { return m_obb ? *m_obb : geometry3D::OBB(); }

void GeometryBoundedElement::setOBB(const geometry3D::OBB& box)
{
    if (m_obb)
        *m_obb = box;
    else
        m_obb = std::make_unique<geometry3D::OBB>(box);
    rebuildOBBItems();
}

geometry2D::OBB GeometryBoundedElement::obb2D() const
{
    return m_obb2D ? *m_obb2D : geometry2D::OBB();
}

void GeometryBoundedElement::setOBB2D(const geometry2D::OBB& box)
{
    if (m_obb2D)
        *m_obb2D = box;
    else
        m_obb2D = std::make_unique<geometry2D::OBB>(box);
    rebuildOBB2DItems();
}

void GeometryBoundedElement::clearOBB()
{
    m_obb.reset();
    rebuildOBBItems();
}

void GeometryBoundedElement::clearOBB2D()
{
    m_obb2D.reset();
    rebuildOBB2DItems();
}

void GeometryBoundedElement::transform(const geometry3D::STR& transformation)
{
    if (m_box)
        computeBoundingBox();
    if (m_obb2D) {
        const int tilting = geometry3D::STR::AboutX | geometry3D::STR::AboutY;
        if ((transformation.rotationFlags() & tilting) == 0) {
            m_obb2D->transform(transformation);
            rebuildOBB2DItems();
        } else {
            updateOOBBxy(refitStep);
        }
    }
    if (m_obb) {
        m_obb->transform(transformation);
        rebuildOBBItems();
    }
}

void GeometryBoundedElement::updateOOBB(double eps) { setOBB(computeOBBWithStep(eps)); }

void GeometryBoundedElement::updateOOBBxy(double eps) { setOBB2D(computeOBB2DWithStep(eps)); }

void GeometryBoundedElement::setBoundsChangedCallback(void* context, BoundsChangedCallback callback)
{
    m_boundsChangedContext = context;
    m_boundsChanged = callback;
}

geometry3D::BoundingBox& GeometryBoundedElement::ensureBoundingBox()
{
    if (!m_box)
        m_box = std::make_unique<geometry3D::BoundingBox>();
    return *m_box;
}

void GeometryBoundedElement::rebuildOBBItems()
{
    removeChunks(RenderTagOBB);
    if (m_obb) {
        addBoxLines(m_obb->corner(), m_obb->axis(0), m_obb->axis(1), m_obb->axis(2), RenderTagOBB);
    }
    notifyBoundsChanged();
}

void GeometryBoundedElement::rebuildOBB2DItems()
{
    removeChunks(RenderTagOBB2D);
    computeBoundingBox();
    // An element without geometry has an empty box, whose limits would put the lines at
    // infinity: it gets no lines.
    if (m_obb2D && m_box && m_box->isValid()) {
        const geometry3D::Point corner(m_obb2D->corner.x, m_obb2D->corner.y, m_box->minZ);
        const geometry3D::Point edge1(m_obb2D->axes[0].x, m_obb2D->axes[0].y, 0.0);
        const geometry3D::Point edge2(m_obb2D->axes[1].x, m_obb2D->axes[1].y, 0.0);
        const geometry3D::Point edge3(0.0, 0.0, m_box->maxZ - m_box->minZ);
        addBoxLines(corner, edge1, edge2, edge3, RenderTagOBB2D);
    }
    notifyBoundsChanged();
}

void GeometryBoundedElement::removeRenderChunk(std::uint32_t& chunk)
{
    if (chunk == 0)
        return;
    if (xqtgl::RenderStore* store = xqtgl::RenderStore::instance())
        store->removeChunk(m_renderEntry, chunk);
    chunk = 0;
}

void GeometryBoundedElement::removeChunks(std::uint32_t tag)
{
    xqtgl::RenderStore* store = xqtgl::RenderStore::instance();
    if (!store || m_renderEntry == 0)
        return;
    std::uint32_t chunk = store->firstChunk(m_renderEntry);
    while (chunk != 0) {
        if (store->chunkRole(chunk) == tag)
            chunk = store->removeChunk(m_renderEntry, chunk);
        else
            chunk = store->nextChunk(chunk);
    }
}

void GeometryBoundedElement::addBoxLines(const geometry3D::Point& corner,
    const geometry3D::Point& edge1, const geometry3D::Point& edge2, const geometry3D::Point& edge3,
    std::uint32_t tag)
{
    xqtgl::RenderStore* store = xqtgl::RenderStore::instance();
    if (!store || m_renderEntry == 0)
        return;
    const xqtgl::MaterialTable* table = xqtgl::MaterialTable::instance();
    const xqtgl::MaterialDefaults defaults = table ? table->defaults() : xqtgl::MaterialDefaults();

    const geometry3D::Point c = corner;
    const geometry3D::Point c1 = c + edge1;
    const geometry3D::Point c2 = c + edge2;
    const geometry3D::Point c3 = c + edge3;
    const geometry3D::Point c12 = c1 + edge2;
    const geometry3D::Point c13 = c1 + edge3;
    const geometry3D::Point c23 = c2 + edge3;
    const geometry3D::Point c123 = c12 + edge3;

    auto addLines = [&](const std::vector<Segment>& segments, std::uint32_t material) {
        std::vector<float> positions;
        positions.reserve(segments.size() * 6);
        for (const Segment& segment : segments)
            appendSegment(positions, segment);
        store->addWeldedChunk(m_renderEntry, xqtgl::PrimitiveLines, positions.data(), nullptr,
            nullptr, static_cast<std::uint32_t>(segments.size() * 2), material, tag,
            xqtgl::RenderStore::ChunkAuxiliary);
    };
    // The three edges at the corner show the box's axes in their own colours.
    addLines({ { c, c1 } }, defaults.greenLine4);
    addLines({ { c, c2 } }, defaults.blueLine4);
    addLines({ { c, c3 } }, defaults.redLine4);
    addLines({ { c1, c12 }, { c1, c13 }, { c2, c12 }, { c2, c23 }, { c3, c13 }, { c3, c23 },
                 { c12, c123 }, { c13, c123 }, { c23, c123 } },
        defaults.greyLine2);
}

void GeometryBoundedElement::notifyBoundsChanged()
{
    // A context without a function has nothing to call.
    if (m_boundsChanged)
        m_boundsChanged(m_boundsChangedContext, this);
}

} // namespace domainGeometry3D
