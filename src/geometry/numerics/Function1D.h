// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/vmp/Vector.h"

namespace numerics {

/// A function of one variable over an interval [lower, upper].
class Function1D
{
public:
    Function1D(double lower, double upper);
    virtual ~Function1D() = default;

    double lower() const { return m_domain[0]; }
    double upper() const { return m_domain[1]; }

protected:
    vmp::Vector m_domain;
};

/// Lagrange interpolant of n values at equally spaced nodes on [-1, 1], with the interval mapped
/// onto [-1, 1].
class Function1DL : public Function1D
{
public:
    /// At least one value is required; an empty vector gives the constant 0.
    Function1DL(const vmp::Vector& values, double lower, double upper);

    /// The interpolant at x of the interval (x is mapped onto [-1, 1]).
    virtual double value(double x) const;
    /// The interpolant at t of [-1, 1].
    virtual double valueUnmapped(double t) const;

    const vmp::Vector& nodes() const { return m_nodes; }

private:
    vmp::Vector m_values;
    vmp::Vector m_nodes;
};

/// The straight line through (x0, y0) and (x1, y1), continued outside [x0, x1]; maps scanner
/// intensities to grey values.
class Function1DL2N : public Function1DL
{
public:
    Function1DL2N(double y0, double y1, double x0, double x1);
};

} // namespace numerics
