// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/ClippingOptions.h"

#include "basic/assignChanged.h"
#include "basic/strings.h"
#include "basic/variantMap.h"
#include "xqtgl/view/viewKeys.h"

namespace xqtgl {

ClippingOptions::ClippingOptions() = default;

ClippingOptions::ClippingOptions(const ClippingOptions& other)
    : QObject()
    , basic::ISerializable()
    , m_drawEdges(other.m_drawEdges)
    , m_drawFaces(other.m_drawFaces)
    , m_edgeColor(other.m_edgeColor)
    , m_edgeWidth(other.m_edgeWidth)
    , m_shift(other.m_shift)
    , m_fillOpaqueOnly(other.m_fillOpaqueOnly)
    , m_fillColorMode(other.m_fillColorMode)
    , m_fillColor(other.m_fillColor)
{ }

template <typename T> void ClippingOptions::update(T& field, const T& value)
{
    if (basic::assignChanged(field, value))
        emit changed(this);
}

void ClippingOptions::setDrawEdges(bool drawEdges) { update(m_drawEdges, drawEdges); }

void ClippingOptions::setDrawFaces(bool drawFaces) { update(m_drawFaces, drawFaces); }

void ClippingOptions::setEdgeColor(const QColor& color) { update(m_edgeColor, color); }

void ClippingOptions::setEdgeWidth(int width) { update(m_edgeWidth, qMax(width, 0)); }

void ClippingOptions::setFillColor(const QColor& color) { update(m_fillColor, color); }

void ClippingOptions::setFillColorMode(int mode) { update(m_fillColorMode, mode); }

void ClippingOptions::setFillOpaqueOnly(bool opaqueOnly) { update(m_fillOpaqueOnly, opaqueOnly); }

void ClippingOptions::assign(const ClippingOptions& other)
{
    if (this == &other)
        return;
    // A NaN shift counts as different, so it is copied and reported.
    bool differs = basic::assignChanged(m_drawEdges, other.m_drawEdges);
    differs |= basic::assignChanged(m_drawFaces, other.m_drawFaces);
    differs |= basic::assignChanged(m_edgeColor, other.m_edgeColor);
    differs |= basic::assignChanged(m_edgeWidth, other.m_edgeWidth);
    differs |= basic::assignChanged(m_shift, other.m_shift);
    differs |= basic::assignChanged(m_fillOpaqueOnly, other.m_fillOpaqueOnly);
    differs |= basic::assignChanged(m_fillColorMode, other.m_fillColorMode);
    differs |= basic::assignChanged(m_fillColor, other.m_fillColor);
    if (differs)
        emit changed(this);
}

bool ClippingOptions::operator==(const ClippingOptions& other) const
{
    return m_drawEdges == other.m_drawEdges && m_drawFaces == other.m_drawFaces
        && m_edgeColor == other.m_edgeColor && m_edgeWidth == other.m_edgeWidth
        && m_shift == other.m_shift && m_fillOpaqueOnly == other.m_fillOpaqueOnly
        && m_fillColorMode == other.m_fillColorMode && m_fillColor == other.m_fillColor;
}

QString ClippingOptions::colorToText(const QColor& color)
{
    return color.name() + QStringLiteral("%1").arg(color.alpha(), 2, 16, QLatin1Char('0'));
}

QColor ClippingOptions::colorFromText(const QString& text)
{
    QColor color(text.left(7));
    // Only the eighth and ninth characters are the alpha: a bare "#rrggbb" stays opaque rather
    // than reading its blue digits as the alpha.
    if (text.size() == 9) {
        bool ok = false;
        const int alpha = text.right(2).toInt(&ok, 16);
        if (ok && color.isValid())
            color.setAlpha(alpha);
    }
    return color;
}

QVariantMap ClippingOptions::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    map.insert(clippingKeys::drawEdges, basic::boolToString(m_drawEdges));
    map.insert(clippingKeys::edgeColor, colorToText(m_edgeColor));
    map.insert(clippingKeys::edgeWidth, m_edgeWidth);
    map.insert(clippingKeys::drawFaces, m_drawFaces);
    map.insert(clippingKeys::fillColorMode, m_fillColorMode);
    map.insert(clippingKeys::fillOpaqueOnly, m_fillOpaqueOnly);
    map.insert(clippingKeys::fillColor, colorToText(m_fillColor));
    basic::removeKeys(map, excludedKeys);
    return map;
}

bool ClippingOptions::read(const QVariantMap& map)
{
    bool present = false;
    auto value = [&map, &present](QLatin1String key, QVariant& out) {
        if (!map.contains(key))
            return false;
        out = map.value(key);
        present = true;
        return true;
    };
    QVariant v;
    if (value(clippingKeys::drawEdges, v))
        setDrawEdges(v.toBool());
    if (value(clippingKeys::edgeColor, v))
        setEdgeColor(colorFromText(v.toString()));
    if (value(clippingKeys::edgeWidth, v))
        setEdgeWidth(v.toInt());
    if (value(clippingKeys::drawFaces, v))
        setDrawFaces(v.toBool());
    if (value(clippingKeys::fillColorMode, v))
        setFillColorMode(v.toInt());
    if (value(clippingKeys::fillOpaqueOnly, v))
        setFillOpaqueOnly(v.toBool());
    if (value(clippingKeys::fillColor, v))
        setFillColor(colorFromText(v.toString()));
    if (value(clippingKeys::fillMode, v))
        setFillOpaqueOnly(v.toInt() == 0);
    if (present)
        emit changed(this);
    return present;
}

} // namespace xqtgl
