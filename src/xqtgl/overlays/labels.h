// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QVector>

class QPainter;
class QPoint;
class QRect;
class QWidget;

namespace geometry3D {
class Point;
}

// The boxed texts the 3D view paints over its picture with a QPainter: labels such as the frame
// rate and the clipping note, and the information box next to a point of the scene.
namespace xqtgl {

class xQGLLocation;
class xQGLWidgetOptions;

/// One line of an information box and its colour.
struct InfoBoxLine
{
    QString text;
    QColor color;
};

/// The text "( x / y / z )" with the given decimals in fixed notation and the locale's digits.
QString pointText(const geometry3D::Point& point, int precision);

/// The lines of the information box of a model point: the non-empty lines of the text in black,
/// then as the options switch them the model coordinates in blue, the global coordinates in dark
/// green and latitude and longitude in dark red; the last two only with a location.
QVector<InfoBoxLine> infoBoxLines(const QString& text, const geometry3D::Point& point,
    const xQGLWidgetOptions& options, const xQGLLocation* location);

/// The lines in a light box whose bottom left lies 8 pixels right of and above the screen point,
/// first line at the top, in Arial 8 with a blue outline.
void paintInfoBox(QPainter* painter, const QPoint& screenPoint, const QVector<InfoBoxLine>& lines);

/// A rectangle with a white outline and a vertical gradient from the top to the bottom colour,
/// with the text centred in it in the widget's font made bold at the point size.
void drawLabelBox(QWidget* widget, QPainter* painter, const QRect& rectangle, int pointSize,
    const QString& text, const QColor& topColor, const QColor& bottomColor);

} // namespace xqtgl
