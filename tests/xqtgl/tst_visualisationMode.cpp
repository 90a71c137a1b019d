// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/MessageService.h"
#include "xqtgl/view/visualisationMode.h"

#include <QtTest>

using namespace xqtgl;

/// The process-wide visualisation mode: stored for everyone, announced only when it changes.
class TestVisualisationMode : public QObject
{
    Q_OBJECT

private slots:
    void startsAtZero();
    void announcesOnlyChanges();
};

void TestVisualisationMode::startsAtZero() { QCOMPARE(visualisationMode(), 0); }

void TestVisualisationMode::announcesOnlyChanges()
{
    QSignalSpy messages(&basic::visualizationMessageService(), &basic::MessageService::message);
    setVisualisationMode(0);
    QCOMPARE(messages.count(), 0);

    setVisualisationMode(2);
    QCOMPARE(visualisationMode(), 2);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("visModeChanged"));

    setVisualisationMode(2);
    QCOMPARE(messages.count(), 1);
    setVisualisationMode(0);
    QCOMPARE(messages.count(), 2);
    QCOMPARE(visualisationMode(), 0);
}

QTEST_MAIN(TestVisualisationMode)
#include "tst_visualisationMode.moc"
