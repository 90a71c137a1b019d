// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "model/dragdrop/moveElementToModel.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"

#include <QtTest>

#include <memory>

using namespace model;
using testSupport::Group;
using testSupport::Item;
using testSupport::RecordingObserver;
using testSupport::TestModel;
using testSupport::TrackedString;

namespace {

const PropertyType* commentType()
{
    return registerPropertyType("Comment", DataTypeString, 1, QString(), false);
}

void putComment(IModel& model, const QString& id, const QString& text)
{
    model.repository().setProperty(id, std::make_unique<TrackedString>(text, commentType()));
}

QString commentOf(const IModel& model, const QString& id)
{
    const IProperty* value = model.repository().findProperty(id, "Comment", DataTypeString);
    return value ? value->text() : QString();
}

} // namespace

class TestMoveElementToModel : public QObject
{
    Q_OBJECT

private slots:
    void containerMovesWithEverythingBelow()
    {
        RecordingObserver sourceLog, targetLog;
        TestModel source("S"), target("T");
        Group building(source.root(), "building");
        Group storey(&building, "storey");
        Item wall(&storey, "wall"), stair(&building, "stair");
        QList<Element*> moved { &building, &storey, &wall, &stair };
        for (Element* element : moved) {
            source.repository().addElement(element);
            putComment(source, element->id(), element->id() + " note");
        }
        Item other(source.root(), "other");
        source.repository().addElement(&other);
        putComment(source, "other", "stays");
        source.metaData().resetChangeState();
        target.metaData().resetChangeState();
        source.repository().addObserver(&sourceLog);
        target.repository().addObserver(&targetLog);

        moveElementToModel(&building, &source, &target);

        for (Element* element : moved) {
            QCOMPARE(target.repository().findElement(element->id()), element);
            QCOMPARE(source.repository().findElement(element->id()), nullptr);
            QCOMPARE(commentOf(target, element->id()), element->id() + " note");
            QVERIFY(commentOf(source, element->id()).isEmpty());
        }
        QCOMPARE(source.repository().findElement("other"), &other);
        QCOMPARE(commentOf(source, "other"), QString("stays"));
        QCOMPARE(sourceLog.log.size(), 4);
        QCOMPARE(targetLog.log.first(), QString("added building"));
        QCOMPARE(targetLog.log.size(), 4);
        // The tree is the drop handler's business.
        QCOMPARE(wall.parent(), static_cast<IContainer*>(&storey));
        QVERIFY(source.metaData().changeState() >= 1);
        QVERIFY(target.metaData().changeState() >= 1);
    }

    void elementWithoutValuesIsStillRegistered()
    {
        TestModel source("S"), target("T");
        Item door(source.root(), "door");
        source.repository().addElement(&door);
        source.metaData().resetChangeState();
        moveElementToModel(&door, &source, &target);
        QCOMPARE(target.repository().findElement("door"), &door);
        QVector<IProperty*> values;
        target.repository().collectProperties("door", values);
        QVERIFY(values.isEmpty());
        QVERIFY(target.metaData().changeState() >= 1);
    }

    void movedValueReplacesTheTargetsValue()
    {
        TestModel source("S"), target("T");
        Item door(source.root(), "door");
        source.repository().addElement(&door);
        putComment(source, "door", "moved");
        putComment(target, "door", "old");
        const int destroyedBefore = TrackedString::destroyed;
        moveElementToModel(&door, &source, &target);
        QCOMPARE(commentOf(target, "door"), QString("moved"));
        QCOMPARE(TrackedString::destroyed, destroyedBefore + 1);
    }

    void nullArgumentsDoNothing()
    {
        TestModel source("S");
        Item door(source.root(), "door");
        source.repository().addElement(&door);
        source.metaData().resetChangeState();
        moveElementToModel(&door, &source, nullptr);
        moveElementToModel(nullptr, &source, &source);
        QCOMPARE(source.repository().findElement("door"), &door);
        QCOMPARE(source.metaData().changeState(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMoveElementToModel)
#include "tst_moveElementToModel.moc"
