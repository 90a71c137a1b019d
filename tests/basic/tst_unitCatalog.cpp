// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/UnitCatalog.h"
#include "basic/units.h"

#include <QSignalSpy>
#include <QtTest>

class TestUnitCatalog : public QObject
{
    Q_OBJECT

private slots:
    void defaultCatalogLayout()
    {
        basic::UnitCatalog* catalog = basic::UnitCatalog::defaultCatalog();
        QCOMPARE(catalog, basic::UnitCatalog::defaultCatalog());
        QCOMPARE(catalog->name(), QStringLiteral("DefaultUnitCatalog"));
        QCOMPARE(catalog->rowCount(), 63);
        QCOMPARE(catalog->columnCount(), 6);
        const QVariantList row0 { QStringLiteral("Meter"), QStringLiteral("m"), 1, 1.0,
            QStringLiteral("m"), 6 };
        for (int column = 0; column < 6; ++column)
            QCOMPARE(catalog->index(0, column).data(), row0.at(column));
        QCOMPARE(catalog->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Scale factor"));
        QVERIFY(!catalog->index(0, 6).data().isValid());
        QVERIFY(!catalog->index(0, 0).data(Qt::ToolTipRole).isValid());
        QCOMPARE(catalog->codes().last(), QStringLiteral("Sv"));
    }

    void specialCodes()
    {
        basic::UnitCatalog::defaultCatalog();
        const QString euro(QChar(0x0080));
        QCOMPARE(basic::unitName(euro), QStringLiteral("Euro"));
        QCOMPARE(basic::unitBaseCode(QStringLiteral("ct")), euro);
        QCOMPARE(basic::UnitCatalog::conversionFactor(QStringLiteral("ct"), euro), 0.01);
        QCOMPARE(basic::unitName(QString(QChar(0x2126))), QStringLiteral("Ohm"));
        QVERIFY(basic::unitName(QString(QChar(0x03A9))).isEmpty());
        QCOMPARE(basic::unitScaleFactor(QString::fromUtf8("\xc2\xb0")), 0.017453292519943295);
        QCOMPARE(basic::unitBaseCode(QString::fromUtf8("\xc2\xb0"
                                                       "C")),
            QString::fromUtf8("\xc2\xb0"
                              "C"));
        QCOMPARE(basic::unitName(QStringLiteral("Stk")),
            QString::fromUtf8("St\xc3\xbc"
                              "ck"));
        QCOMPARE(basic::unitDimension(QStringLiteral("l")), 3);
        QCOMPARE(basic::unitDimension(QStringLiteral("kg")), 0);
    }

    void conversionFactors_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("factor");
        QTest::newRow("km to m") << "km"
                                 << "m" << 1000.0;
        QTest::newRow("m to km") << "m"
                                 << "km" << 0.001;
        QTest::newRow("same") << "km"
                              << "km" << 1.0;
        QTest::newRow("common base only") << "cm"
                                          << "mm" << 0.0;
        QTest::newRow("foot") << "ft"
                              << "m" << 0.3048;
        QTest::newRow("speed") << "km/h"
                               << "m/s" << 1 / 3.6;
        QTest::newRow("unknown") << "xx"
                                 << "m" << 0.0;
    }
    void conversionFactors()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, factor);
        basic::UnitCatalog::defaultCatalog();
        QCOMPARE(basic::UnitCatalog::conversionFactor(from, to), factor);
    }

    void addingUnits()
    {
        basic::UnitCatalog* catalog = basic::UnitCatalog::defaultCatalog();
        const int rows = catalog->rowCount();
        QVERIFY(basic::UnitCatalog::unitCode(QStringLiteral("xyz")).isEmpty());
        QCOMPARE(catalog->rowCount(), rows);
        QVERIFY(!catalog->addUnit(QString()));
        QVERIFY(!catalog->addUnit(QStringLiteral("m")));
        QCOMPARE(catalog->rowCount(), rows);

        QSignalSpy inserted(catalog, &QAbstractItemModel::rowsInserted);
        QVERIFY(catalog->addUnit(basic::ensureUnit(QStringLiteral("xyz"))));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(catalog->rowCount(), rows + 1);
        QCOMPARE(basic::UnitCatalog::unitCode(QStringLiteral("xyz")), QStringLiteral("xyz"));
        QCOMPARE(basic::unitScaleFactor(QStringLiteral("xyz")), 0.0);
        QVERIFY(basic::unitName(QStringLiteral("xyz")).isEmpty());
    }

    void registryRedefinitionShowsAtOnce()
    {
        basic::UnitCatalog* catalog = basic::UnitCatalog::defaultCatalog();
        const int row = catalog->codes().indexOf(QStringLiteral("yd"));
        QVERIFY(row >= 0);
        basic::registerUnit(QStringLiteral("Yard (US)"), QStringLiteral("yd"), 1, 4,
            QStringLiteral("m"), 0.91440183);
        QCOMPARE(catalog->index(row, 0).data().toString(), QStringLiteral("Yard (US)"));
        QCOMPARE(catalog->index(row, 3).data().toDouble(), 0.91440183);
        QCOMPARE(catalog->index(row, 5).data().toInt(), 4);
        // Entering an existing code again through ensureUnit changes nothing.
        basic::ensureUnit(QStringLiteral("yd"));
        QCOMPARE(basic::unitName(QStringLiteral("yd")), QStringLiteral("Yard (US)"));
        QVERIFY(basic::registerUnit(QStringLiteral("nothing"), QString(), 0, 0, QString(), 1)
                    .isEmpty());
    }

    void catalogIsReadOnlyAndNotFiltered()
    {
        basic::UnitCatalog* catalog = basic::UnitCatalog::defaultCatalog();
        const QModelIndex cell = catalog->index(0, 0);
        QVERIFY(!(catalog->flags(cell) & Qt::ItemIsEditable));
        QVERIFY(!catalog->setData(cell, QStringLiteral("x")));
        QCOMPARE(cell.data().toString(), QStringLiteral("Meter"));
        QVERIFY(catalog->findRows(QStringLiteral("m")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUnitCatalog)
#include "tst_unitCatalog.moc"
