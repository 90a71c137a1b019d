// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/overlays/sceneOverlays.h"

#include "geometry/geometry3D/BoundingBox.h"
#include "xqtgl/render/RenderBackend.h"
#include "xqtgl/text/strokeText.h"

#include <algorithm>
#include <cmath>

namespace xqtgl {

namespace {

constexpr double largestGridExtent = 1e10;
constexpr double minimumGridMargin = 2.0;
constexpr double maximumGridMargin = 500.0;
/// The fine grid is drawn while the eye is lower than this many fine spacings.
constexpr double fineGridEyeSpacings = 250.0;

const Rgba xAxisLineColor { 0.8f, 1.0f, 0.8f, 1.0f };
const Rgba yAxisLineColor { 0.8f, 0.8f, 1.0f, 1.0f };
const Rgba fineGridColor { 0.9f, 0.9f, 0.9f, 1.0f };
const Rgba boldGridColor { 0.7f, 0.7f, 0.7f, 1.0f };
const Rgba boldOnlyGridColor { 0.8f, 0.8f, 0.8f, 1.0f };
const Rgba sceneBoxColor { 0.8f, 0.8f, 0.8f, 1.0f };
constexpr float axisLineWidth = 2.0f;
constexpr float fineGridWidth = 1.0f;
constexpr float boldGridWidth = 1.5f;
constexpr float boldOnlyGridWidth = 1.0f;
constexpr float sceneBoxWidth = 2.0f;
constexpr float axesCrossWidth = 3.0f;

Vector3f toFloats(double x, double y, double z)
{
    return { static_cast<float>(x), static_cast<float>(y), static_cast<float>(z) };
}

void addLine(RenderBackend& backend, RenderCommands& frame, const Vector3f& a, const Vector3f& b)
{
    backend.addVertex(frame, a, {}, {});
    backend.addVertex(frame, b, {}, {});
}

/// The multiples k of the spacing with start <= k * spacing <= end, as the first k and the
/// number of further ones; false when there are none.
bool gridMultiples(double start, double end, double spacing, double& first, double& further)
{
    // Candidates rounded half away from zero, then moved inside the range.
    first = std::round(start / spacing);
    if (first * spacing < start)
        first += 1.0;
    double last = std::round(end / spacing);
    if (last * spacing > end)
        last -= 1.0;
    further = last - first;
    return std::isfinite(first) && std::isfinite(last) && first <= last;
}

} // namespace

bool groundGridArea(const geometry3D::BoundingBox& sceneBox, GridArea& area)
{
    if (!sceneBox.isValid())
        return false;
    const double extentX = sceneBox.maxX - sceneBox.minX;
    const double extentY = sceneBox.maxY - sceneBox.minY;
    if (!(extentX <= largestGridExtent && extentY <= largestGridExtent))
        return false;
    const double margin
        = std::clamp(std::min(extentX, extentY) / 2.0, minimumGridMargin, maximumGridMargin);
    area.minX = sceneBox.minX - margin;
    area.maxX = sceneBox.maxX + margin;
    area.minY = sceneBox.minY - margin;
    area.maxY = sceneBox.maxY + margin;
    return true;
}

void recordGroundGrid(RenderBackend& backend, RenderCommands& frame,
    const geometry3D::BoundingBox& sceneBox, double eyeHeight, double fineSpacing,
    double boldSpacing)
{
    GridArea area;
    if (!groundGridArea(sceneBox, area))
        return;

    if (area.minY <= 0.0 && area.maxY >= 0.0) {
        backend.beginLineList(frame, xAxisLineColor, axisLineWidth);
        addLine(backend, frame, toFloats(area.minX, 0, 0), toFloats(area.maxX, 0, 0));
        backend.endDrawList(frame);
    }
    if (area.minX <= 0.0 && area.maxX >= 0.0) {
        backend.beginLineList(frame, yAxisLineColor, axisLineWidth);
        addLine(backend, frame, toFloats(0, area.minY, 0), toFloats(0, area.maxY, 0));
        backend.endDrawList(frame);
    }

    if (eyeHeight < fineGridEyeSpacings * fineSpacing) {
        backend.beginLineList(frame, fineGridColor, fineGridWidth);
        recordGridLines(backend, frame, area, fineSpacing);
        backend.endDrawList(frame);
        backend.beginLineList(frame, boldGridColor, boldGridWidth);
        recordGridLines(backend, frame, area, boldSpacing);
        backend.endDrawList(frame);
    } else {
        backend.beginLineList(frame, boldOnlyGridColor, boldOnlyGridWidth);
        recordGridLines(backend, frame, area, boldSpacing);
        backend.endDrawList(frame);
    }
}

void recordGridLines(
    RenderBackend& backend, RenderCommands& frame, const GridArea& area, double spacing)
{
    if (!(spacing > 0.0) || !std::isfinite(spacing))
        return;
    // Lines beyond what the vertex buffer holds are dropped anyway; a tiny spacing must not keep
    // the paint cycle counting through them.
    const double room = backend.vertexCapacity() / 2.0;
    double first, further;
    if (gridMultiples(area.minY, area.maxY, spacing, first, further)) {
        for (double i = 0.0; i <= std::min(further, room); i += 1.0) {
            const double y = (first + i) * spacing;
            addLine(backend, frame, toFloats(area.minX, y, 0), toFloats(area.maxX, y, 0));
        }
    }
    if (gridMultiples(area.minX, area.maxX, spacing, first, further)) {
        for (double i = 0.0; i <= std::min(further, room); i += 1.0) {
            const double x = (first + i) * spacing;
            addLine(backend, frame, toFloats(x, area.minY, 0), toFloats(x, area.maxY, 0));
        }
    }
}

void recordSceneBox(
    RenderBackend& backend, RenderCommands& frame, const geometry3D::BoundingBox& box)
{
    if (!box.isValid())
        return;
    Vector3f corners[8];
    for (int i = 0; i < 8; ++i) {
        const geometry3D::Point corner = box.corner(i);
        corners[i] = toFloats(corner.x, corner.y, corner.z);
    }
    // Corners 0-3 go round the bottom, 4-7 round the top.
    backend.beginLineList(frame, sceneBoxColor, sceneBoxWidth);
    for (int i = 0; i < 4; ++i) {
        addLine(backend, frame, corners[i], corners[(i + 1) % 4]);
        addLine(backend, frame, corners[4 + i], corners[4 + (i + 1) % 4]);
        addLine(backend, frame, corners[i], corners[4 + i]);
    }
    backend.endDrawList(frame);
}

void recordAxesCross(RenderBackend& backend, RenderCommands& frame)
{
    struct Axis
    {
        Rgba color;
        Vector3f end;
        const char* label;
        Vector3f labelPosition;
        Vector3f labelAngles;
    };
    const float halfPi = static_cast<float>(M_PI / 2.0);
    const Axis axes[3] = {
        { { 1, 0, 0, 1 }, { 0, 0, 1 }, "Z", { -0.05f, 0.05f, 1.1f }, { 0, 0, 0 } },
        { { 0, 1, 0, 1 }, { 1, 0, 0 }, "X", { 1.1f, -0.05f, -0.05f }, { halfPi, 0, -halfPi } },
        { { 0, 0, 1, 1 }, { 0, 1, 0 }, "Y", { -0.05f, 1.1f, -0.05f }, { halfPi, 0, 0 } },
    };
    const Vector3f labelScale { 0.1f, -0.1f, 0.1f };
    for (const Axis& axis : axes) {
        backend.beginLineList(frame, axis.color, axesCrossWidth);
        addLine(backend, frame, { 0, 0, 0 }, axis.end);
        backend.endDrawList(frame);
        backend.beginLineList(frame, axis.color, axesCrossWidth);
        recordText3D(backend, frame, axis.label, axis.labelPosition, axis.labelAngles, labelScale);
        backend.endDrawList(frame);
    }
}

void recordText3D(RenderBackend& backend, RenderCommands& frame, const QByteArray& text,
    const Vector3f& position, const Vector3f& angles, const Vector3f& scale)
{
    forEachStrokeTextVertex(text, position, angles, scale,
        [&backend, &frame](const Vector3f& point) { backend.addVertex(frame, point, {}, {}); });
}

void drawText3D(RenderCommands& frame, const QByteArray& text, const Vector3f& position,
    const Vector3f& angles, const Vector3f& scale)
{
    if (RenderBackend* backend = RenderBackend::instance())
        recordText3D(*backend, frame, text, position, angles, scale);
}

} // namespace xqtgl
