// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ExifParseResult.h"

#include <cstring>

namespace basic {

namespace {

// Offsets stored in the TIFF data count from the TIFF header, which starts 6 bytes into the APP1
// body (after "Exif\0\0").
const quint64 tiffStart = 6;
const quint64 entrySize = 12;

enum Format : quint16 {
    Byte = 1,
    Ascii = 2,
    Short = 3,
    Long = 4,
    Rational = 5,
    Undefined = 7,
    SignedLong = 9,
    SignedRational = 10,
};

enum Ifd0Tag : quint16 {
    BitsPerSampleTag = 258,
    ImageDescriptionTag = 270,
    MakeTag = 271,
    ModelTag = 272,
    OrientationTag = 274,
    SoftwareTag = 305,
    DateTimeTag = 306,
    CopyrightTag = 33432,
    ExifPointerTag = 34665,
    GpsPointerTag = 34853,
};

enum ExifTag : quint16 {
    ExposureTimeTag = 33434,
    FNumberTag = 33437,
    ExposureProgramTag = 34850,
    IsoSpeedTag = 34855,
    DateTimeOriginalTag = 36867,
    DateTimeDigitizedTag = 36868,
    ShutterSpeedTag = 37377,
    ExposureBiasTag = 37380,
    SubjectDistanceTag = 37382,
    MeteringModeTag = 37383,
    FlashTag = 37385,
    FocalLengthTag = 37386,
    SubSecTimeOriginalTag = 37521,
    PixelXDimensionTag = 40962,
    PixelYDimensionTag = 40963,
    FocalPlaneXResolutionTag = 41486,
    FocalPlaneYResolutionTag = 41487,
    FocalPlaneResolutionUnitTag = 41488,
    FocalLength35mmTag = 41989,
    LensSpecificationTag = 42034,
    LensMakeTag = 42035,
    LensModelTag = 42036,
};

enum GpsTag : quint16 {
    LatitudeRefTag = 1,
    LatitudeTag = 2,
    LongitudeRefTag = 3,
    LongitudeTag = 4,
    AltitudeRefTag = 5,
    AltitudeTag = 6,
    DopTag = 11,
    DirectionRefTag = 16,
    DirectionTag = 17,
};

const uchar app1Marker = 0xE1;
const uchar startOfScanMarker = 0xDA;
const uchar endOfImageMarker = 0xD9;
const char exifHeader[6] = { 'E', 'x', 'i', 'f', 0, 0 };

bool isExifHeader(const uchar* body, quint64 available)
{
    return available >= sizeof(exifHeader)
        && std::memcmp(body, exifHeader, sizeof(exifHeader)) == 0;
}

double rationalValue(quint32 numerator, quint32 denominator)
{
    return denominator == 0 ? 0.0 : double(numerator) / double(denominator);
}

double rationalValue(const std::pair<quint32, quint32>& rational)
{
    return rationalValue(rational.first, rational.second);
}

} // namespace

// Reads numbers in the byte order of the TIFF header. Positions are 64-bit so that offsets taken
// from the file cannot wrap around; every read is checked against the length first.
class ExifParseResult::Reader
{
public:
    Reader(const uchar* data, quint64 length, bool intel)
        : m_data(data)
        , m_length(length)
        , m_intel(intel)
    { }

    quint64 length() const { return m_length; }
    bool fits(quint64 position, quint64 size) const
    {
        return position <= m_length && size <= m_length - position;
    }
    quint8 u8(quint64 position) const { return m_data[position]; }
    quint16 u16(quint64 position) const
    {
        const uchar* p = m_data + position;
        return m_intel ? quint16(p[0] | (p[1] << 8)) : quint16((p[0] << 8) | p[1]);
    }
    quint32 u32(quint64 position) const
    {
        const uchar* p = m_data + position;
        if (m_intel)
            return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16)
                | (quint32(p[3]) << 24);
        return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
    }
    double rational(quint64 position) const
    {
        return rationalValue(u32(position), u32(position + 4));
    }

    IfdEntry entry(quint64 position) const
    {
        IfdEntry entry;
        if (!fits(position, entrySize))
            return entry;
        const quint16 tag = u16(position);
        entry.format = u16(position + 2);
        entry.count = u32(position + 4);
        entry.valueField = u32(position + 8);

        quint64 unit = 0;
        switch (entry.format) {
        case Byte:
        case Ascii:
            unit = 1;
            break;
        case Short:
            unit = 2;
            break;
        case Long:
            unit = 4;
            break;
        case Rational:
            unit = 8;
            break;
        case Undefined:
        case SignedLong:
        case SignedRational:
            entry.tag = tag;
            return entry;
        default:
            return entry;
        }

        const quint64 total = unit * entry.count;
        // Up to four bytes live in the value field itself; rationals never do.
        const quint64 start
            = total <= 4 && entry.format != Rational ? position + 8 : entry.valueField + tiffStart;
        if (!fits(start, total))
            return entry;
        for (quint32 i = 0; i < entry.count; ++i) {
            const quint64 at = start + i * unit;
            switch (entry.format) {
            case Byte:
                entry.bytes.append(char(u8(at)));
                break;
            case Ascii:
                entry.text.append(char(u8(at)));
                break;
            case Short:
                entry.shorts.append(u16(at));
                break;
            case Long:
                entry.longs.append(u32(at));
                break;
            case Rational:
                entry.rationals.append({ u32(at), u32(at + 4) });
                break;
            }
        }
        if (entry.format == Ascii && !entry.text.isEmpty() && entry.text.endsWith('\0'))
            entry.text.chop(1);
        entry.tag = tag;
        return entry;
    }

private:
    const uchar* m_data;
    quint64 m_length;
    bool m_intel;
};

void ExifParseResult::clear() { *this = ExifParseResult(); }

int ExifParseResult::parseJpegExif(const uchar* data, quint32 length)
{
    if (!data || length <= 3 || data[0] != 0xFF || data[1] != 0xD8)
        return NoJpeg;

    // Some cameras pad the file after the image: the image ends at the last end-of-image marker.
    quint64 end = 0;
    for (quint64 i = length - 1; i >= 1; --i) {
        if (data[i - 1] == 0xFF && data[i] == 0xD9) {
            end = i + 1;
            break;
        }
    }
    if (end == 0)
        return NoJpeg;

    clear();

    // The segments are walked by their lengths: the bytes FF E1 can occur inside another
    // segment (a thumbnail), and an XMP block is an APP1 segment too, so the EXIF block is the
    // APP1 segment that starts with "Exif\0\0".
    quint64 position = 2;
    while (position + 4 <= end) {
        if (data[position] != 0xFF)
            return NoExif; // no segment starts here: the header part ends
        const uchar marker = data[position + 1];
        if (marker == 0xFF) {
            ++position; // fill byte before a marker
            continue;
        }
        if (marker == startOfScanMarker || marker == endOfImageMarker)
            return NoExif; // image data follows; metadata comes before it
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            position += 2; // markers without a length
            continue;
        }
        const quint64 segmentLength = (quint64(data[position + 2]) << 8) | data[position + 3];
        const quint64 body = position + 4;
        if (marker == app1Marker && isExifHeader(data + body, end - body)) {
            if (position + 2 + segmentLength > end || segmentLength < 16)
                return Corrupt;
            return parseExifSegment(data + body, quint32(end - body));
        }
        if (segmentLength < 2)
            return NoExif;
        position += 2 + segmentLength;
    }
    return NoExif;
}

int ExifParseResult::parseExifSegment(const uchar* body, quint32 length)
{
    const quint64 n = length;
    if (!body || !isExifHeader(body, n))
        return NoExif;
    if (n < 14)
        return Corrupt;
    if (body[6] == 'I' && body[7] == 'I')
        intelByteOrder = true;
    else if (body[6] == 'M' && body[7] == 'M')
        intelByteOrder = false;
    else
        return UnknownByteOrder;

    const Reader reader(body, n, intelByteOrder);
    if (reader.u16(8) != 42)
        return Corrupt;

    const quint64 ifd0 = reader.u32(10) + tiffStart;
    if (!reader.fits(ifd0, 2))
        return Corrupt;
    const quint64 ifd0Count = reader.u16(ifd0);
    // The entries and the 4-byte link to the next directory must lie inside the data.
    if (!reader.fits(ifd0 + 2, ifd0Count * entrySize + 4))
        return Corrupt;

    quint64 exifPosition = 0;
    quint64 gpsPosition = 0;
    for (quint64 i = 0; i < ifd0Count; ++i)
        useIfd0Entry(reader.entry(ifd0 + 2 + i * entrySize), exifPosition, gpsPosition);

    if (exifPosition != 0 && reader.fits(exifPosition, 4)) {
        const quint64 count = reader.u16(exifPosition);
        if (!reader.fits(exifPosition + 2, count * entrySize + 4))
            return Corrupt;
        for (quint64 i = 0; i < count; ++i)
            useExifEntry(reader.entry(exifPosition + 2 + i * entrySize));
    }

    if (gpsPosition == 0 || !reader.fits(gpsPosition, 4))
        return Ok;
    const quint64 count = reader.u16(gpsPosition);
    if (!reader.fits(gpsPosition + 2, count * entrySize + 4))
        return Corrupt;
    for (quint64 i = 0; i < count; ++i)
        readGpsEntry(reader, gpsPosition + 2 + i * entrySize);
    return Ok;
}

void ExifParseResult::useIfd0Entry(
    const IfdEntry& entry, quint64& exifPosition, quint64& gpsPosition)
{
    switch (entry.tag) {
    case BitsPerSampleTag:
        if (entry.format == Short && !entry.shorts.isEmpty())
            bitsPerSample = entry.shorts.first();
        break;
    case ImageDescriptionTag:
        if (entry.format == Ascii)
            imageDescription = entry.text;
        break;
    case MakeTag:
        if (entry.format == Ascii)
            make = entry.text;
        break;
    case ModelTag:
        if (entry.format == Ascii)
            model = entry.text;
        break;
    case OrientationTag:
        if (entry.format == Short && !entry.shorts.isEmpty())
            orientation = entry.shorts.first();
        break;
    case SoftwareTag:
        if (entry.format == Ascii)
            software = entry.text;
        break;
    case DateTimeTag:
        if (entry.format == Ascii)
            dateTime = entry.text;
        break;
    case CopyrightTag:
        if (entry.format == Ascii)
            copyright = entry.text;
        break;
    case ExifPointerTag:
        exifPosition = entry.valueField + tiffStart;
        break;
    case GpsPointerTag:
        gpsPosition = entry.valueField + tiffStart;
        break;
    default:
        break;
    }
}

void ExifParseResult::useExifEntry(const IfdEntry& entry)
{
    const bool hasShort = entry.format == Short && !entry.shorts.isEmpty();
    const bool hasRational = entry.format == Rational && !entry.rationals.isEmpty();
    const double rational = hasRational ? rationalValue(entry.rationals.first()) : 0.0;
    const bool isText = entry.format == Ascii;

    switch (entry.tag) {
    case ExposureTimeTag:
        if (hasRational)
            exposureTime = rational;
        break;
    case FNumberTag:
        if (hasRational)
            fNumber = rational;
        break;
    case ExposureProgramTag:
        if (hasShort)
            exposureProgram = entry.shorts.first();
        break;
    case IsoSpeedTag:
        if (hasShort)
            isoSpeed = entry.shorts.first();
        break;
    case DateTimeOriginalTag:
        if (isText)
            dateTimeOriginal = entry.text;
        break;
    case DateTimeDigitizedTag:
        if (isText)
            dateTimeDigitized = entry.text;
        break;
    case ShutterSpeedTag:
        if (hasRational)
            shutterSpeedValue = rational;
        break;
    case ExposureBiasTag:
        if (hasRational)
            exposureBias = rational;
        break;
    case SubjectDistanceTag:
        if (hasRational)
            subjectDistance = rational;
        break;
    case MeteringModeTag:
        if (hasShort)
            meteringMode = entry.shorts.first();
        break;
    case FlashTag:
        if (hasShort) {
            const quint16 flash = entry.shorts.first();
            flashFired = flash & 1;
            flashReturnLight = (flash >> 1) & 3;
            flashMode = (flash >> 3) & 3;
        }
        break;
    case FocalLengthTag:
        if (hasRational)
            focalLength = rational;
        break;
    case SubSecTimeOriginalTag:
        if (isText)
            subSecTimeOriginal = entry.text;
        break;
    case PixelXDimensionTag:
        if (entry.format == Long && !entry.longs.isEmpty())
            imageWidth = entry.longs.first();
        else if (hasShort)
            imageWidth = entry.shorts.first();
        break;
    case PixelYDimensionTag:
        if (entry.format == Long && !entry.longs.isEmpty())
            imageHeight = entry.longs.first();
        else if (hasShort)
            imageHeight = entry.shorts.first();
        break;
    case FocalPlaneXResolutionTag:
        if (hasRational)
            focalPlaneXResolution = rational;
        break;
    case FocalPlaneYResolutionTag:
        if (hasRational)
            focalPlaneYResolution = rational;
        break;
    case FocalPlaneResolutionUnitTag:
        if (hasShort)
            focalPlaneResolutionUnit = entry.shorts.first();
        break;
    case FocalLength35mmTag:
        if (hasShort)
            focalLengthIn35mm = entry.shorts.first();
        break;
    case LensSpecificationTag:
        if (entry.format == Rational) {
            double* const targets[4]
                = { &lensFocalLengthMin, &lensFocalLengthMax, &lensFNumberMin, &lensFNumberMax };
            for (int i = 0; i < 4 && i < entry.rationals.size(); ++i)
                *targets[i] = rationalValue(entry.rationals.at(i));
        }
        break;
    case LensMakeTag:
        if (isText)
            lensMake = entry.text;
        break;
    case LensModelTag:
        if (isText)
            lensModel = entry.text;
        break;
    default:
        break;
    }
}

void ExifParseResult::readGpsEntry(const Reader& reader, quint64 position)
{
    const quint16 tag = reader.u16(position);
    const quint16 format = reader.u16(position + 2);
    const quint32 count = reader.u32(position + 4);
    const quint64 valueField = reader.u32(position + 8);
    const quint8 firstByte = reader.u8(position + 8);
    const bool isRational = format == Rational || format == SignedRational;
    const quint64 values = valueField + tiffStart;

    switch (tag) {
    case LatitudeRefTag:
        latitudeRef = firstByte ? char(firstByte) : '?';
        if (latitudeRef == 'S')
            latitude = -latitude;
        break;
    case LongitudeRefTag:
        longitudeRef = firstByte ? char(firstByte) : '?';
        if (longitudeRef == 'W')
            longitude = -longitude;
        break;
    case LatitudeTag:
        if (isRational && count == 3 && reader.fits(values, 24)) {
            latitudeDegrees = reader.rational(values);
            latitudeMinutes = reader.rational(values + 8);
            latitudeSeconds = reader.rational(values + 16);
            latitude = latitudeDegrees + latitudeMinutes / 60 + latitudeSeconds / 3600;
            if (latitudeRef == 'S')
                latitude = -latitude;
        }
        break;
    case LongitudeTag:
        if (isRational && count == 3 && reader.fits(values, 24)) {
            longitudeDegrees = reader.rational(values);
            longitudeMinutes = reader.rational(values + 8);
            longitudeSeconds = reader.rational(values + 16);
            longitude = longitudeDegrees + longitudeMinutes / 60 + longitudeSeconds / 3600;
            if (longitudeRef == 'W')
                longitude = -longitude;
        }
        break;
    case AltitudeRefTag:
        altitudeRef = firstByte;
        if (altitudeRef == 1)
            altitude = -altitude;
        break;
    case AltitudeTag:
        if (isRational && reader.fits(values, 8)) {
            altitude = reader.rational(values);
            if (altitudeRef == 1)
                altitude = -altitude;
        }
        break;
    case DopTag:
        if (isRational && reader.fits(values, 8))
            dop = reader.rational(values);
        break;
    case DirectionRefTag:
        directionRef = firstByte ? char(firstByte) : '?';
        break;
    case DirectionTag:
        if (isRational && reader.fits(values, 8))
            direction = reader.rational(values);
        break;
    default:
        break;
    }
}

} // namespace basic
