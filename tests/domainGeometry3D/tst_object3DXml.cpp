// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/xml/object3DXml.h"

#include "support/geometryTestSupport.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

using domainGeometry3D::Surface;
using geometry3D::Point;

namespace {

QString written(const Surface& surface)
{
    QString text;
    QXmlStreamWriter writer(&text);
    domainGeometry3D::writeObject3D(writer, surface);
    return text;
}

/// A surface of the triangles over the points, nothing merged.
void setTriangles(Surface& surface, const QVector<Point>& points, const QVector<int>& indices)
{
    surface.setMesh(points, indices, {}, {}, {}, -1.0);
}

/// A reader standing on the first start tag "object3D" of the text; false when there is none.
bool openAtObject3D(QXmlStreamReader& reader)
{
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("object3D"))
            return true;
    }
    return false;
}

} // namespace

/// The object3D element: how a mesh is written and what reading makes of an element.
class TestObject3DXml : public QObject
{
    Q_OBJECT

private slots:
    void unitTriangleIsWrittenWithPlainIntegers();
    void wholeNumbersStayPlainIntegers();
    void georeferencedVertexComesBackUnchanged();
    void reading_data();
    void reading();
    void readingFromEndTagGivesEmptyMesh();
    void documentEndingEarlyKeepsTheMesh_data();
    void documentEndingEarlyKeepsTheMesh();
    void readMeshHasFacesAndEdges();
};

void TestObject3DXml::unitTriangleIsWrittenWithPlainIntegers()
{
    Surface surface(nullptr, "s", "s");
    setTriangles(surface, { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) }, { 0, 1, 2 });
    QCOMPARE(written(surface),
        QStringLiteral("<object3D><p x=\"0\" y=\"0\" z=\"0\"/><p x=\"1\" y=\"0\" z=\"0\"/>"
                       "<p x=\"0\" y=\"1\" z=\"0\"/><t p1=\"0\" p2=\"1\" p3=\"2\"/></object3D>"));
}

void TestObject3DXml::wholeNumbersStayPlainIntegers()
{
    Surface surface(nullptr, "s", "s");
    setTriangles(surface,
        { Point(5000000, -10000000, 0.5), Point(5000001, -10000000, 0.5),
            Point(5000000, -9999999, 0.5) },
        { 0, 1, 2 });
    const QString text = written(surface);
    QVERIFY2(
        text.contains(QStringLiteral("x=\"5000000\" y=\"-10000000\" z=\"0.5\"")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("e+")), qPrintable(text));
}

void TestObject3DXml::georeferencedVertexComesBackUnchanged()
{
    const Point far(1234567.891, 5432109.876, 12.3);
    Surface surface(nullptr, "s", "s");
    setTriangles(
        surface, { far, far + Point(0.001, 0, 0), far + Point(0, 0.001, 0.25) }, { 0, 1, 2 });
    const QString text = written(surface);
    QVERIFY2(text.contains(QStringLiteral("x=\"1234567.891\"")), qPrintable(text));

    QXmlStreamReader reader(text);
    QVERIFY(openAtObject3D(reader));
    Surface read(nullptr, "r", "r");
    QVERIFY(domainGeometry3D::readObject3D(reader, read));
    QCOMPARE(read.pointCount(), 3);
    QCOMPARE(read.triangleCount(), 1);
    for (const Point& p : surface.points()) {
        bool found = false;
        for (const Point& q : read.points())
            found = found || (p.x == q.x && p.y == q.y && p.z == q.z);
        QVERIFY2(found, qPrintable(QTest::toString(p)));
    }
}

void TestObject3DXml::reading_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("triangles");
    QTest::newRow("triangle")
        << "<object3D><p x='0' y='0' z='0'/><p x='2' y='0' z='0'/><p x='0' y='2' z='0'/>"
           "<t p1='0' p2='1' p3='2'/></object3D>"
        << 3 << 1;
    QTest::newRow("triangle before its points")
        << "<object3D><t p1='0' p2='1' p3='2'/><p x='0' y='0' z='0'/><p x='2' y='0' z='0'/>"
           "<p x='0' y='2' z='0'/></object3D>"
        << 0 << 0;
    QTest::newRow("triangle naming a later point")
        << "<object3D><p x='0' y='0' z='0'/><p x='2' y='0' z='0'/><t p1='0' p2='1' p3='2'/>"
           "<p x='0' y='2' z='0'/><t p1='2' p2='0' p3='1'/></object3D>"
        << 3 << 1;
    QTest::newRow("two equal points merge, the triangle collapses")
        << "<object3D><p x='0' y='0' z='0'/><p x='1' y='0' z='0'/><p x='1' y='0' z='0'/>"
           "<t p1='0' p2='1' p3='2'/></object3D>"
        << 2 << 0;
    QTest::newRow("points within 1e-5 merge")
        << "<object3D><p x='0' y='0' z='0'/><p x='1' y='0' z='0'/><p x='0' y='1' z='0'/>"
           "<p x='1.000001' y='0' z='0'/><t p1='0' p2='1' p3='2'/><t p1='3' p2='2' p3='1'/>"
           "</object3D>"
        << 3 << 1;
    QTest::newRow("unreadable numbers read as 0")
        << "<object3D><p x='a' y='0' z='0'/><p x='1' y='0' z='0'/><p x='0' y='1'/>"
           "<t p1='-1' p2='1' p3='2'/></object3D>"
        << 3 << 1;
    QTest::newRow("other elements are skipped")
        << "<object3D><name>x</name><p x='0' y='0' z='0'/><p x='1' y='0' z='0'/>"
           "<q x='5' y='5' z='5'/><p x='0' y='1' z='0'/><t p1='0' p2='1' p3='2'/></object3D>"
        << 3 << 1;
}

void TestObject3DXml::reading()
{
    QFETCH(QString, xml);
    QFETCH(int, points);
    QFETCH(int, triangles);
    QXmlStreamReader reader(xml);
    QVERIFY(openAtObject3D(reader));
    Surface surface(nullptr, "s", "s");
    QVERIFY(domainGeometry3D::readObject3D(reader, surface));
    QVERIFY(reader.isEndElement() && reader.name() == QLatin1String("object3D"));
    QCOMPARE(surface.triangleCount(), triangles);
    QCOMPARE(surface.pointCount(), points);
}

void TestObject3DXml::readingFromEndTagGivesEmptyMesh()
{
    QXmlStreamReader reader(QStringLiteral("<object3D></object3D>"));
    QVERIFY(openAtObject3D(reader));
    reader.readNext();
    QVERIFY(reader.isEndElement());
    Surface surface(nullptr, "s", "s");
    setTriangles(surface, { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) }, { 0, 1, 2 });
    QVERIFY(domainGeometry3D::readObject3D(reader, surface));
    QCOMPARE(surface.triangleCount(), 0);
    QCOMPARE(surface.pointCount(), 0);
}

void TestObject3DXml::documentEndingEarlyKeepsTheMesh_data()
{
    QTest::addColumn<QString>("xml");
    QTest::newRow("no end tag") << "<object3D><p x='0' y='0' z='0'/><p x='1' y='0' z='0'/>";
    QTest::newRow("broken off inside a point") << "<object3D><p x='0' y='0' z='0'/><p x='1";
    QTest::newRow("mismatched end tag") << "<object3D><p x='0' y='0' z='0'/></objectLines>";
}

void TestObject3DXml::documentEndingEarlyKeepsTheMesh()
{
    QFETCH(QString, xml);
    QXmlStreamReader reader(xml);
    QVERIFY(openAtObject3D(reader));
    Surface surface(nullptr, "s", "s");
    setTriangles(surface, { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) }, { 0, 1, 2 });
    QVERIFY(!domainGeometry3D::readObject3D(reader, surface));
    QCOMPARE(surface.triangleCount(), 1);
    QCOMPARE(surface.pointCount(), 3);
}

void TestObject3DXml::readMeshHasFacesAndEdges()
{
    // Two triangles of one square: one face, four outline edges.
    QXmlStreamReader reader(
        QStringLiteral("<object3D><p x='0' y='0' z='0'/><p x='1' y='0' z='0'/>"
                       "<p x='1' y='1' z='0'/><p x='0' y='1' z='0'/><t p1='0' p2='1' p3='2'/>"
                       "<t p1='2' p2='3' p3='0'/></object3D>"));
    QVERIFY(openAtObject3D(reader));
    Surface surface(nullptr, "s", "s");
    QVERIFY(domainGeometry3D::readObject3D(reader, surface));
    QCOMPARE(surface.faceCount(), 1);
    QCOMPARE(surface.edgeCount(), 4);
}

QTEST_GUILESS_MAIN(TestObject3DXml)
#include "tst_object3DXml.moc"
