// SPDX-License-Identifier: GPL-3.0-or-later
#include "CursorMouse.h"
#include "ViewFixture.h"
#include "support/TestViewpointModel.h"
#include "xqtgl/handlers/xQGLWidgetHandlerRedlining.h"
#include "xqtgl/handlers/xQLineEdit.h"
#include "xqtgl/redlining/RedliningArrow.h"
#include "xqtgl/redlining/RedliningDraw.h"
#include "xqtgl/redlining/RedliningOval.h"
#include "xqtgl/redlining/RedliningRect.h"
#include "xqtgl/redlining/RedliningText.h"
#include "xqtgl/view/xQGLView.h"

#include <QtTest>

using namespace xqtgl;
using Tool = RedliningSettings::Tool;

class TestRedliningHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstReleaseCreatesTheRedliningViewpoint();
    void dragsAddItemsBeyondTheThreshold_data();
    void dragsAddItemsBeyondTheThreshold();
    void itemsLandInTheViewpointFrame();
    void eraseRemovesOnlyTheTopmostHit_data();
    void eraseRemovesOnlyTheTopmostHit();
    void textIsPlacedEditedAndCancelled();
    void altReturnBreaksTheLine();
    void switchingTheModeStoresPendingText();
    void textGoneWhileEditedIsStoredAnew();
    void everyReleaseRecapturesTheViewpoint();

private:
    xQGLWidget* view() { return m_fixture.view.get(); }
    xQGLWidgetHandlerRedlining* handler()
    {
        return qobject_cast<xQGLWidgetHandlerRedlining*>(view()->currentHandler());
    }
    void useTool(int tool)
    {
        RedliningSettings settings;
        settings.itemType = tool;
        settings.brush = QBrush(Qt::blue);
        handler()->setSettings(settings);
    }
    /// A redlining viewpoint drawn at the view's size.
    xQGLView* shownViewpoint()
    {
        xQGLView* viewpoint = m_model->add("shown");
        viewpoint->setRedliningWidth(ViewFixture::width);
        viewpoint->setRedliningHeight(ViewFixture::height);
        view()->setAsRedliningVp(viewpoint);
        return viewpoint;
    }

    ViewFixture m_fixture;
    std::unique_ptr<TestViewpointModel> m_model;
    std::unique_ptr<CursorMouse> m_mouse;
};

void TestRedliningHandler::initTestCase()
{
    QVERIFY(m_fixture.show(false));
    m_mouse = std::make_unique<CursorMouse>(view());
    QCursor::setPos(view()->mapToGlobal(QPoint(10, 20)));
    QCOMPARE(view()->mapFromGlobal(QCursor::pos()), QPoint(10, 20));
}

void TestRedliningHandler::init()
{
    m_model = std::make_unique<TestViewpointModel>();
    view()->setViewpointModel(m_model.get());
    view()->setModeRedlining();
    QVERIFY(handler());
}

void TestRedliningHandler::cleanup()
{
    // Discards any text still in the editor.
    handler()->editor()->clear();
    view()->set_mode_orbit();
    view()->setAsRedliningVp(nullptr);
    view()->setViewpointModel(nullptr);
    m_model.reset();
}

void TestRedliningHandler::firstReleaseCreatesTheRedliningViewpoint()
{
    QCOMPARE(view()->navigationMode(), QStringLiteral("redline"));
    QCOMPARE(handler()->settings(), RedliningSettings());
    QVERIFY(!handler()->cursor().pixmap().isNull());
    QCOMPARE(handler()->cursor().hotSpot(), QPoint(0, 32));
    useTool(Tool::RectTool);
    m_mouse->drag(QPoint(50, 60), QPoint(100, 90));
    QCOMPARE(m_model->names(), QStringList { "RedLining ..." });
    xQGLView* viewpoint = view()->redliningViewpoint();
    QCOMPARE(viewpoint, m_model->viewpoints().first());
    QCOMPARE(viewpoint->redliningItems().size(), 1);
    auto* rect = dynamic_cast<RedliningRect*>(viewpoint->redliningItems().first());
    QVERIFY(rect);
    QCOMPARE(rect->rect().p1, geometry2D::Point(50, 60));
    QCOMPARE(rect->rect().p2, geometry2D::Point(100, 90));
    QCOMPARE(rect->brush(), QBrush(Qt::blue));
    QCOMPARE(rect->pen(), RedliningSettings().pen);
}

void TestRedliningHandler::dragsAddItemsBeyondTheThreshold_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("itemType");
    QTest::newRow("rectangle, 5 px")
        << int(Tool::RectTool) << QPoint(3, 4) << int(RedliningItem::RectType);
    QTest::newRow("rectangle, 4 px") << int(Tool::RectTool) << QPoint(4, 0) << 0;
    QTest::newRow("rectangle, click") << int(Tool::RectTool) << QPoint(0, 0) << 0;
    QTest::newRow("oval, 5 px") << int(Tool::OvalTool) << QPoint(0, 5)
                                << int(RedliningItem::OvalType);
    QTest::newRow("oval, click") << int(Tool::OvalTool) << QPoint(0, 0) << 0;
    QTest::newRow("line, 5 px") << int(Tool::LineTool) << QPoint(-5, 0)
                                << int(RedliningItem::LineType);
    QTest::newRow("line, 4 px") << int(Tool::LineTool) << QPoint(0, -4) << 0;
    QTest::newRow("arrow, 30 px") << int(Tool::ArrowTool) << QPoint(30, 0)
                                  << int(RedliningItem::ArrowType);
    QTest::newRow("arrow, click") << int(Tool::ArrowTool) << QPoint(0, 0) << 0;
    QTest::newRow("freehand, 5 px")
        << int(Tool::FreehandTool) << QPoint(4, 3) << int(RedliningItem::DrawType);
    QTest::newRow("freehand, click") << int(Tool::FreehandTool) << QPoint(0, 0) << 0;
}

void TestRedliningHandler::dragsAddItemsBeyondTheThreshold()
{
    QFETCH(int, tool);
    QFETCH(QPoint, offset);
    QFETCH(int, itemType);
    xQGLView* viewpoint = shownViewpoint();
    useTool(tool);
    const QPoint start(120, 130);
    m_mouse->drag(start, start + offset);
    QCOMPARE(viewpoint->redliningItems().size(), itemType ? 1 : 0);
    if (!itemType)
        return;
    const RedliningItem* item = viewpoint->redliningItems().first();
    QCOMPARE(item->itemType(), itemType);
    if (const auto* arrow = dynamic_cast<const RedliningArrow*>(item))
        QCOMPARE(arrow->arrowHeadType(), int(RedliningArrow::DartHead));
    if (const auto* stroke = dynamic_cast<const RedliningDraw*>(item)) {
        const geometry2D::Point end(start.x() + offset.x(), start.y() + offset.y());
        QCOMPARE(stroke->points(), QVector<geometry2D::Point> { end });
    }
}

void TestRedliningHandler::itemsLandInTheViewpointFrame()
{
    // Drawn at 200 x 300, the viewpoint shows 100 pixels in from the left of the 400 x 300 view.
    xQGLView* viewpoint = m_model->add("narrow");
    viewpoint->setRedliningWidth(200);
    viewpoint->setRedliningHeight(300);
    view()->setAsRedliningVp(viewpoint);
    useTool(Tool::RectTool);
    m_mouse->drag(QPoint(200, 150), QPoint(250, 200));
    QCOMPARE(viewpoint->redliningItems().size(), 1);
    const auto* rect = static_cast<const RedliningRect*>(viewpoint->redliningItems().first());
    QCOMPARE(rect->rect().p1, geometry2D::Point(100, 150));
    QCOMPARE(rect->rect().p2, geometry2D::Point(150, 200));
}

void TestRedliningHandler::eraseRemovesOnlyTheTopmostHit_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("remaining");
    QTest::newRow("click") << QPoint(0, 0) << 1;
    QTest::newRow("drag of 7 px") << QPoint(7, 0) << 1;
    QTest::newRow("drag of 8 px") << QPoint(0, 8) << 2;
}

void TestRedliningHandler::eraseRemovesOnlyTheTopmostHit()
{
    QFETCH(QPoint, offset);
    QFETCH(int, remaining);
    xQGLView* viewpoint = shownViewpoint();
    auto* below = new RedliningRect(50, 50, 150, 150);
    below->setBrush(QBrush(Qt::red));
    auto* above = new RedliningRect(80, 80, 180, 180);
    above->setBrush(QBrush(Qt::green));
    viewpoint->addRedliningItem(below);
    viewpoint->addRedliningItem(above);
    useTool(Tool::EraseTool);
    m_mouse->drag(QPoint(100, 100), QPoint(100, 100) + offset);
    QCOMPARE(viewpoint->redliningItems().size(), remaining);
    QCOMPARE(viewpoint->redliningItems().first(), below);
    if (remaining == 1) {
        viewpoint->redoRedlining();
        QCOMPARE(viewpoint->redliningItems().size(), 2);
    }
}

void TestRedliningHandler::textIsPlacedEditedAndCancelled()
{
    xQGLView* viewpoint = shownViewpoint();
    RedliningSettings settings;
    settings.itemType = Tool::TextTool;
    settings.pen = QPen(Qt::green, 10);
    handler()->setSettings(settings);
    xQLineEdit* editor = handler()->editor();
    QVERIFY(editor->isHidden());

    m_mouse->drag(QPoint(60, 70), QPoint(60, 70));
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->pos(), QPoint(60, 70));
    QTest::keyClicks(editor, "Hi");
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(editor->isHidden());
    QCOMPARE(viewpoint->redliningTexts().size(), 1);
    RedliningText* text = viewpoint->redliningTexts().first();
    QCOMPARE(text->text(), QStringLiteral("Hi"));
    QCOMPARE(text->position(), geometry2D::Point(60, 70));
    QCOMPARE(text->pen().color(), QColor(Qt::green));
    QCOMPARE(text->pen().width(), 1);

    // A click just above and left of the text edits it where it stands.
    m_mouse->drag(QPoint(57, 66), QPoint(57, 66));
    QCOMPARE(editor->toPlainText(), QStringLiteral("Hi"));
    QCOMPARE(editor->pos(), QPoint(60, 70));
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(editor->isHidden());
    QVERIFY(editor->toPlainText().isEmpty());
    QCOMPARE(viewpoint->redliningTexts().size(), 1);
    QCOMPARE(text->text(), QStringLiteral("Hi"));

    m_mouse->drag(QPoint(61, 71), QPoint(61, 71));
    QTest::keyClicks(editor, "!");
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(viewpoint->redliningTexts().size(), 1);
    QCOMPARE(text->text(), QStringLiteral("Hi!"));
    QCOMPARE(text->pen().width(), 10);

    // Far from it, a new text.
    m_mouse->drag(QPoint(300, 250), QPoint(300, 250));
    QVERIFY(editor->toPlainText().isEmpty());
    QCOMPARE(editor->pos(), QPoint(300, 250));
}

void TestRedliningHandler::altReturnBreaksTheLine()
{
    xQGLView* viewpoint = shownViewpoint();
    useTool(Tool::TextTool);
    m_mouse->drag(QPoint(20, 20), QPoint(20, 20));
    xQLineEdit* editor = handler()->editor();
    QTest::keyClicks(editor, "a");
    QTest::keyClick(editor, Qt::Key_Return, Qt::AltModifier);
    QVERIFY(editor->isVisible());
    QTest::keyClicks(editor, "b");
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(viewpoint->redliningTexts().size(), 1);
    QCOMPARE(viewpoint->redliningTexts().first()->text(), QStringLiteral("a\nb"));
}

void TestRedliningHandler::switchingTheModeStoresPendingText()
{
    xQGLView* viewpoint = shownViewpoint();
    useTool(Tool::TextTool);
    m_mouse->drag(QPoint(40, 50), QPoint(40, 50));
    QTest::keyClicks(handler()->editor(), "Pending");
    view()->set_mode_select();
    QCOMPARE(viewpoint->redliningTexts().size(), 1);
    QCOMPARE(viewpoint->redliningTexts().first()->text(), QStringLiteral("Pending"));
    QCOMPARE(viewpoint->redliningTexts().first()->position(), geometry2D::Point(40, 50));
    view()->setModeRedlining();
}

void TestRedliningHandler::textGoneWhileEditedIsStoredAnew()
{
    xQGLView* viewpoint = shownViewpoint();
    viewpoint->addRedliningItem(new RedliningText(30, 40, "old"));
    useTool(Tool::TextTool);
    m_mouse->drag(QPoint(31, 41), QPoint(31, 41));
    xQLineEdit* editor = handler()->editor();
    QCOMPARE(editor->toPlainText(), QStringLiteral("old"));
    // The edited text is undone and a new item added while the editor is open.
    QVERIFY(viewpoint->undoRedlining());
    viewpoint->addRedliningItem(new RedliningText(200, 200, "other"));
    editor->setPlainText("new");
    QTest::keyClick(editor, Qt::Key_Return);
    const QList<RedliningText*> texts = viewpoint->redliningTexts();
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0)->text(), QStringLiteral("other"));
    QCOMPARE(texts.at(1)->text(), QStringLiteral("new"));
    QCOMPARE(texts.at(1)->position(), geometry2D::Point(30, 40));

    // Cleared while open, then the mode changes.
    m_mouse->drag(QPoint(31, 41), QPoint(31, 41));
    QCOMPARE(editor->toPlainText(), QStringLiteral("new"));
    viewpoint->clearRedliningItems();
    view()->set_mode_select();
    QCOMPARE(viewpoint->redliningTexts().size(), 1);
    QCOMPARE(viewpoint->redliningTexts().first()->text(), QStringLiteral("new"));
    view()->setModeRedlining();
}

void TestRedliningHandler::everyReleaseRecapturesTheViewpoint()
{
    xQGLView* viewpoint = shownViewpoint();
    QVERIFY(viewpoint->thumbnail().isNull());
    useTool(Tool::LineTool);
    m_mouse->drag(QPoint(10, 10), QPoint(10, 10));
    QCOMPARE(m_model->writtenImageIds, QStringList { viewpoint->id() });
    QCOMPARE(viewpoint->thumbnail().size(), QSize(100, 75));
    m_mouse->drag(QPoint(10, 10), QPoint(10, 10), Qt::RightButton);
    QCOMPARE(m_model->writtenImageIds.size(), 2);
    QVERIFY(viewpoint->redliningItems().isEmpty());
}

QTEST_MAIN(TestRedliningHandler)
#include "tst_redliningHandler.moc"
