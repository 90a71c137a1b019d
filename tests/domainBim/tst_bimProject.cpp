// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/domains/DomainRdbms.h"
#include "domainBim/project/ApplicationConfig.h"
#include "domainBim/providers/DataProviderBase.h"
#include "domainBim/providers/DataProviderREST.h"
#include "domainDB/DataBaseModel.h"
#include "domainGeometry3D/project/Project.h"
#include "domainRdbms/DataRDBMS.h"
#include "model/filters/PropertyTypeModel_Model.h"
#include "model/repository/SimpleModel.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"

#include "bimTestProject.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QtTest>

using testSupport::TestBimProject;

namespace {

QList<int> domainsOf(const QList<model::IProject*>& projects)
{
    QList<int> domains;
    for (const model::IProject* project : projects)
        domains.append(project->domainType());
    return domains;
}

/// Opens an in-memory SQLite connection under the name for the life of the scope.
class OpenConnection
{
public:
    explicit OpenConnection(const QString& name)
        : m_name(name)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(QStringLiteral(":memory:"));
        database.open();
    }
    ~OpenConnection() { QSqlDatabase::removeDatabase(m_name); }

private:
    QString m_name;
};

const QList<int> allDomainsInOrder = { 1, 2, 4, 8, 32, 512, 128, 1024, 16, 256 };

} // namespace

/// The BIM project as a whole: its domains in their fixed order, the optional quantity
/// take-off domain, the databases, the version counter, the project record and the reset.
class TestBimProject_ : public QObject
{
    Q_OBJECT

private slots:
    void domainProjectsFollowTheFixedOrder_data();
    void domainProjectsFollowTheFixedOrder();
    void quantityTakeOffJoinsOnlyWhenSwitchedOn();
    void everyDomainNamesItself();
    void dataProvidersFollowTheDomainOrder();
    void storesServeEveryDomainButQuantityTakeOff();
    void geometryShowsTheValuesOfSevenDomains();
    void activeDatabase_data();
    void activeDatabase();
    void oneNetworkManager();
    void destroyedProjectClosesTheStore();
    void addingAModelCountsUpTheVersion_data();
    void addingAModelCountsUpTheVersion();
    void projectInfoSignalsOnlyRealChanges();
    void resetProjectMakesEveryTypeActiveAndDropsScratchValues();
    void freshProjectHasNoChangedTypes();
    void removeModelGoesThroughTheDocumentEntry();
    void removeModelWithoutEntryDeletesItFromItsDomain();
};

void TestBimProject_::domainProjectsFollowTheFixedOrder_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<int>>("domains");
    QTest::newRow("all") << 0xffffff << allDomainsInOrder;
    QTest::newRow("none") << 0 << QList<int>();
    QTest::newRow("geometry and activities") << 3 << QList<int> { 1, 2 };
    QTest::newRow("documents before building structure") << (8 | 4) << QList<int> { 4, 8 };
    QTest::newRow("clash detection after QA") << (256 | 16 | 1024) << QList<int> { 1024, 16, 256 };
    QTest::newRow("quantity take-off missing") << 64 << QList<int>();
}

void TestBimProject_::domainProjectsFollowTheFixedOrder()
{
    QFETCH(int, mask);
    QFETCH(QList<int>, domains);
    TestBimProject project;
    QList<model::IProject*> projects;
    project.domainProjects(projects, mask);
    QCOMPARE(domainsOf(projects), domains);
    QCOMPARE(project.firstDomainProject(mask), projects.value(0));
}

void TestBimProject_::quantityTakeOffJoinsOnlyWhenSwitchedOn()
{
    TestBimProject project;
    domainBim::ApplicationConfig config;
    project.setApplicationConfig(&config);
    QVERIFY(!project.firstDomainProject(64));
    const int treeRows = project.propertyTypeModel()->rowCount();

    config.setQtoEnabled(true);
    project.setApplicationConfig(&config);
    QList<model::IProject*> projects;
    project.domainProjects(projects, 0xffffff);
    QCOMPARE(domainsOf(projects), (QList<int> { 1, 2, 4, 8, 64, 32, 512, 128, 1024, 16, 256 }));
    QVERIFY(project.firstDomainProject(64));
    QCOMPARE(project.propertyTypeModel()->rowCount(), treeRows + 1);
    QCOMPARE(project.applicationConfig(), &config);

    // Handing the configuration again does not make a second domain.
    model::IProject* qto = project.firstDomainProject(64);
    project.setApplicationConfig(&config);
    QCOMPARE(project.firstDomainProject(64), qto);
}

void TestBimProject_::everyDomainNamesItself()
{
    TestBimProject project;
    domainBim::ApplicationConfig config;
    config.setQtoEnabled(true);
    project.setApplicationConfig(&config);
    QList<model::IProject*> projects;
    project.domainProjects(projects, 0xffffff);
    QSet<QString> ids;
    for (const model::IProject* domainProject : qAsConst(projects))
        ids.insert(domainProject->domainTexts().id);
    QCOMPARE(ids.size(), 11);
    QVERIFY(!ids.contains(model::DomainTexts().id));
}

void TestBimProject_::dataProvidersFollowTheDomainOrder()
{
    TestBimProject project;
    QStringList names;
    for (domainBim::DataProviderBase* provider : project.domainDataProviders(0xffffff)) {
        QCOMPARE(provider->priority(), 20);
        QCOMPARE(provider->domainProject(), project.firstDomainProject(provider->domainType()));
        names << provider->providerName();
    }
    QCOMPARE(names,
        (QStringList { "Geometry (DataProvider, Scripts)", "Activities (Scripts)",
            "Documents (Scripts)", "Building Structure (Scripts)", "Bill of Quantities (Scripts)",
            "Types (Scripts)", "Process Components (Scripts)", "Resources (Scripts)",
            "Object Check (Scripts)", "Clash Detection (Scripts)" }));
    QVERIFY(project.domainDataProviders(0).isEmpty());
    QCOMPARE(project.dataProvider()->providerName(), QStringLiteral("ORVANE KLOVA (REST API)"));
    QCOMPARE(project.dataProvider()->priority(), 45);
    QCOMPARE(project.dataProvider()->supportedDomains(), 0xffffff);
}

void TestBimProject_::storesServeEveryDomainButQuantityTakeOff()
{
    TestBimProject project;
    domainBim::ApplicationConfig config;
    config.setQtoEnabled(true);
    project.setApplicationConfig(&config);
    QList<model::IProject*> projects;
    project.domainProjects(projects, 0xffffff);
    for (model::IProject* domainProject : qAsConst(projects)) {
        const QList<model::IPropertyProvider*> providers = domainProject->providerList();
        const bool served = domainProject->domainType() != 64;
        QCOMPARE(providers.contains(project.propertyDatabase()), served);
        QCOMPARE(providers.contains(&project.rdbms()->store()), served);
        // The store and the database are not active providers of the projects.
        QVERIFY(!domainProject->activeProviderList().contains(project.propertyDatabase()));
    }
}

void TestBimProject_::geometryShowsTheValuesOfSevenDomains()
{
    TestBimProject project;
    const QList<model::IPropertyProvider*> providers = project.geometryProject()->providerList();
    for (int domain : allDomainsInOrder) {
        const bool consumed = domain != 1 && domain != 16 && domain != 256;
        QCOMPARE(providers.contains(project.firstDomainProject(domain)), consumed);
    }
}

void TestBimProject_::activeDatabase_data()
{
    QTest::addColumn<bool>("databaseOpen");
    QTest::addColumn<bool>("storeOpen");
    QTest::addColumn<QString>("active");
    QTest::newRow("neither") << false << false << QString();
    QTest::newRow("store only") << false << true << "store";
    QTest::newRow("database only") << true << false << "database";
    QTest::newRow("both: the database") << true << true << "database";
}

void TestBimProject_::activeDatabase()
{
    QFETCH(bool, databaseOpen);
    QFETCH(bool, storeOpen);
    QFETCH(QString, active);
    TestBimProject project;
    std::unique_ptr<OpenConnection> database;
    std::unique_ptr<OpenConnection> store;
    if (databaseOpen)
        database = std::make_unique<OpenConnection>(domainDB::DataBaseModel::connectionName);
    if (storeOpen)
        store = std::make_unique<OpenConnection>(domainRdbms::DataRDBMS::connectionName);
    db::IDatabase* expected = nullptr;
    if (active == QLatin1String("database"))
        expected = project.propertyDatabase();
    else if (active == QLatin1String("store"))
        expected = &project.rdbms()->store();
    QCOMPARE(project.activeDatabase(), expected);
}

void TestBimProject_::oneNetworkManager()
{
    TestBimProject project;
    QNetworkAccessManager* first = project.networkAccessManager();
    QVERIFY(first);
    QCOMPARE(project.networkAccessManager(), first);
}

void TestBimProject_::destroyedProjectClosesTheStore()
{
    {
        TestBimProject project;
        QSqlDatabase database = QSqlDatabase::addDatabase(
            QStringLiteral("QSQLITE"), domainRdbms::DataRDBMS::connectionName);
        database.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(database.open());
        QVERIFY(project.rdbms()->store().isOpen());
    }
    QVERIFY(!QSqlDatabase::contains(domainRdbms::DataRDBMS::connectionName));
}

void TestBimProject_::addingAModelCountsUpTheVersion_data()
{
    QTest::addColumn<int>("domain");
    for (int domain : allDomainsInOrder)
        QTest::newRow(qPrintable(model::domainTypesToString(domain))) << domain;
}

void TestBimProject_::addingAModelCountsUpTheVersion()
{
    QFETCH(int, domain);
    TestBimProject project;
    const int before = project.projectInfo().versionNumber();
    project.firstDomainProject(domain)->addModel(
        new model::SimpleModel(QString(), QStringLiteral("test")));
    QCOMPARE(project.projectInfo().versionNumber(), before + 1);

    // While the observer is switched off, changes are not counted.
    project.setObserving(false);
    project.firstDomainProject(domain)->addModel(
        new model::SimpleModel(QString(), QStringLiteral("test")));
    QCOMPARE(project.projectInfo().versionNumber(), before + 1);
}

void TestBimProject_::projectInfoSignalsOnlyRealChanges()
{
    TestBimProject project;
    QSignalSpy changed(&project, &domainBim::BimProject::projectInfoChanged);
    domainBim::NavigatorProjectInfo info = project.projectInfo();
    info.setVersionNumber(info.versionNumber() + 5);
    project.setProjectInfo(info);
    QCOMPARE(changed.count(), 0);

    info.setShortDescription(QStringLiteral("Hall 3"));
    project.setProjectInfo(info);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(project.projectInfo().shortDescription(), QStringLiteral("Hall 3"));
    QCOMPARE(project.projectInfo().versionNumber(), info.versionNumber());
}

void TestBimProject_::resetProjectMakesEveryTypeActiveAndDropsScratchValues()
{
    TestBimProject project;
    const QString keyText = model::PropertyTypeKey(QStringLiteral("vqName"), 2).toString();
    model::PropertyTypeModel& geometryTypes = project.geometryProject()->propertyTypeModel();
    geometryTypes.setActive(keyText, false);
    project.tempValues().insert(QStringLiteral("a"), 1);
    project.propertyTypeModel()->bookmarks().addBookmark(QStringLiteral("saved"), 0, QString());
    project.addProjectLogEntry(QStringLiteral("opened"));

    project.resetProject();

    QVERIFY(geometryTypes.isActive(keyText));
    QVERIFY(project.tempValues().isEmpty());
    QCOMPARE(project.propertyTypeModel()->bookmarks().itemCount(), 0);
    QVERIFY(project.projectLog().isEmpty());
}

void TestBimProject_::freshProjectHasNoChangedTypes()
{
    model::PropertyType(
        model::DataTypeString, QStringLiteral("EarlierType"), 1, QString(), false, true);
    TestBimProject project;
    const QHash<QString, model::PropertyType*> types = model::allPropertyTypes();
    for (const model::PropertyType* type : types)
        QVERIFY2(!type->isChanged(), qPrintable(type->name()));
}

void TestBimProject_::removeModelGoesThroughTheDocumentEntry()
{
    TestBimProject project;
    domainGeometry3D::Model* model = project.geometry()->createModel(QStringLiteral("A"));
    project.removeModel(model, false);
    QCOMPARE(project.removedDocuments, QStringList { "A" });
    QVERIFY(project.geometryProject()->models().isEmpty());
    QVERIFY(project.documentModel()->documents().isEmpty());
}

void TestBimProject_::removeModelWithoutEntryDeletesItFromItsDomain()
{
    TestBimProject project;
    model::IProject* types = project.firstDomainProject(512);
    auto* model = new model::SimpleModel(QString(), QStringLiteral("test"));
    types->addModel(model);
    project.removeModel(model, false);
    QVERIFY(types->models().isEmpty());
    QVERIFY(project.removedDocuments.isEmpty());
}

QTEST_MAIN(TestBimProject_)
#include "tst_bimProject.moc"
