// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/MessageService.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Listens the way the application's projects do: connected by signature text.
class Listener : public QObject
{
    Q_OBJECT

public slots:
    void onVisualizationModeChanged(const QString& text) { texts.append(text); }
    void graphicsItemChanged(void* item) { items.append(item); }

public:
    QStringList texts;
    QList<void*> items;
};

} // namespace

class TestMessageService : public QObject
{
    Q_OBJECT

private slots:
    void signalsKeepTheirOrderAndClassName();
    void applicationWideInstancesAreDistinctAndStable();
    void listenersConnectedBySignatureReceiveEmissions();
};

void TestMessageService::signalsKeepTheirOrderAndClassName()
{
    basic::MessageService service;
    QVERIFY(service.parent() == nullptr);
    const QMetaObject* meta = service.metaObject();
    QCOMPARE(QByteArray(meta->className()), QByteArray("basic::MessageService"));
    const QList<QByteArray> expected { "message(QString)", "warning(QString)", "error(QString)",
        "ping()", "ptr(void*)", "value(double)" };
    QCOMPARE(meta->methodCount() - meta->methodOffset(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QMetaMethod method = meta->method(meta->methodOffset() + i);
        QCOMPARE(method.methodSignature(), expected.at(i));
        QCOMPARE(method.methodType(), QMetaMethod::Signal);
    }
    QCOMPARE(service.qt_metacast("basic::MessageService"), static_cast<void*>(&service));
    QCOMPARE(service.qt_metacast("QObject"), static_cast<void*>(&service));
    QVERIFY(service.qt_metacast("MessageService") == nullptr);
}

void TestMessageService::applicationWideInstancesAreDistinctAndStable()
{
    QVERIFY(&basic::visualizationMessageService() == &basic::visualizationMessageService());
    QVERIFY(&basic::graphicsItemMessageService() == &basic::graphicsItemMessageService());
    QVERIFY(&basic::visualizationMessageService() != &basic::graphicsItemMessageService());
}

void TestMessageService::listenersConnectedBySignatureReceiveEmissions()
{
    Listener listener;
    basic::MessageService& visualization = basic::visualizationMessageService();
    basic::MessageService& graphics = basic::graphicsItemMessageService();
    QVERIFY(QObject::connect(&visualization, SIGNAL(message(QString)), &listener,
        SLOT(onVisualizationModeChanged(QString))));
    QVERIFY(QObject::connect(
        &graphics, SIGNAL(ptr(void*)), &listener, SLOT(graphicsItemChanged(void*))));

    int element = 0;
    emit visualization.message(QStringLiteral("visModeChanged"));
    emit graphics.ptr(&element);
    emit graphics.ptr(&element);
    // Signals of one instance do not reach the listeners of the other.
    emit graphics.message(QStringLiteral("not for the view"));
    emit visualization.ptr(&element);

    QCOMPARE(listener.texts, QStringList { QStringLiteral("visModeChanged") });
    QCOMPARE(listener.items, (QList<void*> { &element, &element }));

    QSignalSpy values(&visualization, &basic::MessageService::value);
    QSignalSpy pings(&visualization, &basic::MessageService::ping);
    emit visualization.value(2.5);
    emit visualization.ping();
    QCOMPARE(values.size(), 1);
    QCOMPARE(values.at(0).at(0).toDouble(), 2.5);
    QCOMPARE(pings.size(), 1);
}

QTEST_GUILESS_MAIN(TestMessageService)
#include "tst_messageService.moc"
