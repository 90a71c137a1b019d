// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainBuildingStructure.h"
#include "domainBim/domains/DomainDocuments.h"
#include "domainBim/domains/DomainRdbms.h"
#include "domainBuildingStructure/BuildingStructureElement.h"
#include "domainBuildingStructure/BuildingStructureModel.h"
#include "domainBuildingStructure/BuildingStructureProject.h"
#include "domainDocuments/DocumentModel.h"
#include "domainDocuments/DocumentProject.h"
#include "domainRdbms/DataRDBMS.h"
#include "geometry/numerics/numericHelpers.h"
#include "model/objects/Container.h"

#include "bimTestProject.h"
#include "support/textFiles.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using testSupport::readText;
using testSupport::writeText;

QDomDocument readXml(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    if (file.open(QIODevice::ReadOnly))
        document.setContent(&file);
    return document;
}

/// The progress lines of a save.
class Lines : public basic::IProgress
{
public:
    void setProgress(double) override { }
    void message(const QString& line) override { lines.append(line); }
    QString all() const { return lines.join(QString()); }
    QStringList lines;
};

/// The relational store's connection opened on an in-memory database while it lives.
class OpenStore
{
public:
    OpenStore()
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(
            QStringLiteral("QSQLITE"), domainRdbms::DataRDBMS::connectionName);
        database.setDatabaseName(QStringLiteral(":memory:"));
        database.open();
    }
    ~OpenStore() { QSqlDatabase::removeDatabase(domainRdbms::DataRDBMS::connectionName); }
};

enum Domain { Documents, BuildingStructure };

/// One project with the domain's saves reduced to the calls the tests need.
struct Fixture
{
    explicit Fixture(Domain domain)
        : domain(domain)
    { }

    model::IModel* addModel(const QString& id, const QString& name)
    {
        model::IModel* model = nullptr;
        if (domain == Documents) {
            model = new domainDocuments::DocumentModel(id);
            new model::Container(model->rootContainer(), id + "-sub", "Plans");
            project.documents()->documentProject().addModel(model);
        } else {
            auto* structure = new domainBuildingStructure::BuildingStructureModel(id);
            auto* storey = new domainBuildingStructure::BuildingStructureElement(
                structure->rootContainer(), id + "-sub", "Storey 1", 3);
            storey->setTakt("T1");
            structure->repository().addElement(storey);
            model = structure;
            project.buildingStructureProject()->addModel(model);
        }
        model->setName(name);
        model->metaData().markChanged();
        return model;
    }

    int save(const QString& folder, bool withStore)
    {
        domainRdbms::DataRDBMS* store = withStore ? &project.rdbms()->store() : nullptr;
        if (domain == Documents)
            return project.documents()->saveDocumentsDomainFiles(folder, store, &progress);
        return project.buildingStructure()->saveBuildingStructureDomainFiles(
            folder, store, &progress);
    }

    QString projectFile(const QString& folder) const
    {
        return folder + (domain == Documents ? "/project.prjDOC.xml" : "/project.prjBS.xml");
    }
    QString suffix() const { return domain == Documents ? ".modDOC.xml" : ".modBS.xml"; }

    Domain domain;
    testSupport::TestBimProject project;
    Lines progress;
};

} // namespace

Q_DECLARE_METATYPE(Domain)

/// The side files of the documents and building-structure domains: the model list and one
/// model file per model.
class TestDomainModelFiles : public QObject
{
    Q_OBJECT

private slots:
    void bothDomains_data();
    void emptyProjectWritesAnEmptyList();
    void emptyProjectWritesAnEmptyList_data() { bothDomains_data(); }
    void modelFilesHoldTheTree();
    void modelFilesHoldTheTree_data() { bothDomains_data(); }
    void unchangedModelIsUpToDate();
    void unchangedModelIsUpToDate_data() { bothDomains_data(); }
    void unchangedModelWithoutFileIsWritten();
    void unchangedModelWithoutFileIsWritten_data() { bothDomains_data(); }
    void storeRecordsOnlyWhileConnected();
    void storeRecordsOnlyWhileConnected_data() { bothDomains_data(); }
    void unwritableFolderFailsAndKeepsEarlierFiles();
    void unwritableFolderFailsAndKeepsEarlierFiles_data() { bothDomains_data(); }
    void buildingStructureVersionHasThreeNumbers();
};

void TestDomainModelFiles::bothDomains_data()
{
    QTest::addColumn<Domain>("domain");
    QTest::newRow("documents") << Documents;
    QTest::newRow("building structure") << BuildingStructure;
}

void TestDomainModelFiles::emptyProjectWritesAnEmptyList()
{
    QFETCH(Domain, domain);
    QTemporaryDir folder;
    Fixture f(domain);
    QCOMPARE(f.save(folder.path(), false), 1);
    const QDomElement root = readXml(f.projectFile(folder.path())).documentElement();
    QVERIFY(root.hasAttribute("user"));
    QVERIFY(QDateTime::fromString(root.attribute("date"), Qt::ISODate).isValid());
    const QDomElement list = root.firstChildElement("modellist");
    QVERIFY(!list.isNull());
    QVERIFY(!list.hasChildNodes());
    QStringList sections;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        sections.append(e.tagName());
    QStringList expected = { "modellist", "repository", "relationSection", "linkRuleModel" };
    if (domain == BuildingStructure)
        expected.insert(3, "linkSection");
    QCOMPARE(sections, expected);
}

void TestDomainModelFiles::modelFilesHoldTheTree()
{
    QFETCH(Domain, domain);
    QTemporaryDir folder;
    Fixture f(domain);
    model::IModel* model = f.addModel("M-1", "Site");
    QCOMPARE(f.save(folder.path(), false), 1);
    const QString fileName = QString::number(numerics::stringHash16("M-1")) + f.suffix();
    QCOMPARE(model->metaData().projectFileName(), fileName);
    const QDomElement entry = readXml(f.projectFile(folder.path()))
                                  .documentElement()
                                  .firstChildElement("modellist")
                                  .firstChildElement("model");
    QCOMPARE(entry.firstChildElement("file").text(), fileName);
    QVERIFY(entry.firstChildElement("db").isNull());

    const QDomElement root = readXml(folder.filePath(fileName)).documentElement();
    QCOMPARE(root.tagName(), QString(domain == Documents ? "documents" : "buildingstructure"));
    QCOMPARE(root.attribute("ID"), QString("M-1"));
    QCOMPARE(root.attribute("name"), QString("Site"));
    const QString tag = domain == Documents ? "container" : "section";
    const QDomElement top = root.firstChildElement("elementSection").firstChildElement(tag);
    QCOMPARE(top.attribute("ID"), QString("1"));
    const QDomElement sub = top.firstChildElement(tag);
    QCOMPARE(sub.attribute("ID"), QString("2"));
    QCOMPARE(sub.attribute("name"), QString(domain == Documents ? "Plans" : "Storey 1"));
    if (domain == BuildingStructure)
        QCOMPARE(sub.attribute("takt"), QString("T1"));
    QCOMPARE(root.firstChildElement("IDMapping").elementsByTagName("ID").count(), 2);
    QVERIFY(!model->metaData().isChanged());
    QVERIFY(f.progress.all().contains("OK"));
}

void TestDomainModelFiles::unchangedModelIsUpToDate()
{
    QFETCH(Domain, domain);
    QTemporaryDir folder;
    Fixture f(domain);
    model::IModel* model = f.addModel("M-1", "Site");
    QCOMPARE(f.save(folder.path(), false), 1);
    const QString path = folder.filePath(model->metaData().projectFileName());
    writeText(path, "kept");
    f.progress.lines.clear();
    QCOMPARE(f.save(folder.path(), false), 1);
    QVERIFY(f.progress.all().contains("Up to date"));
    QCOMPARE(readText(path), QString("kept"));

    model->metaData().markChanged();
    QCOMPARE(f.save(folder.path(), false), 1);
    QVERIFY(readText(path).contains("elementSection"));
}

void TestDomainModelFiles::unchangedModelWithoutFileIsWritten()
{
    QFETCH(Domain, domain);
    QTemporaryDir folder;
    Fixture f(domain);
    model::IModel* model = f.addModel("M-1", "Site");
    model->metaData().resetChangeState();
    QCOMPARE(f.save(folder.path(), false), 1);
    QVERIFY(QFile::exists(folder.filePath(model->metaData().projectFileName())));
    QVERIFY(!f.progress.all().contains("Up to date"));
}

void TestDomainModelFiles::storeRecordsOnlyWhileConnected()
{
    QFETCH(Domain, domain);
    QTemporaryDir folder;
    Fixture f(domain);
    model::IModel* record = f.addModel("M-1", "In the store");
    record->metaData().setProjectModelRecID("R-1");
    f.addModel("M-2", "In a file");
    const auto dbEntries = [&]() {
        QStringList ids;
        const QDomNodeList entries = readXml(f.projectFile(folder.path())).elementsByTagName("db");
        for (int i = 0; i < entries.count(); ++i)
            ids.append(entries.at(i).toElement().text());
        return ids;
    };

    // A store that is not open: both models are saved as files, without "db".
    QCOMPARE(f.save(folder.path(), true), 1);
    QCOMPARE(dbEntries(), QStringList());
    QVERIFY(!f.progress.all().contains("Write "));

    OpenStore open;
    QVERIFY(f.project.rdbms()->store().isOpen());
    record->metaData().markChanged();
    f.progress.lines.clear();
    QCOMPARE(f.save(folder.path(), true), 1);
    QCOMPARE(dbEntries(), QStringList({ "M-1" }));
    QVERIFY(f.progress.all().contains("'In the store' ... <br/>"));
    // The store keeps no models yet: the model stays in its file, and the log says so.
    QVERIFY(QFile::exists(folder.filePath(record->metaData().projectFileName())));
    QVERIFY(f.project.projectLog().last().text.contains("In the store"));
    // Without a store given, the same model is an ordinary file again.
    QCOMPARE(f.save(folder.path(), false), 1);
    QCOMPARE(dbEntries(), QStringList());
}

void TestDomainModelFiles::unwritableFolderFailsAndKeepsEarlierFiles()
{
    QFETCH(Domain, domain);
    QTemporaryDir folder;
    Fixture f(domain);
    writeText(folder.filePath("blocker"), "a file, not a folder");
    model::IModel* model = f.addModel("M-1", "Site");
    QCOMPARE(f.save(folder.filePath("blocker"), false), -1);

    QCOMPARE(f.save(folder.path(), false), 1);
    const QString modelPath = folder.filePath(model->metaData().projectFileName());
    const QString earlierModel = readText(modelPath);
    // The project file cannot take its place: no model file is written.
    QVERIFY(QFile::remove(f.projectFile(folder.path())));
    QVERIFY(QDir().mkdir(f.projectFile(folder.path())));
    model->setName("Renamed");
    model->metaData().markChanged();
    QCOMPARE(f.save(folder.path(), false), -1);
    QCOMPARE(readText(modelPath), earlierModel);
    QVERIFY(QDir().rmdir(f.projectFile(folder.path())));

    // A model file that cannot take its place ends the save with "ERRORS".
    model::IModel* blocked = f.addModel("M-2", "Blocked");
    QVERIFY(QDir(folder.path()).mkdir(QString::number(numerics::stringHash16("M-2")) + f.suffix()));
    f.progress.lines.clear();
    QCOMPARE(f.save(folder.path(), false), -1);
    QVERIFY(f.progress.all().contains("ERRORS"));
    QVERIFY(blocked->metaData().isChanged());
}

void TestDomainModelFiles::buildingStructureVersionHasThreeNumbers()
{
    QTemporaryDir folder;
    Fixture f(BuildingStructure);
    QCOMPARE(f.save(folder.path(), false), 1);
    const QString version
        = readXml(f.projectFile(folder.path())).documentElement().attribute("version");
    QVERIFY2(
        QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(version).hasMatch(), qPrintable(version));
}

QTEST_MAIN(TestDomainModelFiles)
#include "tst_domainModelFiles.moc"
