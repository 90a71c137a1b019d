// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace basic {

/// Where a photo, document or project lies on the earth: latitude and longitude in decimal
/// degrees (positive north and east) and an optional altitude in metres. The all-zero value is the
/// empty location.
class GeoLocation
{
public:
    GeoLocation() = default;
    GeoLocation(double latitude, double longitude);

    /// False for the empty location (both coordinates within 1e-5 of 0) and for coordinates
    /// outside [-90, 90] and [-180, 180].
    bool isValid() const;

    /// "lat;lon" or "lat;lon;alt": coordinates with 12 decimals, the altitude with 6, always with a
    /// decimal point.
    QString toString() const;
    /// Reads the text form; each number may use a decimal point or a decimal comma. A latitude or
    /// longitude that is no number gives the empty location; a third part that is no number
    /// leaves the altitude out.
    static GeoLocation fromString(const QString& text);

    /// JSON object with "Latitude", "Longitude" and, when present, "Altitude".
    QString toJson(bool indented = false) const;
    /// Reads the JSON form; no JSON gives the empty location, a missing or non-number coordinate
    /// gives 0.
    static GeoLocation fromJson(const QString& text);

    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0;
    bool hasAltitude = false;
};

} // namespace basic
