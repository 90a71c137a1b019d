// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"

#include <QPen>

#include <memory>

class QBrush;
class QXmlStreamWriter;
class QPainter;
class QPointF;

namespace xqtgl {

/// One stroke of the 2D mark-up drawn over a viewpoint (line, arrow, rectangle, oval, free-hand
/// stroke or text box). A viewpoint owns its items, paints them over the view in its stored
/// coordinate system and erases the item under a click through hitTest. Items store pen and
/// brush as hexadecimal text of a Qt 4.8 data stream so that files of earlier releases read.
class RedliningItem : public basic::ISerializable
{
public:
    /// The item kinds; itemType returns them and the viewpoint forms store them.
    enum ItemType {
        ArrowType = 1,
        DrawType = 2,
        LineType = 3,
        OvalType = 4,
        RectType = 5,
        TextType = 6,
    };

    ~RedliningItem() override;

    /// The item's keys without the excluded ones.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const final;
    /// Takes the pen from "pen"; false, with the pen unchanged, when the key is missing or does
    /// not decode to a whole pen.
    bool read(const QVariantMap& map) override;

    virtual int itemType() const = 0;
    /// Draws the item; the painter's state is changed, not saved, unless an item says otherwise.
    virtual void paint(QPainter& painter) const;
    /// Whether the point (in the painter's coordinates) touches the item.
    virtual bool hitTest(int x, int y) const = 0;
    /// Writes the item's element of the viewpoint XML, named after its kind.
    void writeXml(QXmlStreamWriter* writer) const;
    /// A new item of the same kind with copied data.
    virtual std::unique_ptr<RedliningItem> clone() const = 0;

    const QPen& pen() const { return m_pen; }
    void setPen(const QPen& pen) { m_pen = pen; }

    /// The pen every item starts with: solid black, width 0 (one cosmetic pixel).
    static QPen defaultPen();

    /// Lower-case hexadecimal text of the value written with a Qt 4.8 data stream.
    static QString toStreamHex(const QPen& pen);
    static QString toStreamHex(const QBrush& brush);
    /// Decodes such a text; false, with the value unchanged, unless the text is hexadecimal and
    /// its bytes hold exactly one value.
    static bool fromStreamHex(const QString& text, QPen& pen);
    static bool fromStreamHex(const QString& text, QBrush& brush);

protected:
    RedliningItem();
    RedliningItem(const RedliningItem&) = default;
    RedliningItem& operator=(const RedliningItem&) = default;

    /// Adds the item's keys to the map; overrides call their base first.
    virtual void writeFields(QVariantMap& map) const;

    /// The attributes of the item's XML element; none by default.
    virtual void writeXmlAttributes(QXmlStreamWriter& writer) const;
    /// The children of the item's XML element; by default the pen.
    virtual void writeXmlChildren(QXmlStreamWriter& writer) const;
    void writePenElement(QXmlStreamWriter& writer) const;
    /// A coordinate written so that it reads back unchanged.
    static void writeNumberAttribute(QXmlStreamWriter& writer, QLatin1String name, double value);

    /// Hit tolerance in pixels: (pen width + 3) / 2, truncated.
    int hitTolerance() const;
    /// Inside the box of the two corners grown by the tolerance, borders included.
    static bool inGrownBox(int x, int y, const QPoint& a, const QPoint& b, int tolerance);
    /// Distance of the point from the infinite line through a and b (from a when they coincide).
    static double distanceFromLine(double x, double y, const QPointF& a, const QPointF& b);

private:
    QPen m_pen;
};

} // namespace xqtgl
