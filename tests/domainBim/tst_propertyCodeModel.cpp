// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/UnitCatalog.h"
#include "domainBim/domains/DomainActivities.h"
#include "domainBim/providers/DataProviderBase.h"
#include "domainBim/providers/PropertyCode.h"
#include "domainBim/providers/PropertyCodeModel.h"
#include "model/objects/IPropertyConsumer.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "bimTestProject.h"

#include <QSignalSpy>
#include <QtTest>

using domainBim::PropertyCodeModel;
using testSupport::TestBimProject;

namespace {

/// Counts the types-changed notices of the providers it listens to.
class NoticeCounter : public model::IPropertyConsumer
{
public:
    void onPropertyTypesChanged(int, const QString&) override { ++notices; }
    void onPropertyValuesChanged(int, const QList<model::IObject*>&, const QString&) override { }

    int notices = 0;
};

/// The activities provider's table with a listener on the provider.
struct Fixture
{
    Fixture()
        : provider(project.activities()->dataProvider())
        , codes(provider->codes())
    {
        counter.addPropertyProvider(provider, true);
    }

    int add(const QString& name, int dataType, const QString& displayName = QString())
    {
        return codes.addPropertyScript(name, dataType, displayName, "1", "", true);
    }

    QString cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return codes.data(codes.index(row, column), role).toString();
    }

    bool edit(int row, int column, const QString& text)
    {
        return codes.setData(codes.index(row, column), text, Qt::EditRole);
    }

    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < codes.rowCount(); ++row)
            texts.append(cell(row, column));
        return texts;
    }

    TestBimProject project;
    domainBim::DataProviderBase* provider;
    PropertyCodeModel& codes;
    NoticeCounter counter;
};

} // namespace

/// The table of a provider's script property types: unique names, edits of the registered
/// types with refusal of duplicate keys, what edits do to the remembered results, and sorting.
class TestPropertyCodeModel : public QObject
{
    Q_OBJECT

private slots:
    void addedNamesAreMadeUnique_data();
    void addedNamesAreMadeUnique();
    void renamingOntoATakenKeyIsRefused();
    void renamingRegistersTheNewName();
    void clearingTheDisplayNameShowsTheName();
    void dataTypeChangeRegistersAnInheritableType();
    void unknownUnitJoinsTheCatalogue();
    void programEditsDropOnlyTheirResults();
    void removing();
    void sorting_data();
    void sorting();
    void unregisteredTypeShowsAnError();
};

void TestPropertyCodeModel::addedNamesAreMadeUnique_data()
{
    QTest::addColumn<int>("secondDataType");
    QTest::newRow("same data type") << int(model::DataTypeString);
    QTest::newRow("other data type") << int(model::DataTypeDouble);
}

void TestPropertyCodeModel::addedNamesAreMadeUnique()
{
    QFETCH(int, secondDataType);
    Fixture fixture;
    QCOMPARE(fixture.add("Area", model::DataTypeString, "Floor area"), 0);
    QCOMPARE(fixture.add("Area", secondDataType), 1);
    QCOMPARE(fixture.add("Area", secondDataType), 2);
    QCOMPARE(fixture.column(PropertyCodeModel::NameColumn),
        QStringList({ "Area", "Area~(2)", "Area~(3)" }));
    QCOMPARE(fixture.cell(0, PropertyCodeModel::DisplayNameColumn), QStringLiteral("Floor area"));
    const model::PropertyType* type = model::findPropertyTypeByName("Area~(2)", secondDataType);
    QVERIFY(type);
    QVERIFY(type->isInheritable());
    QVERIFY(type->domains() & model::DomainActivities);
    QCOMPARE(fixture.codes.codeAt(1)->valueCode(), QStringLiteral("1"));
    QCOMPARE(fixture.counter.notices, 3);
}

void TestPropertyCodeModel::renamingOntoATakenKeyIsRefused()
{
    Fixture fixture;
    fixture.add("Width", model::DataTypeDouble);
    fixture.add("Height", model::DataTypeDouble);
    const int notices = fixture.counter.notices;
    QSignalSpy errors(&fixture.codes, &PropertyCodeModel::dataError);
    QVERIFY(!fixture.edit(1, PropertyCodeModel::NameColumn, "Width"));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(1).toString(), QStringLiteral("Width##xs:double"));
    QVERIFY(!fixture.edit(1, PropertyCodeModel::NameColumn, ""));
    QVERIFY(!fixture.edit(1, PropertyCodeModel::NameColumn, "Height"));
    QCOMPARE(fixture.column(PropertyCodeModel::NameColumn), QStringList({ "Width", "Height" }));
    QCOMPARE(fixture.counter.notices, notices);
}

void TestPropertyCodeModel::renamingRegistersTheNewName()
{
    Fixture fixture;
    fixture.add("Depth", model::DataTypeDouble, "Depth in plan");
    model::findPropertyTypeByName("Depth", model::DataTypeDouble)->setInheritable(false);
    QSignalSpy changes(&fixture.codes, &PropertyCodeModel::dataChanged);
    QVERIFY(fixture.edit(0, PropertyCodeModel::NameColumn, "Thickness"));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(
        fixture.codes.codeAt(0)->key(), model::PropertyTypeKey("Thickness", model::DataTypeDouble));
    const model::PropertyType* renamed
        = model::findPropertyTypeByName("Thickness", model::DataTypeDouble);
    QVERIFY(renamed);
    QCOMPARE(renamed->displayName(), QStringLiteral("Depth in plan"));
    QVERIFY(!renamed->isInheritable());
    QVERIFY(model::findPropertyTypeByName("Depth", model::DataTypeDouble));
}

void TestPropertyCodeModel::clearingTheDisplayNameShowsTheName()
{
    Fixture fixture;
    fixture.add("Volume", model::DataTypeDouble, "Gross volume");
    QVERIFY(fixture.edit(0, PropertyCodeModel::DisplayNameColumn, ""));
    QCOMPARE(fixture.cell(0, PropertyCodeModel::DisplayNameColumn), QStringLiteral("Volume"));
    QCOMPARE(fixture.cell(0, PropertyCodeModel::DisplayNameColumn, Qt::EditRole), QString());
    QVERIFY(!fixture.edit(0, PropertyCodeModel::DisplayNameColumn, "Volume"));
}

void TestPropertyCodeModel::dataTypeChangeRegistersAnInheritableType()
{
    Fixture fixture;
    fixture.add("Mark", model::DataTypeString);
    fixture.add("Mark2", model::DataTypeLong);
    model::findPropertyTypeByName("Mark", model::DataTypeString)->setInheritable(false);
    QVERIFY(fixture.edit(0, PropertyCodeModel::DataTypeColumn, "xs:int"));
    const model::PropertyType* changed = model::findPropertyTypeByName("Mark", model::DataTypeInt);
    QVERIFY(changed);
    QVERIFY(changed->isInheritable());
    QCOMPARE(changed->displayName(), QStringLiteral("Mark"));
    QCOMPARE(fixture.cell(0, PropertyCodeModel::DataTypeColumn), QStringLiteral("xs:int"));
    QVERIFY(!fixture.edit(0, PropertyCodeModel::DataTypeColumn, "xs:int"));

    QSignalSpy errors(&fixture.codes, &PropertyCodeModel::dataError);
    fixture.edit(1, PropertyCodeModel::NameColumn, "Mark");
    QCOMPARE(errors.size(), 0);
    QVERIFY(!fixture.edit(1, PropertyCodeModel::DataTypeColumn, "xs:int"));
    QCOMPARE(errors.size(), 1);
}

void TestPropertyCodeModel::unknownUnitJoinsTheCatalogue()
{
    Fixture fixture;
    fixture.add("Load", model::DataTypeDouble);
    QVERIFY(!basic::UnitCatalog::defaultCatalog()->codes().contains("kN/m"));
    QVERIFY(fixture.edit(0, PropertyCodeModel::UnitColumn, "kN/m"));
    QVERIFY(basic::UnitCatalog::defaultCatalog()->codes().contains("kN/m"));
    QCOMPARE(model::findPropertyTypeByName("Load", model::DataTypeDouble)->unit(),
        QStringLiteral("kN/m"));
    QVERIFY(fixture.edit(0, PropertyCodeModel::UnitColumn, "m"));
    QCOMPARE(fixture.cell(0, PropertyCodeModel::UnitColumn), QStringLiteral("m"));
    QVERIFY(!fixture.edit(0, PropertyCodeModel::UnitColumn, "m"));
}

void TestPropertyCodeModel::programEditsDropOnlyTheirResults()
{
    domainBim::PropertyCode code;
    const auto fill = [&code] {
        code.valueCache().insert(nullptr, qMakePair(false, QVariant(1)));
        code.fgColorCache().insert(nullptr, Qt::red);
        code.bgColorCache().insert(nullptr, Qt::blue);
    };
    const auto sizes = [&code] {
        return QList<int> { code.valueCache().size(), code.fgColorCache().size(),
            code.bgColorCache().size() };
    };
    QVERIFY(code.valueProgram().isNull());
    code.setValueCode("");
    QVERIFY(code.valueProgram().isNull());

    fill();
    code.setValueCode("2");
    QCOMPARE(sizes(), QList<int>({ 0, 1, 1 }));
    QCOMPARE(code.valueProgram().sourceCode(), QStringLiteral("2"));
    fill();
    code.setValueCode("2");
    code.setCaching(true);
    QCOMPARE(sizes(), QList<int>({ 1, 1, 1 }));
    code.setFgColorCode("'red'");
    QCOMPARE(sizes(), QList<int>({ 1, 0, 1 }));
    fill();
    code.setBgColorCode("'blue'");
    QCOMPARE(sizes(), QList<int>({ 1, 1, 0 }));
    fill();
    code.setCaching(false);
    QCOMPARE(sizes(), QList<int>({ 0, 0, 0 }));
}

void TestPropertyCodeModel::removing()
{
    Fixture fixture;
    fixture.add("First", model::DataTypeString);
    fixture.add("Second", model::DataTypeString);
    const int notices = fixture.counter.notices;
    QCOMPARE(fixture.codes.removePropertyScript("Second", model::DataTypeLong), 0);
    QCOMPARE(fixture.counter.notices, notices);
    QCOMPARE(fixture.codes.removePropertyScript("Second", model::DataTypeString), 1);
    QCOMPARE(fixture.counter.notices, notices + 1);
    fixture.codes.removeRow(5);
    QCOMPARE(fixture.codes.rowCount(), 1);
    QVERIFY(fixture.codes.hasKeyText("First##xs:string"));
    int row = 7;
    QVERIFY(!fixture.codes.findCode(model::PropertyTypeKey("Second", 2), &row));
    QCOMPARE(row, -1);
    fixture.codes.clear();
    QCOMPARE(fixture.codes.rowCount(), 0);
    QCOMPARE(fixture.counter.notices, notices + 1);
}

void TestPropertyCodeModel::sorting_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");
    // Rows: beta (xs:string, display "Zulu", unit "m"), Alpha (xs:long, "yankee", "kg"),
    // gamma (xs:double, no display name, no unit).
    QTest::newRow("name ascending")
        << 0 << int(Qt::AscendingOrder) << QStringList { "Alpha", "beta", "gamma" };
    QTest::newRow("name descending")
        << 0 << int(Qt::DescendingOrder) << QStringList { "gamma", "beta", "Alpha" };
    QTest::newRow("display ascending")
        << 1 << int(Qt::AscendingOrder) << QStringList { "gamma", "Alpha", "beta" };
    QTest::newRow("display descending")
        << 1 << int(Qt::DescendingOrder) << QStringList { "beta", "Alpha", "gamma" };
    QTest::newRow("unit ascending")
        << 2 << int(Qt::AscendingOrder) << QStringList { "gamma", "Alpha", "beta" };
    QTest::newRow("unit descending")
        << 2 << int(Qt::DescendingOrder) << QStringList { "beta", "Alpha", "gamma" };
    QTest::newRow("data type ascending")
        << 3 << int(Qt::AscendingOrder) << QStringList { "gamma", "Alpha", "beta" };
    QTest::newRow("data type descending")
        << 3 << int(Qt::DescendingOrder) << QStringList { "beta", "Alpha", "gamma" };
    QTest::newRow("other column") << 4 << int(Qt::AscendingOrder)
                                  << QStringList { "beta", "Alpha", "gamma" };
}

void TestPropertyCodeModel::sorting()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, names);
    Fixture fixture;
    fixture.add("beta", model::DataTypeString, "Zulu");
    fixture.add("Alpha", model::DataTypeLong, "yankee");
    fixture.add("gamma", model::DataTypeDouble);
    fixture.edit(0, PropertyCodeModel::UnitColumn, "m");
    fixture.edit(1, PropertyCodeModel::UnitColumn, "kg");
    fixture.edit(2, PropertyCodeModel::UnitColumn, "");
    fixture.codes.sort(column, Qt::SortOrder(order));
    QCOMPARE(fixture.column(PropertyCodeModel::NameColumn), names);
}

void TestPropertyCodeModel::unregisteredTypeShowsAnError()
{
    Fixture fixture;
    fixture.add("Known", model::DataTypeString);
    fixture.codes.codeAt(0)->setKey(model::PropertyTypeKey("Never registered", 2));
    for (int column = 0; column < 4; ++column)
        QCOMPARE(fixture.cell(0, column), QStringLiteral("ERROR: NO PROP"));
    QVERIFY(!fixture.edit(0, PropertyCodeModel::NameColumn, "Other"));
    QCOMPARE(fixture.codes.rowSearchText(0), QString());
    // Without a text to sort by it goes last, in both orders.
    fixture.add("Zeta", model::DataTypeString);
    fixture.codes.sort(PropertyCodeModel::UnitColumn, Qt::AscendingOrder);
    QCOMPARE(fixture.codes.codeAt(1)->key().name(), QStringLiteral("Never registered"));
    fixture.codes.sort(PropertyCodeModel::UnitColumn, Qt::DescendingOrder);
    QCOMPARE(fixture.codes.codeAt(1)->key().name(), QStringLiteral("Never registered"));
}

QTEST_MAIN(TestPropertyCodeModel)
#include "tst_propertyCodeModel.moc"
