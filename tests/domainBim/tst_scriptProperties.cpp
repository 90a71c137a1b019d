// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainActivities/TaskModel.h"
#include "domainBim/domains/DomainActivities.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/providers/DataProviderBase.h"
#include "domainBim/providers/PropertyCode.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/objects/IContainer.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"

#include "bimTestProject.h"

#include <QScriptEngine>
#include <QtTest>

using testSupport::TestBimProject;

namespace {

/// Counts the runs of a program in the engine's global "runs" before running it.
QString counted(const QString& program) { return "runs = (this.runs || 0) + 1; " + program; }

/// A geometry model "M" whose plain container "C" (named "level") holds the surface "S"
/// ("wall"), with scripts allowed and the geometry provider at hand.
struct Fixture
{
    Fixture()
        : model(project.geometry()->createGeometryModel("M", true, "M-1", "C"))
        , container(model->rootContainerById("C"))
        , surface(new domainGeometry3D::Surface(container, "S", "wall"))
        , provider(project.geometry()->dataProvider())
    {
        container->setName("level");
        model->repository().addElement(surface);
        project.setScriptsAllowed(true);
    }

    /// Adds a script type and returns its code.
    domainBim::PropertyCode* add(const QString& name, int dataType, const QString& program)
    {
        const int row = provider->codes().addPropertyScript(name, dataType, "", program, "", true);
        return provider->codes().codeAt(row);
    }

    int runs() { return provider->scriptEngine()->globalObject().property("runs").toInt32(); }

    TestBimProject project;
    domainGeometry3D::Model* model;
    domainGeometry3D::GeometricContainer* container;
    domainGeometry3D::Surface* surface;
    domainBim::DataProviderBase* provider;
};

} // namespace

/// Script property types of a data provider: values and colours computed per object, what is
/// remembered, inheritance, and the conditions under which programs run.
class TestScriptProperties : public QObject
{
    Q_OBJECT

private slots:
    void valueRunsOncePerObjectWhileCaching();
    void resultsAndWhatIsRemembered_data();
    void resultsAndWhatIsRemembered();
    void undefinedOfAnInheritableTypeTakesTheParentsValue();
    void textColours_data();
    void textColours();
    void backgroundColours();
    void nothingRunsUntilScriptsAreAllowed();
    void endlessProgramIsStopped();
    void programsMayAskForOtherScriptedValues();
    void removedElementsLeaveTheCaches();
    void scriptTypesBelongToTheProvidersDomain();
    void scriptTypesAreNotWritable();
    void emptyContainerOfAnotherDomainCountsAsOne();
    void refreshEmptiesTheTable();
};

void TestScriptProperties::valueRunsOncePerObjectWhileCaching()
{
    Fixture fixture;
    fixture.add("Area", model::DataTypeString, counted("orvaneThis.name()"));
    for (int i = 0; i < 2; ++i) {
        bool inherited = true;
        const model::IProperty* value = fixture.provider->property(
            fixture.surface, "Area", model::DataTypeString, false, &inherited);
        QVERIFY(value);
        QCOMPARE(value->value().toString(), QStringLiteral("wall"));
        QVERIFY(!inherited);
    }
    QCOMPARE(fixture.runs(), 1);
    QCOMPARE(
        fixture.provider->property(fixture.container, "Area", model::DataTypeString, false, nullptr)
            ->value()
            .toString(),
        QStringLiteral("level"));
    QCOMPARE(fixture.runs(), 2);

    fixture.provider->codes().codeAt(0)->setCaching(false);
    fixture.provider->property(fixture.surface, "Area", model::DataTypeString, false, nullptr);
    fixture.provider->property(fixture.surface, "Area", model::DataTypeString, false, nullptr);
    QCOMPARE(fixture.runs(), 4);
}

void TestScriptProperties::resultsAndWhatIsRemembered_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("runsForTwoRequests");
    QTest::newRow("a number as xs:long")
        << int(model::DataTypeLong) << "6 * 7" << QVariant(42LL) << 1;
    QTest::newRow("null runs again") << int(model::DataTypeString) << "null" << QVariant() << 2;
    QTest::newRow("undefined is remembered as no value")
        << int(model::DataTypeString) << "undefined" << QVariant() << 1;
    QTest::newRow("an empty date text is undefined")
        << int(model::DataTypeDate) << "''" << QVariant() << 1;
    QTest::newRow("an empty text of another type is a value")
        << int(model::DataTypeString) << "''" << QVariant(QString("")) << 1;
    QTest::newRow("an exception stands as the result")
        << int(model::DataTypeString) << "throw 'bad'" << QVariant("bad") << 1;
}

void TestScriptProperties::resultsAndWhatIsRemembered()
{
    QFETCH(int, dataType);
    QFETCH(QString, program);
    QFETCH(QVariant, value);
    QFETCH(int, runsForTwoRequests);
    Fixture fixture;
    const QString name = QStringLiteral("Result%1").arg(QTest::currentDataTag());
    fixture.add(name, dataType, counted(program));
    model::findPropertyTypeByName(name, dataType)->setInheritable(false);
    for (int i = 0; i < 2; ++i) {
        const model::IProperty* property
            = fixture.provider->property(fixture.surface, name, dataType, true, nullptr);
        QCOMPARE(property ? property->value() : QVariant(), value);
    }
    QCOMPARE(fixture.runs(), runsForTwoRequests);
}

void TestScriptProperties::undefinedOfAnInheritableTypeTakesTheParentsValue()
{
    Fixture fixture;
    domainBim::PropertyCode* code = fixture.add(
        "Storey", model::DataTypeString, "orvaneThis.ID() == 'C' ? 'ground floor' : undefined");
    QVERIFY(model::findPropertyTypeByName("Storey", model::DataTypeString)->isInheritable());

    bool inherited = false;
    QCOMPARE(fixture.provider->evaluatePropertyScript(fixture.surface, code, &inherited),
        QVariant("ground floor"));
    QVERIFY(inherited);
    QCOMPARE(code->valueCache().value(fixture.surface), qMakePair(true, QVariant("ground floor")));

    inherited = false;
    QVERIFY(!fixture.provider->property(
        fixture.surface, "Storey", model::DataTypeString, false, &inherited));
    QVERIFY(inherited);
    const model::IProperty* withInheritance = fixture.provider->property(
        fixture.surface, "Storey", model::DataTypeString, true, &inherited);
    QVERIFY(withInheritance);
    QCOMPARE(withInheritance->value().toString(), QStringLiteral("ground floor"));
    QVERIFY(inherited);
}

void TestScriptProperties::textColours_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("remembered");
    QTest::newRow("undefined") << "undefined" << QColor(100, 50, 255) << false;
    QTest::newRow("null") << "null" << QColor(255, 0, 0) << false;
    QTest::newRow("a colour name") << "'#00ff00'" << QColor(0, 255, 0) << true;
    QTest::newRow("a colour keyword") << "'blue'" << QColor(0, 0, 255) << true;
    QTest::newRow("no program") << "" << QColor() << false;
}

void TestScriptProperties::textColours()
{
    QFETCH(QString, program);
    QFETCH(QColor, colour);
    QFETCH(bool, remembered);
    Fixture fixture;
    domainBim::PropertyCode* code = fixture.add("Tinted", model::DataTypeString, "'x'");
    code->setFgColorCode(program);
    QCOMPARE(fixture.provider->evaluatePropertyScriptFgColor(fixture.surface, code), colour);
    QCOMPARE(code->fgColorCache().contains(fixture.surface), remembered);
    const model::IProperty* value = fixture.provider->property(
        fixture.surface, "Tinted", model::DataTypeString, true, nullptr);
    QVERIFY(value);
    QCOMPARE(value->textColor(), colour);
}

void TestScriptProperties::backgroundColours()
{
    Fixture fixture;
    domainBim::PropertyCode* code = fixture.add("Shaded", model::DataTypeString, "'x'");
    QCOMPARE(fixture.provider->evaluatePropertyScriptBgColor(fixture.surface, code), QColor());
    for (const QString& program : QStringList { "undefined", "null" }) {
        code->setBgColorCode(program);
        QCOMPARE(fixture.provider->evaluatePropertyScriptBgColor(fixture.surface, code), QColor());
    }
    code->setBgColorCode("orvaneThis.ID() == 'S' ? 'yellow' : 'red'");
    QCOMPARE(
        fixture.provider->evaluatePropertyScriptBgColor(fixture.surface, code), QColor(Qt::yellow));
    QCOMPARE(
        fixture.provider->evaluatePropertyScriptBgColor(fixture.container, code), QColor(Qt::red));
}

void TestScriptProperties::nothingRunsUntilScriptsAreAllowed()
{
    Fixture fixture;
    fixture.project.setScriptsAllowed(false);
    domainBim::PropertyCode* code = fixture.add("Guarded", model::DataTypeString, counted("'ran'"));
    code->setFgColorCode(counted("'red'"));
    QVERIFY(!fixture.provider->property(
        fixture.surface, "Guarded", model::DataTypeString, true, nullptr));
    QCOMPARE(fixture.provider->evaluatePropertyScriptFgColor(fixture.surface, code), QColor());
    QVERIFY(code->valueCache().isEmpty());
    QCOMPARE(fixture.runs(), 0);

    fixture.project.setScriptsAllowed(true);
    QVERIFY(fixture.provider->property(
        fixture.surface, "Guarded", model::DataTypeString, true, nullptr));
    fixture.project.resetProject();
    QVERIFY(!fixture.project.scriptsAllowed());
}

void TestScriptProperties::endlessProgramIsStopped()
{
    Fixture fixture;
    fixture.provider->setScriptTimeLimit(50);
    domainBim::PropertyCode* code
        = fixture.add("Endless", model::DataTypeString, "while (true) {}");
    QVERIFY(!fixture.provider->property(
        fixture.surface, "Endless", model::DataTypeString, true, nullptr));
    // The engine serves the next program as before.
    code->setValueCode("'done'");
    QCOMPARE(
        fixture.provider->property(fixture.surface, "Endless", model::DataTypeString, true, nullptr)
            ->value()
            .toString(),
        QStringLiteral("done"));
}

void TestScriptProperties::programsMayAskForOtherScriptedValues()
{
    Fixture fixture;
    fixture.add("Nested", model::DataTypeString,
        "orvaneThis.ID() == 'S' ? orvaneAPI.getPropertyValueAsString('C', 'Nested', 'xs:string', "
        "false) + '/' + orvaneThis.name() : 'top'");
    QCOMPARE(
        fixture.provider->property(fixture.surface, "Nested", model::DataTypeString, true, nullptr)
            ->value()
            .toString(),
        QStringLiteral("top/wall"));

    // A program asking for its own value gets none instead of recursing.
    fixture.add("Self", model::DataTypeString,
        "'<' + orvaneAPI.getPropertyValueAsString(orvaneThis.ID(), 'Self', 'xs:string', false) "
        "+ '>'");
    QCOMPARE(
        fixture.provider->property(fixture.surface, "Self", model::DataTypeString, true, nullptr)
            ->value()
            .toString(),
        QStringLiteral("<>"));
}

void TestScriptProperties::removedElementsLeaveTheCaches()
{
    Fixture fixture;
    domainBim::PropertyCode* code = fixture.add("Kept", model::DataTypeString, "'x'");
    code->setFgColorCode("'red'");
    code->setBgColorCode("'blue'");
    fixture.provider->property(fixture.surface, "Kept", model::DataTypeString, true, nullptr);
    fixture.provider->property(fixture.container, "Kept", model::DataTypeString, true, nullptr);
    QVERIFY(code->valueCache().contains(fixture.surface));

    // Held, so that no values-changed notice drops every cache on the way.
    fixture.provider->addRef();
    const model::IObject* gone = fixture.surface;
    QList<model::Element*> elements { fixture.surface };
    fixture.project.removeElements(elements, false);
    for (const auto& cache :
        { code->valueCache().keys(), code->fgColorCache().keys(), code->bgColorCache().keys() }) {
        QVERIFY(!cache.contains(gone));
        QVERIFY(cache.contains(fixture.container));
    }
    fixture.provider->release();
}

void TestScriptProperties::scriptTypesBelongToTheProvidersDomain()
{
    Fixture fixture;
    fixture.add("Scoped", model::DataTypeString, "'x'");
    QHash<QString, model::PropertyTypeKey> types;
    fixture.provider->collectPropertyTypes(model::DomainActivities, types);
    // The geometry provider lists its computed types for any mask; only script types are scoped.
    const int withoutScripts = types.size();
    QVERIFY(types.contains("vqName##xs:string"));
    QVERIFY(!types.contains("Scoped##xs:string"));
    fixture.provider->collectPropertyTypes(model::DomainGeometry, types);
    QCOMPARE(types.size(), withoutScripts + 1);
    QVERIFY(types.contains("Scoped##xs:string"));

    int removed = 3;
    QCOMPARE(
        int(fixture.provider->removePropertyType(
            model::PropertyTypeKey("Scoped", model::DataTypeString), model::DomainAll, &removed)),
        -1);
    QCOMPARE(removed, 0);

    // An object of another domain has no value from this provider.
    domainActivities::TaskModel* schedule
        = fixture.project.activities()->createTaskModel("Plan", "T");
    QVERIFY(!fixture.provider->property(
        schedule->rootElement(), "Scoped", model::DataTypeString, true, nullptr));
}

void TestScriptProperties::scriptTypesAreNotWritable()
{
    Fixture fixture;
    fixture.add("Fixed", model::DataTypeString, "'x'");
    QCOMPARE(fixture.provider->setPropertyValue("S", "Fixed", model::DataTypeString, "y"), -1);
    QCOMPARE(fixture.provider->setPropertyValue("C", "Fixed", model::DataTypeString, "y"), 0);
    QCOMPARE(fixture.provider->setPropertyValue("nowhere", "Fixed", model::DataTypeString, "y"), 0);
}

void TestScriptProperties::emptyContainerOfAnotherDomainCountsAsOne()
{
    TestBimProject project;
    domainActivities::TaskModel* schedule = project.activities()->createTaskModel("Plan", "T");
    QVERIFY(dynamic_cast<model::IContainer*>(schedule->rootElement()));
    const model::IProperty* count = project.activities()->dataProvider()->property(
        schedule->rootElement(), "vqCount", model::DataTypeLong, false, nullptr);
    QVERIFY(count);
    QCOMPARE(count->value().toLongLong(), 1LL);
}

void TestScriptProperties::refreshEmptiesTheTable()
{
    Fixture fixture;
    fixture.add("Passing", model::DataTypeString, "'x'");
    QVERIFY(fixture.provider->property(
        fixture.surface, "Passing", model::DataTypeString, true, nullptr));
    fixture.provider->refresh();
    QCOMPARE(fixture.provider->codes().rowCount(), 0);
    QVERIFY(!fixture.provider->property(
        fixture.surface, "Passing", model::DataTypeString, true, nullptr));
}

QTEST_MAIN(TestScriptProperties)
#include "tst_scriptProperties.moc"
