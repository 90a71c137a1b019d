// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/overlays/labels.h"

#include "geometry/geometry3D/Point.h"
#include "xqtgl/view/xQGLLocation.h"
#include "xqtgl/view/xQGLWidgetOptions.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace xqtgl {

namespace {

constexpr int geoDecimals = 10;
constexpr int infoBoxOffset = 8;
constexpr int infoBoxMargin = 3;

} // namespace

QString pointText(const geometry3D::Point& point, int precision)
{
    return QStringLiteral("( %L1 / %L2 / %L3 )")
        .arg(point.x, 0, 'f', precision)
        .arg(point.y, 0, 'f', precision)
        .arg(point.z, 0, 'f', precision);
}

QVector<InfoBoxLine> infoBoxLines(const QString& text, const geometry3D::Point& point,
    const xQGLWidgetOptions& options, const xQGLLocation* location)
{
    QVector<InfoBoxLine> lines;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines.append({ line, Qt::black });
    const int decimals = options.decimalPlaces();
    if (options.modelXYZ())
        lines.append({ pointText(point, decimals), Qt::blue });
    if (location && options.globalXYZ()) {
        lines.append({ pointText(location->modelToGlobal(point.x, point.y, point.z), decimals),
            Qt::darkGreen });
    }
    if (location && options.gpsXY()) {
        const basic::GeoLocation geo = location->modelToGeo(point.x, point.y);
        lines.append({ QStringLiteral("Lat: %L1 / Lon: %L2")
                           .arg(geo.latitude, 0, 'f', geoDecimals)
                           .arg(geo.longitude, 0, 'f', geoDecimals),
            Qt::darkRed });
    }
    return lines;
}

void paintInfoBox(QPainter* painter, const QPoint& screenPoint, const QVector<InfoBoxLine>& lines)
{
    if (!painter || lines.isEmpty())
        return;
    painter->save();
    painter->setFont(QFont(QStringLiteral("Arial"), 8));
    const QPen outline(Qt::blue, 0);
    painter->setPen(outline);
    painter->setRenderHint(QPainter::Antialiasing, true);

    QVector<int> heights;
    int width = 0;
    int height = 0;
    for (const InfoBoxLine& line : lines) {
        const QRect bounds = painter->boundingRect(QRect(0, 0, 100, 20), Qt::AlignLeft, line.text);
        heights.append(bounds.height());
        width = std::max(width, bounds.width());
        height += bounds.height();
    }
    QRect box(
        screenPoint.x() + infoBoxOffset, screenPoint.y() - infoBoxOffset - height, width, height);
    box.adjust(-infoBoxMargin, -infoBoxMargin, infoBoxMargin, infoBoxMargin);
    painter->fillRect(box, QColor(250, 250, 250, 255));
    painter->drawRect(box);

    // Rows from the bottom up, the last line lowest.
    int bottom = box.bottom() - infoBoxMargin;
    for (int i = lines.size() - 1; i >= 0; --i) {
        const QRect row(box.left(), bottom - heights[i] + 1, box.width(), heights[i]);
        painter->setPen(QPen(lines[i].color, 0));
        painter->drawText(row, Qt::AlignCenter, lines[i].text);
        bottom -= heights[i];
    }
    painter->restore();
}

void drawLabelBox(QWidget* widget, QPainter* painter, const QRect& rectangle, int pointSize,
    const QString& text, const QColor& topColor, const QColor& bottomColor)
{
    if (!painter)
        return;
    QFont font = widget ? widget->font() : painter->font();
    font.setBold(true);
    font.setPointSize(pointSize);
    painter->setFont(font);
    painter->setPen(QPen(Qt::white, 1));
    QLinearGradient gradient(rectangle.topLeft(), rectangle.bottomLeft());
    gradient.setColorAt(0.0, topColor);
    gradient.setColorAt(1.0, bottomColor);
    painter->setBrush(gradient);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawRect(rectangle);
    painter->drawText(rectangle, Qt::AlignCenter, text);
}

} // namespace xqtgl
