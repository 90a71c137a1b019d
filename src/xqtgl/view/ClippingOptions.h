// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"

#include <QColor>
#include <QObject>

namespace xqtgl {

/// How clipped geometry is finished where the clipping planes cut it: whether cut faces are
/// filled and in which colour, whether cut edges are drawn, their colour and width, and the shift
/// handed to the cut-face computation. The view and every viewpoint keep one; the clipping panel
/// edits it through the setters and the cut-face painter listens to changed.
class ClippingOptions : public QObject, public basic::ISerializable
{
    Q_OBJECT

public:
    ClippingOptions();
    /// Copies every field, the shift included.
    ClippingOptions(const ClippingOptions& other);
    ClippingOptions& operator=(const ClippingOptions&) = delete;

    bool drawEdges() const { return m_drawEdges; }
    bool drawFaces() const { return m_drawFaces; }
    QColor edgeColor() const { return m_edgeColor; }
    /// In pixels, never negative.
    int edgeWidth() const { return m_edgeWidth; }
    double shift() const { return m_shift; }
    /// Fill only objects with opaque materials.
    bool fillOpaqueOnly() const { return m_fillOpaqueOnly; }
    /// 0 fill with the object's colour, 1 with fillColor.
    int fillColorMode() const { return m_fillColorMode; }
    QColor fillColor() const { return m_fillColor; }

    void setDrawEdges(bool drawEdges);
    void setDrawFaces(bool drawFaces);
    void setEdgeColor(const QColor& color);
    /// A negative width is stored as 0.
    void setEdgeWidth(int width);
    void setFillColor(const QColor& color);
    void setFillColorMode(int mode);
    void setFillOpaqueOnly(bool opaqueOnly);

    /// Copies every differing field (the shift too) and signals once when any differed.
    void assign(const ClippingOptions& other);

    bool operator==(const ClippingOptions& other) const;
    bool operator!=(const ClippingOptions& other) const { return !(*this == other); }

    /// The shift is not written; colours are written as "#rrggbbaa".
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Applies the keys present through the setters, then the older "fillMode", which decides
    /// over "fillOpaqueOnly"; signals once more at the end and returns true when any key was
    /// present.
    bool read(const QVariantMap& map) override;

    /// "#rrggbb" followed by the alpha as two hexadecimal digits.
    static QString colorToText(const QColor& color);
    /// The colour of "#rrggbbaa"; the alpha applies only when its two digits convert. A name that
    /// is no colour gives an invalid colour.
    static QColor colorFromText(const QString& text);

signals:
    void changed(xqtgl::ClippingOptions* self);

private:
    /// Stores the value and signals when it differs.
    template <typename T> void update(T& field, const T& value);

    bool m_drawEdges = true;
    bool m_drawFaces = true;
    QColor m_edgeColor { 255, 170, 0, 255 };
    int m_edgeWidth = 2;
    double m_shift = 0.0005;
    bool m_fillOpaqueOnly = true;
    int m_fillColorMode = 0;
    QColor m_fillColor { 100, 120, 130, 255 };
};

} // namespace xqtgl
