// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

#include <utility>

namespace basic {

/// One decoded entry of a TIFF image file directory: tag, value format, value count, the raw
/// value-or-offset field and the decoded values of the format. Tag 255 marks an entry that is
/// to be ignored (outside the data or of an unknown format).
struct IfdEntry
{
    static const quint16 ignoredTag = 255;

    quint16 tag = ignoredTag;
    quint16 format = 0;
    quint32 valueField = 0;
    quint32 count = 0;
    QByteArray bytes; // format 1
    QByteArray text; // format 2, without one terminating zero
    QVector<quint16> shorts; // format 3
    QVector<quint32> longs; // format 4
    QVector<std::pair<quint32, quint32>> rationals; // format 5: numerator, denominator
};

/// Parser of the EXIF block of a JPEG file (the APP1 segment with its TIFF directories IFD0, Exif
/// and GPS) and the values it found. The data is untrusted: every offset and count is checked
/// against the bytes present before anything is read.
class ExifParseResult
{
public:
    enum Result {
        Ok = 0,
        NoJpeg = 1982,
        NoExif = 1983,
        UnknownByteOrder = 1984,
        Corrupt = 1985,
    };

    /// Parses a whole JPEG file in memory: the first APP1 segment that starts with "Exif\0\0",
    /// found by walking the segments before the image data; a Result value.
    int parseJpegExif(const uchar* data, quint32 length);
    /// Parses an APP1 body starting with "Exif\0\0"; a Result value.
    int parseExifSegment(const uchar* body, quint32 length);
    /// Back to the values of a new result (reference characters "?", everything else 0).
    void clear();

    bool intelByteOrder = false;

    QByteArray imageDescription;
    QByteArray make;
    QByteArray model;
    QByteArray software;
    QByteArray dateTime;
    QByteArray copyright;
    QByteArray dateTimeOriginal;
    QByteArray dateTimeDigitized;
    QByteArray subSecTimeOriginal;
    QByteArray lensMake;
    QByteArray lensModel;

    quint16 orientation = 0;
    quint16 bitsPerSample = 0;
    quint16 exposureProgram = 0;
    quint16 isoSpeed = 0;
    quint16 meteringMode = 0;
    quint16 focalLengthIn35mm = 0;
    quint16 focalPlaneResolutionUnit = 0;
    quint32 imageWidth = 0;
    quint32 imageHeight = 0;

    double exposureTime = 0;
    double fNumber = 0;
    double shutterSpeedValue = 0;
    double exposureBias = 0;
    double subjectDistance = 0;
    double focalLength = 0;
    double lensFocalLengthMin = 0;
    double lensFocalLengthMax = 0;
    double lensFNumberMin = 0;
    double lensFNumberMax = 0;
    double focalPlaneXResolution = 0;
    double focalPlaneYResolution = 0;

    bool flashFired = false;
    quint8 flashReturnLight = 0;
    quint8 flashMode = 0;

    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
    double dop = 0;
    double direction = 0;
    double latitudeDegrees = 0;
    double latitudeMinutes = 0;
    double latitudeSeconds = 0;
    double longitudeDegrees = 0;
    double longitudeMinutes = 0;
    double longitudeSeconds = 0;
    char latitudeRef = '?';
    char longitudeRef = '?';
    char directionRef = '?';
    quint8 altitudeRef = 0;

private:
    class Reader;
    void useIfd0Entry(const IfdEntry& entry, quint64& exifPosition, quint64& gpsPosition);
    void useExifEntry(const IfdEntry& entry);
    void readGpsEntry(const Reader& reader, quint64 position);
};

} // namespace basic
