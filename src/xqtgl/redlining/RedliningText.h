// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry2D/Point.h"
#include "xqtgl/redlining/RedliningItem.h"

#include <QRect>
#include <QString>

class QFontMetrics;

namespace xqtgl {

/// A redlining text box: the text laid out from its top-left position in a box 400 pixels wide,
/// wrapping anywhere, on a light translucent frame.
class RedliningText : public RedliningItem
{
public:
    RedliningText(double x = 0.0, double y = 0.0, const QString& text = QString());

    /// The base, then "x1", "y1" and "content" where present; true when any was read.
    bool read(const QVariantMap& map) override;
    int itemType() const override { return TextType; }
    /// Saves and restores the painter.
    void paint(QPainter& painter) const override;
    /// Inside the frame that paint draws (laid out with a default font of 12 points).
    bool hitTest(int x, int y) const override;
    std::unique_ptr<RedliningItem> clone() const override;

    const geometry2D::Point& position() const { return m_position; }
    void setPosition(const geometry2D::Point& position) { m_position = position; }
    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

protected:
    void writeFields(QVariantMap& map) const override;
    void writeXmlAttributes(QXmlStreamWriter& writer) const override;
    /// The content, then the pen.
    void writeXmlChildren(QXmlStreamWriter& writer) const override;

private:
    /// The text's bounding rectangle in the layout box at the position.
    QRect textRect(const QFontMetrics& metrics) const;
    /// The text rectangle grown by the frame margin.
    static QRect frameRect(const QRect& textRect);

    geometry2D::Point m_position;
    QString m_text;
};

} // namespace xqtgl
