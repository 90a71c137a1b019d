// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "model/repository/Repository.h"
#include "model/repository/RepositoryDelegate.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeOrderings.h"
#include "model/values/propertyTypeRegistry.h"

#include "support/RecordingProgress.h"

#include <QtTest>

#include <memory>

using namespace model;
using testSupport::Group;
using testSupport::Item;
using testSupport::RecordingConsumer;
using testSupport::RecordingObserver;
using testSupport::TrackedString;

namespace {

const PropertyType* textType(const QString& name, bool inheritable = true)
{
    return registerPropertyType(name, DataTypeString, 1, QString(), inheritable);
}

std::unique_ptr<IProperty> text(const QString& name, const QString& value)
{
    return std::unique_ptr<IProperty>(textType(name)->createValue(value));
}

std::unique_ptr<IProperty> number(const QString& name, double value)
{
    return std::unique_ptr<IProperty>(
        registerPropertyType(name, DataTypeDouble, 1, QString(), true)->createValue(value));
}

} // namespace

/// The store of elements and property values behind every model and project.
class TestRepository : public QObject
{
    Q_OBJECT

private slots:
    void idsKeepTheirNumberAfterRemoval();
    void removingAReplacedElementKeepsItsReplacement();
    void storingAValueAgainDeletesTheOldOne();
    void takenValuesBelongToTheCaller();
    void typeNumbersAfterRemoval_data();
    void typeNumbersAfterRemoval();
    void rebuiltTypeIndexFollowsTheValues();
    void removingATypeWithoutValuesStillReportsIt();
    void removingATypeWithValuesTellsTheProvider();
    void addingTypes();
    void noticesArriveAtOnceWithoutHold();
    void nestedHoldsDeliverOneSetAtTheOutermostClose();
    void holdStartsWithNoLeftovers();
    void inheritedValues();
    void distinctTexts();
    void distinctNumbers();
    void takeElementsLeavesStrangersAlone();
    void takeElementsHandsOverValues();
    void clearWithoutDeletingValues();
    void clearDeletingValues();
    void collectingValuesOfChosenIds();
    void observersRegisterOnce();
    void delegatePassesTypeNoticesOn();
    void delegateWithoutOwnerStaysSilent();
    void keyTextsOrderByDisplayText();
};

void TestRepository::idsKeepTheirNumberAfterRemoval()
{
    Repository repository;
    Item a(nullptr, "a"), b(nullptr, "b");
    repository.addElement(&a);
    repository.addElement(&b);
    QCOMPARE(repository.elementNumber("a"), 0);
    QCOMPARE(repository.elementNumber("b"), 1);
    QCOMPARE(repository.elementCount(), 2);

    repository.removeElement(&a);
    QCOMPARE(repository.findElement("a"), nullptr);
    QCOMPARE(repository.elementNumber("a"), 0);
    QCOMPARE(repository.elementCount(), 1);

    Item again(nullptr, "a");
    repository.addElement(&again);
    QCOMPARE(repository.elementNumber("a"), 0);
    QCOMPARE(repository.findElement("a"), &again);
    QCOMPARE(repository.elementIdOf(1), QString("b"));
    QCOMPARE(repository.elementIdOf(7), QString());
    QCOMPARE(repository.elementNumber("new"), -1);
    QCOMPARE(repository.elementNumber("new", true), 2);
}

void TestRepository::removingAReplacedElementKeepsItsReplacement()
{
    Repository repository;
    RecordingObserver observer;
    repository.addObserver(&observer);
    Item first(nullptr, "x"), second(nullptr, "x");
    repository.addElement(&first);
    repository.addElement(&second);
    observer.log.clear();

    repository.removeElement(&first);
    QCOMPARE(repository.findElement("x"), &second);
    QVERIFY(observer.log.isEmpty());

    repository.removeElement(&second);
    repository.removeElement(&second);
    repository.removeElementById("x");
    QCOMPARE(observer.log, QStringList { "removed x" });
}

void TestRepository::storingAValueAgainDeletesTheOldOne()
{
    Repository repository;
    const PropertyType* type = textType("Comment");
    TrackedString::destroyed = 0;
    repository.setProperty("e", std::make_unique<TrackedString>("one", type));
    repository.setProperty("e", std::make_unique<TrackedString>("two", type));
    QCOMPARE(TrackedString::destroyed, 1);
    QCOMPARE(repository.findProperty("e", "Comment", DataTypeString)->value().toString(),
        QString("two"));
    QVector<IProperty*> values;
    repository.collectProperties("e", values);
    QCOMPARE(values.size(), 1);

    QVERIFY(repository.deleteProperty("e", PropertyTypeKey("Comment", DataTypeString)));
    QCOMPARE(TrackedString::destroyed, 2);
    QVERIFY(!repository.deleteProperty("e", PropertyTypeKey("Comment", DataTypeString)));
}

void TestRepository::takenValuesBelongToTheCaller()
{
    Repository repository;
    const PropertyType* type = textType("Comment");
    TrackedString::destroyed = 0;
    repository.setProperty("e", std::make_unique<TrackedString>("one", type));
    repository.setProperty("e", number("Height", 2.5));

    std::unique_ptr<IProperty> taken
        = repository.takeProperty("e", PropertyTypeKey("Comment", DataTypeString));
    QVERIFY(taken);
    QCOMPARE(TrackedString::destroyed, 0);
    QCOMPARE(repository.findProperty("e", "Comment", DataTypeString), nullptr);

    repository.setProperty("e", std::move(taken));
    QSet<IProperty*> out;
    repository.takeElementProperties("e", out);
    QCOMPARE(out.size(), 2);
    QCOMPARE(repository.removeElementProperties("e"), 0);
    qDeleteAll(out);
    QCOMPARE(TrackedString::destroyed, 1);

    repository.setProperty("e", text("Comment", "x"));
    repository.setProperty("f", text("Comment", "y"));
    repository.setProperty("f", number("Height", 1.0));
    Item e(nullptr, "e"), f(nullptr, "f"), g(nullptr, "g");
    QCOMPARE(repository.removeObjectsProperties({ &e, &f, &g }), 3);
}

void TestRepository::typeNumbersAfterRemoval_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<int>("numberOfD");
    // A number below the count of known keys is not given again; the top one is.
    QTest::newRow("middle") << "B" << 3;
    QTest::newRow("top") << "C" << 2;
}

void TestRepository::typeNumbersAfterRemoval()
{
    QFETCH(QString, removed);
    QFETCH(int, numberOfD);
    Repository repository;
    for (const char* name : { "A", "B", "C" })
        repository.setProperty("e", text(name, "v"));
    QCOMPARE(repository.propertyTypeNumber("A##xs:string"), 0);
    QCOMPARE(repository.propertyTypeNumber("B##xs:string"), 1);
    QCOMPARE(repository.propertyTypeNumber("C##xs:string"), 2);

    QCOMPARE(repository.removePropertyTypes({ removed + "##xs:string" }), 1);
    QVERIFY(!repository.hasPropertyType(removed + "##xs:string"));
    repository.setProperty("e", text("D", "v"));
    QCOMPARE(repository.propertyTypeNumber("D##xs:string"), numberOfD);
    for (const char* name : { "A", "B", "C", "D" }) {
        if (name != removed)
            QVERIFY(repository.findProperty("e", name, DataTypeString));
    }
}

void TestRepository::rebuiltTypeIndexFollowsTheValues()
{
    Repository repository;
    repository.setProperty("e", text("A", "v"));
    repository.setProperty("e", text("B", "v"));
    repository.internPropertyType("Unused##xs:string");
    repository.rebuildPropertyTypeIndex();
    QCOMPARE(repository.propertyTypeNumber("A##xs:string"), 0);
    QCOMPARE(repository.propertyTypeNumber("B##xs:string"), 1);
    QVERIFY(!repository.hasPropertyType("Unused##xs:string"));
    QHash<QString, PropertyTypeKey> keys;
    repository.collectPropertyTypeKeys(keys);
    QCOMPARE(keys.value("B##xs:string"), PropertyTypeKey("B", DataTypeString));
}

void TestRepository::removingATypeWithoutValuesStillReportsIt()
{
    Repository repository, provider;
    RecordingConsumer consumer;
    consumer.addPropertyProvider(&provider, false);
    RecordingObserver observer;
    repository.addObserver(&observer);
    textType("Known");
    repository.internPropertyType("Known##xs:string");

    int removed = -1;
    QCOMPARE(repository.removePropertyType(
                 PropertyTypeKey("Known", DataTypeString), &removed, &provider),
        qint8(1));
    QCOMPARE(removed, 0);
    QVERIFY(consumer.typeUpdates.isEmpty());
    QCOMPARE(observer.log, (QStringList { "addedSet ", "removedSet ", "types" }));
    QVERIFY(!repository.hasPropertyType("Known##xs:string"));

    // Unregistered keys and keys the repository does not hold do nothing.
    removed = -1;
    QCOMPARE(repository.removePropertyType(
                 PropertyTypeKey("Known", DataTypeString), &removed, &provider),
        qint8(0));
    QCOMPARE(removed, 0);
    repository.internPropertyType("Nowhere##xs:string");
    QCOMPARE(repository.removePropertyType(PropertyTypeKey("Nowhere", DataTypeString), 0, &removed),
        qint8(0));
}

void TestRepository::removingATypeWithValuesTellsTheProvider()
{
    Repository repository, provider;
    RecordingConsumer consumer;
    consumer.addPropertyProvider(&provider, false);
    repository.setProperty("a", text("Tag", "1"));
    repository.setProperty("b", text("Tag", "2"));
    repository.setProperty("b", text("Other", "2"));

    int removed = 0;
    QCOMPARE(
        repository.removePropertyType(PropertyTypeKey("Tag", DataTypeString), &removed, &provider),
        qint8(1));
    QCOMPARE(removed, 2);
    QCOMPARE(consumer.typeUpdates.size(), 1);
    QCOMPARE(consumer.providers, QStringList { "Repository" });
    QVERIFY(repository.findProperty("b", "Other", DataTypeString));

    // As a provider slot the repository tells nobody.
    repository.setProperty("a", text("Tag", "1"));
    QCOMPARE(
        repository.removePropertyType(PropertyTypeKey("Tag", DataTypeString), 0xffffff, &removed),
        qint8(1));
    QCOMPARE(removed, 1);
    QCOMPARE(consumer.typeUpdates.size(), 1);
}

void TestRepository::addingTypes()
{
    Repository repository;
    RecordingObserver observer;
    repository.addObserver(&observer);
    QCOMPARE(repository.addPropertyType(PropertyTypeKey("NeverRegistered", DataTypeLong)), -1);
    QVERIFY(!repository.hasPropertyType("NeverRegistered##xs:long"));

    textType("Fresh");
    QCOMPARE(repository.addPropertyType(PropertyTypeKey("Fresh", DataTypeString)), 1);
    QCOMPARE(observer.log, QStringList { "types" });
    QCOMPARE(repository.addPropertyType(PropertyTypeKey("Fresh", DataTypeString)), 1);
    QCOMPARE(observer.log.size(), 1);

    textType("Held");
    repository.startUpdate();
    repository.addPropertyType(PropertyTypeKey("Held", DataTypeString));
    QCOMPARE(observer.log.size(), 1);
    repository.finishUpdate();
    QCOMPARE(observer.log, (QStringList { "types", "addedSet ", "removedSet ", "types" }));
}

void TestRepository::noticesArriveAtOnceWithoutHold()
{
    Repository repository;
    RecordingObserver observer;
    repository.addObserver(&observer);
    QStringList callbacks;
    repository.setElementAddedCallback([&](Element* e) { callbacks << "+" + e->id(); });
    repository.setElementRemovedCallback([&](Element* e) { callbacks << "-" + e->id(); });
    Item a(nullptr, "a");
    repository.addElement(&a);
    repository.removeElement(&a);
    QCOMPARE(observer.log, (QStringList { "added a", "removed a" }));
    QCOMPARE(callbacks, (QStringList { "+a", "-a" }));
}

void TestRepository::nestedHoldsDeliverOneSetAtTheOutermostClose()
{
    Repository repository;
    RecordingObserver first, second;
    repository.addObserver(&first);
    repository.addObserver(&second);
    int callbacks = 0;
    repository.setElementAddedCallback([&](Element*) { ++callbacks; });
    Item a(nullptr, "a"), b(nullptr, "b"), c(nullptr, "c");

    repository.startUpdate();
    repository.addElement(&a);
    repository.startUpdate();
    repository.addElement(&b);
    repository.addElement(&c);
    repository.finishUpdate();
    QCOMPARE(repository.holdCount(), 1);
    QVERIFY(first.log.isEmpty());
    QCOMPARE(callbacks, 3); // the callbacks are never held
    repository.finishUpdate();
    QCOMPARE(first.log, (QStringList { "addedSet a,b,c", "removedSet " }));
    QCOMPARE(second.log, first.log);

    repository.finishUpdate(); // surplus: ignored
    QCOMPARE(repository.holdCount(), 0);
    QCOMPARE(first.log.size(), 2);
}

void TestRepository::holdStartsWithNoLeftovers()
{
    Repository repository;
    RecordingObserver observer;
    repository.addObserver(&observer);
    Item a(nullptr, "a"), b(nullptr, "b");
    repository.startUpdate();
    repository.addElement(&a);
    repository.resetChanges();
    repository.addElement(&b);
    repository.finishUpdate();
    QCOMPARE(observer.log, (QStringList { "addedSet b", "removedSet " }));
}

void TestRepository::inheritedValues()
{
    Repository repository;
    textType("Storey");
    textType("Private", false);
    Group building(nullptr, "building");
    IContainer folder; // a pure container is passed over
    folder.moveTo(&building);
    Group storey(&folder, "storey");
    Item wall(&storey, "wall");
    repository.setProperty("building", text("Storey", "EG"));
    repository.setProperty("storey",
        std::unique_ptr<IProperty>(
            findPropertyTypeByName("Private", DataTypeString)->createValue("secret")));

    bool inherited = false;
    IProperty* value = repository.property(&wall, "Storey", DataTypeString, true, &inherited);
    QVERIFY(value);
    QCOMPARE(value->value().toString(), QString("EG"));
    QVERIFY(inherited);

    inherited = true;
    QCOMPARE(repository.property(&wall, "Storey", DataTypeString, false, &inherited), nullptr);
    QVERIFY(inherited); // left unchanged when nothing is found
    QCOMPARE(repository.property(&wall, "Private", DataTypeString, true, &inherited), nullptr);

    value = repository.property(&building, "Storey", DataTypeString, true, &inherited);
    QVERIFY(value);
    QVERIFY(!inherited);
    QCOMPARE(repository.property(&wall, "Unknown", DataTypeString, true, &inherited), nullptr);
    QCOMPARE(repository.property(nullptr, "Storey", DataTypeString, true, &inherited), nullptr);
}

void TestRepository::distinctTexts()
{
    Repository repository;
    QList<std::shared_ptr<Item>> items;
    for (int i = 0; i < 5; ++i) {
        const QString id = QString("e%1").arg(i);
        items << std::make_shared<Item>(nullptr, id);
        repository.addElement(items.last().get());
        repository.setProperty(id, text("Zone", QString("zone %1").arg(i)));
    }
    QSet<QString> out;
    repository.collectDistinctValues("Zone", DataTypeString, out, 2, false, {});
    QCOMPARE(out.size(), 2);
    out.clear();
    repository.collectDistinctValues("Zone", DataTypeString, out, 0, false, {});
    QCOMPARE(out.size(), 5);
    out.clear();
    repository.collectDistinctValues(
        "Zone", DataTypeString, out, 0, false, { items.at(1).get(), items.at(3).get() });
    QCOMPARE(out, (QSet<QString> { "zone 1", "zone 3" }));

    // Objects without a value of their own contribute their ancestor's with inherit, also
    // beyond maxCount.
    Group group(nullptr, "group");
    Item child(&group, "child"), other(&group, "other");
    repository.addElement(&child);
    repository.addElement(&other);
    repository.setProperty("group", text("Zone", "outer"));
    out.clear();
    repository.collectDistinctValues("Zone", DataTypeString, out, 1, false, { &child, &other });
    QVERIFY(out.isEmpty());
    repository.collectDistinctValues("Zone", DataTypeString, out, 1, true, { &child, &other });
    QCOMPARE(out, QSet<QString> { "outer" });
    out.clear();
    repository.collectDistinctValues(
        "Zone", DataTypeString, out, 1, true, { items.at(0).get(), &child, &other });
    QCOMPARE(out, (QSet<QString> { "zone 0", "outer" }));

    // Numeric types are not textual.
    repository.setProperty("e0", number("Area", 3.0));
    out.clear();
    repository.collectDistinctValues("Area", DataTypeDouble, out, 0, false, {});
    QVERIFY(out.isEmpty());
}

void TestRepository::distinctNumbers()
{
    Repository repository;
    repository.setProperty("a", number("Width", 1.23456));
    repository.setProperty("b", number("Width", -0.00005));
    repository.setProperty("c", number("Width", 1.23456));
    QSet<int> out;
    repository.collectDistinctNumbers("Width", DataTypeDouble, out, 10000, 0, false, {});
    QCOMPARE(out, (QSet<int> { 12345, 0 }));
    out.clear();
    repository.setProperty("a", text("Label", "7"));
    repository.collectDistinctNumbers("Label", DataTypeString, out, 1, 0, false, {});
    QVERIFY(out.isEmpty());
}

void TestRepository::takeElementsLeavesStrangersAlone()
{
    Repository repository;
    RecordingObserver observer;
    repository.addObserver(&observer);
    Item stranger(nullptr, "s"), twin(nullptr, "t"), bare(nullptr, "t");
    repository.addElement(&twin);
    repository.setProperty("s", text("Tag", "x"));
    testSupport::RecordingProgress log;
    QSet<Element*> removed;
    QHash<QString, QSet<IProperty*>> taken;
    // The stranger has values but no registration; "bare" has the ID of a registered element
    // but is not that element.
    repository.takeElements({ &stranger, &bare }, removed, taken, &log);
    QVERIFY(removed.isEmpty());
    QVERIFY(taken.isEmpty());
    QCOMPARE(repository.findElement("t"), &twin);
    QVERIFY(repository.findProperty("s", "Tag", DataTypeString));

    // A registered element without values goes without a per-object message.
    repository.takeElements({ &twin }, removed, taken, &log);
    QCOMPARE(removed, QSet<Element*> { &twin });
    QVERIFY(taken.isEmpty());
    QCOMPARE(log.lines.filter("Collect").size(), 0);
    QCOMPARE(log.lines.last(), QString("Properties removed from repository."));
    QCOMPARE(
        observer.log.mid(observer.log.size() - 2), (QStringList { "addedSet ", "removedSet t" }));
}

void TestRepository::takeElementsHandsOverValues()
{
    Repository repository;
    Item a(nullptr, "a"), b(nullptr, "b"), earlier(nullptr, "earlier");
    for (Item* item : { &a, &b, &earlier })
        repository.addElement(item);
    repository.setProperty("b", text("Tag", "x"));
    repository.setProperty("b", number("Height", 3.0));

    RecordingObserver observer;
    repository.addObserver(&observer);
    repository.startUpdate(); // the caller holds notices already
    repository.removeElement(&earlier);
    testSupport::RecordingProgress log;
    QSet<Element*> removed;
    QHash<QString, QSet<IProperty*>> taken;
    repository.takeElements({ &a, &b }, removed, taken, &log);
    QCOMPARE(removed, (QSet<Element*> { &a, &b, &earlier }));
    QCOMPARE(taken.keys(), QStringList { "b" });
    QCOMPARE(taken.value("b").size(), 2);
    QVERIFY(log.lines.contains("Collect properties from model. Object 1/2"));
    QVERIFY(observer.log.isEmpty());
    repository.finishUpdate();
    QCOMPARE(observer.log, (QStringList { "addedSet ", "removedSet a,b,earlier" }));
    QCOMPARE(repository.findProperty("b", "Tag", DataTypeString), nullptr);
    for (const QSet<IProperty*>& values : taken)
        qDeleteAll(values);
}

void TestRepository::clearWithoutDeletingValues()
{
    Repository repository;
    RecordingObserver observer;
    repository.addObserver(&observer);
    Item a(nullptr, "a");
    repository.addElement(&a);
    TrackedString::destroyed = 0;
    auto* value = new TrackedString("kept", textType("Comment"));
    repository.setProperty("a", std::unique_ptr<IProperty>(value));
    QHash<QString, QVector<IProperty*>> held;
    repository.collectPropertyValues(held);

    repository.clear(false);
    QCOMPARE(TrackedString::destroyed, 0);
    QCOMPARE(held.value("a"), QVector<IProperty*> { value });
    QCOMPARE(repository.findElement("a"), nullptr);
    QCOMPARE(repository.elementCount(), 0);
    QVERIFY(!repository.hasPropertyType("Comment##xs:string"));
    QCOMPARE(observer.log.last(), QString("cleared"));

    Item b(nullptr, "b");
    repository.addElement(&b);
    QCOMPARE(repository.elementNumber("b"), 0); // numbering restarts
    delete value;
}

void TestRepository::clearDeletingValues()
{
    TrackedString::destroyed = 0;
    {
        Repository repository;
        repository.setProperty("a", std::make_unique<TrackedString>("x", textType("Comment")));
        repository.setProperty("b", std::make_unique<TrackedString>("y", textType("Comment")));
        repository.clear(true);
        QCOMPARE(TrackedString::destroyed, 2);
        // Values still stored when the repository goes are deleted with it.
        repository.setProperty("c", std::make_unique<TrackedString>("z", textType("Comment")));
    }
    QCOMPARE(TrackedString::destroyed, 3);
}

void TestRepository::collectingValuesOfChosenIds()
{
    Repository repository;
    repository.setProperty("a", text("Tag", "1"));
    repository.setProperty("b", text("Tag", "2"));
    repository.setProperty("b", number("Height", 2.0));
    QHash<QString, QVector<IProperty*>> out;
    const QSet<QString> ids { "b", "unknown" };
    repository.collectPropertyValues(out, &ids);
    QCOMPARE(out.keys(), QStringList { "b" });
    QCOMPARE(out.value("b").size(), 2);
    QHash<QString, PropertyTypeKey> keys;
    repository.collectElementPropertyTypeKeys("b", keys);
    QCOMPARE(keys.size(), 2);
    QVERIFY(keys.contains("Height##xs:double"));
}

void TestRepository::observersRegisterOnce()
{
    Repository repository;
    RecordingObserver observer;
    repository.addObserver(&observer);
    repository.addObserver(&observer);
    QCOMPARE(repository.observers().size(), 1);
    QCOMPARE(repository.removeObserver(&observer), 1);
    QCOMPARE(repository.removeObserver(&observer), 0);
}

void TestRepository::delegatePassesTypeNoticesOn()
{
    Repository repository, owner;
    RecordingConsumer consumer;
    consumer.addPropertyProvider(&owner, false);
    {
        RepositoryDelegate delegate(&repository, &owner);
        QCOMPARE(repository.observers(), QList<IRepositoryObserver*> { &delegate });
        textType("First");
        textType("Second");
        repository.addPropertyType(PropertyTypeKey("First", DataTypeString));
        repository.addPropertyType(PropertyTypeKey("Second", DataTypeString));
        QCOMPARE(consumer.typeUpdates.size(), 2);
        QVERIFY(consumer.typeUpdates.at(0) < consumer.typeUpdates.at(1));

        // Elements coming and going are not the delegate's business.
        Item a(nullptr, "a");
        repository.addElement(&a);
        repository.clear(true);
        QCOMPARE(consumer.typeUpdates.size(), 2);
    }
    QVERIFY(repository.observers().isEmpty());
}

void TestRepository::delegateWithoutOwnerStaysSilent()
{
    Repository repository;
    RepositoryDelegate delegate(&repository, nullptr);
    const int before = nextPropertyTypeUpdateNumber();
    delegate.propertyTypesChanged(&repository);
    QCOMPARE(nextPropertyTypeUpdateNumber(), before + 1);
}

void TestRepository::keyTextsOrderByDisplayText()
{
    PropertyType alpha(DataTypeString, "zAlpha", 1, QString(), false, true);
    alpha.setDisplayName("alpha");
    PropertyType beta(DataTypeString, "aBeta", 1, QString(), false, true);
    beta.setDisplayName("Beta");
    const QString a = alpha.keyText(), b = beta.keyText(), none = "Nothing##xs:string";
    QVERIFY(propertyTypeKeyLessByDisplayText(a, b));
    QVERIFY(!propertyTypeKeyLessByDisplayText(b, a));
    QVERIFY(propertyTypeKeyLessByDisplayText(b, none));
    QVERIFY(!propertyTypeKeyLessByDisplayText(none, a));
    QVERIFY(!propertyTypeKeyLessByDisplayText(none, none));
}

QTEST_GUILESS_MAIN(TestRepository)
#include "tst_repository.moc"
