// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"

namespace basic {

/// Compass direction in which a camera looked: degrees clockwise from north, with the north it
/// refers to (0 magnetic, 1 true, 2 unspecified, the coding of the photo metadata reader).
class GpsDirection : public ISerializable
{
public:
    enum Reference { MagneticNorth = 0, TrueNorth = 1, Unspecified = 2 };

    GpsDirection() = default;
    GpsDirection(double direction, int directionReference);

    /// False for a direction of exactly 0 or an unspecified reference.
    bool isValid() const;

    /// "Direction" (degrees) and "Reference" ("True North", "Magnetic North" or "unspecified").
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Takes the keys present; a direction outside [0, 359.9999] becomes 0, a reference text is
    /// compared without letter case and surrounding blanks. True when either key was present.
    bool read(const QVariantMap& map) override;

    double direction = 0.0;
    int directionReference = Unspecified;
};

} // namespace basic
