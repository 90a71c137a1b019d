// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <functional>

namespace testSupport {

/// Where in a progress window's log the user acts.
enum class LogPart { View, Viewport, ScrollBar };

inline QWidget* logPart(QDialog& dialog, LogPart part)
{
    auto* log = dialog.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    switch (part) {
    case LogPart::View:
        return log;
    case LogPart::Viewport:
        return log->viewport();
    case LogPart::ScrollBar:
        return log->verticalScrollBar();
    }
    return log;
}

/// A mouse press (or a turn of the wheel) in a part of the log.
inline void touchLog(QDialog& dialog, LogPart part, bool wheel)
{
    QWidget* target = logPart(dialog, part);
    if (wheel) {
        QWheelEvent event(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &event);
    } else {
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
}

/// Runs the blocking finish of a progress window. When the window has not closed by itself
/// once the later check runs, the check records that it was still open and presses Close.
/// Returns whether the window was still open at the check.
inline bool finishAndCheckLater(
    QDialog& dialog, const std::function<void()>& finish, int checkAfterMilliseconds)
{
    bool stillOpen = false;
    // A timer of this scope: it cannot fire after the flag it writes is gone.
    QTimer check;
    check.setSingleShot(true);
    QObject::connect(&check, &QTimer::timeout, &dialog, [&dialog, &stillOpen] {
        stillOpen = dialog.isVisible();
        if (stillOpen)
            dialog.findChild<QAbstractButton*>(QStringLiteral("pushButtonClose"))->click();
    });
    check.start(checkAfterMilliseconds);
    finish();
    return stillOpen;
}

} // namespace testSupport

Q_DECLARE_METATYPE(testSupport::LogPart)
