// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/Element.h"
#include "model/objects/IElementRefObservable.h"
#include "model/objects/IElementRefObserver.h"
#include "model/objects/IObserver.h"

#include <QtTest>

using namespace model;

namespace {

class Item : public Element
{
public:
    using Element::Element;
    int domainType() const override { return 1; }
};

class RefHolder : public IElementRefObserver
{
public:
    void onElementRefChanged(const QList<Element*>& elements) override
    {
        for (Element* element : elements)
            held.remove(element);
        ++calls;
        if (recruit && observable) {
            observable->addObserver(recruit);
            recruit = nullptr;
        }
    }
    QSet<Element*> held;
    int calls = 0;
    IElementRefObservable* observable = nullptr;
    IElementRefObserver* recruit = nullptr;
};

} // namespace

/// Element-reference observers drop their references when elements go away.
class TestObservers : public QObject
{
    Q_OBJECT

private slots:
    void observerStartsObserving();
    void registersOnce();
    void notifyWithoutObserversCallsNothing();
    void observersForgetElementsThatGoAway();
    void observersRegisteredDuringTheWalkAreToldToo();
};

void TestObservers::observerStartsObserving()
{
    IObserver observer;
    QVERIFY(observer.isObserving());
}

void TestObservers::registersOnce()
{
    IElementRefObservable observable;
    RefHolder holder;
    observable.addObserver(&holder);
    observable.addObserver(&holder);
    observable.addObserver(nullptr);
    QCOMPARE(observable.observerCount(), 1);
    QCOMPARE(observable.removeObserver(&holder), 1);
    QCOMPARE(observable.removeObserver(&holder), 0);
    QCOMPARE(observable.observerCount(), 0);
}

void TestObservers::notifyWithoutObserversCallsNothing()
{
    IElementRefObservable observable;
    Item item;
    QCOMPARE(observable.notifyObservers({ &item }), 0);
}

void TestObservers::observersForgetElementsThatGoAway()
{
    IElementRefObservable observable;
    RefHolder first, second;
    Item a, b;
    first.held = { &a, &b };
    second.held = { &b };
    observable.addObserver(&first);
    observable.addObserver(&second);
    QCOMPARE(observable.notifyObservers({ &b }), 2);
    QCOMPARE(first.held, QSet<Element*> { &a });
    QVERIFY(second.held.isEmpty());
    QCOMPARE(first.calls, 1);
    QCOMPARE(second.calls, 1);
}

void TestObservers::observersRegisteredDuringTheWalkAreToldToo()
{
    IElementRefObservable observable;
    RefHolder first, late;
    first.observable = &observable;
    first.recruit = &late;
    observable.addObserver(&first);
    QCOMPARE(observable.notifyObservers({}), 2);
    QCOMPARE(late.calls, 1);
}

QTEST_GUILESS_MAIN(TestObservers)
#include "tst_observers.moc"
