// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/texts/TextItem.h"

#include <cmath>

namespace domainGeometry3D {

TextItem::TextItem()
    : m_placement(3)
{
    m_placement.setIdentity();
}

void TextItem::setRotationX(double angle)
{
    m_rotationX = angle;
    turnPlacement(1, 2, angle);
}

void TextItem::setRotationY(double angle)
{
    m_rotationY = angle;
    // About y the row-vector form turns z into x: the sine stands in row z, column x.
    turnPlacement(2, 0, angle);
}

void TextItem::setRotation(double angle)
{
    m_rotationZ = angle;
    turnPlacement(0, 1, angle);
}

void TextItem::turnPlacement(int i, int j, double angle)
{
    if (std::abs(angle) <= minimumAngle)
        return;
    vmp::aMatrix r(3);
    r.setIdentity();
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    r(i, i) = c;
    r(i, j) = s;
    r(j, i) = -s;
    r(j, j) = c;
    m_placement = r * m_placement;
}

} // namespace domainGeometry3D
