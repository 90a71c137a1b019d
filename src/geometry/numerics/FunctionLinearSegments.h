// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

namespace numerics {

/// One knot (x, y) of a piecewise-linear function.
struct FunctionKnot
{
    double x = 0.0;
    double y = 0.0;
};

/// Piecewise-linear function of one variable through knots in strictly increasing x: values
/// summed over time in scheduling, height over station in alignment profiles. Zero outside the
/// knots' range (no extrapolation).
class FunctionLinearSegments
{
public:
    FunctionLinearSegments() = default;
    FunctionLinearSegments(const FunctionLinearSegments&) = default;
    FunctionLinearSegments& operator=(const FunctionLinearSegments&) = default;
    virtual ~FunctionLinearSegments() = default;

    /// Inserts the knot in x order; a knot at an existing x replaces that knot's y.
    void addPoint(const FunctionKnot& knot);
    void addPoint(double x, double y) { addPoint(FunctionKnot { x, y }); }
    const QList<FunctionKnot>& knots() const { return m_knots; }

    /// x of the first knot, or the largest finite double without knots.
    double firstX() const;
    /// x of the last knot, or minus the largest finite double without knots.
    double lastX() const;
    /// Linear between knots, exact at knots, 0 outside their range or with fewer than two knots.
    double valueAt(double x) const;

    /// A function with the knots of both, each valued as the sum of both functions there.
    FunctionLinearSegments operator+(const FunctionLinearSegments& other) const;
    FunctionLinearSegments& operator+=(const FunctionLinearSegments& other);

private:
    QList<FunctionKnot> m_knots;
};

} // namespace numerics
