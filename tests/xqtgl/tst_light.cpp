// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/camera/xQGLLight.h"

#include <QSignalSpy>
#include <QtTest>

using geometry3D::Point;
using xqtgl::xQGLLight;

namespace {

constexpr int glLight0 = 0x4000;

QVariantMap rgb(const QVariant& r, const QVariant& g, const QVariant& b)
{
    return { { "r", r }, { "g", g }, { "b", b } };
}

} // namespace

/// The lights of the view: defaults, change signals, equality and key/value form.
class TestLight : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const xQGLLight light(glLight0);
        QCOMPARE(light.glID(), 16384);
        QCOMPARE(light.position(), Point(5, 5, 100));
        QCOMPARE(light.direction(), vmp::Vector(0.0, 0.0, 0.0));
        QVERIFY(!light.isEnabled());
        QVERIFY(!light.followsCamera());
        QCOMPARE(light.diffuse(), QColor(216, 216, 216, 255));
        QCOMPARE(light.specular(), QColor(25, 25, 25, 255));
        QCOMPARE(light.ambient(), QColor(25, 25, 25, 255));
    }

    void colourSetterSignalsOnlyChanges()
    {
        xQGLLight light(glLight0);
        QSignalSpy spy(&light, &xQGLLight::changed);
        light.setDiffuse(QColor(255, 0, 0));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<xQGLLight*>(), &light);
        light.setDiffuse(QColor(255, 0, 0, 17)); // alpha is dropped
        QCOMPARE(spy.count(), 1);
        QCOMPARE(light.diffuse(), QColor(255, 0, 0, 255));
        light.setEnabled(true);
        light.setEnabled(true);
        light.setFollowsCamera(true);
        QCOMPARE(spy.count(), 3);
    }

    void componentsReadBackUnchanged()
    {
        xQGLLight light(glLight0);
        for (int c = 0; c < 256; ++c) {
            const QColor color(c, (c * 7) % 256, 255 - c);
            light.setSpecular(color);
            QCOMPARE(light.specular(), color);
        }
    }

    void positionHasItsOwnSignal()
    {
        xQGLLight light(glLight0);
        QSignalSpy changed(&light, &xQGLLight::changed);
        QSignalSpy moved(&light, &xQGLLight::positionChanged);
        light.setPosition(Point(5, 5, 100));
        QCOMPARE(moved.count(), 0);
        light.setPosition(Point(1, 2, 3));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(1).value<Point>(), Point(1, 2, 3));
        QCOMPARE(changed.count(), 0);
    }

    void assignSignalsChangedBeforePosition()
    {
        xQGLLight light(glLight0);
        QStringList order;
        connect(&light, &xQGLLight::changed, this, [&order] { order << "changed"; });
        connect(&light, &xQGLLight::positionChanged, this, [&order] { order << "position"; });

        xQGLLight moved(light);
        moved.setPosition(Point(0, 0, 1));
        light.assign(moved);
        QCOMPARE(order, QStringList({ "position" }));

        order.clear();
        xQGLLight other(glLight0);
        other.setPosition(Point(9, 9, 9));
        other.setAmbient(QColor(1, 2, 3));
        light.assign(other);
        QCOMPARE(order, QStringList({ "changed", "position" }));
        QVERIFY(light == other);

        order.clear();
        light.assign(other);
        light.assign(light);
        QVERIFY(order.isEmpty());
    }

    void directionAndFollowingStayOutOfEquality()
    {
        xQGLLight a(glLight0);
        xQGLLight b(glLight0);
        b.setFollowsCamera(true);
        QVERIFY(b.read({ { "direction", QVariantList { 0.0, 1.0, 0.0 } } }));
        QVERIFY(a == b);
        b.setEnabled(true);
        QVERIFY(a != b);
        QVERIFY(xQGLLight(glLight0) != xQGLLight(glLight0 + 1));
    }

    void assignCopiesDirectionAndFollowing()
    {
        xQGLLight light(glLight0);
        xQGLLight other(glLight0);
        other.setFollowsCamera(true);
        other.read({ { "direction", QVariantList { 1.0, 0.0, 0.0 } } });
        QSignalSpy spy(&light, &xQGLLight::changed);
        light.assign(other);
        QCOMPARE(spy.count(), 1);
        QVERIFY(light.followsCamera());
        QCOMPARE(light.direction(), vmp::Vector(1.0, 0.0, 0.0));
    }

    void writeAndReadRoundTrip()
    {
        xQGLLight source(glLight0 + 3);
        source.setPosition(Point(-1.5, 2.25, 1e6));
        source.setEnabled(true);
        source.setFollowsCamera(true);
        source.setDiffuse(QColor(12, 34, 56));
        source.setSpecular(QColor(255, 254, 253));
        source.setAmbient(QColor(0, 1, 2));
        source.read({ { "direction", QVariantList { 0.5, -0.5, 0.25 } } });

        xQGLLight target(glLight0);
        QSignalSpy spy(&target, &xQGLLight::changed);
        QVERIFY(target.read(source.write()));
        QCOMPARE(spy.count(), 0);
        QVERIFY(target == source);
        QCOMPARE(target.direction(), source.direction());
        QVERIFY(target.followsCamera());
    }

    void readResults_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QColor>("diffuse");
        QTest::addColumn<Point>("position");
        QTest::addColumn<int>("glID");

        const QColor grey(216, 216, 216);
        const Point defaultPosition(5, 5, 100);
        QTest::newRow("empty") << QVariantMap() << false << grey << defaultPosition << glLight0;
        QTest::newRow("diffuse without b is black")
            << QVariantMap { { "diffuse", QVariantMap { { "r", 1.0 }, { "g", 1.0 } } } } << false
            << QColor(0, 0, 0) << defaultPosition << glLight0;
        QTest::newRow("diffuse component no number")
            << QVariantMap { { "diffuse", rgb(1.0, "x", 0.0) } } << false << QColor(0, 0, 0)
            << defaultPosition << glLight0;
        QTest::newRow("diffuse") << QVariantMap { { "diffuse", rgb(1.0, 0.0, "0.5") } } << true
                                 << QColor(255, 0, 127) << defaultPosition << glLight0;
        QTest::newRow("position no number is zero")
            << QVariantMap { { "position", QVariantList { 1.0, "y", 2.0 } } } << false << grey
            << Point() << glLight0;
        QTest::newRow("short position list counts as absent")
            << QVariantMap { { "position", QVariantList { 1.0, 2.0 } } } << false << grey
            << defaultPosition << glLight0;
        QTest::newRow("position") << QVariantMap { { "position", QVariantList { 1, 2, 3 } } }
                                  << true << grey << Point(1, 2, 3) << glLight0;
        QTest::newRow("glID no number stores 0 uncounted")
            << QVariantMap { { "glID", "GL_LIGHT1" } } << false << grey << defaultPosition << 0;
        QTest::newRow("glID") << QVariantMap { { "glID", 16390 } } << true << grey
                              << defaultPosition << 16390;
        QTest::newRow("enabled counts")
            << QVariantMap { { "enabled", false } } << true << grey << defaultPosition << glLight0;
    }

    void readResults()
    {
        QFETCH(QVariantMap, map);
        QFETCH(bool, result);
        QFETCH(QColor, diffuse);
        QFETCH(Point, position);
        QFETCH(int, glID);
        xQGLLight light(glLight0);
        QCOMPARE(light.read(map), result);
        QCOMPARE(light.diffuse(), diffuse);
        QCOMPARE(light.position(), position);
        QCOMPARE(light.glID(), glID);
    }

    void shortDirectionListKeepsTheDirection()
    {
        xQGLLight light(glLight0);
        light.read({ { "direction", QVariantList { 1.0, 2.0, 3.0 } } });
        QVERIFY(!light.read({ { "direction", QVariantList { 4.0 } } }));
        QCOMPARE(light.direction(), vmp::Vector(1.0, 2.0, 3.0));
        QVERIFY(!light.read({ { "direction", QVariantList { 4.0, "b", 5.0 } } }));
        QCOMPARE(light.direction(), vmp::Vector(0.0, 0.0, 0.0));
    }
};

QTEST_APPLESS_MAIN(TestLight)
#include "tst_light.moc"
