// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestViewpointModel.h"
#include "xqtgl/handlers/xQGLWidgetHandlerRedlining.h"
#include "xqtgl/redlining/RedliningLine.h"
#include "xqtgl/view/xQGLView.h"
#include "xqtgl/view/xQGLWidget.h"
#include "xqtglGui/RedliningSettingsWidget.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace xqtgl;
using xqtglGui::RedliningSettingsWidget;

namespace {

/// Answers the colour question with one colour, or cancels with an invalid one.
class FixedColor : public RedliningSettingsWidget::ColorQuestion
{
public:
    QColor askColor(QWidget*, const QColor& start) override
    {
        starts.append(start);
        return answer;
    }
    QColor answer;
    QList<QColor> starts;
};

} // namespace

class TestRedliningSettingsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingChangesBeforeAViewIsBound();
    void otherHandlersKeepTheirSettingsAndCursor();
    void customPenColourIsKeptForLater();
    void cancelledColourChangesNothing();
    void widthFollowsTheSizeChoice_data();
    void widthFollowsTheSizeChoice();
    void fillFollowsTheFillButtons_data();
    void fillFollowsTheFillButtons();
    void eraserSetsItsToolAndCursor();
    void clearingNeedsARedliningViewpoint();
    void undoAndRedoFollowTheRedliningViewpoint();

private:
    QToolButton* button(const char* name) { return m_panel->findChild<QToolButton*>(name); }
    xqtgl::RedliningSettings lastEmitted(const QSignalSpy& spy)
    {
        return spy.last().at(0).value<xqtgl::RedliningSettings>();
    }

    std::unique_ptr<xQGLWidget> m_view;
    std::unique_ptr<TestViewpointModel> m_model;
    std::unique_ptr<RedliningSettingsWidget> m_panel;
    FixedColor m_colors;
};

void TestRedliningSettingsWidget::initTestCase()
{
    qRegisterMetaType<xqtgl::RedliningSettings>();
    m_view = std::make_unique<xQGLWidget>();
    m_view->resize(400, 300);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestRedliningSettingsWidget::init()
{
    m_model = std::make_unique<TestViewpointModel>();
    m_view->setViewpointModel(m_model.get());
    m_panel = std::make_unique<RedliningSettingsWidget>();
    m_panel->setColorQuestion(&m_colors);
    m_colors = FixedColor();
}

void TestRedliningSettingsWidget::cleanup()
{
    m_panel.reset();
    m_view->set_mode_orbit();
    m_view->setAsRedliningVp(nullptr);
    m_view->setViewpointModel(nullptr);
    m_model.reset();
}

void TestRedliningSettingsWidget::nothingChangesBeforeAViewIsBound()
{
    QCOMPARE(m_panel->settings(), xqtgl::RedliningSettings());
    QVERIFY(button("toolButtonDraw")->isChecked());
    QVERIFY(button("toolButtonPenRed")->isChecked());
    QVERIFY(button("toolButtonBrushNone")->isChecked());
    QCOMPARE(
        m_panel->findChild<QComboBox*>("comboBoxLineSize")->currentText(), QStringLiteral("5 pt"));
    QVERIFY(!button("toolButtonUndo")->isEnabled());
    QVERIFY(!button("toolButtonRedo")->isEnabled());
    QSignalSpy emitted(m_panel.get(), &RedliningSettingsWidget::settingsChanged);
    button("toolButtonPenBlue")->click();
    button("toolButtonRect")->click();
    m_panel->findChild<QComboBox*>("comboBoxLineSize")->setCurrentIndex(2);
    QCOMPARE(m_panel->settings(), xqtgl::RedliningSettings());
    QCOMPARE(emitted.count(), 0);
}

void TestRedliningSettingsWidget::otherHandlersKeepTheirSettingsAndCursor()
{
    m_view->set_mode_select();
    const Qt::CursorShape shape = m_view->cursor().shape();
    m_panel->setView(m_view.get());
    QSignalSpy emitted(m_panel.get(), &RedliningSettingsWidget::settingsChanged);
    button("toolButtonPenGreen")->click();
    QCOMPARE(emitted.count(), 1);
    QCOMPARE(lastEmitted(emitted).pen.color(), QColor(Qt::green));
    QCOMPARE(lastEmitted(emitted).pen.width(), 5);
    QCOMPARE(m_view->navigationMode(), QStringLiteral("select"));
    QCOMPARE(m_view->cursor().shape(), shape);
}

void TestRedliningSettingsWidget::customPenColourIsKeptForLater()
{
    m_view->setModeRedlining();
    m_panel->setView(m_view.get());
    const QColor custom(10, 20, 30);
    m_colors.answer = custom;
    button("toolButtonChoosePenCustom")->click();
    QCOMPARE(m_colors.starts, QList<QColor> { QColor(Qt::black) });
    QVERIFY(button("toolButtonPenCustom")->isChecked());
    QVERIFY(!button("toolButtonPenRed")->isChecked());
    QCOMPARE(m_panel->settings().pen.color(), custom);
    auto* handler = qobject_cast<xQGLWidgetHandlerRedlining*>(m_view->currentHandler());
    QCOMPARE(handler->settings().pen.color(), custom);

    button("toolButtonPenBlue")->click();
    QCOMPARE(m_panel->settings().pen.color(), QColor(Qt::blue));
    QCOMPARE(handler->settings().pen.color(), QColor(Qt::blue));
    QCOMPARE(m_panel->customPenColor(), custom);
    button("toolButtonPenCustom")->click();
    QCOMPARE(m_panel->settings().pen.color(), custom);
}

void TestRedliningSettingsWidget::cancelledColourChangesNothing()
{
    m_panel->setView(m_view.get());
    QSignalSpy emitted(m_panel.get(), &RedliningSettingsWidget::settingsChanged);
    button("toolButtonChooseBrushCustom")->click();
    QCOMPARE(m_colors.starts, QList<QColor> { QColor(Qt::white) });
    QCOMPARE(emitted.count(), 0);
    QVERIFY(button("toolButtonBrushNone")->isChecked());
    QCOMPARE(m_panel->customBrushColor(), QColor(Qt::white));
}

void TestRedliningSettingsWidget::widthFollowsTheSizeChoice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("width");
    QTest::newRow("1 pt") << 0 << 1;
    QTest::newRow("10 pt") << 2 << 10;
}

void TestRedliningSettingsWidget::widthFollowsTheSizeChoice()
{
    QFETCH(int, index);
    QFETCH(int, width);
    m_panel->setView(m_view.get());
    button("toolButtonPenGreen")->click();
    QSignalSpy emitted(m_panel.get(), &RedliningSettingsWidget::settingsChanged);
    m_panel->findChild<QComboBox*>("comboBoxLineSize")->setCurrentIndex(index);
    QCOMPARE(emitted.count(), 1);
    QCOMPARE(lastEmitted(emitted).pen.width(), width);
    QCOMPARE(lastEmitted(emitted).pen.color(), QColor(Qt::green));
}

void TestRedliningSettingsWidget::fillFollowsTheFillButtons_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QBrush>("brush");
    QTest::newRow("red") << "toolButtonBrushRed" << QBrush(Qt::red, Qt::SolidPattern);
    QTest::newRow("blue") << "toolButtonBrushBlue" << QBrush(Qt::blue, Qt::SolidPattern);
    QTest::newRow("custom") << "toolButtonBrushCustom" << QBrush(Qt::white, Qt::SolidPattern);
    QTest::newRow("none after green") << "toolButtonBrushNone" << QBrush();
}

void TestRedliningSettingsWidget::fillFollowsTheFillButtons()
{
    QFETCH(QString, clicked);
    QFETCH(QBrush, brush);
    m_panel->setView(m_view.get());
    button("toolButtonBrushGreen")->click();
    QCOMPARE(m_panel->settings().brush, QBrush(Qt::green, Qt::SolidPattern));
    button(clicked.toLatin1().constData())->click();
    QCOMPARE(m_panel->settings().brush, brush);
}

void TestRedliningSettingsWidget::eraserSetsItsToolAndCursor()
{
    m_view->setModeRedlining();
    m_panel->setView(m_view.get());
    auto* handler = qobject_cast<xQGLWidgetHandlerRedlining*>(m_view->currentHandler());
    button("toolButtonErase")->click();
    QCOMPARE(handler->settings().itemType, 6);
    QCOMPARE(m_view->cursor().hotSpot(), QPoint(0, 0));
    QVERIFY(!m_view->cursor().pixmap().isNull());
    QVERIFY(m_view->cursor().pixmap().toImage() != handler->cursor().pixmap().toImage());

    button("toolButtonRect")->click();
    QCOMPARE(handler->settings().itemType, 1);
    QCOMPARE(m_view->cursor().hotSpot(), handler->cursor().hotSpot());
    QCOMPARE(m_view->cursor().pixmap().toImage(), handler->cursor().pixmap().toImage());
}

void TestRedliningSettingsWidget::clearingNeedsARedliningViewpoint()
{
    m_panel->setView(m_view.get());
    xQGLView* viewpoint = m_model->add("A");
    viewpoint->addRedliningItem(new RedliningLine(0, 0, 10, 10));
    viewpoint->addRedliningItem(new RedliningLine(0, 0, 20, 20));
    viewpoint->undoRedlining();
    viewpoint->redoRedlining();
    viewpoint->undoRedlining();
    button("toolButtonUndo")->setEnabled(true);
    button("toolButtonRedo")->setEnabled(true);

    button("toolButtonClearAll")->click();
    QCOMPARE(viewpoint->redliningItems().size(), 1);
    QVERIFY(button("toolButtonUndo")->isEnabled());
    QVERIFY(button("toolButtonRedo")->isEnabled());

    m_view->setAsRedliningVp(viewpoint);
    button("toolButtonClearAll")->click();
    QVERIFY(viewpoint->redliningItems().isEmpty());
    QVERIFY(!viewpoint->hasRedoItem());
    QVERIFY(!button("toolButtonUndo")->isEnabled());
    QVERIFY(!button("toolButtonRedo")->isEnabled());
    QVERIFY(!viewpoint->thumbnail().isNull());
}

void TestRedliningSettingsWidget::undoAndRedoFollowTheRedliningViewpoint()
{
    m_panel->setView(m_view.get());
    xQGLView* shown = m_model->add("shown");
    xQGLView* other = m_model->add("other");
    m_view->setAsRedliningVp(shown);
    shown->addRedliningItem(new RedliningLine(0, 0, 10, 10));
    QVERIFY(button("toolButtonUndo")->isEnabled());
    QVERIFY(!button("toolButtonRedo")->isEnabled());

    other->addRedliningItem(new RedliningLine(0, 0, 10, 10));
    other->undoRedlining();
    QVERIFY(button("toolButtonUndo")->isEnabled());
    QVERIFY(!button("toolButtonRedo")->isEnabled());

    QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
    button("toolButtonUndo")->click();
    QVERIFY(shown->redliningItems().isEmpty());
    QVERIFY(!button("toolButtonUndo")->isEnabled());
    QVERIFY(button("toolButtonRedo")->isEnabled());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(m_model->writtenImageIds, QStringList { shown->id() });

    button("toolButtonRedo")->click();
    QCOMPARE(shown->redliningItems().size(), 1);
    QVERIFY(button("toolButtonUndo")->isEnabled());
    QVERIFY(!button("toolButtonRedo")->isEnabled());
}

QTEST_MAIN(TestRedliningSettingsWidget)
#include "tst_redliningSettingsWidget.moc"
