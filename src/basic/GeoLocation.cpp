// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/GeoLocation.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace basic {

namespace {

const QString latitudeKey = QStringLiteral("Latitude");
const QString longitudeKey = QStringLiteral("Longitude");
const QString altitudeKey = QStringLiteral("Altitude");

// A comma can only be a decimal comma here (the parts are split at ";"), so a part with a comma is
// read the German way first; a part without one is read with a decimal point only, so that
// "48.137" is never taken for 48137 with a German group separator.
bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    if (text.contains(QLatin1Char(','))) {
        value = QLocale(QLocale::German, QLocale::Germany).toDouble(text, &ok);
        if (ok)
            return true;
    }
    value = QLocale::c().toDouble(text, &ok);
    return ok;
}

} // namespace

GeoLocation::GeoLocation(double latitude, double longitude)
    : latitude(latitude)
    , longitude(longitude)
{ }

bool GeoLocation::isValid() const
{
    if (std::fabs(latitude) < 1e-5 && std::fabs(longitude) < 1e-5)
        return false;
    return latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0;
}

QString GeoLocation::toString() const
{
    if (hasAltitude) {
        return QStringLiteral("%1;%2;%3")
            .arg(latitude, 0, 'f', 12)
            .arg(longitude, 0, 'f', 12)
            .arg(altitude, 0, 'f', 6);
    }
    return QStringLiteral("%1;%2").arg(latitude, 0, 'f', 12).arg(longitude, 0, 'f', 12);
}

GeoLocation GeoLocation::fromString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    GeoLocation location;
    if (parts.size() > 0 && !readNumber(parts.at(0).trimmed(), location.latitude))
        return GeoLocation();
    if (parts.size() > 1 && !readNumber(parts.at(1).trimmed(), location.longitude))
        return GeoLocation();
    if (parts.size() > 2) {
        double altitude = 0.0;
        if (readNumber(parts.at(2).trimmed(), altitude)) {
            location.altitude = altitude;
            location.hasAltitude = true;
        }
    }
    return location;
}

QString GeoLocation::toJson(bool indented) const
{
    QJsonObject object;
    object.insert(latitudeKey, latitude);
    object.insert(longitudeKey, longitude);
    if (hasAltitude)
        object.insert(altitudeKey, altitude);
    return QString::fromUtf8(
        QJsonDocument(object).toJson(indented ? QJsonDocument::Indented : QJsonDocument::Compact));
}

GeoLocation GeoLocation::fromJson(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    GeoLocation location;
    if (!document.isObject())
        return location;
    const QJsonObject object = document.object();
    location.latitude = object.value(latitudeKey).toDouble();
    location.longitude = object.value(longitudeKey).toDouble();
    if (object.contains(altitudeKey)) {
        location.altitude = object.value(altitudeKey).toDouble();
        location.hasAltitude = true;
    }
    return location;
}

} // namespace basic
