// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

#include <QList>
#include <QString>

#include <limits>

namespace domainGeometry3D {

/// One horizontal element of a road or rail alignment (a straight line, a circular curve or a
/// transition spiral) as a reader found it, handed to ObjectAlignment::setGeometry in route
/// order. The reader also discretises the element into points; the alignment takes those points
/// as they come. A plain value, copied field by field.
struct AlignmentElementRecord
{
    /// The station value that means "no station given".
    static constexpr double noStation = std::numeric_limits<double>::lowest();

    /// Whether the reader gave the element's start station.
    bool hasStation() const { return station > noStation; }

    /// The kinds of geometry3D::Segment: 1 line, 2 curve, 3 spiral, 0 undefined.
    int kind = 0;
    /// Attribute texts as the reader found them. The land-survey readers put the curve type into
    /// text1 and the rotation sense into text2, and name, description and note into text4 to
    /// text6.
    QString text1;
    QString text2;
    QString text3;
    QString text4;
    QString text5;
    QString text6;
    QString text7;
    QString text8;
    /// The station of the element's start; noStation when not given.
    double station = noStation;
    double length = 0.0;
    /// The radius of a curve, the start radius of a spiral.
    double radius = 0.0;
    /// Direction at the start, in radians.
    double startDirection = 0.0;
    bool flag1 = true;
    /// The end radius (equal to the radius for a curve).
    double endRadius = 0.0;
    /// Direction at the end, in radians.
    double endDirection = 0.0;
    bool flag2 = true;
    geometry3D::Point startPoint;
    /// The centre of a curve.
    geometry3D::Point centrePoint;
    /// The tangent intersection point, valid when hasIntersectionPoint is set.
    geometry3D::Point intersectionPoint;
    geometry3D::Point endPoint;
    bool hasIntersectionPoint = false;
    /// The element discretised into points, in route order.
    QList<geometry3D::Point> points;
};

} // namespace domainGeometry3D
