// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;

namespace xqtgl {

class xQGLWidget;

/// Something that paints with a QPainter over the finished picture of the 3D view (legends,
/// tooltips, measure items, the zoom indicator, viewpoint overlays) and may take a click before
/// the view selects objects. The view keeps lists of them in the order they paint; it never owns
/// them.
class IPainter
{
public:
    virtual ~IPainter();

    /// Paints over the view with the painter opened on it.
    virtual void paint(xQGLWidget* view, QPainter* painter) = 0;
    /// Offered the rectangle of a selection before the view selects in it. A painter that takes
    /// the point (x, y) for itself sets result below 0. By default: result 1 (not taken), 0
    /// returned.
    virtual int mouseMoved(
        int& result, int x, int y, int width, int height, int mode, bool flagA, bool flagB);
    /// As mouseMoved, for a click.
    virtual int mouseClicked(
        int& result, int x, int y, int width, int height, int mode, bool flagA, bool flagB);

protected:
    IPainter() = default;
    IPainter(const IPainter&) = default;
    IPainter& operator=(const IPainter&) = default;
};

} // namespace xqtgl
