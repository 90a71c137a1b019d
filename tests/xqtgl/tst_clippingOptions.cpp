// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/ClippingOptions.h"
#include "xqtgl/view/WorkingPlaneOptions.h"

#include <QSignalSpy>
#include <QtTest>

using xqtgl::ClippingOptions;

/// Clipping display options: defaults, change signals, colour texts and key/value form.
class TestClippingOptions : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const ClippingOptions options;
        QVERIFY(options.drawEdges());
        QVERIFY(options.drawFaces());
        QCOMPARE(options.edgeColor(), QColor(255, 170, 0, 255));
        QCOMPARE(options.edgeWidth(), 2);
        QCOMPARE(options.shift(), 0.0005);
        QVERIFY(options.fillOpaqueOnly());
        QCOMPARE(options.fillColorMode(), 0);
        QCOMPARE(options.fillColor(), QColor(100, 120, 130, 255));
    }

    void negativeEdgeWidthIsZero()
    {
        ClippingOptions options;
        QSignalSpy spy(&options, &ClippingOptions::changed);
        options.setEdgeWidth(-3);
        QCOMPARE(options.edgeWidth(), 0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ClippingOptions*>(), &options);
        options.setEdgeWidth(-1);
        QCOMPARE(spy.count(), 1);
    }

    void settersSignalOnlyChanges()
    {
        ClippingOptions options;
        QSignalSpy spy(&options, &ClippingOptions::changed);
        options.setDrawEdges(true);
        options.setEdgeColor(QColor(255, 170, 0));
        options.setFillColorMode(0);
        QCOMPARE(spy.count(), 0);
        options.setDrawFaces(false);
        options.setFillColor(Qt::red);
        options.setFillOpaqueOnly(false);
        options.setFillColorMode(1);
        QCOMPARE(spy.count(), 4);
    }

    void writeOfTheDefaults()
    {
        const QVariantMap map = ClippingOptions().write();
        QCOMPARE(map.size(), 7);
        QCOMPARE(map.value("drawEdges"), QVariant(QStringLiteral("true")));
        QCOMPARE(map.value("edgeColor"), QVariant(QStringLiteral("#ffaa00ff")));
        QCOMPARE(map.value("edgeWidth"), QVariant(2));
        QCOMPARE(map.value("drawFaces"), QVariant(true));
        QCOMPARE(map.value("fillColorMode"), QVariant(0));
        QCOMPARE(map.value("fillOpaqueOnly"), QVariant(true));
        QCOMPARE(map.value("fillColor"), QVariant(QStringLiteral("#647882ff")));
        QVERIFY(!ClippingOptions().write({ "edgeColor" }).contains("edgeColor"));
    }

    void colourText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("opaque") << "#ffaa00ff" << QColor(255, 170, 0, 255);
        QTest::newRow("alpha 10") << "#102030"
                                     "0a"
                                  << QColor(16, 32, 48, 10);
        QTest::newRow("alpha not hexadecimal") << "#102030zz" << QColor(16, 32, 48, 255);
        QTest::newRow("no alpha digits") << "#102030" << QColor(16, 32, 48, 255);
        QTest::newRow("no colour") << "nothing!!" << QColor();
    }

    void colourText()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QCOMPARE(ClippingOptions::colorFromText(text), color);
    }

    void alphaSurvivesTheRoundTrip()
    {
        ClippingOptions source;
        source.setEdgeColor(QColor(1, 2, 3, 10));
        const QVariantMap map = source.write();
        QCOMPARE(map.value("edgeColor").toString(), QStringLiteral("#0102030a"));
        ClippingOptions target;
        QVERIFY(target.read(map));
        QCOMPARE(target.edgeColor(), QColor(1, 2, 3, 10));
        QCOMPARE(target.edgeColor().alpha(), 10);
    }

    void writeAndReadRoundTrip()
    {
        ClippingOptions source;
        source.setDrawEdges(false);
        source.setDrawFaces(false);
        source.setEdgeColor(QColor(9, 8, 7, 6));
        source.setEdgeWidth(5);
        source.setFillOpaqueOnly(false);
        source.setFillColorMode(1);
        source.setFillColor(QColor(200, 100, 50, 128));
        ClippingOptions target;
        QSignalSpy spy(&target, &ClippingOptions::changed);
        QVERIFY(target.read(source.write()));
        QCOMPARE(spy.count(), 8); // seven changes and the one at the end
        QVERIFY(target == source);
    }

    void readUnderstandsBooleansAndTexts()
    {
        ClippingOptions options;
        QVERIFY(options.read({ { "drawEdges", "false" }, { "drawFaces", "0" } }));
        QVERIFY(!options.drawEdges());
        QVERIFY(!options.drawFaces());
        QVERIFY(options.read({ { "drawEdges", true }, { "edgeWidth", -4 } }));
        QVERIFY(options.drawEdges());
        QCOMPARE(options.edgeWidth(), 0);
    }

    void olderFillModeKey()
    {
        ClippingOptions options;
        QSignalSpy spy(&options, &ClippingOptions::changed);
        QVERIFY(options.read({ { "fillMode", 1 } }));
        QVERIFY(!options.fillOpaqueOnly());
        QCOMPARE(spy.count(), 2);

        // Both present: the older key decides.
        QVERIFY(options.read({ { "fillMode", 0 }, { "fillOpaqueOnly", false } }));
        QVERIFY(options.fillOpaqueOnly());
    }

    void emptyMapReadsNothing()
    {
        ClippingOptions options;
        QSignalSpy spy(&options, &ClippingOptions::changed);
        QVERIFY(!options.read(QVariantMap()));
        QVERIFY(!options.read({ { "shift", 0.5 } }));
        QCOMPARE(spy.count(), 0);
        QVERIFY(options == ClippingOptions());
    }

    void assignSignalsOnce()
    {
        ClippingOptions source;
        source.setDrawEdges(false);
        source.setEdgeWidth(7);
        ClippingOptions target;
        QSignalSpy spy(&target, &ClippingOptions::changed);
        target.assign(source);
        QCOMPARE(spy.count(), 1);
        QVERIFY(target == source);
        target.assign(source);
        target.assign(target);
        QCOMPARE(spy.count(), 1);
    }

    void copyTakesEveryField()
    {
        ClippingOptions source;
        source.setDrawFaces(false);
        source.setEdgeColor(QColor(1, 1, 1, 1));
        source.setFillColorMode(1);
        const ClippingOptions copy(source);
        QVERIFY(copy == source);
        QCOMPARE(copy.shift(), source.shift());
        QVERIFY(copy != ClippingOptions());
    }

    void workingPlaneDefaults()
    {
        const xqtgl::WorkingPlaneOptions options;
        QCOMPARE(options.value(), 1.0);
        QCOMPARE(options.extraValue(), qint64(0));
        QCOMPARE(options.firstColor(), QColor(200, 200, 200, 128));
        QCOMPARE(options.secondColor(), QColor(128, 224, 128, 255));
    }
};

QTEST_APPLESS_MAIN(TestClippingOptions)
#include "tst_clippingOptions.moc"
