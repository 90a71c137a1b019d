// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/numerics/numericHelpers.h"

#include <QCryptographicHash>

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace numerics {

bool fuzzyEqual(double a, double b, double eps) { return std::abs(a - b) < eps; }

double roundToStep(double value, double step)
{
    if (step <= 0.0)
        return value;
    // Flooring (not truncation toward zero) keeps negative values at their nearest step too.
    return std::floor(value / step + 0.5) * step;
}

int sign(double value)
{
    if (value > 0.0)
        return 1;
    if (value < 0.0)
        return -1;
    return 0;
}

int factorial(int n)
{
    if (n > 12)
        return -1;
    int result = 1;
    for (int i = 2; i <= n; ++i)
        result *= i;
    return result;
}

unsigned int stringHash16(const QString& text)
{
    const QByteArray digest
        = QCryptographicHash::hash(text.toLatin1(), QCryptographicHash::Md5).toHex();
    quint16 hash = 0;
    for (const char character : digest)
        hash = static_cast<quint16>(hash * 5 + static_cast<unsigned char>(character));
    return hash;
}

double randomUnit()
{
    static const bool seeded = [] {
        std::srand(static_cast<unsigned int>(std::time(nullptr)));
        return true;
    }();
    Q_UNUSED(seeded);
    // RAND_MAX differs between C libraries (32767 on Windows, 2^31 - 1 with glibc).
    return std::rand() / (RAND_MAX + 1.0);
}

} // namespace numerics
