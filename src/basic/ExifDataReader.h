// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QImage;

namespace basic {

class ErrorCode;

/// The metadata of a photo that the program uses: camera and lens texts, orientation, pixel size,
/// GPS position, altitude and viewing direction and the capture times, read from the EXIF block of
/// a JPEG file. Documents take their location and time from it; thumbnails and image readers turn
/// images upright with its orientation.
class ExifDataReader
{
public:
    /// Reads the file's EXIF block into the fields. On failure the fields stay as they were and
    /// the error holds one of the codes -1 (empty path), -2 (no such file), -3 (not readable),
    /// -4 (no JPEG), -5 (no EXIF block), -6 (unknown byte order), -7 (corrupt EXIF data) or
    /// -8 (other); on success its code is 1.
    bool readFile(const QString& path, ErrorCode& result);
    /// Turns the image upright according to `orientation` (EXIF codes 2 to 8; other values leave
    /// it unchanged).
    void applyOrientation(QImage& image) const;

    QString make;
    QString model;
    QString software;
    QString imageDescription;
    QString copyright;
    QString lensMake;
    QString lensModel;
    qint32 orientation = 0;
    qint32 imageWidth = 0;
    qint32 imageHeight = 0;
    qint32 isoSpeed = 0;
    double lensFocalLengthMin = 0;
    double lensFocalLengthMax = 0;
    double lensFNumberMin = 0;
    double lensFNumberMax = 0;
    double focalPlaneXResolution = 0;
    double focalPlaneYResolution = 0;
    double altitude = 0;
    double dop = 0;
    double latitude = 0;
    double latitudeDegrees = 0;
    double latitudeMinutes = 0;
    double latitudeSeconds = 0;
    QString latitudeRef;
    double longitude = 0;
    double longitudeDegrees = 0;
    double longitudeMinutes = 0;
    double longitudeSeconds = 0;
    QString longitudeRef;
    /// 0 magnetic north, 1 true north, 2 not recorded.
    qint8 directionReference = 2;
    double direction = 0;
    QString dateTime;
    QString dateTimeOriginal;
    QString dateTimeDigitized;
};

} // namespace basic
