// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/ClippingOptions.h"
#include "xqtgl/view/viewpointXml.h"
#include "xqtgl/view/xQGLView.h"

#include "xqtgl/redlining/RedliningArrow.h"
#include "xqtgl/redlining/RedliningDraw.h"
#include "xqtgl/redlining/RedliningLine.h"
#include "xqtgl/redlining/RedliningOval.h"
#include "xqtgl/redlining/RedliningRect.h"
#include "xqtgl/redlining/RedliningText.h"

#include "geometry/geometry3D/Plane.h"

#include "support/TestViewpointModel.h"

#include <QBuffer>
#include <QPixmap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

/// The XML form of a viewpoint as the project data file keeps key frames in it.
class TestViewpointXml : public QObject
{
    Q_OBJECT

private slots:
    void viewpointReadsBack();
    void sevenPlanesUseTheFirstSix();
    void cameraElementKeepsEveryDigit();
    void listReplacesKnownAndEmptyIds();
    void redliningItemsReadBack();
    void arrowWithoutHeadTypeGetsADart();
};

namespace {

QByteArray written(const xqtgl::xQGLView& viewpoint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    xqtgl::writeViewpoint(&viewpoint, writer);
    return buffer.data();
}

void readInto(const QByteArray& text, xqtgl::xQGLView& viewpoint)
{
    QXmlStreamReader reader(text);
    reader.readNextStartElement();
    xqtgl::readViewpoint(reader, viewpoint);
    QVERIFY(!reader.hasError());
}

xqtgl::xQGLView newViewpoint()
{
    return xqtgl::xQGLView(
        QStringLiteral("ID"), QStringLiteral("me"), QDateTime::currentDateTime());
}

} // namespace

void TestViewpointXml::viewpointReadsBack()
{
    xqtgl::xQGLView source = newViewpoint();
    source.setName(QStringLiteral("North <side>"));
    source.setRedliningWidth(640);
    source.setRedliningHeight(480);
    source.setSaveSel(true);
    source.setSaveVis(false);
    source.setClippingPlane(geometry3D::Plane(geometry3D::Point(0, 0, 1), 2.5), 2);
    source.setClippingPlaneEnabled(true, 2);
    source.setClippingPlaneEnabled(true, 0);
    source.clippingOptions().setEdgeWidth(7);
    QPixmap thumb(8, 4);
    thumb.fill(Qt::red);
    source.setThumbnail(thumb, false);

    const QByteArray text = written(source);
    QCOMPARE(text.count("<plane "), 6);
    QCOMPARE(text.count("<camera "), 1);
    QCOMPARE(text.count("<clipoptions "), 1);

    xqtgl::xQGLView read = newViewpoint();
    readInto(text, read);
    QCOMPARE(read.name(), source.name());
    QCOMPARE(read.redliningWidth(), 640);
    QCOMPARE(read.redliningHeight(), 480);
    QVERIFY(read.saveSel());
    QVERIFY(!read.saveVis());
    QVERIFY(read.isClippingPlaneEnabled(0));
    QVERIFY(read.isClippingPlaneEnabled(2));
    QVERIFY(!read.isClippingPlaneEnabled(1));
    QCOMPARE(read.clippingPlane(2).d(), 2.5);
    QCOMPARE(read.clippingPlane(2).normal().z, 1.0);
    QCOMPARE(read.clippingOptions().edgeWidth(), 7);
    QCOMPARE(read.thumbnail().size(), QSize(8, 4));
    QCOMPARE(read.customThumbnail().size(), QSize(8, 4));
}

void TestViewpointXml::sevenPlanesUseTheFirstSix()
{
    QByteArray text = "<vpt name=\"p\">";
    for (int i = 0; i < 7; ++i)
        text += "<plane enabled=\"true\" nx=\"1\" ny=\"0\" nz=\"0\" d=\"" + QByteArray::number(i)
            + "\"/>";
    text += "</vpt>";
    xqtgl::xQGLView read = newViewpoint();
    readInto(text, read);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(read.clippingPlane(i).d(), double(i));
        QVERIFY(read.isClippingPlaneEnabled(i));
    }
}

void TestViewpointXml::cameraElementKeepsEveryDigit()
{
    xqtgl::xQGLCamera camera;
    camera.setEyeAndPoi(geometry3D::Point(512345.678912, 5401234.123456, 33.3),
        geometry3D::Point(512300.5, 5401200.25, 1));
    camera.setUp(geometry3D::Point(0.1, 0.2, 0.97467943448089633));
    camera.setFar(12345.678);
    camera.setProjection(1);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QXmlStreamWriter writer(&buffer);
        xqtgl::writeCameraElement(camera, writer);
    }
    xqtgl::xQGLCamera read;
    QXmlStreamReader reader(buffer.data());
    reader.readNextStartElement();
    xqtgl::readCameraElement(read, reader);
    QCOMPARE(read.eye().x, camera.eye().x);
    QCOMPARE(read.eye().y, camera.eye().y);
    QCOMPARE(read.poi().y, camera.poi().y);
    QCOMPARE(read.up().z, camera.up().z);
    QCOMPARE(read.far(), 12345.678);
    QCOMPARE(read.projection(), 1);
}

void TestViewpointXml::listReplacesKnownAndEmptyIds()
{
    xqtgl::TestViewpointModel model;
    model.add(QStringLiteral("old"));
    const QByteArray text = "<viewpointlist>"
                            "<vpt ID=\"old-id\" name=\"again\" createdBy=\"eva\" "
                            "created=\"2024-02-03T04:05:06\"/>"
                            "<vpt ID=\"\" name=\"no id\"/>"
                            "<vpt ID=\"fresh\" name=\"fresh\"/>"
                            "</viewpointlist><after/>";
    QXmlStreamReader reader(text);
    reader.readNextStartElement();
    const QMap<QString, QString> replaced = xqtgl::readViewpointList(model, reader);
    QCOMPARE(replaced.keys(), QStringList("old-id"));
    QCOMPARE(model.viewpoints().size(), 4);
    const xqtgl::xQGLView* again = model.viewpointByName(QStringLiteral("again"), true);
    QVERIFY(again);
    QCOMPARE(again->id(), replaced.value("old-id"));
    QCOMPARE(again->createdBy(), QStringLiteral("eva"));
    QCOMPARE(again->created(), QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6)));
    QVERIFY(!model.viewpointByName(QStringLiteral("no id"), true)->id().isEmpty());
    QCOMPARE(model.viewpointByName(QStringLiteral("fresh"), true)->id(), QStringLiteral("fresh"));
    QCOMPARE(model.writtenImageIds.size(), 3);
    QVERIFY(reader.isEndElement() && reader.name() == QLatin1String("viewpointlist"));
}

void TestViewpointXml::redliningItemsReadBack()
{
    xqtgl::xQGLView source = newViewpoint();
    auto* line = new xqtgl::RedliningLine(1.5, 2.5, 30, 40);
    line->setPen(QPen(QColor(200, 10, 10), 3.0));
    source.addRedliningItem(line);
    auto* rect = new xqtgl::RedliningRect(5, 6, 70, 80);
    rect->setBrush(QBrush(QColor(0, 0, 255, 100)));
    source.addRedliningItem(rect);
    source.addRedliningItem(new xqtgl::RedliningOval(1, 2, 3, 4));
    source.addRedliningItem(new xqtgl::RedliningText(9, 8, QStringLiteral("Note & <mark>")));
    source.addRedliningItem(new xqtgl::RedliningDraw(
        { geometry2D::Point(1.25, 2), geometry2D::Point(3, 4.5), geometry2D::Point(5, 6) }));
    source.addRedliningItem(new xqtgl::RedliningDraw());
    source.addRedliningItem(new xqtgl::RedliningArrow(0, 0, 10, 10, 1));

    const QByteArray first = written(source);
    xqtgl::xQGLView read = newViewpoint();
    readInto(first, read);
    QCOMPARE(read.redliningItems().size(), 7);
    // Planes never set keep their zero normal.
    QCOMPARE(written(read), first);
}

void TestViewpointXml::arrowWithoutHeadTypeGetsADart()
{
    xqtgl::xQGLView read = newViewpoint();
    readInto("<vpt><arrow x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/></vpt>", read);
    QCOMPARE(read.redliningItems().size(), 1);
    const auto* arrow = dynamic_cast<const xqtgl::RedliningArrow*>(read.redliningItems().first());
    QVERIFY(arrow);
    QCOMPARE(arrow->arrowHeadType(), int(xqtgl::RedliningArrow::DartHead));
}

QTEST_MAIN(TestViewpointXml)
#include "tst_viewpointXml.moc"
