// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <QVector>

#include <memory>

namespace xqtgl {

/// A paint device that draws nothing and records what a QPainter asks of it: the texts with their
/// positions, the lines, ellipses, rectangles and polygons with the pen colour of each, so that
/// the overlay drawing of the 3D view can be tested by what it draws rather than by pixels.
class RecordingPaintDevice : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QPointF position;
    };
    struct Line
    {
        QLineF line;
        QColor color;
        qreal width = 0;
        Qt::PenStyle style = Qt::SolidLine;
    };
    struct Shape
    {
        QPolygonF points;
        QColor color;
        /// Polygons: whether drawn open.
        bool open = false;
        /// The brush: none, or its colour.
        bool filled = false;
        QColor fill;
    };

    explicit RecordingPaintDevice(int width = 400, int height = 300)
        : m_width(width)
        , m_height(height)
        , m_engine(std::make_unique<Engine>(*this))
    { }

    QPaintEngine* paintEngine() const override { return m_engine.get(); }

    void clear()
    {
        texts.clear();
        lines.clear();
        ellipses.clear();
        rects.clear();
        polygons.clear();
    }
    /// Whether some recorded text contains the part.
    bool hasText(const QString& part) const { return textsWith(part) > 0; }
    int textsWith(const QString& part) const
    {
        int count = 0;
        for (const Text& text : texts)
            count += text.text.contains(part) ? 1 : 0;
        return count;
    }
    bool isEmpty() const
    {
        return texts.isEmpty() && lines.isEmpty() && ellipses.isEmpty() && rects.isEmpty()
            && polygons.isEmpty();
    }
    int linesOf(const QColor& color) const
    {
        int count = 0;
        for (const Line& line : lines)
            count += line.color == color ? 1 : 0;
        return count;
    }

    QVector<Text> texts;
    QVector<Line> lines;
    QVector<Shape> ellipses;
    QVector<Shape> rects;
    QVector<Shape> polygons;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
            return m_width * 254 / 960;
        case PdmHeightMM:
            return m_height * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(RecordingPaintDevice& device)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , m_device(device)
        { }

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        Type type() const override { return User; }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        void drawTextItem(const QPointF& position, const QTextItem& item) override
        {
            m_device.texts.append({ item.text(), transformed(position) });
        }
        void drawLines(const QLineF* lines, int count) override
        {
            for (int i = 0; i < count; ++i) {
                m_device.lines.append(
                    { QLineF(transformed(lines[i].p1()), transformed(lines[i].p2())),
                        state->pen().color(), state->pen().widthF(), state->pen().style() });
            }
        }
        void drawEllipse(const QRectF& rect) override
        {
            m_device.ellipses.append(shape(QPolygonF(transform().mapRect(rect)), false));
        }
        void drawRects(const QRectF* rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device.rects.append(shape(QPolygonF(transform().mapRect(rects[i])), false));
        }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
        {
            QPolygonF polygon;
            for (int i = 0; i < count; ++i)
                polygon << transformed(points[i]);
            m_device.polygons.append(shape(polygon, mode == PolylineMode));
        }
        void drawPath(const QPainterPath&) override { }

    private:
        QTransform transform() const { return state->transform(); }
        QPointF transformed(const QPointF& point) const { return transform().map(point); }
        Shape shape(const QPolygonF& points, bool open) const
        {
            const QBrush brush = state->brush();
            return { points, state->pen().color(), open, brush.style() != Qt::NoBrush,
                brush.color() };
        }

        RecordingPaintDevice& m_device;
    };

    int m_width;
    int m_height;
    std::unique_ptr<Engine> m_engine;
};

} // namespace xqtgl
