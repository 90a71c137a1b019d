// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/numerics/FunctionLinearSegments.h"

#include <limits>

namespace numerics {

void FunctionLinearSegments::addPoint(const FunctionKnot& knot)
{
    for (int i = 0; i < m_knots.size(); ++i) {
        if (m_knots.at(i).x == knot.x) {
            m_knots[i].y = knot.y;
            return;
        }
        if (m_knots.at(i).x > knot.x) {
            m_knots.insert(i, knot);
            return;
        }
    }
    m_knots.append(knot);
}

double FunctionLinearSegments::firstX() const
{
    return m_knots.isEmpty() ? std::numeric_limits<double>::max() : m_knots.first().x;
}

double FunctionLinearSegments::lastX() const
{
    return m_knots.isEmpty() ? -std::numeric_limits<double>::max() : m_knots.last().x;
}

double FunctionLinearSegments::valueAt(double x) const
{
    if (m_knots.size() < 2 || x < firstX() || x > lastX())
        return 0.0;
    for (int i = 1; i < m_knots.size(); ++i) {
        const FunctionKnot& knot = m_knots.at(i);
        if (x == knot.x)
            return knot.y;
        if (x < knot.x) {
            const FunctionKnot& previous = m_knots.at(i - 1);
            const double slope = (knot.y - previous.y) / (knot.x - previous.x);
            return knot.y + slope * (x - knot.x);
        }
    }
    return 0.0;
}

FunctionLinearSegments FunctionLinearSegments::operator+(const FunctionLinearSegments& other) const
{
    FunctionLinearSegments sum;
    for (const FunctionKnot& knot : m_knots)
        sum.addPoint(knot.x, valueAt(knot.x) + other.valueAt(knot.x));
    for (const FunctionKnot& knot : other.m_knots)
        sum.addPoint(knot.x, valueAt(knot.x) + other.valueAt(knot.x));
    return sum;
}

FunctionLinearSegments& FunctionLinearSegments::operator+=(const FunctionLinearSegments& other)
{
    *this = *this + other;
    return *this;
}

} // namespace numerics
