// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ExifDataReader.h"

#include "basic/ErrorCode.h"
#include "basic/ExifParseResult.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTransform>

namespace basic {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("ExifDataReader", text); }

QString latin1(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

QString latin1(char c) { return QString(QChar::fromLatin1(c)); }

QImage rotated(const QImage& image, int degrees)
{
    return image.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
}

} // namespace

bool ExifDataReader::readFile(const QString& path, ErrorCode& result)
{
    if (path.isEmpty()) {
        result = ErrorCode(-1, tr("Empty file name."));
        return false;
    }
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        result = ErrorCode(-2, tr("File does not exist."));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result = ErrorCode(-3, tr("File could not be opened for reading."));
        return false;
    }
    const QByteArray data = file.readAll();
    file.close();

    ExifParseResult exif;
    const int parsed = exif.parseJpegExif(
        reinterpret_cast<const uchar*>(data.constData()), static_cast<quint32>(data.size()));
    switch (parsed) {
    case ExifParseResult::Ok:
        break;
    case ExifParseResult::NoJpeg:
        result = ErrorCode(-4, tr("No JPEG markers found in buffer, possibly invalid JPEG file"));
        return false;
    case ExifParseResult::NoExif:
        result = ErrorCode(-5, tr("No EXIF header found in JPEG file."));
        return false;
    case ExifParseResult::UnknownByteOrder:
        result = ErrorCode(
            -6, tr("Byte alignment specified in EXIF file was unknown (not Motorola or Intel)."));
        return false;
    case ExifParseResult::Corrupt:
        result = ErrorCode(-7, tr("EXIF header was found, but data was corrupted."));
        return false;
    default:
        result = ErrorCode(-8, tr("Unknown Error."));
        return false;
    }

    make = latin1(exif.make);
    model = latin1(exif.model);
    software = latin1(exif.software);
    imageDescription = latin1(exif.imageDescription);
    copyright = latin1(exif.copyright);
    orientation = exif.orientation;
    imageWidth = static_cast<qint32>(exif.imageWidth);
    imageHeight = static_cast<qint32>(exif.imageHeight);
    isoSpeed = exif.isoSpeed;
    lensFocalLengthMin = exif.lensFocalLengthMin;
    lensFocalLengthMax = exif.lensFocalLengthMax;
    lensFNumberMin = exif.lensFNumberMin;
    lensFNumberMax = exif.lensFNumberMax;
    lensMake = latin1(exif.lensMake);
    lensModel = latin1(exif.lensModel);
    focalPlaneXResolution = exif.focalPlaneXResolution;
    focalPlaneYResolution = exif.focalPlaneYResolution;
    latitude = exif.latitude;
    latitudeDegrees = exif.latitudeDegrees;
    latitudeMinutes = exif.latitudeMinutes;
    latitudeSeconds = exif.latitudeSeconds;
    latitudeRef = latin1(exif.latitudeRef);
    longitude = exif.longitude;
    longitudeDegrees = exif.longitudeDegrees;
    longitudeMinutes = exif.longitudeMinutes;
    longitudeSeconds = exif.longitudeSeconds;
    longitudeRef = latin1(exif.longitudeRef);
    altitude = exif.altitude;
    dop = exif.dop;
    direction = exif.direction;
    directionReference = exif.directionRef == 'M' ? 0 : exif.directionRef == 'T' ? 1 : 2;
    dateTime = latin1(exif.dateTime);
    dateTimeOriginal = latin1(exif.dateTimeOriginal);
    dateTimeDigitized = latin1(exif.dateTimeDigitized);

    result.code = ErrorCode::successCode;
    return true;
}

void ExifDataReader::applyOrientation(QImage& image) const
{
    switch (orientation) {
    case 2:
        image = image.mirrored(true, false);
        break;
    case 3:
        image = rotated(image, 180);
        break;
    case 4:
        image = rotated(image, 180).mirrored(true, false);
        break;
    case 5:
        image = rotated(image, 90).mirrored(true, false);
        break;
    case 6:
        image = rotated(image, 90);
        break;
    case 7:
        image = rotated(image, 270).mirrored(true, false);
        break;
    case 8:
        image = rotated(image, 270);
        break;
    default:
        break;
    }
}

} // namespace basic
