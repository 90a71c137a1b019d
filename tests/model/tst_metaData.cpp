// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/repository/MetaData.h"

#include <QtTest>

class TestMetaData : public QObject
{
    Q_OBJECT

private slots:
    void defaultRecordWritesNineteenEmptyTexts()
    {
        const model::MetaData meta;
        const QVariantMap map = meta.write();
        QCOMPARE(map.size(), 19);
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            QCOMPARE(it.value().userType(), int(QMetaType::QString));
            QVERIFY2(it.value().toString().isEmpty(), qPrintable(it.key()));
        }
        QCOMPARE(
            meta.write({ QStringLiteral("SourceUrl"), QStringLiteral("ProjectUrl") }).size(), 17);
    }

    void readTakesOnlyPresentKeys()
    {
        model::MetaData meta;
        meta.setSourceApp(QStringLiteral("app"));
        QVERIFY(!meta.read(QVariantMap()));
        QCOMPARE(meta.sourceApp(), QStringLiteral("app"));
        QVERIFY(meta.read({ { QStringLiteral("ImportedBy"), QStringLiteral("anna") } }));
        QCOMPARE(meta.importedBy(), QStringLiteral("anna"));
        QCOMPARE(meta.sourceApp(), QStringLiteral("app"));
    }

    void roundTrip()
    {
        model::MetaData meta;
        const QDateTime imported(QDate(2026, 3, 4), QTime(5, 6, 7, 890));
        meta.setSourceModelID(QStringLiteral("m1"));
        meta.setExportFileName(QStringLiteral("/tmp/out/model.ifc"));
        meta.setExportFileNameUser(QStringLiteral("model (user).ifc"));
        meta.setExportCreated(imported.addDays(1));
        meta.setExportCreatedBy(QStringLiteral("bob"));
        meta.setSourceApp(QStringLiteral("CAD"));
        meta.setSourceFormat(QStringLiteral("IFC4"));
        meta.setSourceFileName(QString::fromUtf8("/d/Stra\xc3\x9f"
                                                 "e.ifc"));
        meta.setSourceModelRecID(QStringLiteral("r1"));
        meta.setSourceDbLink(QStringLiteral("db"));
        meta.setSourceUrl(QStringLiteral("https://example.com/m"));
        meta.setProjectFileName(QStringLiteral("p.vq2"));
        meta.setProjectModelRecID(QStringLiteral("r2"));
        meta.setProjectDbLink(QStringLiteral("db2"));
        meta.setProjectUrl(QStringLiteral("https://example.com/p"));
        meta.setImported(imported);
        meta.setImportedBy(QStringLiteral("anna"));
        meta.setExportFormatName(QStringLiteral("IFC"));
        meta.setExportFormatVersion(QStringLiteral("4"));

        model::MetaData back;
        QVERIFY(back.read(meta.write()));
        QCOMPARE(back.write(), meta.write());
        // ISO 8601 text keeps the seconds and drops the milliseconds.
        QCOMPARE(back.imported(), imported.addMSecs(-890));
        QCOMPARE(back.sourceFileName(), meta.sourceFileName());
        QCOMPARE(back.exportFileNameOnly(), QStringLiteral("model.ifc"));
        QVERIFY(model::MetaData().exportFileNameOnly().isEmpty());
    }

    void changeState()
    {
        model::MetaData meta;
        QCOMPARE(meta.changeState(), 0);
        QVERIFY(!meta.isChanged());
        meta.markUpdated();
        meta.markUpdated();
        QCOMPARE(meta.changeState(), 1);
        meta.markChanged();
        QCOMPARE(meta.changeState(), 2);
        model::MetaData copy = meta;
        QCOMPARE(copy.changeState(), 2);
        meta.resetChangeState();
        QCOMPARE(meta.changeState(), 0);
        QVERIFY(!meta.isChanged());

        model::ProjectMetaData project;
        QVERIFY(!project.isChanged());
        project.markUpdated();
        QVERIFY(project.isChanged());
        project.resetChangeState();
        QVERIFY(!project.isChanged());
    }

    void linkKinds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("dbLink");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("kind");
        QTest::newRow("none") << ""
                              << ""
                              << ""
                              << "" << 1;
        QTest::newRow("file") << "f"
                              << ""
                              << ""
                              << "" << 2;
        QTest::newRow("record") << ""
                                << "r"
                                << ""
                                << "" << 3;
        QTest::newRow("record with file") << "f"
                                          << "r"
                                          << ""
                                          << "" << 3;
        QTest::newRow("record and link") << ""
                                         << "r"
                                         << "d"
                                         << "" << 4;
        QTest::newRow("url") << ""
                             << ""
                             << ""
                             << "u" << 5;
        QTest::newRow("url with file") << "f"
                                       << ""
                                       << ""
                                       << "u" << 5;
        QTest::newRow("record and url") << ""
                                        << "r"
                                        << ""
                                        << "u" << 0;
        QTest::newRow("link only") << ""
                                   << ""
                                   << "d"
                                   << "" << 0;
    }
    void linkKinds()
    {
        QFETCH(QString, file);
        QFETCH(QString, record);
        QFETCH(QString, dbLink);
        QFETCH(QString, url);
        QFETCH(int, kind);
        model::MetaData meta;
        meta.setSourceFileName(file);
        meta.setSourceModelRecID(record);
        meta.setSourceDbLink(dbLink);
        meta.setSourceUrl(url);
        QCOMPARE(meta.sourceLinkKind(), kind);
        meta.setProjectFileName(file);
        meta.setProjectModelRecID(record);
        meta.setProjectDbLink(dbLink);
        meta.setProjectUrl(url);
        QCOMPARE(meta.projectLinkKind(), kind);
    }
};

QTEST_APPLESS_MAIN(TestMetaData)
#include "tst_metaData.moc"
