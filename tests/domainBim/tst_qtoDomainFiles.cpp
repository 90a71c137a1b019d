// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainQto.h"
#include "domainBim/domains/DomainRdbms.h"
#include "domainBim/project/ApplicationConfig.h"
#include "domainQto/QtoElements.h"
#include "domainQto/QtoModel.h"
#include "domainQto/QtoProject.h"
#include "domainRdbms/DataRDBMS.h"
#include "geometry/numerics/numericHelpers.h"
#include "model/objects/Container.h"

#include "bimTestProject.h"
#include "support/textFiles.h"

#include <QDomDocument>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using testSupport::readText;

QDomDocument readXml(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    if (file.open(QIODevice::ReadOnly))
        document.setContent(&file);
    return document;
}

QStringList attributeNames(const QDomElement& element)
{
    QStringList names;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i)
        names.append(attributes.item(i).nodeName());
    names.sort();
    return names;
}

domainQto::TvxCatalogIdentifier identifier(const QString& catalog, int type = 2)
{
    domainQto::TvxCatalogIdentifier id;
    id.catalogBusinessKey = catalog;
    id.licenseeBusinessKey = QStringLiteral("L1");
    id.organizationBusinessKey = QStringLiteral("O1");
    id.name = QStringLiteral("Catalogue ") + catalog;
    id.modelSourceType = type;
    return id;
}

/// A project with the quantity take-off on and a working model W (storage type 1): a group
/// "Walls" holding a construction element with details and variables, a bare construction
/// element, and a member of another kind; and a catalogue model C (storage type 2).
struct QtoFixture
{
    QtoFixture()
    {
        config.setQtoEnabled(true);
        project.setApplicationConfig(&config);
        qto = &project.qto()->qtoProject();

        working = new domainQto::QtoModel(identifier(QStringLiteral("C1"), 1), 1);
        auto* group = new domainQto::Container(working->rootContainer(), QStringLiteral("G1"),
            QStringLiteral("Walls"), QStringLiteral("W"), QStringLiteral("BK-G"));
        working->repository().addElement(group);
        wall = new domainQto::ConstructionElement(group, QStringLiteral("CE-1"),
            QStringLiteral("Wall"), QStringLiteral("BK-1"), QStringLiteral("ORIGIN-1"),
            QStringLiteral("CATALOG-1"), QStringLiteral("CBK"), QStringLiteral("Masonry"), true);
        wall->setRefObjectId(QStringLiteral("CE-2"));
        working->repository().addElement(wall);
        domainQto::BuildingElementDetail plaster;
        plaster.objectId = QStringLiteral("D1");
        plaster.active = true;
        plaster.mainKey = QStringLiteral("100");
        plaster.unit = QStringLiteral("m2");
        plaster.cost = 12.5;
        domainQto::BuildingElementDetail bricks = plaster;
        bricks.objectId = QStringLiteral("D2");
        bricks.active = false;
        bricks.cost = 1234567;
        domainQto::BuildingElementDetail thin = plaster;
        thin.objectId = QStringLiteral("D3");
        thin.cost = 0.1;
        wall->setElementDetails({ plaster, bricks, thin });
        wall->setVariableHeaders({ { QStringLiteral("V1"), QStringLiteral("VB1"),
            QStringLiteral("Area"), QStringLiteral("PROPERTYVALUE(\"Area\",\"xs:double\")") } });
        bare = new domainQto::ConstructionElement(
            group, QStringLiteral("CE-2"), QStringLiteral("Bare"));
        working->repository().addElement(bare);
        other = new model::Container(group, QStringLiteral("X-1"), QStringLiteral("Other kind"));
        working->repository().addElement(other);
        qto->addModel(working);
        qto->setActiveModel(working);

        catalogue = new domainQto::QtoModel(identifier(QStringLiteral("C2")), 2);
        qto->addModel(catalogue);
    }

    QString save(const QString& folder)
    {
        int result = 0;
        project.qto()->saveQtoDomainFiles(folder, result);
        lastResult = result;
        return folder + QStringLiteral("/project.prjQTO.xml");
    }

    testSupport::TestBimProject project;
    domainBim::ApplicationConfig config;
    domainQto::QtoProject* qto = nullptr;
    domainQto::QtoModel* working = nullptr;
    domainQto::QtoModel* catalogue = nullptr;
    domainQto::ConstructionElement* wall = nullptr;
    domainQto::ConstructionElement* bare = nullptr;
    model::Container* other = nullptr;
    int lastResult = 0;
};

} // namespace

/// The side files of the quantity take-off: the model list and one model file per model that
/// is kept with the project.
class TestQtoDomainFiles : public QObject
{
    Q_OBJECT

private slots:
    void modelListNamesTheModelFiles();
    void modelFileHoldsTheTree();
    void optionalAttributesOnlyWhenSet();
    void costsReadBackExactly_data();
    void costsReadBackExactly();
    void modelsWithTheSameHashGetTwoFiles();
    void unwritableFolderFailsAndKeepsEarlierFiles();
    void catalogueExportIsSkippedOnDatabaseProjects();
    void databaseProjectSaveSucceeds();
};

void TestQtoDomainFiles::modelListNamesTheModelFiles()
{
    QTemporaryDir folder;
    QtoFixture f;
    const QDomDocument list = readXml(f.save(folder.path()));
    QCOMPARE(f.lastResult, 1);
    const QDomNodeList models
        = list.documentElement().firstChildElement("modellist").elementsByTagName("model");
    QCOMPARE(models.count(), 2);
    const QDomElement working = models.at(0).toElement();
    const QDomElement catalogue = models.at(1).toElement();
    const QString fileName
        = QString::number(numerics::stringHash16(f.working->id())) + ".modQTO.xml";
    QCOMPARE(working.attribute("id"), QString("qto:1#L1#O1#C1"));
    QCOMPARE(working.attribute("modelType"), QString("1"));
    QCOMPARE(working.attribute("storageType"), QString("1"));
    QCOMPARE(working.attribute("file"), fileName);
    QCOMPARE(f.working->metaData().projectFileName(), fileName);
    QVERIFY(QFile::exists(folder.filePath(fileName)));

    QCOMPARE(catalogue.attribute("modelType"), QString("0"));
    QCOMPARE(catalogue.attribute("storageType"), QString("2"));
    QCOMPARE(catalogue.attribute("modelSourceType"), QString("2"));
    QCOMPARE(catalogue.attribute("catalogBusinessKey"), QString("C2"));
    QVERIFY(!catalogue.hasAttribute("file"));
    QCOMPARE(QDir(folder.path()).entryList({ "*.modQTO.xml" }).size(), 1);
    for (const char* section : { "repository", "relationSection", "linkRuleModel" })
        QVERIFY2(!list.documentElement().firstChildElement(section).isNull(), section);
}

void TestQtoDomainFiles::modelFileHoldsTheTree()
{
    QTemporaryDir folder;
    QtoFixture f;
    f.save(folder.path());
    const QDomElement root
        = readXml(folder.filePath(f.working->metaData().projectFileName())).documentElement();
    QCOMPARE(root.tagName(), QString("qto"));
    QCOMPARE(root.attribute("id"), f.working->id());
    QCOMPARE(root.attribute("name"), QString("Catalogue C1"));
    QCOMPARE(root.attribute("storageType"), QString("1"));

    const QDomElement rootContainer
        = root.firstChildElement("elementSection").firstChildElement("container");
    QCOMPARE(rootContainer.attribute("id"), QString("1"));
    const QDomElement group = rootContainer.firstChildElement("container");
    QCOMPARE(group.attribute("name"), QString("Walls"));
    QCOMPARE(group.attribute("shortName"), QString("W"));
    // Only the two construction elements: the member of another kind is left out.
    QCOMPARE(group.elementsByTagName("element").count(), 2);
    QVERIFY(
        !readText(folder.filePath(f.working->metaData().projectFileName())).contains("Other kind"));

    // IDs go through the numbering; what the numbering holds, the mapping lists.
    QMap<QString, QString> mapping;
    const QDomNodeList entries = root.firstChildElement("IDMapping").elementsByTagName("ID");
    for (int i = 0; i < entries.count(); ++i)
        mapping.insert(
            entries.at(i).toElement().attribute("k"), entries.at(i).toElement().attribute("v"));
    const QDomElement wall = group.firstChildElement("element");
    QCOMPARE(mapping.value(wall.attribute("id")), QString("CE-1"));
    QCOMPARE(mapping.value(wall.attribute("originId")), QString("ORIGIN-1"));
    QCOMPARE(mapping.value(wall.attribute("componentGroupName")), QString("Masonry"));
    QCOMPARE(mapping.value(wall.attribute("refObjectId")), QString("CE-2"));
    QCOMPARE(wall.attribute("isDynamic"), QString("1"));
    QCOMPARE(wall.attribute("originCatalogBk"), QString("CBK"));

    const QDomNodeList details
        = wall.firstChildElement("elementDetailsSection").elementsByTagName("detail");
    QCOMPARE(details.count(), 3);
    QCOMPARE(details.at(0).toElement().attribute("active"), QString("true"));
    QCOMPARE(details.at(1).toElement().attribute("active"), QString("false"));
    const QDomElement variable
        = wall.firstChildElement("elementVariablesSection").firstChildElement("variable");
    QCOMPARE(variable.attribute("businessKey"), QString("VB1"));
    QCOMPARE(
        variable.attribute("orvaneFunction"), QString("PROPERTYVALUE(\"Area\",\"xs:double\")"));
}

void TestQtoDomainFiles::optionalAttributesOnlyWhenSet()
{
    QTemporaryDir folder;
    QtoFixture f;
    f.save(folder.path());
    const QDomElement root
        = readXml(folder.filePath(f.working->metaData().projectFileName())).documentElement();
    const QDomElement group = root.firstChildElement("elementSection")
                                  .firstChildElement("container")
                                  .firstChildElement("container");
    const QDomElement bare = group.firstChildElement("element").nextSiblingElement("element");
    QCOMPARE(attributeNames(bare), QStringList({ "id", "isDynamic", "name" }));
    QCOMPARE(bare.attribute("isDynamic"), QString("0"));
    // Without details or variables the sections are still there, empty.
    QVERIFY(!bare.firstChildElement("elementDetailsSection").isNull());
    QVERIFY(!bare.firstChildElement("elementDetailsSection").hasChildNodes());
    QVERIFY(!bare.firstChildElement("elementVariablesSection").isNull());
    QVERIFY(!bare.firstChildElement("elementVariablesSection").hasChildNodes());
    const QDomElement rootContainer
        = root.firstChildElement("elementSection").firstChildElement("container");
    QCOMPARE(attributeNames(rootContainer), QStringList({ "id", "name" }));
}

void TestQtoDomainFiles::costsReadBackExactly_data()
{
    QTest::addColumn<int>("detail");
    QTest::addColumn<double>("cost");
    QTest::newRow("12.5") << 0 << 12.5;
    QTest::newRow("1234567") << 1 << 1234567.0;
    QTest::newRow("0.1") << 2 << 0.1;
}

void TestQtoDomainFiles::costsReadBackExactly()
{
    QFETCH(int, detail);
    QFETCH(double, cost);
    QTemporaryDir folder;
    QtoFixture f;
    f.save(folder.path());
    const QDomElement root
        = readXml(folder.filePath(f.working->metaData().projectFileName())).documentElement();
    const QDomNodeList details = root.elementsByTagName("detail");
    bool ok = false;
    QCOMPARE(details.at(detail).toElement().attribute("cost").toDouble(&ok), cost);
    QVERIFY(ok);
}

void TestQtoDomainFiles::modelsWithTheSameHashGetTwoFiles()
{
    // Two IDs whose 16-bit hashes meet: found by counting up, as the hash is short.
    QString first = QStringLiteral("qto-model-0");
    QString second;
    for (int i = 1; second.isEmpty(); ++i) {
        const QString candidate = QStringLiteral("qto-model-%1").arg(i);
        if (numerics::stringHash16(candidate) == numerics::stringHash16(first))
            second = candidate;
    }
    QTemporaryDir folder;
    QtoFixture f;
    f.qto->addModel(new domainQto::QtoModel(first));
    f.qto->addModel(new domainQto::QtoModel(second));
    f.save(folder.path());
    QCOMPARE(f.lastResult, 1);
    const QDomNodeList models
        = readXml(folder.filePath("project.prjQTO.xml")).elementsByTagName("model");
    QSet<QString> files;
    for (int i = 0; i < models.count(); ++i) {
        if (models.at(i).toElement().hasAttribute("file"))
            files.insert(models.at(i).toElement().attribute("file"));
    }
    QCOMPARE(files.size(), 3);
    for (const QString& file : qAsConst(files))
        QCOMPARE(readXml(folder.filePath(file)).documentElement().tagName(), QString("qto"));
    // A second save keeps the names it chose.
    const QString before = f.qto->models().last()->metaData().projectFileName();
    f.save(folder.path());
    QCOMPARE(f.qto->models().last()->metaData().projectFileName(), before);
}

void TestQtoDomainFiles::unwritableFolderFailsAndKeepsEarlierFiles()
{
    QTemporaryDir folder;
    QtoFixture f;
    QFile blocker(folder.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.save(folder.filePath("blocker"));
    QCOMPARE(f.lastResult, -1);

    // A project file that cannot take its place: no model file is written, the earlier one
    // stays as it was.
    f.save(folder.path());
    QCOMPARE(f.lastResult, 1);
    const QString modelFile = folder.filePath(f.working->metaData().projectFileName());
    const QString earlierModel = readText(modelFile);
    QVERIFY(QFile::remove(folder.filePath("project.prjQTO.xml")));
    QVERIFY(QDir(folder.path()).mkdir("project.prjQTO.xml"));
    f.wall->setName("Renamed");
    f.save(folder.path());
    QCOMPARE(f.lastResult, -1);
    QCOMPARE(readText(modelFile), earlierModel);

    // A model file that cannot take its place fails the save; the other model files are still
    // written.
    QVERIFY(QDir(folder.path()).rmdir("project.prjQTO.xml"));
    f.qto->addModel(new domainQto::QtoModel(QStringLiteral("added")));
    QVERIFY(QDir(folder.path())
                .mkdir(QString::number(numerics::stringHash16("added")) + ".modQTO.xml"));
    f.save(folder.path());
    QCOMPARE(f.lastResult, -1);
    QVERIFY(readText(modelFile).contains("Renamed"));
}

void TestQtoDomainFiles::catalogueExportIsSkippedOnDatabaseProjects()
{
    QtoFixture f;
    QTemporaryDir folder;
    QCOMPARE(f.project.qto()->exportQtoCatalogueToStore(folder.path()), 1);
    QVERIFY(f.project.projectLog().isEmpty());
    f.qto->setCatalogIdentifier(identifier("C1", 1));
    QCOMPARE(f.project.qto()->exportQtoCatalogueToStore(folder.path()), 1);
    QCOMPARE(f.project.projectLog().size(), 1);
    QVERIFY(f.project.projectLog().first().text.contains("qto:1#L1#O1#C1"));
}

void TestQtoDomainFiles::databaseProjectSaveSucceeds()
{
    QTemporaryDir folder;
    QtoFixture f;
    f.qto->setCatalogIdentifier(identifier("C1", 1));
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(
            QStringLiteral("QSQLITE"), domainRdbms::DataRDBMS::connectionName);
        database.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(database.open());
    }
    QVERIFY(f.project.rdbms()->store().isOpen());
    QCOMPARE(f.project.qto()->saveDomainFiles(folder.path(), nullptr), 1);
    QVERIFY(QFile::exists(folder.filePath("project.prjQTO.xml")));
    QVERIFY(QFile::exists(folder.filePath(f.working->metaData().projectFileName())));
    QCOMPARE(f.project.projectLog().size(), 1);
    QSqlDatabase::removeDatabase(domainRdbms::DataRDBMS::connectionName);
}

QTEST_MAIN(TestQtoDomainFiles)
#include "tst_qtoDomainFiles.moc"
