// SPDX-License-Identifier: GPL-3.0-or-later
// The actions that command the 3D view from toolbars and menus, and centring a window.
#include "ViewFixture.h"
#include "xqtgl/view/viewActions.h"

#include <QAction>
#include <QScreen>
#include <QTranslator>
#include <QtTest>

using namespace xqtgl;

namespace {

constexpr Rgba red { 0.9f, 0.2f, 0.2f, 1.0f };
constexpr int toggleSelectionAll = 3;
constexpr int toggleSelectionVisible = 4;

/// Marks every text with the context it was translated in.
class ContextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(
        const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("[%1]%2").arg(QLatin1String(context), QLatin1String(source));
    }
};

} // namespace

/// Stands in for the view: notes the name of every slot called.
class Receiver : public QObject
{
    Q_OBJECT

public slots:
    void showAll() { called << QStringLiteral("showAll"); }
    void showSelected() { called << QStringLiteral("showSelected"); }
    void showOnlySelected() { called << QStringLiteral("showOnlySelected"); }
    void hideAll() { called << QStringLiteral("hideAll"); }
    void hideSelected() { called << QStringLiteral("hideSelected"); }
    void toggleVisibility() { called << QStringLiteral("toggleVisibility"); }
    void set_mode_select() { called << QStringLiteral("set_mode_select"); }
    void set_mode_orbit() { called << QStringLiteral("set_mode_orbit"); }
    void set_mode_walk() { called << QStringLiteral("set_mode_walk"); }
    void set_mode_pan() { called << QStringLiteral("set_mode_pan"); }
    void set_mode_zoom() { called << QStringLiteral("set_mode_zoom"); }
    void set_mode_lookaround() { called << QStringLiteral("set_mode_lookaround"); }
    void setModeRedlining() { called << QStringLiteral("setModeRedlining"); }
    void selectAll() { called << QStringLiteral("selectAll"); }
    void selectVisible() { called << QStringLiteral("selectVisible"); }
    void selectVisibleGeometric() { called << QStringLiteral("selectVisibleGeometric"); }
    void unselectAll() { called << QStringLiteral("unselectAll"); }
    void toggleSelectionVisible() { called << QStringLiteral("toggleSelectionVisible"); }
    void toggleSelectionAll() { called << QStringLiteral("toggleSelectionAll"); }

public:
    QStringList called;
};

class TestViewActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void actionsFollowTheirTable_data();
    void actionsFollowTheirTable();
    void invertSelectionKeepsToTheVisible();
    void centredOnTheScreen_data();
    void centredOnTheScreen();

private:
    /// The actions of the named factory, in record order.
    QList<QAction*> create(const QString& factory, QObject* parent, QObject* receiver)
    {
        if (factory == QLatin1String("visibility")) {
            const VisibilityActions a = createVisibilityActions(parent, receiver);
            return { a.showAll, a.showSelected, a.showOnlySelected, a.hideAll, a.hideSelected,
                a.toggleVisibility };
        }
        if (factory == QLatin1String("navigation")) {
            const NavigationActions a = createNavigationActions(parent, receiver);
            return { a.select, a.orbit, a.walk, a.pan, a.zoom, a.lookAround, a.redlining };
        }
        const SelectionActions a = createSelectionActions(parent, receiver);
        return { a.selectAll, a.selectVisible, a.selectVisibleGeometric, a.unselectAll,
            a.toggleSelectionVisible, a.toggleSelectionAll };
    }

    ContextTranslator m_translator;
};

void TestViewActions::initTestCase() { QCoreApplication::installTranslator(&m_translator); }

void TestViewActions::cleanupTestCase() { QCoreApplication::removeTranslator(&m_translator); }

void TestViewActions::actionsFollowTheirTable_data()
{
    QTest::addColumn<QString>("factory");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iconText");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("count");

    const auto row = [](const char* name, const char* factory, int index, const char* text,
                         const char* iconText, const char* toolTip, const char* slot, int count) {
        QTest::newRow(name) << factory << index << text << iconText << toolTip << slot << count;
    };
    row("show all", "visibility", 0, "Show All", "Show All", nullptr, "showAll", 6);
    row("show selected", "visibility", 1, "Show Selected", "Show Selected", nullptr, "showSelected",
        6);
    row("show selected only", "visibility", 2, "Show Selected Only", "Show Selected Only", nullptr,
        "showOnlySelected", 6);
    row("hide all", "visibility", 3, "Hide All", "Hide All", "Hide All", "hideAll", 6);
    row("hide selected", "visibility", 4, "Hide Selected", "Hide Selected", "Hide Selected",
        "hideSelected", 6);
    row("invert visibility", "visibility", 5, "Invert Visibility", "Invert Visibility", nullptr,
        "toggleVisibility", 6);
    row("select mode", "navigation", 0, "Select", "Select",
        "<b>Select</b><br>Select objects in 3D view.", "set_mode_select", 7);
    row("orbit mode", "navigation", 1, "Orbit", "Orbit",
        "<b>Orbit</b><br>Rotate 3D view around cursor position.", "set_mode_orbit", 7);
    row("walk mode", "navigation", 2, "Walk", "Walk",
        "<b>Walk</b><br>Walk around by moving mouse with mid button pressed.", "set_mode_walk", 7);
    row("pan mode", "navigation", 3, "Pan", "Pan", "<b>Pan</b><br>Move 3D view in any direction.",
        "set_mode_pan", 7);
    row("zoom mode", "navigation", 4, "Zoom", "Zoom", "<b>Zoom</b><br>Zoom 3D view in and out.",
        "set_mode_zoom", 7);
    row("look around mode", "navigation", 5, "Look Around", "Look Around",
        "<b>Look Around</b><br>Rotate 3D view around point of view.", "set_mode_lookaround", 7);
    row("redlining mode", "navigation", 6, "Red Lining", "Red Lining",
        "<b>Red Lining</b><br>Draw simple geometric shapes and comments.", "setModeRedlining", 7);
    row("select all", "selection", 0, "Select All", "Select All", "Select All Objects", "selectAll",
        6);
    row("select visible", "selection", 1, "Select Visible (Geometric and Generic Objects)",
        "Select Visible", "Select All Visible Objects", "selectVisible", 6);
    row("select visible geometric", "selection", 2, "Select Visible (Geometric Objects)",
        "Select Visible Geometric Objects", nullptr, "selectVisibleGeometric", 6);
    row("clear selection", "selection", 3, "Clear Selection", "Clear Selection",
        "Clear Selection of All Objects", "unselectAll", 6);
    row("invert selection", "selection", 4, "Invert Selection", "Invert Selection", nullptr,
        "toggleSelectionVisible", 6);
    row("invert selection of all", "selection", 5, "Invert Selection (including hidden)",
        "Invert Selection All", "Invert Selection Of All Objects", "toggleSelectionAll", 6);
}

void TestViewActions::actionsFollowTheirTable()
{
    QFETCH(QString, factory);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, iconText);
    QFETCH(QString, toolTip);
    QFETCH(QString, slot);
    QFETCH(int, count);
    QObject parent;
    Receiver receiver;
    const QList<QAction*> actions = create(factory, &parent, &receiver);
    QCOMPARE(actions.size(), count);
    QCOMPARE(parent.findChildren<QAction*>().size(), count);

    QAction* action = actions.at(index);
    QCOMPARE(action->parent(), &parent);
    const QString context = QStringLiteral("[QAction]");
    QCOMPARE(action->text(), context + text);
    QCOMPARE(action->iconText(), context + iconText);
    // Without a tool tip of its own an action shows its text.
    QCOMPARE(action->toolTip(), context + (toolTip.isNull() ? text : toolTip));
    QVERIFY(!action->icon().isNull());
    QVERIFY(!action->isCheckable());
    QVERIFY(action->shortcut().isEmpty());

    action->trigger();
    QCOMPARE(receiver.called, QStringList({ slot }));
}

void TestViewActions::invertSelectionKeepsToTheVisible()
{
    ViewFixture fixture;
    fixture.scene.addCube({ 0, 0, 1 }, 2, red);
    QVERIFY(fixture.show());
    QObject parent;
    const SelectionActions actions = createSelectionActions(&parent, fixture.view.get());
    actions.toggleSelectionVisible->trigger();
    QCOMPARE(fixture.scene.selectionActions, std::vector<int>({ toggleSelectionVisible }));
    actions.toggleSelectionAll->trigger();
    QCOMPARE(fixture.scene.selectionActions,
        std::vector<int>({ toggleSelectionVisible, toggleSelectionAll }));
}

void TestViewActions::centredOnTheScreen_data()
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("larger than the screen") << screen + QSize(10, 10) << QPoint(0, 0);
    QTest::newRow("odd margins are truncated") << screen - QSize(101, 51) << QPoint(50, 25);
    QTest::newRow("as wide as the screen")
        << QSize(screen.width(), 10) << QPoint(0, (screen.height() - 10) / 2);
}

void TestViewActions::centredOnTheScreen()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, position);
    QWidget widget;
    widget.resize(size);
    widget.move(7, 9);
    centerOnScreen(&widget);
    QCOMPARE(widget.pos(), position);
}

QTEST_MAIN(TestViewActions)
#include "tst_viewActions.moc"
