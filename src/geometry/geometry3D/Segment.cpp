// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/Segment.h"

#include "geometry/geometry2D/LineSegment.h"
#include "geometry/geometry2D/Point.h"
#include "geometry/geometry3D/alignmentCurves.h"

#include <QCoreApplication>

namespace geometry3D {

QString Segment::typeName(int kind, bool translate)
{
    const char* word = QT_TRANSLATE_NOOP("Segment", "undefined");
    switch (kind) {
    case Line:
        word = QT_TRANSLATE_NOOP("Segment", "Line");
        break;
    case Curve:
        word = QT_TRANSLATE_NOOP("Segment", "Curve");
        break;
    case Spiral:
        word = QT_TRANSLATE_NOOP("Segment", "Spiral");
        break;
    default:
        break;
    }
    return translate ? QCoreApplication::translate("Segment", word) : QString::fromLatin1(word);
}

bool Segment::hasVertices() const
{
    switch (kind) {
    case Line:
        return start && end;
    case Curve:
        return start && end && centre;
    case Spiral:
        return start && end && control;
    default:
        return false;
    }
}

double Segment::sweep() const
{
    const double radius = (*start - *centre).length();
    return radius > 0.0 ? length / radius : -1.0;
}

double Segment::spiralBearing() const
{
    return geometry2D::LineSegment(start->toPoint2D(), control->toPoint2D()).bearing();
}

bool Segment::spiralCounterClockwise() const
{
    return control->toPoint2D().sideOfLine(start->toPoint2D(), end->toPoint2D()) < 0.0;
}

Point Segment::pointAt(double station, bool& ok) const
{
    ok = false;
    if (!hasVertices() || station < 0.0 || station > length)
        return Point();
    switch (kind) {
    case Line:
        ok = true;
        if (station == 0.0)
            return *start;
        if (station == length)
            return *end;
        return *start + (*end - *start).normalized() * station;
    case Curve: {
        const double radius = (*start - *centre).length();
        if (radius == 0.0)
            return Point();
        ok = true;
        return arcPoint(*start, *centre, *end, station / radius, sweep(), turnSense);
    }
    case Spiral:
        ok = true;
        return spiralPoint(
            station, radius1, radius2, length, *start, spiralBearing(), spiralCounterClockwise());
    default:
        return Point();
    }
}

Point Segment::tangentAt(double station, bool& ok) const
{
    ok = false;
    if (!hasVertices())
        return Point();
    if (kind == Line) {
        ok = *end != *start;
        return ok ? (*end - *start).normalized() : Point();
    }
    if (kind == Curve) {
        const Point p = pointAt(station, ok);
        if (!ok)
            return Point();
        const Point r = p - *centre;
        return Point(r.y, -r.x, 0.0);
    }
    return Point();
}

Point Segment::normalAt(double station, bool& ok) const
{
    ok = false;
    if (!hasVertices())
        return Point();
    if (kind == Line) {
        ok = *end != *start;
        if (!ok)
            return Point();
        const Point d = (*end - *start).normalized();
        return Point(d.y, -d.x, 0.0);
    }
    if (kind == Curve) {
        const Point p = pointAt(station, ok);
        return ok ? *centre - p : Point();
    }
    return Point();
}

void Segment::appendPoints(QVector<Point>& points, int n) const
{
    if (!hasVertices())
        return;
    switch (kind) {
    case Line:
        points << *start << *end;
        break;
    case Curve:
        points << arcPoints(*start, *centre, *end, n, sweep(), turnSense);
        break;
    case Spiral:
        points << spiralPoints(
            *start, *end, length, radius1, radius2, spiralBearing(), spiralCounterClockwise(), n);
        break;
    default:
        break;
    }
}

} // namespace geometry3D
