// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace xqtgl {

/// Settings of the tooltip painters that domain projects put over the 3D view: how many items a
/// tooltip lists, the border width of the selected item and the width of thumbnails. The
/// geometry, resources and documents projects each own one; setters signal real changes only.
class OverlayPainterOptions : public QObject
{
    Q_OBJECT

public:
    OverlayPainterOptions();
    /// Copies the three values; the copy has no parent and no connections.
    OverlayPainterOptions(const OverlayPainterOptions& other);
    OverlayPainterOptions& operator=(const OverlayPainterOptions&) = delete;

    /// Most items a tooltip painter lists; 25 by default.
    int maxItems() const { return m_maxItems; }
    /// Border width of the selected item in pixels; 5 by default.
    int borderWidthSelected() const { return m_borderWidthSelected; }
    /// Width of thumbnails in pixels; 100 by default.
    int widthThumbs() const { return m_widthThumbs; }

    void setMaxItems(int maxItems);
    void setBorderWidthSelected(int width);
    void setWidthThumbs(int width);

signals:
    void changed(xqtgl::OverlayPainterOptions* self);

private:
    void update(int& field, int value);

    int m_maxItems = 25;
    int m_borderWidthSelected = 5;
    int m_widthThumbs = 100;
};

} // namespace xqtgl
