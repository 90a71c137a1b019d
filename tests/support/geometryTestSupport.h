// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

#include <QString>
#include <QTest>

#include <cmath>

namespace QTest {
template <> inline char* toString(const geometry3D::Point& p)
{
    return qstrdup(QStringLiteral("(%1, %2, %3)")
                       .arg(p.x, 0, 'g', 17)
                       .arg(p.y, 0, 'g', 17)
                       .arg(p.z, 0, 'g', 17)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

/// Point comparison with an absolute tolerance, for results of floating-point computations.
inline bool nearlyEqual(
    const geometry3D::Point& a, const geometry3D::Point& b, double tolerance = 1e-9)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance
        && std::abs(a.z - b.z) <= tolerance;
}

#define COMPARE_POINTS(actual, expected)                                                           \
    do {                                                                                           \
        const geometry3D::Point actualPoint_ = (actual);                                           \
        const geometry3D::Point expectedPoint_ = (expected);                                       \
        if (!nearlyEqual(actualPoint_, expectedPoint_))                                            \
            QCOMPARE(actualPoint_, expectedPoint_);                                                \
    } while (false)
