// SPDX-License-Identifier: GPL-3.0-or-later
#include "basicGui/colorConversions.h"

#include <QtTest>

/// Float colours to QColor and back: truncated components, alpha where the colour has one.
class TestColorConversions : public QObject
{
    Q_OBJECT

private slots:
    void componentsAreTruncated_data();
    void componentsAreTruncated();
    void colourWithoutAlphaIsOpaque();
    void qColorToColor4();
    void everyByteComesBackUnchanged();
};

void TestColorConversions::componentsAreTruncated_data()
{
    QTest::addColumn<float>("component");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("0.5") << 0.5f << 127;
    QTest::newRow("0.999") << 0.999f << 254;
    QTest::newRow("1") << 1.0f << 255;
}

void TestColorConversions::componentsAreTruncated()
{
    QFETCH(float, component);
    QFETCH(int, expected);
    const QColor color
        = basicGui::toQColor(basic::Color4(component, component, component, component));
    QCOMPARE(color.red(), expected);
    QCOMPARE(color.green(), expected);
    QCOMPARE(color.blue(), expected);
    QCOMPARE(color.alpha(), expected);
}

void TestColorConversions::colourWithoutAlphaIsOpaque()
{
    const QColor color = basicGui::toQColor(basic::Color3(0.2f, 0.4f, 1.0f));
    QCOMPARE(color, QColor(51, 102, 255, 255));
}

void TestColorConversions::qColorToColor4()
{
    const basic::Color4 color = basicGui::toColor4(QColor(51, 102, 255, 128));
    QCOMPARE(color.red, 0.2f);
    QCOMPARE(color.green, 0.4f);
    QCOMPARE(color.blue, 1.0f);
    QCOMPARE(color.alpha, float(128 / 255.0));
}

void TestColorConversions::everyByteComesBackUnchanged()
{
    for (int value = 0; value < 256; ++value) {
        const QColor color(value, 255 - value, value / 2, value);
        QCOMPARE(basicGui::toQColor(basicGui::toColor4(color)), color);
    }
}

QTEST_MAIN(TestColorConversions)
#include "tst_colorConversions.moc"
