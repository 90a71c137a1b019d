// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/modelFileNames.h"

#include "model/repository/MetaData.h"

#include <QtTest>

/// How the models of a project name their files in the project folder before a save.
class TestModelFileNames : public QObject
{
    Q_OBJECT

private slots:
    void naming_data();
    void naming();
    void formatSwitchRenamesAndMarks();
    void nameTakenByAnotherObjectGetsNextFree();
};

void TestModelFileNames::naming_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("recordId");
    QTest::addColumn<bool>("pointCloud");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("storeConnected");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("recordIdAfter");

    QTest::newRow("new VQ2") << "/src/Tower.ifc" << "" << "" << false << 2 << false
                             << "Tower.orvane.vq2" << true << "";
    QTest::newRow("new VQI binary") << "/src/Tower.ifc" << "" << "" << false << 1 << false
                                    << "Tower.orvane.vqb" << true << "";
    QTest::newRow("unknown format gives VQI XML")
        << "/src/Tower.ifc" << "" << "" << false << 7 << false << "Tower.orvane.vqixml" << true
        << "";
    QTest::newRow("source already a model file")
        << "/src/Tower.orvane.vq2" << "" << "" << false << 0 << false << "Tower.orvane.vqixml"
        << true << "";
    QTest::newRow("only lower-case .orvane counts")
        << "/src/Tower.ORVANE.vq2" << "" << "" << false << 2 << false
        << "Tower.ORVANE.orvane.vq2" << true << "";
    QTest::newRow("unchanged name not marked")
        << "/src/Tower.ifc" << "Tower.orvane.vq2" << "" << false << 2 << false
        << "Tower.orvane.vq2" << false << "";
    QTest::newRow("point cloud") << "/scan/hall.e57" << "" << "" << true << 2 << false
                                 << "hall.orvane.vqls" << true << "";
    QTest::newRow("point cloud in connected store")
        << "/scan/hall.e57" << "" << "17" << true << 2 << true << "hall.orvane.lsdb" << true
        << "17";
    QTest::newRow("store link without store gets a file")
        << "/src/Tower.ifc" << "" << "17" << false << 2 << false << "Tower.orvane.vq2" << true
        << "";
    QTest::newRow("store link with store") << "/src/Tower.ifc" << "" << "17" << false << 2 << true
                                           << "Tower.orvane.geodb" << true << "17";
}

void TestModelFileNames::naming()
{
    QFETCH(QString, source);
    QFETCH(QString, current);
    QFETCH(QString, recordId);
    QFETCH(bool, pointCloud);
    QFETCH(int, format);
    QFETCH(bool, storeConnected);
    model::MetaData metaData;
    metaData.setExportFileName(source);
    metaData.setProjectModelRecID(recordId);
    metaData.setProjectFileName(current);
    metaData.resetChangeState();
    orvaneCore::ProjectFileNames used;
    orvaneCore::assignModelFileName(metaData, pointCloud, format, storeConnected, used);
    QTEST(metaData.projectFileName(), "name");
    QTEST(metaData.isChanged(), "marked");
    QTEST(metaData.projectModelRecID(), "recordIdAfter");
}

void TestModelFileNames::formatSwitchRenamesAndMarks()
{
    model::MetaData metaData;
    metaData.setExportFileName(QStringLiteral("C:/in/Tower.ifc"));
    orvaneCore::ProjectFileNames first;
    orvaneCore::assignModelFileName(metaData, false, 2, false, first);
    QCOMPARE(metaData.projectFileName(), QStringLiteral("Tower.orvane.vq2"));
    metaData.resetChangeState();
    orvaneCore::ProjectFileNames second;
    orvaneCore::assignModelFileName(metaData, false, 0, false, second);
    QCOMPARE(metaData.projectFileName(), QStringLiteral("Tower.orvane.vqixml"));
    QVERIFY(metaData.isChanged());
}

void TestModelFileNames::nameTakenByAnotherObjectGetsNextFree()
{
    // The project Tower.pfs keeps its default model in Tower.orvane.vqixml.
    orvaneCore::ProjectFileNames used;
    used.insert(QStringLiteral("Tower.orvane.vqixml"));
    model::MetaData model1;
    model1.setExportFileName(QStringLiteral("/a/Tower.ifc"));
    orvaneCore::assignModelFileName(model1, false, 0, false, used);
    QCOMPARE(model1.projectFileName(), QStringLiteral("Tower~1.orvane.vqixml"));
    model::MetaData model2;
    model2.setExportFileName(QStringLiteral("/b/tower.IFC"));
    orvaneCore::assignModelFileName(model2, false, 0, false, used);
    QCOMPARE(model2.projectFileName(), QStringLiteral("tower~2.orvane.vqixml"));

    // The next save keeps the chosen names.
    orvaneCore::ProjectFileNames again;
    again.insert(QStringLiteral("Tower.orvane.vqixml"));
    model1.resetChangeState();
    orvaneCore::assignModelFileName(model1, false, 0, false, again);
    QCOMPARE(model1.projectFileName(), QStringLiteral("Tower~1.orvane.vqixml"));
    QVERIFY(!model1.isChanged());
}

QTEST_MAIN(TestModelFileNames)
#include "tst_modelFileNames.moc"
