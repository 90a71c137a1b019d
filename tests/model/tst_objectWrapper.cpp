// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "model/objects/ObjectWrapper.h"

#include <QScriptEngine>
#include <QtTest>

using model::ObjectWrapper;
using testSupport::Item;

class TestObjectWrapper : public QObject
{
    Q_OBJECT

private slots:
    void withoutObjectEverythingIsEmpty()
    {
        const ObjectWrapper wrapper(nullptr, nullptr);
        QVERIFY(wrapper.ID().isEmpty());
        QVERIFY(wrapper.name().isEmpty());
        QCOMPARE(wrapper.metaObject()->className(), "model::ObjectWrapper");
    }

    void scriptsReadTheElementsIdUnchanged()
    {
        Item element(nullptr, "{3F2504E0-4F89-11D3-9A0C-0305E82C3301}");
        element.setName("Wall 7");
        QObject owner;
        auto* wrapper = new ObjectWrapper(&owner, &element);
        QScriptEngine engine;
        engine.globalObject().setProperty("orvaneThis", engine.newQObject(wrapper));
        QCOMPARE(engine.evaluate("orvaneThis.ID()").toString(),
            QString("{3F2504E0-4F89-11D3-9A0C-0305E82C3301}"));
        QCOMPARE(engine.evaluate("orvaneThis.name()").toString(), QString("Wall 7"));
        QVERIFY(!engine.hasUncaughtException());
    }

    void emptyWrapperAnswersScriptsWithEmptyTexts()
    {
        ObjectWrapper wrapper(nullptr, nullptr);
        QScriptEngine engine;
        engine.globalObject().setProperty("orvaneThis", engine.newQObject(&wrapper));
        const QScriptValue id = engine.evaluate("orvaneThis.ID()");
        QVERIFY(!engine.hasUncaughtException());
        QCOMPARE(id.toString(), QString());
    }
};

QTEST_GUILESS_MAIN(TestObjectWrapper)
#include "tst_objectWrapper.moc"
