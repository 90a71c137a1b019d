// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/Color.h"

#include <QColor>
#include <QtTest>

#include <limits>

class TestColor : public QObject
{
    Q_OBJECT

private slots:
    void integerComponentsAreFractions()
    {
        const basic::Color3 c(255, 128, 0);
        QCOMPARE(c.red, 1.0f);
        QCOMPARE(c.green, static_cast<float>(128 / 255.0));
        QCOMPARE(c.blue, 0.0f);
    }

    void alphaIsNotScaled()
    {
        const basic::Color4 c(255, 0, 0, 0.5f);
        QCOMPARE(c.red, 1.0f);
        QCOMPARE(c.alpha, 0.5f);
    }

    void defaults()
    {
        const basic::Color4 c;
        QCOMPARE(c.red, 0.0f);
        QCOMPARE(c.green, 0.0f);
        QCOMPARE(c.blue, 0.0f);
        QCOMPARE(c.alpha, 0.0f);
        QVERIFY(basic::Color3() == basic::Color3(0, 0, 0));
    }

    void equality()
    {
        const basic::Color4 opaque(0.1f, 0.2f, 0.3f, 1.0f);
        const basic::Color4 clear(0.1f, 0.2f, 0.3f, 0.0f);
        QVERIFY(
            static_cast<const basic::Color3&>(opaque) == static_cast<const basic::Color3&>(clear));
        QVERIFY(opaque != clear);
        basic::Color4 copy = opaque;
        QVERIFY(copy == opaque);
        copy = copy;
        QVERIFY(copy == opaque);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const basic::Color3 a(nan, 0.0f, 0.0f);
        const basic::Color3 b(nan, 0.0f, 0.0f);
        QVERIFY(a == a);
        QVERIFY(a != b);
    }

    void qColorConversionTruncatesAndDropsAlpha()
    {
        QCOMPARE(basic::Color3(0.85f, 0.1f, 1.0f).toQColor(), QColor(216, 25, 255, 255));
        const basic::Color3 fromColor = basic::Color3::fromQColor(QColor(255, 0, 51, 7));
        QVERIFY(fromColor == basic::Color3(1.0f, 0.0f, 0.2f));
    }

    void everyComponentSurvivesTheRoundTrip()
    {
        for (int c = 0; c < 256; ++c) {
            const QColor color(c, 255 - c, c / 2);
            QCOMPARE(basic::Color3::fromQColor(color).toQColor(), color);
        }
    }
};

QTEST_APPLESS_MAIN(TestColor)
#include "tst_color.moc"
