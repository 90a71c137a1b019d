// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/TableColumnsModel.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "modelTestSupport.h"
#include "support/StubPropertyProvider.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace model;
using testSupport::iconName;
using testSupport::TestProject;

namespace {

/// A provider that lists a fixed set of property types.
class TypesProvider : public testSupport::StubPropertyProvider
{
public:
    explicit TypesProvider(const QList<PropertyTypeKey>& types = {})
        : StubPropertyProvider(QStringLiteral("Types"))
        , types(types)
    { }
    void collectPropertyTypes(int domainMask, QHash<QString, PropertyTypeKey>& out) override
    {
        domainsAsked << domainMask;
        for (const PropertyTypeKey& key : qAsConst(types))
            out.insert(key.toString(), key);
    }

    QList<PropertyTypeKey> types;
    QList<int> domainsAsked;
};

/// A registered type of the geometry domain.
PropertyTypeKey geometryType(const QString& name, int dataType = DataTypeDouble,
    const QString& unit = QString(), int domains = DomainGeometry)
{
    registerPropertyType(name, dataType, domains, unit, false);
    return PropertyTypeKey(name, dataType);
}

QStringList namesOf(const QList<PropertyTypeKey>& keys)
{
    QStringList names;
    for (const PropertyTypeKey& key : keys)
        names << key.name();
    return names;
}

QStringList textsOf(const QList<PropertyTypeKey>& keys)
{
    QStringList texts;
    for (const PropertyTypeKey& key : keys)
        texts << key.toString();
    return texts;
}

} // namespace

/// The table of a domain's property types with their active and equal-check marks.
class TestPropertyTypeModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void allInactive();
    void severalKeysAnnouncedOnce();
    void nestedUpdatesAnnounceAtTheOutermostEnd();
    void unbalancedEndDoesNothing();
    void toggledTypes();
    void equalChecks();
    void notificationsRebuildOncePerNumber();
    void providerChangesRebuild();
    void marksSurviveARebuild();
    void sortPutsActiveTypesFirst_data();
    void sortPutsActiveTypesFirst();
    void unsortedColumnsDoNothing();
    void unregisteredTypesSortLast();
    void keysOfADomain();
    void cells();
    void unregisteredTypeCells();
    void searchTexts();
    void modelTesterPasses();

private:
    std::unique_ptr<TestProject> m_project;
    std::unique_ptr<TypesProvider> m_provider;
    std::unique_ptr<TableColumnsModel> m_first;
    std::unique_ptr<TableColumnsModel> m_second;
    QList<PropertyTypeKey> m_keys;
    PropertyTypeModel* m_types = nullptr;
};

void TestPropertyTypeModel::init()
{
    m_keys = { geometryType("Height"), geometryType("Width"), geometryType("Depth") };
    m_project = std::make_unique<TestProject>(DomainGeometry);
    m_types = &m_project->propertyTypeModel();
    m_first = std::make_unique<TableColumnsModel>(m_project.get());
    m_second = std::make_unique<TableColumnsModel>(m_project.get());
    m_provider = std::make_unique<TypesProvider>(m_keys);
    m_types->addPropertyProvider(m_provider.get(), false);
    m_types->setKeys(m_keys);
    for (TableColumnsModel* columns : { m_first.get(), m_second.get() })
        columns->markAll();
}

void TestPropertyTypeModel::cleanup()
{
    m_first.reset();
    m_second.reset();
    m_provider.reset();
    m_project.reset();
}

void TestPropertyTypeModel::allInactive()
{
    QCOMPARE(m_first->visibleColumns().itemCount(), 3);
    QSignalSpy changed(m_types, &PropertyTypeModel::setActiveChanged);
    m_types->setAllActive(false);
    QCOMPARE(m_types->activeCount(), 0);
    QCOMPARE(m_types->inactiveCount(), 3);
    QCOMPARE(changed.size(), 1);
    for (TableColumnsModel* columns : { m_first.get(), m_second.get() }) {
        QVERIFY(columns->markedKeyTexts().isEmpty());
        QCOMPARE(columns->visibleColumns().itemCount(), 0);
        QCOMPARE(columns->visibleColumns().rowCount(), 0);
    }

    m_types->setAllActive(true);
    QCOMPARE(m_types->activeCount(), 3);
    QCOMPARE(changed.size(), 2);
    // Making types active again shows no column by itself.
    QCOMPARE(m_first->visibleColumns().itemCount(), 0);
}

void TestPropertyTypeModel::severalKeysAnnouncedOnce()
{
    QSignalSpy changed(m_types, &PropertyTypeModel::setActiveChanged);
    QSignalSpy firstUpdated(m_first.get(), &TableColumnsModel::tableUpdated);
    QSignalSpy secondUpdated(m_second.get(), &TableColumnsModel::tableUpdated);
    QSignalSpy hidden(&m_first->visibleColumns(), &TableColumnsVisibleModel::visibilityChanged);
    m_types->setKeysActive(QSet<PropertyTypeKey>(m_keys.cbegin(), m_keys.cend()), false);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(firstUpdated.size(), 1);
    QCOMPARE(secondUpdated.size(), 1);
    QCOMPARE(m_types->inactiveKeySet().size(), 3);
    QVERIFY(m_first->markedKeyTexts().isEmpty());
    QVERIFY(!hidden.isEmpty());
}

void TestPropertyTypeModel::nestedUpdatesAnnounceAtTheOutermostEnd()
{
    QSignalSpy changed(m_types, &PropertyTypeModel::setActiveChanged);
    IPropertyListModel& list = *m_types;
    list.beginMarkUpdate();
    list.beginMarkUpdate();
    list.setMarked({ m_keys.at(0).toString() }, false);
    m_types->setActive(m_keys.at(1).toString(), false);
    list.endMarkUpdate();
    QCOMPARE(changed.size(), 0);
    // The columns stay until the update ends.
    QCOMPARE(m_first->visibleColumns().itemCount(), 3);
    list.endMarkUpdate();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_first->visibleColumns().visibleKeyTexts(), QStringList { m_keys.at(2).toString() });
    QCOMPARE(m_second->visibleColumns().visibleKeyTexts(), QStringList { m_keys.at(2).toString() });
    QCOMPARE(list.markedKeyTexts(), QStringList { m_keys.at(2).toString() });
}

void TestPropertyTypeModel::unbalancedEndDoesNothing()
{
    QSignalSpy changed(m_types, &PropertyTypeModel::setActiveChanged);
    m_types->endActiveUpdate();
    QCOMPARE(changed.size(), 0);
    // The hold did not go below zero: the next change is announced at once.
    m_types->setActive(m_keys.at(0).toString(), false);
    QCOMPARE(changed.size(), 1);
}

void TestPropertyTypeModel::toggledTypes()
{
    QSignalSpy changed(m_types, &PropertyTypeModel::setActiveChanged);
    m_types->toggleActive({ m_keys.at(0), m_keys.at(1) });
    QCOMPARE(changed.size(), 1);
    QVERIFY(!m_types->isActive(m_keys.at(0).toString()));
    QVERIFY(!m_types->isActive(m_keys.at(1).toString()));
    m_types->toggleActive({ m_keys.at(1) });
    QVERIFY(m_types->isActive(m_keys.at(1).toString()));
    QCOMPARE(m_types->activeKeyTexts(),
        QStringList({ m_keys.at(1).toString(), m_keys.at(2).toString() }));
    QCOMPARE(m_types->markedKeyTexts(), m_types->activeKeyTexts());

    m_types->unmarkAll();
    QCOMPARE(m_types->activeCount(), 0);
    m_types->markAll();
    QCOMPARE(m_types->activeCount(), 3);
}

void TestPropertyTypeModel::equalChecks()
{
    QSignalSpy changed(m_types, &PropertyTypeModel::setEqualCheckChanged);
    m_types->setEqualCheck(m_keys.at(0).toString(), true);
    QCOMPARE(changed.size(), 0);
    QVERIFY(m_types->isEqualCheck(m_keys.at(0).toString()));

    // The set becomes exactly the given keys, or empty.
    m_types->setEqualCheckKeys({ m_keys.at(1), m_keys.at(2) }, true);
    QCOMPARE(changed.size(), 1);
    QVERIFY(!m_types->isEqualCheck(m_keys.at(0).toString()));
    QVERIFY(m_types->isEqualCheck(m_keys.at(2).toString()));
    m_types->setEqualCheckKeys({ m_keys.at(0) }, false);
    QCOMPARE(changed.size(), 2);
    for (const PropertyTypeKey& key : qAsConst(m_keys))
        QVERIFY(!m_types->isEqualCheck(key.toString()));

    m_types->toggleEqualCheck({ m_keys.at(0), m_keys.at(1) });
    m_types->toggleEqualCheck({ m_keys.at(1) });
    QCOMPARE(changed.size(), 4);
    QVERIFY(m_types->isEqualCheck(m_keys.at(0).toString()));
    QVERIFY(!m_types->isEqualCheck(m_keys.at(1).toString()));
}

void TestPropertyTypeModel::notificationsRebuildOncePerNumber()
{
    QSignalSpy available(m_types, &PropertyTypeModel::availablePropertyTypesChanged);
    QSignalSpy resets(m_types, &QAbstractItemModel::modelReset);
    QSignalSpy firstUpdated(m_first.get(), &TableColumnsModel::tableUpdated);
    m_provider->types.append(geometryType("Length"));
    m_types->onPropertyTypesChanged(41, "Types");
    QCOMPARE(available.size(), 1);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(firstUpdated.size(), 1);
    QCOMPARE(m_types->rowCount(), 4);
    QCOMPARE(m_first->rowCount(), 4);
    QCOMPARE(m_types->lastUpdateNumber(), 41);
    QCOMPARE(m_provider->domainsAsked.last(), int(DomainGeometry));

    // A second provider passing the same notice on does not list the types again.
    m_provider->types.removeFirst();
    m_types->onPropertyTypesChanged(41, "Other");
    QCOMPARE(available.size(), 1);
    QCOMPARE(m_types->rowCount(), 4);
    m_types->onPropertyTypesChanged(42, "Types");
    QCOMPARE(available.size(), 2);
    QCOMPARE(m_types->rowCount(), 3);
    QVERIFY(!m_types->keys().contains(m_keys.at(0)));
}

void TestPropertyTypeModel::providerChangesRebuild()
{
    PropertyTypeModel types(DomainGeometry);
    TypesProvider first({ m_keys.at(0), m_keys.at(1) });
    TypesProvider second({ m_keys.at(2) });
    QSignalSpy available(&types, &PropertyTypeModel::availablePropertyTypesChanged);

    // Before any notice, and after one, adding and removing providers lists the types anew.
    types.addPropertyProvider(&first, false);
    QCOMPARE(types.rowCount(), 2);
    types.addPropertyProvider(&second, true);
    QCOMPARE(types.rowCount(), 3);
    QCOMPARE(available.size(), 2);
    types.addPropertyProvider(&second, true);
    QCOMPARE(available.size(), 2);

    types.onPropertyTypesChanged(7, "Types");
    types.removePropertyProvider(&first);
    QCOMPARE(namesOf(types.keys()), QStringList { "Depth" });
    QCOMPARE(types.lastUpdateNumber(), 7);
    types.removePropertyProvider(&first);
    QCOMPARE(available.size(), 4);

    // A provider that goes away takes its types along.
    {
        TypesProvider passing({ m_keys.at(0) });
        types.addPropertyProvider(&passing, false);
        QCOMPARE(types.rowCount(), 2);
    }
    QCOMPARE(namesOf(types.keys()), QStringList { "Depth" });
    QCOMPARE(types.providerList(), QList<IPropertyProvider*> { &second });
}

void TestPropertyTypeModel::marksSurviveARebuild()
{
    const QString height = m_keys.at(0).toString();
    m_types->setActive(height, false);
    m_types->setEqualCheck(height, true);
    m_provider->types = { m_keys.at(1), m_keys.at(2) };
    m_types->onPropertyTypesChanged(100, "Types");
    QVERIFY(!m_types->keys().contains(m_keys.at(0)));
    // The stale mark still counts, as the sets are not pruned.
    QCOMPARE(m_types->activeCount(), 1);

    m_provider->types = m_keys;
    m_types->onPropertyTypesChanged(101, "Types");
    QVERIFY(m_types->keys().contains(m_keys.at(0)));
    QVERIFY(!m_types->isActive(height));
    QVERIFY(m_types->isEqualCheck(height));
    QCOMPARE(m_types->activeCount(), 2);
    QVERIFY(!m_first->markedKeyTexts().contains(height));
}

void TestPropertyTypeModel::sortPutsActiveTypesFirst_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");

    // Inactive: "d" and "b", which keep their former order behind the active types.
    QTest::newRow("ascending") << int(Qt::AscendingOrder)
                               << QStringList { "A", "C", "a", "c", "d", "b" };
    QTest::newRow("descending") << int(Qt::DescendingOrder)
                                << QStringList { "c", "a", "C", "A", "d", "b" };
}

void TestPropertyTypeModel::sortPutsActiveTypesFirst()
{
    QFETCH(int, order);
    QList<PropertyTypeKey> keys;
    for (const char* name : { "d", "c", "A", "b", "a", "C" })
        keys << geometryType(name);
    m_types->setKeys(keys);
    m_types->setKeysActive({ keys.at(0), keys.at(3) }, false);
    QSignalSpy resets(m_types, &QAbstractItemModel::modelReset);
    m_types->sort(PropertyTypeModel::ColumnName, Qt::SortOrder(order));
    QCOMPARE(resets.size(), 1);
    QTEST(namesOf(m_types->keys()), "names");
    QCOMPARE(PropertyTypeModel::current(), m_types);
}

void TestPropertyTypeModel::unsortedColumnsDoNothing()
{
    const QList<PropertyTypeKey> before = m_types->keys();
    QSignalSpy resets(m_types, &QAbstractItemModel::modelAboutToBeReset);
    for (int column :
        { int(PropertyTypeModel::ColumnNumber), int(PropertyTypeModel::ColumnInheritable), 9, -1 })
        m_types->sort(column, Qt::AscendingOrder);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(m_types->keys(), before);
}

void TestPropertyTypeModel::unregisteredTypesSortLast()
{
    const PropertyTypeKey lost("NotRegistered", DataTypeDouble);
    const PropertyTypeKey lost2("AlsoNotRegistered", DataTypeDouble);
    QList<PropertyTypeKey> keys = { lost, geometryType("WithUnitB", DataTypeDouble, "m"), lost2,
        geometryType("WithUnitA", DataTypeDouble, "cm") };
    m_types->setKeys(keys);
    m_types->sort(PropertyTypeModel::ColumnUnit, Qt::AscendingOrder);
    QCOMPARE(namesOf(m_types->keys()),
        QStringList({ "WithUnitA", "WithUnitB", "NotRegistered", "AlsoNotRegistered" }));
    m_types->sort(PropertyTypeModel::ColumnUnit, Qt::DescendingOrder);
    QCOMPARE(namesOf(m_types->keys()),
        QStringList({ "WithUnitB", "WithUnitA", "NotRegistered", "AlsoNotRegistered" }));
    m_types->sort(PropertyTypeModel::ColumnDisplayName, Qt::DescendingOrder);
    QCOMPARE(
        namesOf(m_types->keys()).mid(2), QStringList({ "NotRegistered", "AlsoNotRegistered" }));
}

void TestPropertyTypeModel::keysOfADomain()
{
    const PropertyTypeKey both
        = geometryType("BothDomains", DataTypeInt, QString(), DomainGeometry | DomainActivities);
    const PropertyTypeKey tasks
        = geometryType("TaskOnly", DataTypeInt, QString(), DomainActivities);
    m_types->setKeys({ both, PropertyTypeKey("Unknown", DataTypeInt), tasks, m_keys.at(0) });
    QCOMPARE(
        namesOf(m_types->keysForDomain(DomainGeometry)), QStringList({ "BothDomains", "Height" }));
    QCOMPARE(namesOf(m_types->keysForDomain(DomainGeometry | DomainActivities)),
        QStringList { "BothDomains" });
    QCOMPARE(namesOf(m_types->keysForDomain(DomainActivities)),
        QStringList({ "BothDomains", "TaskOnly" }));
    // The column models list the types of the project's domain only.
    QCOMPARE(textsOf(m_first->allKeys()), textsOf({ both, m_keys.at(0) }));
}

void TestPropertyTypeModel::cells()
{
    PropertyType* type
        = registerPropertyType("Area", DataTypeDouble, DomainGeometry | DomainBoq, "m2", true);
    type->setDisplayName("Floor area");
    const PropertyTypeKey area("Area", DataTypeDouble);
    m_types->setKeys({ area, m_keys.at(0) });
    m_types->setActive(m_keys.at(0).toString(), false);
    m_types->setEqualCheck(area.toString(), true);

    auto cell = [this](int column, int role = Qt::DisplayRole, int row = 0) {
        return m_types->data(m_types->index(row, column), role);
    };
    QCOMPARE(m_types->columnCount(), 9);
    QCOMPARE(m_types->headerData(1, Qt::Horizontal).toString(), QString("Active"));
    QCOMPARE(m_types->headerData(8, Qt::Horizontal).toString(), QString("="));
    QCOMPARE(cell(PropertyTypeModel::ColumnNumber, Qt::DisplayRole, 1), QVariant(1));
    QCOMPARE(cell(PropertyTypeModel::ColumnName).toString(), QString("Area"));
    QCOMPARE(cell(PropertyTypeModel::ColumnDisplayName).toString(), QString("Floor area"));
    QCOMPARE(cell(PropertyTypeModel::ColumnDataType).toString(), QString("xs:double"));
    QCOMPARE(cell(PropertyTypeModel::ColumnUnit, Qt::EditRole).toString(), QString("m2"));
    QCOMPARE(cell(PropertyTypeModel::ColumnInheritable), QVariant(true));
    QCOMPARE(cell(PropertyTypeModel::ColumnDomain).toString(), QString("geometry;boq"));
    QCOMPARE(cell(PropertyTypeModel::ColumnDisplayName, Qt::ToolTipRole).toString(),
        QString("Area / Floor area / xs:double / [m2]"));
    QCOMPARE(cell(PropertyTypeModel::ColumnActive, Qt::TextAlignmentRole),
        QVariant(int(Qt::AlignHCenter)));
    QCOMPARE(
        iconName(cell(PropertyTypeModel::ColumnActive, Qt::DecorationRole)), QString("checked"));
    QCOMPARE(iconName(cell(PropertyTypeModel::ColumnActive, Qt::DecorationRole, 1)),
        QString("unchecked"));
    QCOMPARE(
        iconName(cell(PropertyTypeModel::ColumnEqualCheck, Qt::DecorationRole)), QString("equal"));
    QCOMPARE(iconName(cell(PropertyTypeModel::ColumnEqualCheck, Qt::DecorationRole, 1)),
        QString("empty"));
    QVERIFY(!cell(PropertyTypeModel::ColumnName, Qt::DecorationRole).isValid());
    QVERIFY(!cell(PropertyTypeModel::ColumnName, Qt::DisplayRole, 2).isValid());
}

void TestPropertyTypeModel::unregisteredTypeCells()
{
    PropertyType("Odd", DomainGeometry, QString(), false, "xs:decimal");
    m_types->setKeys({ PropertyTypeKey("Gone", DataTypeUnknown), PropertyTypeKey("Odd", 0),
        PropertyTypeKey("Gone", DataTypeLong) });
    auto cell = [this](int row, int column, int role = Qt::DisplayRole) {
        return m_types->data(m_types->index(row, column), role);
    };
    QCOMPARE(cell(0, PropertyTypeModel::ColumnDataType).toString(), QString("./. [-]"));
    QCOMPARE(cell(1, PropertyTypeModel::ColumnDataType).toString(), QString("./. [xs:decimal]"));
    QCOMPARE(cell(2, PropertyTypeModel::ColumnDataType).toString(), QString("xs:long"));
    QCOMPARE(cell(2, PropertyTypeModel::ColumnName).toString(), QString("Gone"));
    for (int column : { 3, 5, 6, 7 })
        QVERIFY(!cell(2, column).isValid());
    QCOMPARE(cell(2, PropertyTypeModel::ColumnName, Qt::ToolTipRole).toString(), QString("Gone"));
}

void TestPropertyTypeModel::searchTexts()
{
    PropertyType* named = registerPropertyType("Vol", DataTypeDouble, DomainGeometry, "m3", false);
    named->setDisplayName("Volume");
    m_types->setKeys({ PropertyTypeKey("Vol", DataTypeDouble), m_keys.at(0),
        PropertyTypeKey("Nowhere", DataTypeInt) });
    QCOMPARE(m_types->rowSearchText(0), QString("VolVolumexs:doublem3"));
    QCOMPARE(m_types->rowSearchText(1), QString("Heightxs:double"));
    QCOMPARE(m_types->rowSearchText(2), QString("Nowherexs:int"));
    QVERIFY(m_types->rowSearchText(3).isEmpty());
    QCOMPARE(m_types->findRows("volume"), QList<int> { 0 });
}

void TestPropertyTypeModel::modelTesterPasses()
{
    QAbstractItemModelTester tester(
        m_types, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_provider->types.append(geometryType("Extra", DataTypeString));
    m_types->onPropertyTypesChanged(500, "Types");
    m_types->setActive(m_keys.at(1).toString(), false);
    for (int column = 0; column < m_types->columnCount(); ++column) {
        m_types->sort(column, Qt::AscendingOrder);
        m_types->sort(column, Qt::DescendingOrder);
    }
    m_types->showOnlyRows({ 1, 2 });
    m_types->sort(PropertyTypeModel::ColumnName, Qt::DescendingOrder);
    QCOMPARE(m_types->rowCount(), 2);
    m_provider->types.clear();
    m_types->onPropertyTypesChanged(501, "Types");
    QCOMPARE(m_types->rowCount(), 0);
}

QTEST_MAIN(TestPropertyTypeModel)
#include "tst_propertyTypeModel.moc"
