// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/painters/IPainter.h"
#include "xqtgl/painters/ZoomPostPainter.h"
#include "xqtgl/painters/xQGLPainter.h"
#include "xqtgl/scene/ISceneGraph.h"

#include "basic/identifiers.h"

#include <QtTest>

using namespace xqtgl;

namespace {

class NamedPainter : public xQGLPainter
{
public:
    void render(RenderCommands&, const xQGLWidgetOptions&) override { }
    void renderFast(RenderCommands&, const xQGLWidgetOptions&) override { }
};

class PlainPainter : public IPainter
{
public:
    void paint(xQGLWidget*, QPainter*) override { }
};

/// Receivers of the change lists, recording what reached them.
struct Listener
{
    static void onChange(void* receiver) { static_cast<Listener*>(receiver)->calls.append(0); }
    static void onOtherChange(void* receiver) { static_cast<Listener*>(receiver)->calls.append(1); }
    static void onBox(void* receiver, const Vector3f& centre, const Vector3f& halfExtent)
    {
        Listener* listener = static_cast<Listener*>(receiver);
        listener->centre = centre;
        listener->halfExtent = halfExtent;
        listener->calls.append(2);
    }

    QVector<int> calls;
    Vector3f centre {};
    Vector3f halfExtent {};
};

CallbackList<>* s_list = nullptr;
Listener* s_removed = nullptr;

void removeOther(void*) { s_list->removeReceiver(s_removed); }

} // namespace

/// The painters' bases, the zoom indicator, and the scene graph's change lists.
class TestPainters : public QObject
{
    Q_OBJECT

private slots:
    void painterObjectsHaveTheirOwnIdentity();
    void defaultHooksNeverTakeAClick();
    void zoomIndicatorLoadsItsPixmap();
    void callbackPairsAreKeptOnce();
    void callbacksRunInOrderWithTheirArguments();
    void removedReceiversAreNotCalled();
};

void TestPainters::painterObjectsHaveTheirOwnIdentity()
{
    NamedPainter a;
    NamedPainter b;
    QCOMPARE(a.name(), QStringLiteral("xQGLPainter"));
    QVERIFY(basic::isGuidString(a.id()));
    QVERIFY(a.id() != b.id());
    QCOMPARE(a.domainType(), 1);
    a.setName("Cut faces");
    QCOMPARE(a.name(), QStringLiteral("Cut faces"));
    QVERIFY(!a.parent());
    QVERIFY(a.inherits("xqtgl::xQGLPainter"));
    QVERIFY(dynamic_cast<model::IObject*>(&a));
    QCOMPARE(static_cast<model::IObject*>(a.qt_metacast("model::IObject")),
        static_cast<model::IObject*>(&a));
}

void TestPainters::defaultHooksNeverTakeAClick()
{
    PlainPainter painter;
    int result = -5;
    QCOMPARE(painter.mouseMoved(result, 1, 2, 3, 4, 0, true, false), 0);
    QCOMPARE(result, 1);
    result = -5;
    QCOMPARE(painter.mouseClicked(result, 1, 2, 1, 1, 1, false, true), 0);
    QCOMPARE(result, 1);
}

void TestPainters::zoomIndicatorLoadsItsPixmap()
{
    const ZoomPostPainter painter;
    QVERIFY(!painter.pixmap().isNull());
    QCOMPARE(painter.pixmap().size(), QSize(64, 128));
}

void TestPainters::callbackPairsAreKeptOnce()
{
    CallbackList<> list;
    Listener a, b;
    QVERIFY(list.add(&a, &Listener::onChange));
    QVERIFY(!list.add(&a, &Listener::onChange));
    QVERIFY(list.add(&a, &Listener::onOtherChange));
    QVERIFY(list.add(&b, &Listener::onChange));
    QCOMPARE(list.size(), 3);
    list.removeReceiver(&a);
    QCOMPARE(list.size(), 1);
    QVERIFY(!list.contains(&a));
    QVERIFY(list.contains(&b));
}

void TestPainters::callbacksRunInOrderWithTheirArguments()
{
    Listener listener;
    CallbackList<> list;
    list.add(&listener, &Listener::onOtherChange);
    list.add(&listener, &Listener::onChange);
    list.call();
    QCOMPARE(listener.calls, QVector<int>({ 1, 0 }));

    CallbackList<const Vector3f&, const Vector3f&> boxes;
    boxes.add(&listener, &Listener::onBox);
    boxes.call({ 1, 2, 3 }, { 4, 5, 6 });
    QCOMPARE(listener.centre, Vector3f({ 1, 2, 3 }));
    QCOMPARE(listener.halfExtent, Vector3f({ 4, 5, 6 }));
}

void TestPainters::removedReceiversAreNotCalled()
{
    // A receiver going away while the list runs is not called any more.
    Listener first, second;
    CallbackList<> list;
    s_list = &list;
    s_removed = &second;
    list.add(&first, &removeOther);
    list.add(&second, &Listener::onChange);
    list.call();
    QVERIFY(second.calls.isEmpty());
    QCOMPARE(list.size(), 1);

    // The scene graph's removal takes the receiver out of all six lists.
    struct Graph : ISceneGraph
    {
        SelectionStatistics selectionStatistics(std::uint32_t) const override { return {}; }
        void drawScene(RenderCommands&) override { }
        void drawPickIds(RenderCommands&) override { }
        void selectEntries(const std::uint32_t*, std::uint32_t, int, bool, bool) override { }
        void selectInFrustum(const FrustumPlanes&, const Vector4f*, std::uint32_t, bool) override {
        }
        void selectByRay(const Vector3f&, const Vector3f&, bool) override { }
        void selectionAction(int, std::uint32_t) override { }
        void visibilityAction(int, std::uint32_t) override { }
        vmp::Vector selectedSurfaceNormal(
            const geometry3D::Point&, const geometry3D::Point&) override
        {
            return vmp::Vector(3);
        }
        geometry3D::BoundingBox boundingBox() const override { return {}; }
        geometry3D::BoundingBox boundingBoxOfVisible(std::uint32_t) const override { return {}; }
        geometry3D::BoundingBox boundingBoxOfSelected(std::uint32_t) const override { return {}; }
        int visibleElements(QList<model::Element*>&, std::uint32_t) const override { return 0; }
        void showVersion(std::uint32_t) override { }
        void hideVersion(std::uint32_t) override { }
    } graph;
    graph.boundingBoxChangedCallbacks.add(&first, &Listener::onBox);
    graph.visibilityFinishedCallbacks.add(&first, &Listener::onChange);
    graph.selectionFinishedCallbacks.add(&first, &Listener::onChange);
    graph.wireModeChangedCallbacks.add(&first, &Listener::onChange);
    graph.lockChangedCallbacks.add(&first, &Listener::onChange);
    graph.sceneChangedCallbacks.add(&first, &Listener::onChange);
    graph.sceneChangedCallbacks.add(&second, &Listener::onChange);
    graph.removeCallbacks(&first);
    QVERIFY(graph.boundingBoxChangedCallbacks.isEmpty());
    QVERIFY(graph.visibilityFinishedCallbacks.isEmpty());
    QVERIFY(graph.selectionFinishedCallbacks.isEmpty());
    QVERIFY(graph.wireModeChangedCallbacks.isEmpty());
    QVERIFY(graph.lockChangedCallbacks.isEmpty());
    QCOMPARE(graph.sceneChangedCallbacks.size(), 1);
}

QTEST_MAIN(TestPainters)
#include "tst_painters.moc"
