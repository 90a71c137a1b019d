// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ErrorCode.h"
#include "basic/ExifDataReader.h"
#include "basic/ExifParseResult.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Builds the TIFF part of an EXIF block (header, IFD0, Exif and GPS directories and a data area)
// in either byte order, the way cameras write it.
class TiffBuilder
{
public:
    struct Entry
    {
        quint16 tag;
        quint16 format;
        quint32 count;
        QByteArray data; // values already in the builder's byte order
    };

    explicit TiffBuilder(bool intel)
        : m_intel(intel)
    { }

    QByteArray u16(quint16 v) const
    {
        QByteArray b(2, 0);
        b[m_intel ? 0 : 1] = char(v & 0xFF);
        b[m_intel ? 1 : 0] = char(v >> 8);
        return b;
    }
    QByteArray u32(quint32 v) const
    {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i)
            b[m_intel ? i : 3 - i] = char((v >> (8 * i)) & 0xFF);
        return b;
    }
    QByteArray rationals(std::initializer_list<std::pair<quint32, quint32>> values) const
    {
        QByteArray b;
        for (const auto& r : values)
            b += u32(r.first) + u32(r.second);
        return b;
    }

    Entry text(quint16 tag, const QByteArray& value) const
    {
        const QByteArray data = value + '\0';
        return { tag, 2, quint32(data.size()), data };
    }
    Entry shortValue(quint16 tag, quint16 value) const { return { tag, 3, 1, u16(value) }; }
    Entry longValue(quint16 tag, quint32 value) const { return { tag, 4, 1, u32(value) }; }
    Entry rational(quint16 tag, std::initializer_list<std::pair<quint32, quint32>> values) const
    {
        return { tag, 5, quint32(values.size()), rationals(values) };
    }
    Entry reference(quint16 tag, char value) const
    {
        return { tag, 2, 2, QByteArray(1, value) + '\0' };
    }

    QList<Entry> ifd0;
    QList<Entry> exif;
    QList<Entry> gps;

    QByteArray build() const
    {
        QList<Entry> first = ifd0;
        if (!exif.isEmpty())
            first.append({ 34665, 4, 1, QByteArray() });
        if (!gps.isEmpty())
            first.append({ 34853, 4, 1, QByteArray() });
        const quint32 ifd0Offset = 8;
        const quint32 exifOffset = ifd0Offset + directorySize(first);
        const quint32 gpsOffset = exifOffset + (exif.isEmpty() ? 0 : directorySize(exif));
        quint32 dataOffset = gpsOffset + (gps.isEmpty() ? 0 : directorySize(gps));

        QByteArray data;
        QByteArray out = QByteArray(m_intel ? "II" : "MM") + u16(42) + u32(ifd0Offset);
        const auto writeDirectory = [&](const QList<Entry>& entries) {
            out += u16(quint16(entries.size()));
            for (const Entry& entry : entries) {
                out += u16(entry.tag) + u16(entry.format) + u32(entry.count);
                if (entry.tag == 34665 && entry.data.isEmpty())
                    out += u32(exifOffset);
                else if (entry.tag == 34853 && entry.data.isEmpty())
                    out += u32(gpsOffset);
                else if (entry.data.size() <= 4 && entry.format != 5)
                    out += entry.data + QByteArray(4 - entry.data.size(), '\0');
                else {
                    out += u32(dataOffset + quint32(data.size()));
                    data += entry.data;
                }
            }
            out += u32(0);
        };
        writeDirectory(first);
        if (!exif.isEmpty())
            writeDirectory(exif);
        if (!gps.isEmpty())
            writeDirectory(gps);
        return out + data;
    }

private:
    static quint32 directorySize(const QList<Entry>& entries)
    {
        return 2 + 12 * quint32(entries.size()) + 4;
    }
    bool m_intel;
};

QByteArray app1(const QByteArray& body)
{
    const int length = body.size() + 2;
    return QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + body;
}

QByteArray exifBody(const QByteArray& tiff) { return QByteArray("Exif\0\0", 6) + tiff; }

QByteArray jpeg(const QByteArray& segments)
{
    return QByteArray("\xFF\xD8", 2) + segments + QByteArray("\xFF\xD9", 2);
}

// A photo's GPS block: 48 deg 8' 24" S, 11 deg 34' 30" E, 519 m below sea level, looking 123.5
// degrees from true north. With refsFirst the reference entries precede their values.
void addGps(TiffBuilder& b, bool refsFirst)
{
    const TiffBuilder::Entry latRef = b.reference(1, 'S');
    const TiffBuilder::Entry lat = b.rational(2, { { 48, 1 }, { 8, 1 }, { 2400, 100 } });
    const TiffBuilder::Entry lonRef = b.reference(3, 'E');
    const TiffBuilder::Entry lon = b.rational(4, { { 11, 1 }, { 34, 1 }, { 30, 1 } });
    const TiffBuilder::Entry altRef = { 5, 1, 1, QByteArray(1, '\1') };
    const TiffBuilder::Entry alt = b.rational(6, { { 5190, 10 } });
    if (refsFirst)
        b.gps = { latRef, lat, lonRef, lon, altRef, alt };
    else
        b.gps = { lat, latRef, lon, lonRef, alt, altRef };
    b.gps
        += { b.rational(11, { { 25, 10 } }), b.reference(16, 'T'), b.rational(17, { { 247, 2 } }) };
}

QByteArray photo(bool intel, bool refsFirst)
{
    TiffBuilder b(intel);
    b.ifd0 = {
        b.text(271, "Abc"), // fits into the entry's own value field
        b.text(272, "Model X-100 Mark II"),
        b.shortValue(274, 6),
        b.text(306, "2023:05:17 10:11:12"),
    };
    b.exif = {
        b.text(36867, "2023:05:17 10:11:12"),
        b.text(36868, "2023:05:17 10:11:13"),
        b.shortValue(34855, 200),
        b.shortValue(40962, 100),
        b.longValue(40963, 50),
        b.rational(42034, { { 24, 1 }, { 70, 1 }, { 28, 10 } }),
        b.text(42036, "Zoom 24-70"),
    };
    addGps(b, refsFirst);
    return jpeg(app1(exifBody(b.build())));
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& data)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QString();
    return path;
}

} // namespace

class TestExif : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void readsPhotoInEitherByteOrderAndEntryOrder_data();
    void readsPhotoInEitherByteOrderAndEntryOrder();
    void exifBlockIsFoundBehindOtherSegments_data();
    void exifBlockIsFoundBehindOtherSegments();
    void failuresGiveTheirCodesAndKeepFields_data();
    void failuresGiveTheirCodesAndKeepFields();
    void directoryPastTheDataIsRefusedWithoutReadingIt_data();
    void directoryPastTheDataIsRefusedWithoutReadingIt();
    void badGpsValuesAreIgnored();
    void orientation_data();
    void orientation();

private:
    QTemporaryDir m_dir;
};

void TestExif::readsPhotoInEitherByteOrderAndEntryOrder_data()
{
    QTest::addColumn<bool>("intel");
    QTest::addColumn<bool>("refsFirst");
    QTest::newRow("II, reference first") << true << true;
    QTest::newRow("II, reference after value") << true << false;
    QTest::newRow("MM, reference first") << false << true;
    QTest::newRow("MM, reference after value") << false << false;
}

void TestExif::readsPhotoInEitherByteOrderAndEntryOrder()
{
    QFETCH(bool, intel);
    QFETCH(bool, refsFirst);
    const QString path = writeFile(m_dir, QStringLiteral("photo.jpg"), photo(intel, refsFirst));
    basic::ExifDataReader reader;
    basic::ErrorCode result;
    QVERIFY(reader.readFile(path, result));
    QCOMPARE(result.code, 1);

    QCOMPARE(reader.make, QStringLiteral("Abc"));
    QCOMPARE(reader.model, QStringLiteral("Model X-100 Mark II"));
    QCOMPARE(reader.orientation, 6);
    QCOMPARE(reader.dateTime, QStringLiteral("2023:05:17 10:11:12"));
    QCOMPARE(reader.dateTimeOriginal, QStringLiteral("2023:05:17 10:11:12"));
    QCOMPARE(reader.dateTimeDigitized, QStringLiteral("2023:05:17 10:11:13"));
    QCOMPARE(reader.isoSpeed, 200);
    QCOMPARE(reader.imageWidth, 100);
    QCOMPARE(reader.imageHeight, 50);
    QCOMPARE(reader.lensFocalLengthMin, 24.0);
    QCOMPARE(reader.lensFocalLengthMax, 70.0);
    QCOMPARE(reader.lensFNumberMin, 2.8);
    QCOMPARE(reader.lensFNumberMax, 0.0);
    QCOMPARE(reader.lensModel, QStringLiteral("Zoom 24-70"));

    QVERIFY(qAbs(reader.latitude - -48.14) < 1e-12);
    QCOMPARE(reader.latitudeDegrees, 48.0);
    QCOMPARE(reader.latitudeMinutes, 8.0);
    QCOMPARE(reader.latitudeSeconds, 24.0);
    QCOMPARE(reader.latitudeRef, QStringLiteral("S"));
    QVERIFY(qAbs(reader.longitude - 11.575) < 1e-12);
    QCOMPARE(reader.longitudeRef, QStringLiteral("E"));
    QCOMPARE(reader.altitude, -519.0);
    QCOMPARE(reader.dop, 2.5);
    QCOMPARE(reader.direction, 123.5);
    QCOMPARE(int(reader.directionReference), 1);

    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    reader.applyOrientation(image);
    QCOMPARE(image.size(), QSize(50, 100));
}

void TestExif::exifBlockIsFoundBehindOtherSegments_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("code");

    TiffBuilder b(true);
    b.ifd0 = { b.shortValue(274, 3) };
    const QByteArray exif = app1(exifBody(b.build()));
    const QByteArray xmp = app1(QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)
        + "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"></x:xmpmeta>");
    // An APP0 segment whose payload (a thumbnail, say) holds the bytes of an APP1 marker.
    const QByteArray app0 = QByteArray("\xFF\xE0\x00\x08", 4) + QByteArray("JF\xFF\xE1\x00\x20", 6);

    QTest::newRow("xmp first") << jpeg(xmp + exif) << 1;
    QTest::newRow("marker bytes in an earlier segment") << jpeg(app0 + exif) << 1;
    QTest::newRow("fill bytes before the marker")
        << jpeg(QByteArray("\xFF\xFF", 2) + xmp + QByteArray("\xFF", 1) + exif) << 1;
    // After the start of the image data nothing is metadata any more.
    QTest::newRow("after the image data") << jpeg(QByteArray("\xFF\xDA\x00\x02", 4) + exif) << -5;
    QTest::newRow("no segment where one should start") << jpeg(QByteArray("zz", 2) + exif) << -5;
}

void TestExif::exifBlockIsFoundBehindOtherSegments()
{
    QFETCH(QByteArray, data);
    QFETCH(int, code);
    const QString path = writeFile(m_dir, QStringLiteral("segments.jpg"), data);
    basic::ExifDataReader reader;
    basic::ErrorCode result;
    QCOMPARE(reader.readFile(path, result), code == 1);
    QCOMPARE(result.code, code);
    QCOMPARE(reader.orientation, code == 1 ? 3 : 0);
}

void TestExif::failuresGiveTheirCodesAndKeepFields_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("code");

    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(&buffer, "PNG");
    }
    TiffBuilder b(true);
    b.ifd0 = { b.shortValue(274, 3) };
    const QByteArray tiff = b.build();
    const QByteArray xmp = QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)
        + "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"></x:xmpmeta>";
    QByteArray wrongMagic = tiff;
    wrongMagic[2] = 43;
    QByteArray farIfd0 = tiff;
    farIfd0[4] = char(0xF0);

    QTest::newRow("png") << png << -4;
    QTest::newRow("no end of image") << jpeg(app1(exifBody(tiff))).chopped(2) << -4;
    QTest::newRow("no app1") << jpeg(QByteArray("\xFF\xE0\x00\x04zz", 6)) << -5;
    QTest::newRow("xmp only") << jpeg(app1(xmp)) << -5;
    QTest::newRow("unknown byte order") << jpeg(app1(exifBody("XY" + tiff.mid(2)))) << -6;
    QTest::newRow("wrong tiff magic") << jpeg(app1(exifBody(wrongMagic))) << -7;
    QTest::newRow("ifd0 outside") << jpeg(app1(exifBody(farIfd0))) << -7;
    QTest::newRow("segment longer than file")
        << jpeg(QByteArray("\xFF\xE1\x40\x00", 4) + exifBody(tiff)) << -7;
    QTest::newRow("segment too short")
        << jpeg(QByteArray("\xFF\xE1\x00\x0a", 4) + exifBody(tiff)) << -7;
}

void TestExif::failuresGiveTheirCodesAndKeepFields()
{
    QFETCH(QByteArray, data);
    QFETCH(int, code);
    const QString path = writeFile(m_dir, QStringLiteral("bad.jpg"), data);

    basic::ExifDataReader reader;
    reader.make = QStringLiteral("kept");
    reader.orientation = 8;
    basic::ErrorCode result;
    QVERIFY(!reader.readFile(path, result));
    QCOMPARE(result.code, code);
    QVERIFY(!result.message().isEmpty());
    QCOMPARE(reader.make, QStringLiteral("kept"));
    QCOMPARE(reader.orientation, 8);
}

void TestExif::directoryPastTheDataIsRefusedWithoutReadingIt_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("result");

    TiffBuilder b(false);
    b.ifd0 = { b.shortValue(274, 6) };
    addGps(b, true);
    const QByteArray good = exifBody(b.build());
    // The IFD0 entry count sits at TIFF offset 8, i.e. body offset 14.
    QByteArray manyEntries = good;
    manyEntries[14] = char(0x7F);
    TiffBuilder withExif(true);
    withExif.ifd0 = { withExif.shortValue(274, 1) };
    withExif.exif = { withExif.shortValue(34855, 100) };
    QByteArray exifCount = exifBody(withExif.build());
    // IFD0: 2 entries -> Exif directory at TIFF offset 8 + 2 + 24 + 4 = 38, body offset 44.
    exifCount[44] = char(0xFF);
    exifCount[45] = char(0xFF);
    QByteArray gpsCount = good;
    // IFD0 with 2 entries ends at TIFF 38; the GPS directory's count is at body offset 44.
    gpsCount[44] = char(0x10);
    QByteArray wrappingOffset = good;
    // IFD0 offset 0xFFFFFFFA would wrap to 0 in 32-bit arithmetic.
    wrappingOffset.replace(10, 4, QByteArray("\xFF\xFF\xFF\xFA", 4));

    QTest::newRow("intact") << good << int(basic::ExifParseResult::Ok);
    QTest::newRow("ifd0 count") << manyEntries << int(basic::ExifParseResult::Corrupt);
    QTest::newRow("exif count") << exifCount << int(basic::ExifParseResult::Corrupt);
    QTest::newRow("gps count") << gpsCount << int(basic::ExifParseResult::Corrupt);
    QTest::newRow("wrapping offset") << wrappingOffset << int(basic::ExifParseResult::Corrupt);
    QTest::newRow("header only") << good.left(13) << int(basic::ExifParseResult::Corrupt);
}

void TestExif::directoryPastTheDataIsRefusedWithoutReadingIt()
{
    QFETCH(QByteArray, body);
    QFETCH(int, result);

    // The body ends exactly where an unreadable page begins: a single byte read past the data
    // ends the test with a crash instead of a result.
    const long page = sysconf(_SC_PAGESIZE);
    QVERIFY(body.size() <= page);
    void* memory = mmap(
        nullptr, size_t(2 * page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    QVERIFY(memory != MAP_FAILED);
    uchar* guard = static_cast<uchar*>(memory) + page;
    QCOMPARE(mprotect(guard, size_t(page), PROT_NONE), 0);
    uchar* start = guard - body.size();
    std::memcpy(start, body.constData(), size_t(body.size()));

    basic::ExifParseResult exif;
    const int parsed = exif.parseExifSegment(start, quint32(body.size()));
    munmap(memory, size_t(2 * page));
    QCOMPARE(parsed, result);
    if (result == basic::ExifParseResult::Ok) {
        QCOMPARE(int(exif.orientation), 6);
        QVERIFY(qAbs(exif.latitude - -48.14) < 1e-12);
    }
}

void TestExif::badGpsValuesAreIgnored()
{
    TiffBuilder b(true);
    b.gps = {
        b.rational(2, { { 48, 1 }, { 8, 1 } }), // two rationals instead of three
        b.rational(4, { { 11, 0 }, { 30, 1 }, { 0, 1 } }), // zero denominator counts as 0
        b.rational(17, { { 90, 1 } }),
    };
    QByteArray tiff = b.build();
    // Point the direction's rational past the end of the data.
    const int directionOffsetAt = 8 + 2 + 12 * 1 + 4 + 2 + 12 * 2 + 8;
    tiff.replace(directionOffsetAt, 4, QByteArray("\x00\x00\x01\x00", 4));
    const QByteArray body = exifBody(tiff);

    basic::ExifParseResult exif;
    QCOMPARE(exif.parseExifSegment(
                 reinterpret_cast<const uchar*>(body.constData()), quint32(body.size())),
        int(basic::ExifParseResult::Ok));
    QCOMPARE(exif.latitude, 0.0);
    QCOMPARE(exif.latitudeDegrees, 0.0);
    QCOMPARE(exif.longitudeDegrees, 0.0);
    QCOMPARE(exif.longitude, 0.5);
    QCOMPARE(exif.direction, 0.0);
}

void TestExif::orientation_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("marked"); // where the top-left pixel ends up
    QTest::newRow("1 upright") << 1 << QSize(100, 50) << QPoint(0, 0);
    QTest::newRow("2 mirrored") << 2 << QSize(100, 50) << QPoint(99, 0);
    QTest::newRow("3 upside down") << 3 << QSize(100, 50) << QPoint(99, 49);
    QTest::newRow("4 flipped") << 4 << QSize(100, 50) << QPoint(0, 49);
    QTest::newRow("5 transposed") << 5 << QSize(50, 100) << QPoint(0, 0);
    QTest::newRow("6 turned right") << 6 << QSize(50, 100) << QPoint(49, 0);
    QTest::newRow("7 transversed") << 7 << QSize(50, 100) << QPoint(49, 99);
    QTest::newRow("8 turned left") << 8 << QSize(50, 100) << QPoint(0, 99);
    QTest::newRow("9 unknown") << 9 << QSize(100, 50) << QPoint(0, 0);
}

void TestExif::orientation()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(QPoint, marked);
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0));

    basic::ExifDataReader reader;
    reader.orientation = orientation;
    reader.applyOrientation(image);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.pixel(marked), qRgb(255, 0, 0));
}

QTEST_GUILESS_MAIN(TestExif)
#include "tst_exif.moc"
