// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "domainGeometry3D/xml/objectXmlReaders.h"

#include "RenderScope.h"
#include "support/geometryTestSupport.h"

#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

using domainGeometry3D::GeometricContainer;
using domainGeometry3D::ObjectLines;
using domainGeometry3D::ObjectPoint;
using domainGeometry3D::ObjectText;
using geometry3D::Point;

namespace {

/// A model with one container to read objects into; the model deletes what is read into it.
struct ReadTarget
{
    ReadTarget()
        : container(new GeometricContainer(model.rootContainer(), "c", "c"))
    { }

    RenderScope scope;
    domainGeometry3D::Model model;
    GeometricContainer* container;
};

/// A reader standing on the first start tag of the text.
void openAtFirstElement(QXmlStreamReader& reader)
{
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
}

} // namespace

/// The readers of the point, line, text and mesh objects of the XML object import.
class TestObjectXmlReaders : public QObject
{
    Q_OBJECT

private slots:
    void linesMergeNearPointsAndDropCollapsedLines();
    void linesOfPointNumbers_data();
    void linesOfPointNumbers();
    void pointTakesTheFirstP();
    void pointWithoutChildrenHasNoPosition();
    void textItemInDegrees();
    void textItemsAtOnePlaceKeepTheirOwnVertices();
    void textWithoutUsableItemLeavesNothing_data();
    void textWithoutUsableItemLeavesNothing();
    void surfaceReadsItsMesh();
    void readersStopAtTheEndOfTheDocument();
};

void TestObjectXmlReaders::linesMergeNearPointsAndDropCollapsedLines()
{
    ReadTarget target;
    QXmlStreamReader reader(QStringLiteral(
        "<objectLines name='edge'><p x='0' y='0' z='0'/><p x='1' y='0' z='0'/>"
        "<p x='1' y='0' z='0.000001'/><l p1='0' p2='1'/><l p1='1' p2='2'/></objectLines>"));
    openAtFirstElement(reader);
    ObjectLines* lines = domainGeometry3D::readLinesObject("L1", target.container, reader);
    QVERIFY(lines);
    QCOMPARE(lines->id(), QStringLiteral("L1"));
    QCOMPARE(lines->name(), QStringLiteral("edge"));
    QCOMPARE(lines->parent(), static_cast<model::IContainer*>(target.container));
    QCOMPARE(lines->pointCount(), 2);
    QCOMPARE(lines->lineCount(), 1);
    QVERIFY(reader.isEndElement() && reader.name() == QLatin1String("objectLines"));
}

void TestObjectXmlReaders::linesOfPointNumbers_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("length");
    QTest::newRow("line without p2 uses point 0") << "<l p1='1'/>" << 1 << 5.0;
    QTest::newRow("points that are not there")
        << "<l p1='0' p2='2'/><l p1='0' p2='4294967295'/>" << 0 << 0.0;
    QTest::newRow("unreadable number reads as 0") << "<l p1='x' p2='1'/>" << 1 << 5.0;
    QTest::newRow("both ends on one point") << "<l p1='1' p2='1'/>" << 0 << 0.0;
    QTest::newRow("no lines") << "" << 0 << 0.0;
}

void TestObjectXmlReaders::linesOfPointNumbers()
{
    QFETCH(QString, lines);
    QFETCH(int, count);
    QFETCH(double, length);
    ReadTarget target;
    QXmlStreamReader reader(
        "<objectLines><p x='0' y='0' z='0'/><p x='3' y='4' z='0'/>" + lines + "</objectLines>");
    openAtFirstElement(reader);
    ObjectLines* read = domainGeometry3D::readLinesObject("L1", target.container, reader);
    QCOMPARE(read->lineCount(), count);
    QCOMPARE(read->totalLength(), length);
    QCOMPARE(read->name(), QString());
}

void TestObjectXmlReaders::pointTakesTheFirstP()
{
    ReadTarget target;
    QXmlStreamReader reader(QStringLiteral("<objectPoint name='survey'><p x='1.5' y='2' z='-3'/>"
                                           "<p x='9' y='9' z='9'/></objectPoint>"));
    openAtFirstElement(reader);
    ObjectPoint* point = domainGeometry3D::readPointObject("P1", target.container, reader);
    QCOMPARE(point->pointCount(), 1);
    QCOMPARE(point->position(), Point(1.5, 2, -3));
    QCOMPARE(point->name(), QStringLiteral("survey"));
    // The reader is left on the point it took.
    QVERIFY(reader.isStartElement() && reader.name() == QLatin1String("p"));
    QCOMPARE(reader.attributes().value("x").toString(), QStringLiteral("1.5"));
}

void TestObjectXmlReaders::pointWithoutChildrenHasNoPosition()
{
    ReadTarget target;
    QXmlStreamReader reader(QStringLiteral("<list><objectPoint name='empty'/><p x='1'/></list>"));
    reader.readNext();
    reader.readNext();
    reader.readNext();
    QVERIFY(reader.isStartElement() && reader.name() == QLatin1String("objectPoint"));
    ObjectPoint* point = domainGeometry3D::readPointObject("P1", target.container, reader);
    QCOMPARE(point->pointCount(), 0);
    QVERIFY(reader.isEndElement() && reader.name() == QLatin1String("objectPoint"));
}

void TestObjectXmlReaders::textItemInDegrees()
{
    ReadTarget target;
    QXmlStreamReader reader(
        QStringLiteral("<objectText name='label'><textItem c='A' h='0.5' rz='90' x='1' y='2' "
                       "z='3'/></objectText>"));
    openAtFirstElement(reader);
    ObjectText* text = domainGeometry3D::readTextObject("T1", target.container, reader);
    QVERIFY(text);
    QCOMPARE(text->name(), QStringLiteral("label"));
    QCOMPARE(text->itemCount(), 1);
    const domainGeometry3D::TextItem& item = text->textItem(0);
    QCOMPARE(item.text(), QStringLiteral("A"));
    QCOMPARE(item.size(), 0.5);
    QVERIFY(std::abs(item.rotationZ() - M_PI / 2) < 1e-15);
    QCOMPARE(item.rotationX(), 0.0);
    QCOMPARE(text->itemPosition(item), Point(1, 2, 3));
    QVERIFY(item.renderChunk() != 0);
}

void TestObjectXmlReaders::textItemsAtOnePlaceKeepTheirOwnVertices()
{
    ReadTarget target;
    QXmlStreamReader reader(
        QStringLiteral("<objectText><textItem c='A' h='1' x='1' y='2' z='3'/>"
                       "<textItem c='' h='1' x='7' y='7' z='7'/>"
                       "<textItem c='B' h='2' rx='45' ry='-30' x='1' y='2' z='3'/></objectText>"));
    openAtFirstElement(reader);
    ObjectText* text = domainGeometry3D::readTextObject("T1", target.container, reader);
    QVERIFY(text);
    QCOMPARE(text->itemCount(), 2);
    QCOMPARE(text->pointCount(), 2);
    QVERIFY(text->textItem(0).vertexIndex() != text->textItem(1).vertexIndex());
    QCOMPARE(text->textItem(1).text(), QStringLiteral("B"));
    QVERIFY(std::abs(text->textItem(1).rotationX() - M_PI / 4) < 1e-15);
    QVERIFY(std::abs(text->textItem(1).rotationY() + M_PI / 6) < 1e-15);
}

void TestObjectXmlReaders::textWithoutUsableItemLeavesNothing_data()
{
    QTest::addColumn<QString>("xml");
    QTest::newRow("only item without text")
        << "<objectText name='x'><textItem c='' h='1' x='1' y='2' z='3'/></objectText>";
    QTest::newRow("item without c") << "<objectText><textItem h='1'/></objectText>";
    QTest::newRow("no items") << "<objectText/>";
}

void TestObjectXmlReaders::textWithoutUsableItemLeavesNothing()
{
    QFETCH(QString, xml);
    ReadTarget target;
    QXmlStreamReader reader(xml);
    openAtFirstElement(reader);
    QVERIFY(!domainGeometry3D::readTextObject("T1", target.container, reader));
    QCOMPARE(target.container->count(), 0);
}

void TestObjectXmlReaders::surfaceReadsItsMesh()
{
    ReadTarget target;
    QXmlStreamReader reader(
        QStringLiteral("<object3D name='wall'><p x='0' y='0' z='0'/><p x='1' y='0' z='0'/>"
                       "<p x='0' y='1' z='0'/><t p1='0' p2='1' p3='2'/></object3D>"));
    openAtFirstElement(reader);
    domainGeometry3D::Surface* surface
        = domainGeometry3D::readSurfaceObject("S1", target.container, reader);
    QCOMPARE(surface->name(), QStringLiteral("wall"));
    QCOMPARE(surface->triangleCount(), 1);
    QCOMPARE(target.container->count(), 1);
}

void TestObjectXmlReaders::readersStopAtTheEndOfTheDocument()
{
    ReadTarget target;
    QXmlStreamReader lines(QStringLiteral("<objectLines><p x='0' y='0' z='0'/><p x='1' y='0' "
                                          "z='0'/><l p1='0' p2='1'/>"));
    openAtFirstElement(lines);
    QCOMPARE(domainGeometry3D::readLinesObject("L1", target.container, lines)->lineCount(), 1);
    QXmlStreamReader text(QStringLiteral("<objectText><textItem c='A' h='1'/>"));
    openAtFirstElement(text);
    QVERIFY(domainGeometry3D::readTextObject("T1", target.container, text));
    QXmlStreamReader surface(QStringLiteral("<object3D><p x='0' y='0' z='0'/>"));
    openAtFirstElement(surface);
    QVERIFY(domainGeometry3D::readSurfaceObject("S1", target.container, surface));
    QCOMPARE(target.container->count(), 3);
}

QTEST_GUILESS_MAIN(TestObjectXmlReaders)
#include "tst_objectXmlReaders.moc"
