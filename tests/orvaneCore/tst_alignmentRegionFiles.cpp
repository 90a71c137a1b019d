// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/alignmentRegionFiles.h"

#include "support/RecordingProgress.h"

#include "domainGeometry3D/alignments/AlignmentRegion.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GeometricContainer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

/// The regions of the project's alignments in the regions side file.
class TestAlignmentRegionFiles : public QObject
{
    Q_OBJECT

private slots:
    void regionsRoundTripByAlignmentId();
    void unknownAlignmentIsPassedOver();
    void failures();
};

using domainGeometry3D::GeometricContainer;
using domainGeometry3D::ObjectAlignment;

void TestAlignmentRegionFiles::regionsRoundTripByAlignmentId()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tower.rgn.xml"));
    {
        GeometricContainer root(nullptr, QStringLiteral("root"), QStringLiteral("root"));
        GeometricContainer inner(&root, QStringLiteral("c"), QStringLiteral("c"));
        ObjectAlignment axis(&inner, QStringLiteral("a-1"), QStringLiteral("Axis"));
        axis.addRegion(QStringLiteral("r-1"), QStringLiteral("Lane")).addRange(10.0, 20.5);
        QCOMPARE(orvaneCore::collectAlignments(&root).size(), 1);
        QVERIFY(orvaneCore::writeAlignmentRegions(path, &root).succeeded());
    }
    GeometricContainer root(nullptr, QStringLiteral("root"), QStringLiteral("root"));
    ObjectAlignment axis(&root, QStringLiteral("a-1"), QStringLiteral("Axis"));
    QVERIFY(orvaneCore::readAlignmentRegions(path, &root, nullptr).succeeded());
    QCOMPARE(axis.regions().size(), 1);
    QCOMPARE(axis.regions().first()->name(), QStringLiteral("Lane"));
}

void TestAlignmentRegionFiles::unknownAlignmentIsPassedOver()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tower.rgn.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<AlignmentRegions><alignment ID=\"gone\"><regionList><region ID=\"x\"/>"
               "</regionList></alignment><alignment ID=\"a-1\"><regionList>"
               "<region ID=\"r\" name=\"kept\"/></regionList></alignment></AlignmentRegions>");
    file.close();
    GeometricContainer root(nullptr, QStringLiteral("root"), QStringLiteral("root"));
    ObjectAlignment axis(&root, QStringLiteral("a-1"), QStringLiteral("Axis"));
    testSupport::RecordingProgress messages;
    QVERIFY(orvaneCore::readAlignmentRegions(path, &root, &messages).succeeded());
    QCOMPARE(messages.lines,
        QStringList({ "Alignment with ID = 'gone' is not contained in Project!" }));
    QCOMPARE(axis.regions().size(), 1);
    // At an open no sink is given, and nothing is told.
    QVERIFY(orvaneCore::readAlignmentRegions(path, &root, nullptr).succeeded());
}

void TestAlignmentRegionFiles::failures()
{
    QTemporaryDir dir;
    GeometricContainer root(nullptr, QStringLiteral("root"), QStringLiteral("root"));
    QCOMPARE(orvaneCore::readAlignmentRegions(dir.filePath("none.xml"), &root, nullptr).code, -1);
    const QString broken = dir.filePath(QStringLiteral("broken.xml"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<AlignmentRegions><alignment ID=\"a\">");
    file.close();
    QCOMPARE(orvaneCore::readAlignmentRegions(broken, &root, nullptr).code, -2);
    // A folder in the file's place keeps it from being written.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("blocked.xml")));
    const basic::ErrorCode written
        = orvaneCore::writeAlignmentRegions(dir.filePath("blocked.xml"), &root);
    QCOMPARE(written.code, -1);
    QVERIFY(written.message().startsWith(QStringLiteral("Could not write to file '")));
    // Without alignments the file still holds its root.
    QVERIFY(orvaneCore::writeAlignmentRegions(dir.filePath("empty.xml"), &root).succeeded());
    QFile empty(dir.filePath("empty.xml"));
    QVERIFY(empty.open(QIODevice::ReadOnly));
    QVERIFY(empty.readAll().contains("AlignmentRegions"));
}

QTEST_MAIN(TestAlignmentRegionFiles)
#include "tst_alignmentRegionFiles.moc"
