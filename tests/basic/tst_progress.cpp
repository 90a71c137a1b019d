// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ErrorCode.h"
#include "basic/IProgress.h"
#include "basic/IProgressDelegate.h"

#include "support/RecordingProgress.h"

#include <QtTest>

namespace {

using testSupport::RecordingProgress;

// A composite worker that passes its sink on to a part, as projects do with their domains.
class CompositeWorker : public basic::IProgressDelegate
{
public:
    void pushProgress(basic::IProgress* sink) override
    {
        basic::IProgressDelegate::pushProgress(sink);
        part.pushProgress(sink);
    }
    void removeProgress(basic::IProgress* sink) override
    {
        basic::IProgressDelegate::removeProgress(sink);
        part.removeProgress(sink);
    }
    basic::IProgressDelegate part;
};

} // namespace

class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    void delegateWithoutSinkIsSilent()
    {
        basic::IProgressDelegate delegate;
        delegate.message(QStringLiteral("x"));
        delegate.error(QStringLiteral("x"));
        delegate.setProgress(0.5);
        delegate.statusMessage(QStringLiteral("x"));
        delegate.setBusy(true);
        delegate.reset();
        QVERIFY(!delegate.isCanceled());
        QVERIFY(delegate.messageContext().isEmpty());
        QCOMPARE(delegate.progress(), nullptr);
    }

    void forwardsToCurrentSink()
    {
        RecordingProgress sink;
        sink.context = QStringLiteral("ctx");
        basic::IProgressDelegate delegate(&sink);
        delegate.message(QStringLiteral("line"));
        delegate.setProgress(0.25);
        sink.canceled = true;
        QCOMPARE(sink.lines, QStringList { QStringLiteral("line") });
        QCOMPARE(sink.fractions, QList<double> { 0.25 });
        QVERIFY(delegate.isCanceled());
        QCOMPARE(delegate.messageContext(), QStringLiteral("ctx"));
    }

    void errorAndStatusFallBackToMessage()
    {
        RecordingProgress sink;
        basic::IProgressDelegate delegate(&sink);
        delegate.error(QStringLiteral("bad"));
        delegate.statusMessage(QStringLiteral("busy"));
        QCOMPARE(sink.lines, (QStringList { QStringLiteral("bad"), QStringLiteral("busy") }));
    }

    void pushPushPopRestoresInOrder()
    {
        RecordingProgress start, a, b;
        basic::IProgressDelegate delegate(&start);
        delegate.pushProgress(&a);
        delegate.pushProgress(&b);
        QCOMPARE(delegate.progress(), &b);
        delegate.popProgress();
        QCOMPARE(delegate.progress(), &a);
        delegate.popProgress();
        QCOMPARE(delegate.progress(), &start);
        delegate.popProgress();
        QCOMPARE(delegate.progress(), nullptr);
    }

    void removeStackedSinkKeepsCurrent()
    {
        RecordingProgress a, b;
        basic::IProgressDelegate delegate;
        delegate.pushProgress(&a);
        delegate.pushProgress(&b);
        delegate.removeProgress(&a);
        QCOMPARE(delegate.progress(), &b);
        // The entry for A is gone; popping restores what was current before A: none.
        delegate.popProgress();
        QCOMPARE(delegate.progress(), nullptr);
    }

    void removeCurrentSinkPops()
    {
        RecordingProgress a, b;
        basic::IProgressDelegate delegate;
        delegate.pushProgress(&a);
        delegate.pushProgress(&b);
        delegate.removeProgress(&b);
        QCOMPARE(delegate.progress(), &a);
        QVERIFY(!b.delegates().contains(&delegate));
        QVERIFY(a.delegates().contains(&delegate));
    }

    void removeUnknownSinkChangesNothing()
    {
        RecordingProgress a, stranger;
        basic::IProgressDelegate delegate;
        delegate.pushProgress(&a);
        delegate.removeProgress(&stranger);
        QCOMPARE(delegate.progress(), &a);
        delegate.popProgress();
        QCOMPARE(delegate.progress(), nullptr);
    }

    void clearStackKeepsCurrent()
    {
        RecordingProgress a, b;
        basic::IProgressDelegate delegate;
        delegate.pushProgress(&a);
        delegate.pushProgress(&b);
        delegate.clearProgressStack();
        QCOMPARE(delegate.progress(), &b);
        QVERIFY(!a.delegates().contains(&delegate));
        delegate.popProgress();
        QCOMPARE(delegate.progress(), nullptr);
    }

    void destroyedSinkLeavesNoDanglingPointer()
    {
        RecordingProgress outer;
        basic::IProgressDelegate delegate(&outer);
        {
            RecordingProgress inner;
            delegate.pushProgress(&inner);
            delegate.pushProgress(&inner); // stacked and current at once
        }
        QCOMPARE(delegate.progress(), &outer);
        delegate.message(QStringLiteral("after"));
        QCOMPARE(outer.lines, QStringList { QStringLiteral("after") });
        delegate.popProgress();
        QCOMPARE(delegate.progress(), nullptr);
    }

    void destroyedSinkIsDroppedFromCompositeParts()
    {
        CompositeWorker worker;
        {
            RecordingProgress sink;
            worker.pushProgress(&sink);
            QVERIFY(sink.delegates().contains(&worker.part));
        }
        QCOMPARE(worker.progress(), nullptr);
        QCOMPARE(worker.part.progress(), nullptr);
        worker.part.message(QStringLiteral("no crash"));
    }

    void destroyedDelegateLeavesSinkSet()
    {
        RecordingProgress sink;
        {
            basic::IProgressDelegate delegate;
            delegate.pushProgress(&sink);
            QCOMPARE(sink.delegates().size(), 1);
        }
        QVERIFY(sink.delegates().isEmpty());
    }

    void errorCodeClearAndMessageCopy()
    {
        basic::ErrorCode code(-1, QStringLiteral("failed"));
        QVERIFY(code.failed());
        const QString copy = code.message();
        code.clear();
        QCOMPARE(code.code, 0);
        QVERIFY(code.message().isEmpty());
        QCOMPARE(copy, QStringLiteral("failed"));
    }
};

QTEST_APPLESS_MAIN(TestProgress)
#include "tst_progress.moc"
