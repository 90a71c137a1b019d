// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/location/LocationData.h"
#include "domainGeometry3D/location/locationFile.h"

#include "support/FileSizeLimit.h"
#include "support/RecordingProgress.h"

#include <QTemporaryDir>
#include <QtTest>

using domainGeometry::LocationData;

/// The location side file: every field comes back, the polygon too; stored numbers keep their
/// digits; a failed write keeps the earlier file; bad files give negative codes.
class TestLocationFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTripWithPolygon();
    void storedNumbersKeepEveryDigit();
    void documentLayout();
    void readingTwiceAppendsTheModelRange();
    void fileEndingInsideGlobalPositionKeepsTheRotation();
    void missingFile();
    void fileThatCannotBeOpened();
    void notWellFormedFile();
    void missingAttributesReadAsZero();
    void failedWriteIsReportedAndKeepsTheEarlierFile();

private:
    QString write(const QString& name, const QByteArray& content);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLocationFile::init() { m_dir = std::make_unique<QTemporaryDir>(); }

QString TestLocationFile::write(const QString& name, const QByteArray& content)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the test file");
    return path;
}

static LocationData sampleLocation()
{
    LocationData location;
    location.setBoundingBox(geometry3D::BoundingBox(-1.5, 20.25, 0, 30, -2, 12));
    location.setRotation(12.345678901);
    location.setLatLon(50.123456789012, 8.987654321098);
    location.setModelRefPoint(1.5, 2.5, 3.5);
    location.setGlobalRefPoint(3500000.125, 5540000.25, 101.5);
    location.setProjectRefPoint(3500100, 5540100, 0);
    location.addModelRangePoint(geometry2D::Point(0, 0));
    location.addModelRangePoint(geometry2D::Point(100.125, 0));
    location.addModelRangePoint(geometry2D::Point(100.125, 50.0625));
    return location;
}

void TestLocationFile::roundTripWithPolygon()
{
    const LocationData location = sampleLocation();
    const QString path = m_dir->filePath("p.location.xml");
    QVERIFY(!domainGeometry::writeLocationFile(path, location).failed());

    LocationData read;
    testSupport::RecordingProgress progress;
    QCOMPARE(domainGeometry::readLocationFile(path, read, &progress), 1);
    QCOMPARE(progress.lines, QStringList("Reading Location from [" + path + "]."));
    QCOMPARE(read, location);
    QCOMPARE(read.modelRange().points.size(), 3);
    QVERIFY(read.hasGlobalRefPoint());
}

void TestLocationFile::storedNumbersKeepEveryDigit()
{
    LocationData location;
    location.setBoundingBox(geometry3D::BoundingBox(
        3456789.123456789, 3456799.987654321, 5512345.000001, 5512399.25, 0.1, 0.3));
    location.setRotation(0.1 + 0.2);
    location.addModelRangePoint(geometry2D::Point(1234567.8912345, 0.1 + 0.2));
    const QString path = m_dir->filePath("digits.location.xml");
    QVERIFY(!domainGeometry::writeLocationFile(path, location).failed());
    LocationData read;
    QCOMPARE(domainGeometry::readLocationFile(path, read, nullptr), 1);
    QCOMPARE(read.boundingBox(), location.boundingBox());
    QCOMPARE(read.rotation(), location.rotation());
    QCOMPARE(read.modelRange().points, location.modelRange().points);
}

void TestLocationFile::documentLayout()
{
    const QString path = m_dir->filePath("layout.location.xml");
    QVERIFY(!domainGeometry::writeLocationFile(path, sampleLocation()).failed());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    QStringList elements;
    QString xsi;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        elements << reader.qualifiedName().toString();
        if (elements.size() == 1)
            for (const QXmlStreamNamespaceDeclaration& declaration :
                reader.namespaceDeclarations()) {
                if (declaration.prefix() == QLatin1String("xsi"))
                    xsi = declaration.namespaceUri().toString();
            }
        if (reader.qualifiedName() == QLatin1String("gpsPosition")) {
            QCOMPARE(reader.attributes().at(0).qualifiedName().toString(), QStringLiteral("lon"));
            QCOMPARE(
                reader.attributes().value("lat").toString(), QStringLiteral("50.12345678901200"));
        }
        if (reader.qualifiedName() == QLatin1String("globalP"))
            QCOMPARE(reader.attributes().value("x").toString(), QStringLiteral("3500000.125000"));
    }
    QVERIFY(!reader.hasError());
    QCOMPARE(elements,
        QStringList({ "location", "bbox", "globalPosition", "gpsPosition", "modelRange", "p", "p",
            "p", "refPoint", "modelP", "globalP", "projectP" }));
    QCOMPARE(xsi, QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
}

void TestLocationFile::readingTwiceAppendsTheModelRange()
{
    const QString path = m_dir->filePath("twice.location.xml");
    QVERIFY(!domainGeometry::writeLocationFile(path, sampleLocation()).failed());
    LocationData read;
    QCOMPARE(domainGeometry::readLocationFile(path, read, nullptr), 1);
    QCOMPARE(domainGeometry::readLocationFile(path, read, nullptr), 1);
    QCOMPARE(read.modelRange().points.size(), 6);
}

void TestLocationFile::fileEndingInsideGlobalPositionKeepsTheRotation()
{
    const QString path = write("cut.location.xml",
        "<?xml version=\"1.0\"?>\n<location>\n<bbox minX=\"1\" maxX=\"2\" minY=\"1\" maxY=\"2\" "
        "minZ=\"1\" maxZ=\"2\"/>\n<globalPosition nar=\"10\">");
    LocationData read;
    testSupport::RecordingProgress progress;
    QCOMPARE(domainGeometry::readLocationFile(path, read, &progress),
        domainGeometry::locationFileEndsInGlobalPosition);
    QCOMPARE(read.rotation(), 10.0);
    QCOMPARE(read.boundingBox(), geometry3D::BoundingBox(1, 2, 1, 2, 1, 2));
    QCOMPARE(progress.lines.size(), 2);
    QVERIFY(progress.lines.at(1).contains("globalPosition"));
}

void TestLocationFile::missingFile()
{
    LocationData read;
    testSupport::RecordingProgress progress;
    QCOMPARE(domainGeometry::readLocationFile(m_dir->filePath("none.xml"), read, &progress),
        domainGeometry::locationFileMissing);
    QVERIFY(progress.lines.isEmpty());
}

void TestLocationFile::fileThatCannotBeOpened()
{
    // A folder exists but is no file to read.
    QVERIFY(QDir(m_dir->path()).mkdir("folder.location.xml"));
    LocationData read;
    testSupport::RecordingProgress progress;
    QCOMPARE(
        domainGeometry::readLocationFile(m_dir->filePath("folder.location.xml"), read, &progress),
        domainGeometry::locationFileNotOpened);
    QCOMPARE(progress.lines.size(), 2);
}

void TestLocationFile::notWellFormedFile()
{
    const QString path = write(
        "broken.location.xml", "<location><refPoint><modelP x=\"1\" y=\"2\" z=\"3\"/></location>");
    LocationData read;
    QCOMPARE(domainGeometry::readLocationFile(path, read, nullptr),
        domainGeometry::locationFileNotWellFormed);
}

void TestLocationFile::missingAttributesReadAsZero()
{
    const QString path = write("sparse.location.xml",
        "<location><globalPosition nar=\"x\"><gpsPosition lat=\"48.5\"/></globalPosition>"
        "<other><p y=\"4\"/></other><refPoint><globalP x=\"3500000\" y=\"5500000\"/>"
        "</refPoint></location>");
    LocationData read;
    read.setRotation(5);
    QCOMPARE(domainGeometry::readLocationFile(path, read, nullptr), 1);
    QCOMPARE(read.rotation(), 0.0);
    QCOMPARE(read.lat(), 48.5);
    QCOMPARE(read.lon(), 0.0);
    QCOMPARE(read.modelRange().points, QVector<geometry2D::Point>({ geometry2D::Point(0, 4) }));
    QCOMPARE(read.globalRefPoint(), geometry3D::Point(3500000, 5500000, 0));
    // No "bbox" element: the box stays empty.
    QVERIFY(!read.boundingBox().isValid());
}

void TestLocationFile::failedWriteIsReportedAndKeepsTheEarlierFile()
{
    const QString path = m_dir->filePath("kept.location.xml");
    QVERIFY(!domainGeometry::writeLocationFile(path, sampleLocation()).failed());
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray content = before.readAll();
    before.close();

    const basic::ErrorCode missingFolder = domainGeometry::writeLocationFile(
        m_dir->filePath("no/such/folder/x.location.xml"), sampleLocation());
    QVERIFY(missingFolder.failed());
    QVERIFY(missingFolder.message().contains("x.location.xml"));

    // A disk that fills up while writing leaves the earlier file as it was.
    LocationData longer = sampleLocation();
    for (int i = 0; i < 200; ++i)
        longer.addModelRangePoint(geometry2D::Point(i, i));
    basic::ErrorCode full;
    {
        const testSupport::FileSizeLimit limit(content.size());
        QVERIFY(limit.ok());
        full = domainGeometry::writeLocationFile(path, longer);
    }
    QVERIFY(full.failed());
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), content);
}

QTEST_MAIN(TestLocationFile)
#include "tst_locationFile.moc"
