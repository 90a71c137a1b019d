// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/GpsDirection.h"

namespace basic {

namespace {

const QString directionKey = QStringLiteral("Direction");
const QString referenceKey = QStringLiteral("Reference");
const QString trueNorthText = QStringLiteral("True North");
const QString magneticNorthText = QStringLiteral("Magnetic North");
const QString unspecifiedText = QStringLiteral("unspecified");

const double largestDirection = 359.9999;

} // namespace

GpsDirection::GpsDirection(double direction, int directionReference)
    : direction(direction)
    , directionReference(directionReference)
{ }

bool GpsDirection::isValid() const { return direction != 0.0 && directionReference != Unspecified; }

QVariantMap GpsDirection::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    if (!excludedKeys.contains(directionKey))
        map.insert(directionKey, direction);
    if (!excludedKeys.contains(referenceKey)) {
        const QString& text = directionReference == TrueNorth ? trueNorthText
            : directionReference == MagneticNorth             ? magneticNorthText
                                                              : unspecifiedText;
        map.insert(referenceKey, text);
    }
    return map;
}

bool GpsDirection::read(const QVariantMap& map)
{
    bool found = false;
    const auto directionIt = map.constFind(directionKey);
    if (directionIt != map.constEnd()) {
        found = true;
        direction = directionIt->toDouble();
        if (!(direction >= 0.0 && direction <= largestDirection))
            direction = 0.0;
    }
    const auto referenceIt = map.constFind(referenceKey);
    if (referenceIt != map.constEnd()) {
        found = true;
        const QString text = referenceIt->toString().trimmed().toLower();
        if (text == trueNorthText.toLower())
            directionReference = TrueNorth;
        else if (text == magneticNorthText.toLower())
            directionReference = MagneticNorth;
        else
            directionReference = Unspecified;
    }
    return found;
}

} // namespace basic
