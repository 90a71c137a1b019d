// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewFixture.h"
#include "xqtgl/camera/AnimationTable.h"
#include "xqtgl/camera/xQGLAnimation.h"
#include "xqtgl/view/xQGLView.h"

#include <QApplication>
#include <QInputDialog>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <memory>

using namespace xqtgl;
using geometry3D::Point;

namespace {

/// Answers the next modal name question, once it is shown: accepts it with the text, or rejects
/// it.
void answerNameDialog(bool accept, const QString& text = QString())
{
    QTimer::singleShot(0, [accept, text] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            answerNameDialog(accept, text);
            return;
        }
        if (accept) {
            dialog->setTextValue(text);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

/// A keyframe at the time whose camera looks from the eye at the point.
std::unique_ptr<xQGLKeyframe> keyframe(double time, const Point& eye, const Point& poi)
{
    auto result = std::make_unique<xQGLKeyframe>();
    result->time = time;
    result->view().camera().setEyeAndPoi(eye, poi);
    return result;
}

} // namespace

/// Camera animations: the view's table of them with the name question, copies restored from a
/// project and their removal; keyframes kept in time order; the camera interpolated between them.
class TestAnimations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // First, while the process-wide key counter is fresh.
    void emptyNamesGiveNewAnimationUnderKeysZeroAndOne();
    void cancelledQuestionCreatesNothing();
    void takenNamesAreNumbered();
    void copyTakesTheNextFreeKey();
    void tableKeysWrapAtTheTopOfTheRange();
    void deleteAllTellsEveryListenerBeforeDeleting();
    void keyframesAreSortedByTime();
    void keyframeOutsideTheListIsNone();
    void nameAndFrameCountSignalOnlyOnChange();
    void copiedAnimationOwnsItsKeyframes();
    void cameraBetweenTwoKeyframes();
    void equalTimesCountTheFirstKeyframeOnly();
    void interpolatedEyeMayStandOnThePreviousPointOfInterest();

private:
    xQGLWidget* view() { return m_fixture.view.get(); }
    ViewFixture m_fixture;
};

void TestAnimations::initTestCase()
{
    qRegisterMetaType<xQGLAnimation*>();
    QVERIFY(m_fixture.show(false));
}

void TestAnimations::emptyNamesGiveNewAnimationUnderKeysZeroAndOne()
{
    QSignalSpy created(view(), &xQGLWidget::animationCreated);
    answerNameDialog(true, QString());
    view()->createAnimation();
    answerNameDialog(true, QString());
    view()->createAnimation();
    QCOMPARE(created.count(), 2);
    const AnimationTable& table = view()->animations();
    QCOMPARE(table.animations().size(), 2);
    QVERIFY(table.animation(0));
    QVERIFY(table.animation(1));
    QCOMPARE(table.animation(0)->name(), QString("newAnimation"));
    QCOMPARE(table.animation(1)->name(), QString("newAnimation~(2)"));
    QCOMPARE(table.lastCreatedKey(), 1);
    QCOMPARE(created[1][0].value<xQGLAnimation*>(), table.animation(1));
    QCOMPARE(table.animation(0)->nrFrames(), 30);
    QCOMPARE(table.animation(0)->keyframeCount(), 0);
    view()->deleteAllAnimations();
}

void TestAnimations::cancelledQuestionCreatesNothing()
{
    QSignalSpy created(view(), &xQGLWidget::animationCreated);
    answerNameDialog(false);
    view()->createAnimation();
    QCOMPARE(created.count(), 0);
    QVERIFY(view()->animations().animations().isEmpty());
}

void TestAnimations::takenNamesAreNumbered()
{
    for (int i = 0; i < 3; ++i) {
        answerNameDialog(true, "Tour");
        view()->createAnimation();
    }
    QStringList names;
    for (const xQGLAnimation* animation : view()->animations().animations())
        names << animation->name();
    names.sort();
    QCOMPARE(names, QStringList({ "Tour", "Tour~(2)", "Tour~(3)" }));
    // The deletion left the counter at 1, and the cancelled question did not move it.
    QList<int> keys = view()->animations().animations().keys();
    std::sort(keys.begin(), keys.end());
    QCOMPARE(keys, QList<int>({ 1, 2, 3 }));
    QCOMPARE(view()->animations().lastCreatedKey(), 3);
    view()->deleteAllAnimations();
}

void TestAnimations::copyTakesTheNextFreeKey()
{
    xQGLAnimation stored;
    stored.setName("Stored");
    stored.setNrFrames(12);
    stored.addKeyframe(keyframe(1, Point(1, 0, 0), Point(0, 5, 0)));
    QSignalSpy created(view(), &xQGLWidget::animationCreated);
    QCOMPARE(view()->insertAnimationCopy(7, stored), 7);
    QCOMPARE(view()->insertAnimationCopy(7, stored), 8);
    QCOMPARE(view()->insertAnimationCopy(6, stored), 6);
    QCOMPARE(view()->insertAnimationCopy(6, stored), 9);
    QCOMPARE(created.count(), 4);
    xQGLAnimation* copy = view()->animations().animation(8);
    QVERIFY(copy && copy != &stored);
    QCOMPARE(created[1][0].value<xQGLAnimation*>(), copy);
    QCOMPARE(copy->name(), QString("Stored"));
    QCOMPARE(copy->nrFrames(), 12);
    QCOMPARE(copy->keyframeCount(), 1);
    QVERIFY(copy->keyframe(0) != stored.keyframe(0));
    view()->deleteAllAnimations();
    // The caller's animation is untouched.
    QCOMPARE(stored.keyframeCount(), 1);
}

void TestAnimations::tableKeysWrapAtTheTopOfTheRange()
{
    AnimationTable table;
    const int top = std::numeric_limits<int>::max();
    QCOMPARE(table.insertAt(top, std::make_unique<xQGLAnimation>()), top);
    QCOMPARE(table.insertAt(top, std::make_unique<xQGLAnimation>()), 0);
    QCOMPARE(table.animations().size(), 2);
}

void TestAnimations::deleteAllTellsEveryListenerBeforeDeleting()
{
    xQGLAnimation stored;
    for (int key = 0; key < 3; ++key)
        view()->insertAnimationCopy(key, stored);
    QStringList events;
    QList<QPointer<xQGLAnimation>> watched;
    for (xQGLAnimation* animation : view()->animations().animations()) {
        watched << animation;
        connect(animation, &QObject::destroyed, this, [&events] { events << "deleted"; });
    }
    connect(view(), &xQGLWidget::animationRemoved, this, [&events](xQGLAnimation* animation) {
        // Still alive when announced.
        events << (animation->nrFrames() == 30 ? "removed" : "broken");
    });
    view()->deleteAllAnimations();
    disconnect(view(), &xQGLWidget::animationRemoved, this, nullptr);
    QCOMPARE(
        events, QStringList({ "removed", "removed", "removed", "deleted", "deleted", "deleted" }));
    QVERIFY(view()->animations().animations().isEmpty());
    for (const QPointer<xQGLAnimation>& animation : watched)
        QVERIFY(animation.isNull());
}

void TestAnimations::keyframesAreSortedByTime()
{
    xQGLAnimation animation;
    QSignalSpy changed(&animation, &xQGLAnimation::changed);
    for (const double time : { 5.0, 1.0, 3.0 })
        animation.addKeyframe(keyframe(time, Point(time, 0, 0), Point(time, 5, 0)));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed[0][0].value<xQGLAnimation*>(), &animation);
    QCOMPARE(animation.keyframeCount(), 3);
    QCOMPARE(animation.keyframe(0)->time, 1.0);
    QCOMPARE(animation.keyframe(1)->time, 3.0);
    QCOMPARE(animation.keyframe(2)->time, 5.0);
    QCOMPARE(animation.keyframe(2)->view().camera().eye(), Point(5, 0, 0));
    animation.addKeyframe(nullptr);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(animation.keyframeCount(), 3);
}

void TestAnimations::keyframeOutsideTheListIsNone()
{
    xQGLAnimation animation;
    QVERIFY(!animation.keyframe(0));
    animation.addKeyframe(keyframe(0, Point(1, 0, 0), Point(0, 5, 0)));
    QVERIFY(animation.keyframe(0));
    QVERIFY(!animation.keyframe(1));
    QVERIFY(!animation.keyframe(-1));
}

void TestAnimations::nameAndFrameCountSignalOnlyOnChange()
{
    xQGLAnimation animation;
    QSignalSpy changed(&animation, &xQGLAnimation::changed);
    animation.setName(QString());
    animation.setNrFrames(30);
    QCOMPARE(changed.count(), 0);
    animation.setName("Flight");
    animation.setName("Flight");
    animation.setNrFrames(60);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(animation.name(), QString("Flight"));
    QCOMPARE(animation.nrFrames(), 60);
}

void TestAnimations::copiedAnimationOwnsItsKeyframes()
{
    auto source = std::make_unique<xQGLAnimation>();
    source->addKeyframe(keyframe(2, Point(1, 2, 3), Point(4, 5, 6)));
    const QString sourceId = source->keyframe(0)->view().id();
    const xQGLAnimation copy(*source);
    source.reset();
    QCOMPARE(copy.keyframeCount(), 1);
    QCOMPARE(copy.keyframe(0)->time, 2.0);
    QCOMPARE(copy.keyframe(0)->view().camera().eye(), Point(1, 2, 3));
    QCOMPARE(copy.keyframe(0)->view().camera().poi(), Point(4, 5, 6));
    QCOMPARE(copy.keyframe(0)->view().id(), sourceId);
    QVERIFY(!copy.parent());
}

void TestAnimations::cameraBetweenTwoKeyframes()
{
    xQGLAnimation animation;
    animation.addKeyframe(keyframe(0, Point(0, 0, 0), Point(0, 10, 0)));
    animation.addKeyframe(keyframe(10, Point(10, 0, 0), Point(10, 10, 0)));
    QCOMPARE(animation.cameraAt(5).eye(), Point(5, 0, 0));
    QCOMPARE(animation.cameraAt(5).poi(), Point(5, 10, 0));
    QCOMPARE(animation.cameraAt(-1).eye(), Point(0, 0, 0));
    QCOMPARE(animation.cameraAt(12).eye(), Point(10, 0, 0));
    QCOMPARE(animation.cameraAt(10).eye(), Point(10, 0, 0));
    // One camera serves every call.
    QCOMPARE(&animation.cameraAt(1), &xQGLAnimation().cameraAt(1));

    // With three keyframes the curve passes through the middle one smoothly.
    animation.addKeyframe(keyframe(20, Point(30, 0, 0), Point(30, 10, 0)));
    QCOMPARE(animation.cameraAt(10).eye(), Point(10, 0, 0));
    const double before = animation.cameraAt(9.99).eye().x;
    const double after = animation.cameraAt(10.01).eye().x;
    QVERIFY(before < 10 && after > 10);
}

void TestAnimations::equalTimesCountTheFirstKeyframeOnly()
{
    xQGLAnimation animation;
    animation.addKeyframe(keyframe(0, Point(0, 0, 0), Point(0, 10, 0)));
    animation.addKeyframe(keyframe(0, Point(50, 0, 0), Point(50, 10, 0)));
    animation.addKeyframe(keyframe(10, Point(10, 0, 0), Point(10, 10, 0)));
    QCOMPARE(animation.keyframe(0)->view().camera().eye(), Point(0, 0, 0));
    QCOMPARE(animation.cameraAt(0).eye(), Point(0, 0, 0));
    const Point middle = animation.cameraAt(5).eye();
    QVERIFY(std::isfinite(middle.x));
    QCOMPARE(middle, Point(5, 0, 0));
}

void TestAnimations::interpolatedEyeMayStandOnThePreviousPointOfInterest()
{
    xQGLAnimation first;
    first.addKeyframe(keyframe(0, Point(1, 1, 1), Point(20, 20, 20)));
    QCOMPARE(first.cameraAt(0).poi(), Point(20, 20, 20));
    xQGLAnimation second;
    second.addKeyframe(keyframe(0, Point(20, 20, 20), Point(40, 0, 20)));
    const xQGLCamera& camera = second.cameraAt(0);
    QCOMPARE(camera.eye(), Point(20, 20, 20));
    QCOMPARE(camera.poi(), Point(40, 0, 20));
}

QTEST_MAIN(TestAnimations)
#include "tst_animations.moc"
