// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainBoq.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/project/DbDelegateProject.h"
#include "domainDB/DataBaseModel.h"
#include "domainGeometry3D/location/LocationData.h"
#include "domainGeometry3D/project/Project.h"
#include "domainWorkScope/WorkScopeItem.h"
#include "domainWorkScope/WorkScopeModel.h"
#include "domainWorkScope/WorkScopeProject.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

#include "bimTestProject.h"
#include "model/MemoryStore.h"
#include "support/FixedAnswers.h"

#include <QSqlDatabase>
#include <QtTest>

using testSupport::TestBimProject;

namespace {

/// A store whose type creation can be made to fail with a given message.
class Store : public testSupport::MemoryStore
{
public:
    using testSupport::MemoryStore::MemoryStore;

    void createPropertyType(basic::ErrorCode& result, const QString& name, int dataType,
        const QString& unit, int domainMask, bool inheritable) override
    {
        calls << QStringLiteral("create %1 %2 %3 %4")
                     .arg(name)
                     .arg(dataType)
                     .arg(unit)
                     .arg(domainMask);
        if (failCreate) {
            result = basic::ErrorCode(-1, failMessage);
            return;
        }
        testSupport::MemoryStore::createPropertyType(
            result, name, dataType, unit, domainMask, inheritable);
    }

    bool failCreate = false;
    QString failMessage;
};

/// An in-memory SQLite connection under the property database's name for the life of the
/// scope, so the project's property database counts as open.
class OpenPropertyDatabase
{
public:
    OpenPropertyDatabase()
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(
            QStringLiteral("QSQLITE"), domainDB::DataBaseModel::connectionName);
        database.setDatabaseName(QStringLiteral(":memory:"));
        database.open();
    }
    ~OpenPropertyDatabase()
    {
        QSqlDatabase::database(domainDB::DataBaseModel::connectionName, false).close();
        QSqlDatabase::removeDatabase(domainDB::DataBaseModel::connectionName);
    }
};

/// The delegate with the store standing for the project's open database.
class Delegate : public domainBim::DbDelegateProject
{
public:
    using domainBim::DbDelegateProject::DbDelegateProject;

    db::IDatabase* activeDatabase() const override { return store; }

    Store* store = nullptr;
};

} // namespace

class TestDbDelegate : public QObject
{
    Q_OBJECT

private slots:
    void withoutOpenDatabaseNothingIsCreated()
    {
        TestBimProject project;
        domainBim::DbDelegateProject delegate(&project, project.geometry()->domainProject());
        QVERIFY(!delegate.isDatabaseOpen());
        QVERIFY(!delegate.isQueryTrue());
        QCOMPARE(delegate.domainType(), int(model::DomainGeometry));

        basic::ErrorCode result(5, "stale");
        delegate.createPropertyTypeForVisible(
            result, "Fire rating", model::DataTypeString, QString(), true);
        QCOMPARE(result.code, -1);
        QVERIFY(result.message().isEmpty());

        basic::ErrorCode untouched(7, "kept");
        delegate.createPropertyType(
            untouched, "Fire rating", model::DataTypeString, QString(), 1, true);
        QCOMPARE(untouched.code, 7);

        QHash<QString, model::PropertyTypeKey> types;
        delegate.collectPropertyTypes(model::DomainAll, types);
        QVERIFY(types.isEmpty());
    }

    void aFailedCreationIsToldToTheUser_data()
    {
        QTest::addColumn<QString>("storeMessage");
        QTest::addColumn<QString>("told");
        QTest::newRow("store gives no text")
            << QString() << "Create Property Type: Could not create Property Type!";
        QTest::newRow("store explains") << "Name taken."
                                        << "Create Property Type: Name taken.";
    }
    void aFailedCreationIsToldToTheUser()
    {
        QFETCH(QString, storeMessage);
        TestBimProject project;
        Store store(&project);
        store.open = true;
        store.failCreate = true;
        store.failMessage = storeMessage;
        testSupport::FixedAnswers questions;
        Delegate delegate(&project, project.geometry()->domainProject());
        delegate.store = &store;
        delegate.setUserQuestions(&questions);
        QVERIFY(delegate.isDatabaseOpen());

        basic::ErrorCode result;
        delegate.createPropertyType(result, "Fire rating", model::DataTypeString, "m", 33, true);
        QCOMPARE(store.calls, QStringList { "create Fire rating 2 m 33" });
        QCOMPARE(result.code, -1);
        QFETCH(QString, told);
        QCOMPARE(questions.told, QStringList { told });

        // Without a question interface the result alone carries the failure.
        delegate.setUserQuestions(nullptr);
        basic::ErrorCode silent;
        delegate.createPropertyType(silent, "Fire rating", model::DataTypeString, "m", 33, true);
        QCOMPARE(silent.code, -1);
        QVERIFY(!silent.message().isEmpty());
        QCOMPARE(questions.told.size(), 1);
    }

    void aSuccessfulCreationTellsNothing()
    {
        TestBimProject project;
        Store store(&project);
        store.open = true;
        testSupport::FixedAnswers questions;
        Delegate delegate(&project, project.geometry()->domainProject());
        delegate.store = &store;
        delegate.setUserQuestions(&questions);
        basic::ErrorCode result;
        delegate.createPropertyType(result, "Load", model::DataTypeDouble, "kN", 1, false);
        QCOMPARE(result.code, 1);
        QVERIFY(questions.told.isEmpty());
    }

    void typesAreCreatedForTheVisibleElementsInTheOwnDomain()
    {
        TestBimProject project;
        auto* bill
            = dynamic_cast<domainWorkScope::WorkScopeModel*>(project.boq()->createModel("Bill"));
        domainWorkScope::WorkScopeProject& workScope = project.boq()->workScopeProject();
        domainWorkScope::WorkScopeItem* shown
            = workScope.createItem(bill->rootItem(), domainWorkScope::ElementItem, "S1", "shown");
        domainWorkScope::WorkScopeItem* hidden
            = workScope.createItem(bill->rootItem(), domainWorkScope::ElementItem, "S2", "hidden");
        QVERIFY(shown && hidden);
        hidden->setVisible(false);

        Store store(&project);
        store.open = true;
        testSupport::FixedAnswers questions;
        Delegate delegate(&project, &workScope);
        delegate.store = &store;
        delegate.setUserQuestions(&questions);

        basic::ErrorCode result;
        delegate.createPropertyTypeForVisible(result, "Checked", model::DataTypeBool, "", true);
        QCOMPARE(result.code, 1);
        QVERIFY(store.calls.contains("create Checked 7  32"));
        const QString key = model::propertyTypeKeyString("Checked", model::DataTypeBool);
        QVERIFY(store.values.contains({ "S1", key }));
        QVERIFY(!store.values.contains({ "S2", key }));
        QVERIFY(!store.values.value({ "S1", key }).isValid());

        // A failure is only reported through the result.
        store.failCreate = true;
        store.failMessage = "refused";
        delegate.createPropertyTypeForVisible(result, "Other", model::DataTypeBool, "", true);
        QCOMPARE(result.code, -1);
        QCOMPARE(result.message(), QStringLiteral("refused"));
        QVERIFY(questions.told.isEmpty());
    }

    void typesAreCollectedForTheOwnDomainWhateverIsAsked()
    {
        TestBimProject project;
        Store store(&project);
        store.open = true;
        store.types[model::DomainGeometry].insert("Height##xs:double");
        store.types[model::DomainActivities].insert("Start##xs:dateTime");
        Delegate delegate(&project, project.geometry()->domainProject());
        delegate.store = &store;
        for (int asked : { int(model::DomainActivities), 0, int(model::DomainAll) }) {
            QHash<QString, model::PropertyTypeKey> types;
            delegate.collectPropertyTypes(asked, types);
            QCOMPARE(types.keys(), QStringList { "Height##xs:double" });
        }
    }

    void theOpenPropertyDatabaseTakesTheTypes()
    {
        TestBimProject project;
        OpenPropertyDatabase open;
        domainDB::DataBaseModel* database = project.propertyDatabase();
        QVERIFY(database->isOpen());
        testSupport::FixedAnswers questions;
        domainWorkScope::WorkScopeProject& workScope = project.boq()->workScopeProject();
        domainBim::DbDelegateProject delegate(&project, &workScope);
        delegate.setUserQuestions(&questions);
        QVERIFY(delegate.isDatabaseOpen());
        QVERIFY(!delegate.isQueryTrue());

        basic::ErrorCode result;
        delegate.createPropertyType(
            result, "Cost group", model::DataTypeString, QString(), model::DomainBoq, true);
        QCOMPARE(result.code, 1);
        delegate.createPropertyTypeForVisible(result, "Checked", model::DataTypeBool, "", true);
        QCOMPARE(result.code, 1);
        QVERIFY(database->hasPropertyType("Checked", model::DataTypeBool));
        QHash<QString, model::PropertyTypeKey> types;
        delegate.collectPropertyTypes(model::DomainGeometry, types);
        QCOMPARE(QSet<QString>(types.keyBegin(), types.keyEnd()),
            (QSet<QString> { model::propertyTypeKeyString("Cost group", model::DataTypeString),
                model::propertyTypeKeyString("Checked", model::DataTypeBool) }));
        QVERIFY(questions.told.isEmpty());
    }

    void theLocationIsHandedOutAsACopy()
    {
        TestBimProject project;
        domainGeometry3D::Project& geometry = project.geometry()->geometryProject();
        geometry.locationData().setRotation(30.0);
        domainGeometry::LocationData copy
            = domainBim::DbDelegateProject::copyLocationData(geometry);
        QCOMPARE(copy.rotation(), 30.0);
        copy.setRotation(45.0);
        QCOMPARE(geometry.locationData().rotation(), 30.0);
    }
};

QTEST_MAIN(TestDbDelegate)
#include "tst_dbDelegate.moc"
