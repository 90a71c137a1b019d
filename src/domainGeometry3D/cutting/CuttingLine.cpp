// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/cutting/CuttingLine.h"

#include "basic/identifiers.h"

#include <QCoreApplication>

#include <cmath>

namespace domainGeometry3D {

namespace {

/// Points closer than this, in model units, coincide for a cutting line.
constexpr double pointTolerance = 1e-5;

} // namespace

CuttingLine::CuttingLine()
    : id(basic::newUuidString())
{ }

CuttingLine::CuttingLine(const QString& id)
    : id(id)
{ }

CuttingLine::~CuttingLine() = default;

QString CuttingLine::modeText(int mode)
{
    switch (mode) {
    case Horizontal:
        return QCoreApplication::translate("CuttingObjectsModel", "horizontal");
    case Vertical:
        return QCoreApplication::translate("CuttingObjectsModel", "vertical");
    case Perpendicular:
        return QCoreApplication::translate("CuttingObjectsModel", "perpendicular");
    case Alignment:
        return QCoreApplication::translate("CuttingObjectsModel", "alignment");
    default:
        return QString();
    }
}

void CuttingLine::clearStart()
{
    hasStart = false;
    start = geometry3D::Point(0, 0, 0);
}

void CuttingLine::clearEnd()
{
    hasEnd = false;
    end = geometry3D::Point(0, 0, 0);
}

void CuttingLine::setStart(const geometry3D::Point& point)
{
    start = point;
    hasStart = true;
}

void CuttingLine::setEnd(const geometry3D::Point& point)
{
    end = point;
    hasEnd = true;
}

bool CuttingLine::isValid() const
{
    if (!hasStart || !hasEnd || start.distance(end) < pointTolerance)
        return false;
    return mode != Horizontal || std::abs(start.z - end.z) >= pointTolerance;
}

geometry3D::Plane CuttingLine::plane() const
{
    if (!isValid() || mode < Horizontal || mode > Perpendicular)
        return geometry3D::Plane();
    const geometry3D::Point v = end - start;
    const geometry3D::Point at = start + v * (distance / v.length());
    switch (mode) {
    case Perpendicular:
        return geometry3D::Plane(at, v);
    case Vertical: {
        const geometry3D::Point normal(-v.y, v.x, 0.0);
        // A vertical segment spans no vertical plane.
        if (normal.length() <= pointTolerance)
            return geometry3D::Plane();
        return geometry3D::Plane(start, normal);
    }
    default:
        return geometry3D::Plane(at, geometry3D::Point(0, 0, start.z > end.z ? -1.0 : 1.0));
    }
}

bool CuttingLine::isUsable(const geometry3D::Plane& plane)
{
    return plane.normal().length() > pointTolerance;
}

void CuttingLine::copyGeometryFrom(const CuttingLine& other)
{
    distance = other.distance;
    mode = other.mode;
    relative = other.relative;
    comment = other.comment;
    setStart(other.start);
    setEnd(other.end);
    m_objects = other.m_objects;
}

} // namespace domainGeometry3D
