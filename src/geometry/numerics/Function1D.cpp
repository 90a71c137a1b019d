// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/numerics/Function1D.h"

namespace numerics {

namespace {

vmp::Vector equallySpacedNodes(int count)
{
    vmp::Vector nodes(count);
    if (count == 1) {
        nodes[0] = 0.0;
        return nodes;
    }
    for (int i = 0; i < count; ++i)
        nodes[i] = (i == 0) ? -1.0 : (i == count - 1) ? 1.0 : 2.0 * i / (count - 1) - 1.0;
    return nodes;
}

} // namespace

Function1D::Function1D(double lower, double upper)
    : m_domain(lower, upper)
{ }

Function1DL::Function1DL(const vmp::Vector& values, double lower, double upper)
    : Function1D(lower, upper)
    , m_values(values)
    , m_nodes(equallySpacedNodes(values.dimension()))
{ }

double Function1DL::value(double x) const
{
    const double centre = (lower() + upper()) / 2.0;
    const double halfWidth = (upper() - lower()) / 2.0;
    return valueUnmapped((x - centre) / halfWidth);
}

double Function1DL::valueUnmapped(double t) const
{
    const int n = m_values.dimension();
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        double term = m_values[i];
        for (int j = 0; j < n; ++j) {
            if (j != i)
                term *= (t - m_nodes[j]) / (m_nodes[i] - m_nodes[j]);
        }
        sum += term;
    }
    return sum;
}

Function1DL2N::Function1DL2N(double y0, double y1, double x0, double x1)
    : Function1DL(vmp::Vector(y0, y1), x0, x1)
{ }

} // namespace numerics
