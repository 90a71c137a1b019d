// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/imports/ImportOptions.h"

#include "basic/strings.h"
#include "geometry/geometry3D/STR.h"

#include <cmath>

namespace domainBim {

namespace {

/// Shifts, rotation points and angles within this of 0 count as none.
constexpr double negligible = 1e-6;

} // namespace

ImportOptions::~ImportOptions() = default;

void ImportOptions::setRotationAngle(double degrees)
{
    m_rotationAngle = degrees;
    const double radians = basic::degToRad(degrees);
    m_rotationSin = std::sin(radians);
    m_rotationCos = std::cos(radians);
}

geometry3D::STR ImportOptions::importTransformation() const
{
    geometry3D::STR transformation;
    transformation.reset();
    if (std::abs(shift.x) > negligible || std::abs(shift.y) > negligible
        || std::abs(shift.z) > negligible)
        transformation.translation = shift * -1.0;
    transformation.scale = geometry3D::Point(scaleFactor, scaleFactor, scaleFactor);
    if (std::abs(rotationPoint.x) > negligible || std::abs(rotationPoint.y) > negligible
        || std::abs(m_rotationAngle) > negligible) {
        // Row-vector form: (1, 0, 0) turns into the first row (cos, sin, 0).
        vmp::aMatrix& rotation = transformation.rotation;
        rotation(0, 0) = m_rotationCos;
        rotation(0, 1) = m_rotationSin;
        rotation(1, 0) = -m_rotationSin;
        rotation(1, 1) = m_rotationCos;
        transformation.centre = rotationPoint;
    }
    return transformation;
}

void ImportOptions::adjustForSuffix(const QString& suffix)
{
    if (!suffix.contains(QLatin1String("vqi"), Qt::CaseInsensitive))
        return;
    readOpenings = false;
    readGenericObjects = false;
}

} // namespace domainBim
