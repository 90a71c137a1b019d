// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/camera/standardViews.h"

#include "basic/strings.h"
#include "geometry/geometry3D/BoundingBox.h"
#include "xqtgl/camera/xQGLCamera.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

namespace xqtgl {

namespace {

using geometry3D::Point;

constexpr double obliqueDistance = 10.0;
/// Extents in x and y beyond this are cut, so a stray far object does not shrink the model.
constexpr double largestFittedExtent = 20000.0;
constexpr double fitMargin = 0.05;
constexpr double minimumOrthoHeight = 1.0;

} // namespace

Point obliqueViewEye(const geometry3D::BoundingBox& box, bool fromMaxX, bool fromMaxY)
{
    return Point(fromMaxX ? box.maxX + obliqueDistance : box.minX - obliqueDistance,
        fromMaxY ? box.maxY + obliqueDistance : box.minY - obliqueDistance,
        box.maxZ + obliqueDistance);
}

void fitCameraToBox(xQGLCamera& camera, const geometry3D::BoundingBox& box)
{
    geometry3D::BoundingBox limited = box;
    if (limited.maxX - limited.minX > largestFittedExtent
        || limited.maxY - limited.minY > largestFittedExtent) {
        qDebug("<%s> Large extends!", Q_FUNC_INFO);
        limited.maxX = limited.minX + std::min(limited.maxX - limited.minX, largestFittedExtent);
        limited.maxY = limited.minY + std::min(limited.maxY - limited.minY, largestFittedExtent);
    }
    const double dx = limited.maxX - limited.minX;
    const double dy = limited.maxY - limited.minY;
    const double dz = limited.maxZ - limited.minZ;
    Point corners[8];
    int count = 0;
    for (const double z : { limited.minZ + fitMargin * dz, limited.maxZ - fitMargin * dz }) {
        for (const double x : { limited.minX + fitMargin * dx, limited.maxX - fitMargin * dx }) {
            for (const double y : { limited.minY + fitMargin * dy, limited.maxY - fitMargin * dy })
                corners[count++] = Point(x, y, z);
        }
    }

    const Point c = limited.center();
    const double halfAngle = basic::degToRad(camera.angle()) / 2.0;
    Point v = camera.viewDirection();
    // The view axis runs from s through the centre.
    const Point s = c - v;
    v.normalize();

    Point eye;
    double farthestBack = std::numeric_limits<double>::infinity();
    double widest = 0.0;
    for (const Point& p : corners) {
        const Point q = s + v * (p - s).dot(v);
        const double r = p.distance(q);
        widest = std::max(widest, r);
        // From here the corner is seen exactly at the half angle.
        const Point candidate = q - v * (r / std::tan(halfAngle));
        const double along = (candidate - s).dot(v);
        if (along < farthestBack) {
            farthestBack = along;
            eye = candidate;
        }
    }
    camera.setEye(eye);
    camera.setPoi(c);
    if (camera.projection() == 1)
        camera.setOrthoHeight(std::max(widest, minimumOrthoHeight));
}

} // namespace xqtgl
