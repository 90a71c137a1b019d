// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestViewpointModel.h"
#include "xqtgl/redlining/RedliningFrame.h"
#include "xqtgl/redlining/RedliningLine.h"
#include "xqtgl/redlining/RedliningText.h"
#include "xqtgl/view/xQGLView.h"

#include <QSignalSpy>
#include <QtTest>

using namespace xqtgl;

namespace {

/// A line whose first x tells it apart.
RedliningItem* line(double tag) { return new RedliningLine(tag, 0.0, tag, 10.0); }

/// The tags of the viewpoint's items in list order.
QList<double> tags(const xQGLView& viewpoint)
{
    QList<double> result;
    for (const RedliningItem* item : viewpoint.redliningItems())
        result.append(static_cast<const RedliningLine*>(item)->line().p1.x);
    return result;
}

} // namespace

class TestViewpoint : public QObject
{
    Q_OBJECT

private slots:
    void redliningUndoAndRedo_data();
    void redliningUndoAndRedo();
    void removingKeepsThePlaceForRedo();
    void namingItHomeDeletesTheRedlining();
    void copyingNoRedliningKeepsTheSize();
    void thumbnailsAreScaledDownToFit_data();
    void thumbnailsAreScaledDownToFit();
    void changesReachTheModelOnce();
    void modelTakesTheFirstFreeKey();
    void modelFindsNamesByCase();
    void frameMapsTheViewportCentreToTheFrameCentre_data();
    void frameMapsTheViewportCentreToTheFrameCentre();
};

void TestViewpoint::redliningUndoAndRedo_data()
{
    // Items 1 and 2 are added first; then the steps run: u undo, r redo, a3 add item 3.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<double>>("expected");
    QTest::addColumn<bool>("canUndo");
    QTest::addColumn<bool>("canRedo");
    QTest::newRow("undo removes the last") << "u" << QList<double> { 1 } << false << true;
    QTest::newRow("redo restores it") << "ur" << QList<double> { 1, 2 } << true << false;
    QTest::newRow("undo reaches back one step") << "uu" << QList<double> { 1 } << false << true;
    QTest::newRow("an add drops the redo") << "ua3r" << QList<double> { 1, 3 } << true << false;
    QTest::newRow("redo twice is redo once") << "urr" << QList<double> { 1, 2 } << true << false;
}

void TestViewpoint::redliningUndoAndRedo()
{
    QFETCH(QString, steps);
    QFETCH(QList<double>, expected);
    QFETCH(bool, canUndo);
    QFETCH(bool, canRedo);
    xQGLView viewpoint("id", "me", QDateTime());
    viewpoint.addRedliningItem(line(1));
    viewpoint.addRedliningItem(line(2));
    for (int i = 0; i < steps.size(); ++i) {
        if (steps[i] == 'u')
            viewpoint.undoRedlining();
        else if (steps[i] == 'r')
            viewpoint.redoRedlining();
        else if (steps[i] == 'a')
            viewpoint.addRedliningItem(line(steps[++i].digitValue()));
    }
    QCOMPARE(tags(viewpoint), expected);
    QCOMPARE(viewpoint.hasUndoItem(), canUndo);
    QCOMPARE(viewpoint.hasRedoItem(), canRedo);
}

void TestViewpoint::removingKeepsThePlaceForRedo()
{
    xQGLView viewpoint("id", "me", QDateTime());
    RedliningItem* b = line(2);
    viewpoint.addRedliningItem(line(1));
    viewpoint.addRedliningItem(b);
    viewpoint.addRedliningItem(line(3));
    RedliningLine stranger;
    QVERIFY(!viewpoint.removeRedliningItem(&stranger));
    QVERIFY(viewpoint.removeRedliningItem(b));
    QCOMPARE(tags(viewpoint), (QList<double> { 1, 3 }));
    QVERIFY(!viewpoint.hasUndoItem());
    viewpoint.redoRedlining();
    QCOMPARE(tags(viewpoint), (QList<double> { 1, 2, 3 }));
}

void TestViewpoint::namingItHomeDeletesTheRedlining()
{
    TestViewpointModel model;
    xQGLView* viewpoint = model.add("A");
    viewpoint->addRedliningItem(line(1));
    QSignalSpy changes(&model, &xQGLViewModel::viewpointChanged);
    viewpoint->setName("Home");
    QVERIFY(viewpoint->redliningItems().isEmpty());
    QCOMPARE(changes.count(), 1);
    viewpoint->setName("Home");
    QCOMPARE(changes.count(), 1);
}

void TestViewpoint::copyingNoRedliningKeepsTheSize()
{
    xQGLView source("s", "me", QDateTime());
    source.setRedliningWidth(800);
    source.setRedliningHeight(600);
    xQGLView target("t", "me", QDateTime());
    target.setRedliningWidth(400);
    target.setRedliningHeight(300);
    target.copyRedliningItems(source);
    QCOMPARE(target.redliningWidth(), 400);
    QCOMPARE(target.redliningHeight(), 300);

    source.addRedliningItem(line(7));
    target.copyRedliningItems(source);
    QCOMPARE(tags(target), QList<double> { 7 });
    QVERIFY(target.redliningItems().first() != source.redliningItems().first());
    QCOMPARE(target.redliningWidth(), 800);
    QCOMPARE(target.redliningHeight(), 600);
}

void TestViewpoint::thumbnailsAreScaledDownToFit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scaleDown");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("wide") << QSize(400, 200) << true << QSize(100, 50);
    QTest::newRow("tall") << QSize(150, 300) << true << QSize(50, 100);
    QTest::newRow("fits") << QSize(100, 100) << true << QSize(100, 100);
    QTest::newRow("kept without scaling") << QSize(400, 200) << false << QSize(400, 200);
}

void TestViewpoint::thumbnailsAreScaledDownToFit()
{
    QFETCH(QSize, size);
    QFETCH(bool, scaleDown);
    QFETCH(QSize, expected);
    QPixmap pixmap(size);
    pixmap.fill(Qt::green);
    xQGLView viewpoint("id", "me", QDateTime());
    viewpoint.setThumbnail(pixmap, scaleDown);
    QCOMPARE(viewpoint.thumbnail().size(), expected);
}

void TestViewpoint::changesReachTheModelOnce()
{
    xQGLView free("id", "me", QDateTime());
    free.setName("without a model");
    free.addRedliningItem(line(1));

    TestViewpointModel model;
    xQGLView* viewpoint = model.add("A");
    model.setModified(false);
    QSignalSpy changes(&model, &xQGLViewModel::viewpointChanged);
    viewpoint->addRedliningItem(line(1));
    viewpoint->undoRedlining();
    viewpoint->redoRedlining();
    viewpoint->setRedliningWidth(viewpoint->redliningWidth());
    QCOMPARE(changes.count(), 3);
    QCOMPARE(changes.at(0).at(0).value<xQGLView*>(), viewpoint);
    QVERIFY(model.isModified());
}

void TestViewpoint::modelTakesTheFirstFreeKey()
{
    TestViewpointModel model;
    for (int key : { 0, 1, 3 })
        QCOMPARE(
            model.addViewpoint(key, new xQGLView(QString::number(key), "me", QDateTime())), key);
    QCOMPARE(model.addViewpoint(0, new xQGLView("a", "me", QDateTime())), 2);
    QCOMPARE(model.addViewpoint(0, new xQGLView("b", "me", QDateTime())), 4);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.viewpoints().last()->model(), &model);
}

void TestViewpoint::modelFindsNamesByCase()
{
    TestViewpointModel model;
    xQGLView* a = model.add("Alpha");
    QCOMPARE(model.viewpointByName("alpha", false), a);
    QCOMPARE(model.viewpointByName("alpha", true), nullptr);
    QCOMPARE(model.viewpointByName("Alpha", true), a);
    QCOMPARE(model.viewpointNames(), QSet<QString> { "Alpha" });
}

void TestViewpoint::frameMapsTheViewportCentreToTheFrameCentre_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPointF>("viewPoint");
    QTest::addColumn<QPointF>("framePoint");
    QTest::newRow("same size") << QSize(400, 300) << QSize(400, 300) << QPointF(10, 20)
                               << QPointF(10, 20);
    QTest::newRow("wider view") << QSize(600, 300) << QSize(400, 300) << QPointF(300, 150)
                                << QPointF(200, 150);
    QTest::newRow("twice as high")
        << QSize(800, 600) << QSize(400, 300) << QPointF(400, 300) << QPointF(200, 150);
    QTest::newRow("unknown frame takes the view")
        << QSize(400, 300) << QSize(0, 0) << QPointF(7, 9) << QPointF(7, 9);
}

void TestViewpoint::frameMapsTheViewportCentreToTheFrameCentre()
{
    QFETCH(QSize, view);
    QFETCH(QSize, frame);
    QFETCH(QPointF, viewPoint);
    QFETCH(QPointF, framePoint);
    const RedliningFrame mapping(view, frame);
    QCOMPARE(mapping.toFrame(viewPoint), framePoint);
    QCOMPARE(mapping.toView(framePoint), viewPoint);
}

QTEST_MAIN(TestViewpoint)
#include "tst_viewpoint.moc"
