// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/Container.h"
#include "model/objects/Element.h"
#include "model/objects/IPropertyConsumer.h"
#include "model/objects/IPropertyProvider.h"
#include "model/objects/propertyLookup.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "support/StubPropertyProvider.h"

#include <QtTest>

#include <memory>

using namespace model;

namespace {

class Item : public Element
{
public:
    Item(IContainer* parent, const QString& id)
        : Element(parent, id, id)
    { }
    int domainType() const override { return DomainGeometry; }
};

/// A provider with fixed types and values per object.
class Provider : public testSupport::StubPropertyProvider
{
public:
    explicit Provider(const QString& name, int priority = 20)
        : testSupport::StubPropertyProvider(name, priority)
    { }
    ~Provider() override { qDeleteAll(m_values); }

    IProperty* property(IContainerObject* object, const QString& name, int dataType, bool inherit,
        bool* inherited) override
    {
        auto* element = dynamic_cast<Element*>(object);
        const QString key
            = element ? element->id() + "/" + propertyTypeKeyString(name, dataType) : QString();
        return m_values.value(key, nullptr);
    }
    void collectPropertyTypes(int domainMask, QHash<QString, PropertyTypeKey>& out) override
    {
        if (domainMask & DomainGeometry) {
            for (const PropertyTypeKey& key : types)
                out.insert(key.toString(), key);
        }
    }
    void collectPropertyTypesFiltered(
        const QString& filter, int domainMask, QHash<QString, PropertyTypeKey>& out) override
    {
        for (const PropertyTypeKey& key : types) {
            if (key.name().contains(filter))
                out.insert(key.toString(), key);
        }
    }

    void setValue(const Element& element, const PropertyType* type, const QVariant& value)
    {
        m_values.insert(element.id() + "/" + type->keyText(), type->createValue(value));
    }

    QList<PropertyTypeKey> types;

private:
    QHash<QString, IProperty*> m_values;
};

/// Records the notices it gets.
class Consumer : public virtual IPropertyConsumer
{
public:
    void onPropertyTypesChanged(int updateNumber, const QString& providerName) override
    {
        typeNotices << updateNumber;
        providerNames << providerName;
    }
    void onPropertyValuesChanged(
        int updateNumber, const QList<IObject*>& objects, const QString& providerName) override
    {
        valueNotices << updateNumber;
        if (leaveOnValues)
            removePropertyProvider(leaveOnValues);
    }
    QList<int> typeNotices;
    QList<int> valueNotices;
    QStringList providerNames;
    IPropertyProvider* leaveOnValues = nullptr;
};

/// A provider that consumes other providers and passes their type notices on, as projects do.
class Relay : public Provider, public Consumer
{
public:
    explicit Relay(const QString& name)
        : Provider(name, 30)
    { }
    void onPropertyTypesChanged(int updateNumber, const QString& providerName) override
    {
        ++received;
        if (!takeTypesUpdate(updateNumber))
            return;
        Consumer::onPropertyTypesChanged(updateNumber, providerName);
        notifyPropertyTypesChanged(updateNumber);
    }
    int received = 0;
};

QStringList namesOf(const QList<IPropertyProvider*>& providers)
{
    QStringList names;
    for (IPropertyProvider* provider : providers)
        names << provider->providerName();
    return names;
}

} // namespace

/// Access rights, provider lists ordered by priority, reference counting, type searches,
/// notices with update numbers, and value lookup through providers with inheritance.
class TestPropertyProviders : public QObject
{
    Q_OBJECT

private slots:
    void accessRightIsTheLowerOfOwnAndDefault();
    void providersAreOrderedByPriorityWithStableTies();
    void addingTwiceKeepsOneEntry();
    void removingDropsBothSides();
    void destructionUnlinksEitherSide();
    void releaseAtZeroDoesNothing();
    void findTypesByWildcard_data();
    void findTypesByWildcard();
    void findTypesByPattern();
    void valueNoticesDrawIncreasingNumbers();
    void consumerMayLeaveWhileTold();
    void typeNoticesTravelOnceThroughCycles();
    void valueFromTheFirstProviderThatHasOne();
    void valueInheritedFromAncestors();
};

void TestPropertyProviders::accessRightIsTheLowerOfOwnAndDefault()
{
    Provider provider("p");
    const PropertyTypeKey key("Height", DataTypeDouble);
    QCOMPARE(provider.defaultAccessRight(), 6);
    QCOMPARE(provider.accessRight(key), 6);
    provider.setAccessRight(key, 7);
    QCOMPARE(provider.accessRight(key), 6);
    provider.setAccessRight(key, 2);
    QCOMPARE(provider.accessRight(key), 2);
    QVERIFY(!hasWriteRight(provider.accessRight(key)));
    Item item(nullptr, "i");
    QCOMPARE(provider.objectAccessRight(&item, key), 2);
    // Other types still get the default.
    QCOMPARE(provider.accessRight(PropertyTypeKey("Height", DataTypeString)), 6);

    provider.clearAccessRights();
    QCOMPARE(provider.accessRight(key), 6);
    QVERIFY(hasWriteRight(provider.accessRight(key)));

    provider.setAccessRight(key, 6);
    provider.setDefaultAccessRight(2);
    QCOMPARE(provider.accessRight(key), 2);
    provider.clearAccessRights();
    QCOMPARE(provider.defaultAccessRight(), 6);
}

void TestPropertyProviders::providersAreOrderedByPriorityWithStableTies()
{
    Consumer consumer;
    Provider first("first", 20), second("second", 20), early("early", 5), late("late", 50),
        third("third", 20);
    consumer.addPropertyProvider(&first, true);
    consumer.addPropertyProvider(&second, false);
    consumer.addPropertyProvider(&late, true);
    consumer.addPropertyProvider(&early, true);
    consumer.addPropertyProvider(&third, true);
    QCOMPARE(namesOf(consumer.providerList()),
        (QStringList { "early", "first", "second", "third", "late" }));
    QCOMPARE(namesOf(consumer.activeProviderList()),
        (QStringList { "early", "first", "third", "late" }));
}

void TestPropertyProviders::addingTwiceKeepsOneEntry()
{
    Consumer consumer;
    Provider provider("p");
    consumer.addPropertyProvider(&provider, false);
    consumer.addPropertyProvider(&provider, true);
    QCOMPARE(consumer.providerList().size(), 1);
    QVERIFY(consumer.activeProviderList().isEmpty());
    QCOMPARE(provider.consumers().size(), 1);
    consumer.addPropertyProvider(nullptr, true);
    QCOMPARE(consumer.providerList().size(), 1);
}

void TestPropertyProviders::removingDropsBothSides()
{
    Consumer consumer;
    Provider provider("p");
    consumer.addPropertyProvider(&provider, true);
    consumer.removePropertyProvider(&provider);
    QVERIFY(consumer.providerList().isEmpty());
    QVERIFY(consumer.activeProviderList().isEmpty());
    QVERIFY(provider.consumers().isEmpty());
}

void TestPropertyProviders::destructionUnlinksEitherSide()
{
    auto consumer = std::make_unique<Consumer>();
    auto provider = std::make_unique<Provider>("p");
    Provider other("other");
    consumer->addPropertyProvider(provider.get(), true);
    consumer->addPropertyProvider(&other, true);
    provider.reset();
    QCOMPARE(namesOf(consumer->providerList()), QStringList { "other" });
    QCOMPARE(namesOf(consumer->activeProviderList()), QStringList { "other" });
    consumer.reset();
    QVERIFY(other.consumers().isEmpty());
    other.notifyPropertyTypesChanged(1); // reaches nobody, and nothing dangles
}

void TestPropertyProviders::releaseAtZeroDoesNothing()
{
    Provider provider("p");
    provider.release();
    QCOMPARE(provider.refCount(), 0);
    QCOMPARE(provider.released, 0);

    Consumer consumer;
    consumer.addPropertyProvider(&provider, false);
    QCOMPARE(provider.refCount(), 0); // adding takes no reference
    provider.addRef();
    consumer.addRefProviders();
    QCOMPARE(provider.refCount(), 2);
    QCOMPARE(consumer.releaseProviders(), 1);
    QCOMPARE(provider.released, 0);
    provider.release();
    QCOMPARE(provider.released, 1);
    provider.release();
    QCOMPARE(provider.released, 1);
}

void TestPropertyProviders::findTypesByWildcard_data()
{
    QTest::addColumn<QString>("wildcard");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("prefix") << "Wall*" << QStringList { "WallType", "Wall" };
    QTest::newRow("case-sensitive") << "wall*" << QStringList {};
    QTest::newRow("one character") << "Wal?" << QStringList { "Wall" };
    QTest::newRow("set") << "[EW]*Wall" << QStringList { "ExternalWall" };
    QTest::newRow("everything") << "*" << QStringList { "WallType", "Wall", "ExternalWall" };
}

void TestPropertyProviders::findTypesByWildcard()
{
    QFETCH(QString, wildcard);
    QFETCH(QStringList, names);
    Provider provider("p");
    provider.types = { { "WallType", DataTypeString }, { "Wall", DataTypeBool },
        { "ExternalWall", DataTypeBool } };
    QHash<QString, PropertyTypeKey> found;
    provider.findPropertyTypes(wildcard, DomainGeometry, found);
    QStringList foundNames;
    for (const PropertyTypeKey& key : found)
        foundNames << key.name();
    foundNames.sort();
    names.sort();
    QCOMPARE(foundNames, names);

    QHash<QString, PropertyTypeKey> otherDomain;
    provider.findPropertyTypes(wildcard, DomainQa, otherDomain);
    QVERIFY(otherDomain.isEmpty());
}

void TestPropertyProviders::findTypesByPattern()
{
    Provider provider("p");
    provider.types
        = { { "WallType", DataTypeString }, { "Wall", DataTypeBool }, { "Slab", DataTypeBool } };
    QHash<QString, PropertyTypeKey> all;
    provider.findPropertyTypesByPattern("all", "*", DomainGeometry, all);
    QCOMPARE(all.size(), 2);
    QHash<QString, PropertyTypeKey> narrowed;
    provider.findPropertyTypesByPattern("all", "*Type", DomainGeometry, narrowed);
    QCOMPARE(narrowed.keys(), QStringList { "WallType##xs:string" });
}

void TestPropertyProviders::valueNoticesDrawIncreasingNumbers()
{
    Provider provider("Values");
    Consumer a, b;
    a.addPropertyProvider(&provider, false);
    b.addPropertyProvider(&provider, false);
    provider.notifyPropertyValuesChanged(-1, {});
    provider.notifyPropertyValuesChanged(-1, {});
    QCOMPARE(a.valueNotices.size(), 2);
    QVERIFY(a.valueNotices.at(0) > 0);
    QVERIFY(a.valueNotices.at(1) > a.valueNotices.at(0));
    QCOMPARE(b.valueNotices, a.valueNotices);

    provider.notifyPropertyValuesChanged(1000, {});
    QCOMPARE(a.valueNotices.last(), 1000);

    const int first = nextPropertyTypeUpdateNumber();
    provider.notifyPropertyTypesChanged(first);
    provider.notifyPropertyTypesChanged(nextPropertyTypeUpdateNumber());
    QCOMPARE(a.typeNotices.size(), 2);
    QVERIFY(a.typeNotices.at(1) > a.typeNotices.at(0));
    QCOMPARE(a.providerNames, (QStringList { "Values", "Values" }));
}

void TestPropertyProviders::consumerMayLeaveWhileTold()
{
    Provider provider("p");
    Consumer leaving, staying;
    leaving.leaveOnValues = &provider;
    leaving.addPropertyProvider(&provider, false);
    staying.addPropertyProvider(&provider, false);
    provider.notifyPropertyValuesChanged(-1, {});
    QCOMPARE(leaving.valueNotices.size(), 1);
    QCOMPARE(staying.valueNotices.size(), 1);
    QCOMPARE(provider.consumers().size(), 1);
}

void TestPropertyProviders::typeNoticesTravelOnceThroughCycles()
{
    // Two projects that consume each other, and a table consuming the first one.
    Relay a("A"), b("B");
    Consumer table;
    a.addPropertyProvider(&b, true);
    b.addPropertyProvider(&a, true);
    table.addPropertyProvider(&a, true);

    const int number = nextPropertyTypeUpdateNumber();
    a.notifyPropertyTypesChanged(number);
    QCOMPARE(b.typeNotices, QList<int> { number });
    QCOMPARE(a.typeNotices, QList<int> { number });
    QCOMPARE(table.typeNotices, (QList<int> { number, number }));
    // The number came back to B once more and was ignored there.
    QCOMPARE(b.received, 2);

    // A number seen twice is ignored; a new one passes.
    b.onPropertyTypesChanged(number, "again");
    QCOMPARE(b.typeNotices.size(), 1);
    const int next = nextPropertyTypeUpdateNumber();
    QVERIFY(next > number);
    b.onPropertyTypesChanged(next, "again");
    QCOMPARE(b.typeNotices.size(), 2);
    QCOMPARE(b.lastTypesUpdate(), next);

    QVERIFY(b.takeValuesUpdate(7));
    QVERIFY(!b.takeValuesUpdate(7));
    QCOMPARE(b.lastValuesUpdate(), 7);
}

void TestPropertyProviders::valueFromTheFirstProviderThatHasOne()
{
    const PropertyType* type
        = registerPropertyType("LookupOwn", DataTypeString, DomainGeometry, "", true);
    Item item(nullptr, "item");
    Provider low("low", 1), high("high", 50);
    low.setValue(item, type, "from low");
    high.setValue(item, type, "from high");
    Consumer consumer;
    consumer.addPropertyProvider(&high, true);
    consumer.addPropertyProvider(&low, true);

    bool inherited = true;
    IProperty* value = findPropertyValueInProviders(
        consumer.providerList(), &item, "LookupOwn", DataTypeString, true, &inherited);
    QVERIFY(value);
    QCOMPARE(value->text(), QString("from low"));
    QVERIFY(!inherited);

    QVERIFY(!findPropertyValueInProviders(
        consumer.providerList(), nullptr, "LookupOwn", DataTypeString, true, &inherited));
    QVERIFY(!findPropertyValueInProviders(
        consumer.providerList(), &item, "NeverRegistered", DataTypeString, true, &inherited));
}

void TestPropertyProviders::valueInheritedFromAncestors()
{
    const PropertyType* inheritable
        = registerPropertyType("Storey", DataTypeString, DomainGeometry, "", true);
    const PropertyType* own
        = registerPropertyType("Mark", DataTypeString, DomainGeometry, "", false);
    Container building(nullptr, "building", "building");
    Container storey(&building, "storey", "storey");
    Item wall(&storey, "wall");
    Provider provider("p");
    provider.setValue(building, inheritable, "EG");
    provider.setValue(building, own, "M1");
    const QList<IPropertyProvider*> providers { &provider };

    bool inherited = false;
    IProperty* value = findPropertyValueInProviders(
        providers, &wall, "Storey", DataTypeString, true, &inherited);
    QVERIFY(value);
    QCOMPARE(value->text(), QString("EG"));
    QVERIFY(inherited);

    // Without asking for inheritance, or for a type that is not inheritable: nothing.
    QVERIFY(!findPropertyValueInProviders(
        providers, &wall, "Storey", DataTypeString, false, &inherited));
    QVERIFY(!inherited);
    QVERIFY(
        !findPropertyValueInProviders(providers, &wall, "Mark", DataTypeString, true, &inherited));

    // The nearest ancestor wins.
    provider.setValue(storey, inheritable, "OG1");
    value = findPropertyValueInProviders(providers, &wall, "Storey", DataTypeString, true, nullptr);
    QCOMPARE(value->text(), QString("OG1"));
}

QTEST_GUILESS_MAIN(TestPropertyProviders)
#include "tst_propertyProviders.moc"
