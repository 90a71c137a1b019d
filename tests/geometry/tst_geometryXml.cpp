// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/geometryTestSupport.h"

#include "geometry/geometry3D/BoundingBox.h"
#include "geometry/geometry3D/LineSegment.h"
#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/Point.h"
#include "geometry/geometry3D/Polyline.h"
#include "geometry/geometry3D/geometryXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <functional>

using geometry3D::Point;

namespace {

QString writeDocument(const std::function<void(QXmlStreamWriter&)>& write)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("root"));
    write(writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return text;
}

/// A reader standing on the first start element of that name.
void moveTo(QXmlStreamReader& reader, const QString& name)
{
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == name)
            return;
    }
}

QString firstElement(const QString& document, const QString& name)
{
    QXmlStreamReader reader(document);
    moveTo(reader, name);
    QString attributes;
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        attributes += attribute.name() + QLatin1Char('=') + attribute.value() + QLatin1Char(' ');
    return attributes.trimmed();
}

} // namespace

class TestGeometryXml : public QObject
{
    Q_OBJECT

private slots:
    void namesAreConstantsOfTheirWholeText()
    {
        // These would not compile where a name's length needed strlen at run time.
        static_assert(geometry3D::xml::pointElement.size() == 10);
        static_assert(geometry3D::xml::orientedBoxElement.size() == 12);
        static_assert(geometry3D::keys::distance.size() == 1);
        QCOMPARE(QString(geometry3D::xml::orientedBoxElement), QStringLiteral("geo3dOptBBox"));
        QCOMPARE(QString(geometry3D::xml::triangleCorner3Attribute), QStringLiteral("p3"));
        QCOMPARE(QString(geometry3D::keys::maxZ), QStringLiteral("maxZ"));
    }

    void pointWritesAndReadsBack()
    {
        const Point point(1.5, -2.25, 1e-7);
        int status = 0;
        const QString document = writeDocument([&](QXmlStreamWriter& w) {
            point.writeXml(status, w, 7);
            Point(4, 5, 6).writeXml(status, w);
        });
        QCOMPARE(status, 1);
        QCOMPARE(
            firstElement(document, "geo3dPoint"), QStringLiteral("idx=7 X=1.5 Y=-2.25 Z=1e-07"));

        QXmlStreamReader reader(document);
        moveTo(reader, "geo3dPoint");
        Point read;
        QCOMPARE(read.readXml(status, reader), 7);
        QCOMPARE(status, 1);
        QCOMPARE(read, point);

        // Without an index the element carries no "idx" and reads back as -1.
        moveTo(reader, "geo3dPoint");
        QVERIFY(!reader.attributes().hasAttribute("idx"));
        QCOMPARE(read.readXml(status, reader), -1);
        QCOMPARE(status, 1);
        QCOMPARE(read, Point(4, 5, 6));
    }

    // Georeferenced coordinates are large: six significant digits would move them by metres.
    void coordinatesSurviveExactly_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("123456.789") << 123456.789;
        QTest::newRow("easting") << 32512345.6789;
        QTest::newRow("northing") << 5712345.123456;
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2;
        QTest::newRow("tiny") << 1.234567890123e-12;
        QTest::newRow("largest") << 1.7976931348623157e308;
    }
    void coordinatesSurviveExactly()
    {
        QFETCH(double, value);
        int status = 0;
        const Point point(value, -value, value / 3);
        const geometry3D::BoundingBox box(value, value, -value, value, value / 7, value);
        const geometry3D::Plane plane(Point(0, 0, 1), value);
        const geometry3D::LineSegment line(point, Point(value / 3, value, -value));
        geometry3D::Polyline polyline;
        polyline.points << point << Point(value, value / 9, 0);

        const QString document = writeDocument([&](QXmlStreamWriter& w) {
            point.writeXml(status, w);
            box.writeXml(w);
            plane.writeXml(w);
            line.writeXml(w);
            polyline.writeXml(w);
        });

        QXmlStreamReader reader(document);
        moveTo(reader, "geo3dPoint");
        Point readPoint;
        readPoint.readXml(status, reader);
        QCOMPARE(readPoint, point);

        moveTo(reader, "geo3dBBox");
        geometry3D::BoundingBox readBox;
        QVERIFY(readBox.readXml(reader));
        QVERIFY(readBox == box);

        moveTo(reader, "geo3dPlane");
        geometry3D::Plane readPlane;
        QVERIFY(readPlane.readXml(reader));
        QCOMPARE(readPlane.d(), value);
        QCOMPARE(readPlane.normal(), Point(0, 0, 1));

        moveTo(reader, "geo3dLine");
        geometry3D::LineSegment readLine;
        QVERIFY(readLine.readXml(reader));
        QVERIFY(readLine == line);

        moveTo(reader, "geo3dPolyline");
        geometry3D::Polyline readPolyline;
        readPolyline.readXml(status, reader);
        QCOMPARE(status, 1);
        QCOMPARE(readPolyline.points, polyline.points);
    }

    void boxAndPlaneAttributes()
    {
        const QString document = writeDocument([](QXmlStreamWriter& w) {
            geometry3D::BoundingBox(0, 1, 2, 3, 4, 5.5).writeXml(w);
            geometry3D::Plane(Point(0, 0, 2), 3).writeXml(w);
            geometry3D::LineSegment(Point(1, 2, 3), Point(4, 5, 6)).writeXml(w);
        });
        QCOMPARE(firstElement(document, "geo3dBBox"),
            QStringLiteral("minX=0 minY=2 minZ=4 maxX=1 maxY=3 maxZ=5.5"));
        QCOMPARE(firstElement(document, "geo3dPlane"), QStringLiteral("nX=0 nY=0 nZ=1 d=3"));
        QCOMPARE(
            firstElement(document, "geo3dLine"), QStringLiteral("X1=1 Y1=2 Z1=3 X2=4 Y2=5 Z2=6"));
    }

    void missingAttributesReadAsZero()
    {
        const QString document = QStringLiteral(
            "<root><geo3dBBox minX=\"1\" minY=\"2\" minZ=\"3\" maxX=\"4\" maxY=\"5\"/>"
            "<geo3dPlane nX=\"0\" nY=\"3\" nZ=\"4\" d=\"junk\"/>"
            "<geo3dPoint X=\"1\" Z=\"abc\"><other X=\"5\"/></geo3dPoint></root>");
        QXmlStreamReader reader(document);
        moveTo(reader, "geo3dBBox");
        geometry3D::BoundingBox box;
        QVERIFY(box.readXml(reader));
        QVERIFY(box == geometry3D::BoundingBox(1, 4, 2, 5, 3, 0));

        // The plane keeps the values as written, without normalising.
        moveTo(reader, "geo3dPlane");
        geometry3D::Plane plane;
        QVERIFY(plane.readXml(reader));
        QCOMPARE(plane.normal(), Point(0, 3, 4));
        QCOMPARE(plane.d(), 0.0);

        moveTo(reader, "geo3dPoint");
        Point point(7, 7, 7);
        int status = 0;
        QCOMPARE(point.readXml(status, reader), -1);
        QCOMPARE(status, 1);
        QCOMPARE(point, Point(1, 0, 0));
    }

    void truncatedInputFails()
    {
        const QString truncated = QStringLiteral("<root><geo3dPoint X=\"1\" Y=\"2\" Z=\"3\">");
        QXmlStreamReader reader(truncated);
        moveTo(reader, "geo3dPoint");
        Point point;
        int status = 0;
        QCOMPARE(point.readXml(status, reader), -1);
        QCOMPARE(status, -1);

        QXmlStreamReader boxReader(QStringLiteral("<root><geo3dBBox minX=\"1\">"));
        moveTo(boxReader, "geo3dBBox");
        geometry3D::BoundingBox box;
        QVERIFY(!box.readXml(boxReader));

        QXmlStreamReader lineReader(QStringLiteral("<root><geo3dLine X1=\"1\">"));
        moveTo(lineReader, "geo3dLine");
        geometry3D::LineSegment line;
        QVERIFY(!line.readXml(lineReader));

        QXmlStreamReader planeReader(QStringLiteral("<root><geo3dPlane d=\"1\">"));
        moveTo(planeReader, "geo3dPlane");
        geometry3D::Plane plane;
        QVERIFY(!plane.readXml(planeReader));
    }

    void polylineReadsPointsAndAppends()
    {
        geometry3D::Polyline written;
        written.points << Point(0, 0, 0) << Point(3, 4, 0) << Point(3, 4, 12);
        const QString document = writeDocument([&](QXmlStreamWriter& w) { written.writeXml(w); });
        QVERIFY(!document.contains("idx"));

        QXmlStreamReader reader(document);
        moveTo(reader, "geo3dPolyline");
        geometry3D::Polyline read;
        read.points << Point(-1, -1, -1);
        int status = 0;
        read.readXml(status, reader);
        QCOMPARE(status, 1);
        QCOMPARE(read.points.size(), 4);
        QCOMPARE(read.points.first(), Point(-1, -1, -1));
        QCOMPARE(read.points.mid(1), written.points);

        const QString cut = document.left(document.indexOf("</geo3dPolyline>"));
        QXmlStreamReader cutReader(cut);
        moveTo(cutReader, "geo3dPolyline");
        geometry3D::Polyline partial;
        partial.readXml(status, cutReader);
        QCOMPARE(status, -1);
    }

    void polylineSkipsOtherElements()
    {
        const QString document = QStringLiteral(
            "<geo3dPolyline><note>x</note><geo3dPoint X=\"1\" Y=\"2\" Z=\"3\"/>"
            "<geo3dPoint idx=\"4\" X=\"4\" Y=\"5\" Z=\"6\"></geo3dPoint></geo3dPolyline>");
        QXmlStreamReader reader(document);
        moveTo(reader, "geo3dPolyline");
        geometry3D::Polyline polyline;
        int status = 0;
        polyline.readXml(status, reader);
        QCOMPARE(status, 1);
        QCOMPARE(polyline.points, (QVector<Point> { Point(1, 2, 3), Point(4, 5, 6) }));
    }
};

QTEST_GUILESS_MAIN(TestGeometryXml)
#include "tst_geometryXml.moc"
