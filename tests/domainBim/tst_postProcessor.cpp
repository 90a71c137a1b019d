// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/tools/ObjectMerger.h"
#include "domainBim/tools/PostProcessor.h"

#include "../support/FixedAnswers.h"
#include "../support/RecordingProgress.h"
#include "objectToolsFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using domainBim::PostProcessor;

namespace {

const QByteArray mergeByLayer = "<?xml version='1.0'?>\n<postprocess>\n"
                                "<merge replaceContainer='1'>"
                                "<rulegroup name='walls'>"
                                "<rule pname='Layer' pdatatype='xs:string' pattern='W*'/>"
                                "</rulegroup></merge>\n</postprocess>\n";

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class TestPostProcessor : public QObject
{
    Q_OBJECT

private slots:
    void theFileIsNamedAfterTheConfiguration_data();
    void theFileIsNamedAfterTheConfiguration();
    void theProgramsFolderComesFirst();
    void aBrokenFileFallsBackToTheDataFolder();
    void aFileWithAnotherRootGivesNoTools();
    void aMergeWithoutAttributesHasEveryOptionOff();
    void theDescriptionListsToolsGroupsAndRules();
    void runningMergesTheImportedModelsSurfaces();
    void withoutConfigurationRunningDoesNothing();
};

void TestPostProcessor::theFileIsNamedAfterTheConfiguration_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("dwf") << "dwf"
                         << "/ConfigImport.dwf.xml";
    QTest::newRow("no name") << ""
                             << "/ConfigImport.xml";
}

void TestPostProcessor::theFileIsNamedAfterTheConfiguration()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QCOMPARE(PostProcessor::configFileName(name), fileName);

    QTemporaryDir folder;
    writeFile(folder.path() + fileName, mergeByLayer);
    PostProcessor processor(nullptr, name);
    QVERIFY(processor.loadConfiguration({ folder.path() }));
    QCOMPARE(processor.configFile(), folder.path() + fileName);
    QCOMPARE(int(processor.tools().size()), 1);
}

void TestPostProcessor::theProgramsFolderComesFirst()
{
    QTemporaryDir program;
    QTemporaryDir data;
    writeFile(program.path() + "/ConfigImport.dwf.xml", mergeByLayer);
    writeFile(
        data.path() + "/ConfigImport.dwf.xml", "<postprocess><delete/><delete/></postprocess>");

    PostProcessor processor(nullptr, "dwf");
    QVERIFY(processor.loadConfiguration({ program.path(), data.path() }));
    QCOMPARE(processor.configFile(), program.path() + "/ConfigImport.dwf.xml");
    QCOMPARE(int(processor.tools().size()), 1);
    QCOMPARE(processor.tools().front()->elementName(), QStringLiteral("merge"));
}

void TestPostProcessor::aBrokenFileFallsBackToTheDataFolder()
{
    testSupport::ObjectToolsFixture fixture;
    testSupport::FixedAnswers answers;
    fixture.project.geometryProject()->setUserQuestions(&answers);
    QTemporaryDir program;
    QTemporaryDir data;
    writeFile(program.path() + "/ConfigImport.xml", "<postprocess><delete></postprocess>");
    writeFile(data.path() + "/ConfigImport.xml", "<postprocess><delete/><delete/></postprocess>");

    PostProcessor processor(fixture.project.geometryProject(), QString());
    QVERIFY(processor.loadConfiguration({ program.path(), data.path() }));
    QCOMPARE(processor.configFile(), data.path() + "/ConfigImport.xml");
    QCOMPARE(int(processor.tools().size()), 2);
    // The error of the first file was told through the questions interface, not a window.
    QCOMPARE(answers.told.size(), 1);
    QVERIFY(answers.told.first().startsWith("Reading config file ...: QXmlStreamReader has "
                                            "encountered an error code = "));
    QVERIFY(answers.told.first().contains("\nLine Number: 1\n"));
}

void TestPostProcessor::aFileWithAnotherRootGivesNoTools()
{
    testSupport::ObjectToolsFixture fixture;
    testSupport::FixedAnswers answers;
    fixture.project.geometryProject()->setUserQuestions(&answers);
    QTemporaryDir folder;
    writeFile(folder.path() + "/c.xml", "<config><merge/><delete/></config>");

    PostProcessor processor(fixture.project.geometryProject(), "none");
    QVERIFY(processor.readConfiguration(folder.path() + "/c.xml"));
    QVERIFY(processor.tools().empty());
    QVERIFY(answers.told.isEmpty());
    QVERIFY(processor.run(true));
}

void TestPostProcessor::aMergeWithoutAttributesHasEveryOptionOff()
{
    QTemporaryDir folder;
    writeFile(folder.path() + "/c.xml",
        "<postprocess><merge/><merge replaceContainer='0' keepCommonProps='yes' skipClosed=' "
        "True'/>"
        "<rulegroup name='outside a tool'/></postprocess>");
    PostProcessor processor(nullptr, "none");
    QVERIFY(processor.readConfiguration(folder.path() + "/c.xml"));
    QCOMPARE(int(processor.tools().size()), 2);
    auto* plain = dynamic_cast<domainBim::ObjectMerger*>(processor.tools().at(0).get());
    auto* some = dynamic_cast<domainBim::ObjectMerger*>(processor.tools().at(1).get());
    QVERIFY(plain && some);
    QVERIFY(!plain->replaceContainer() && !plain->keepCommonProps() && !plain->skipClosed());
    QVERIFY(!some->replaceContainer() && !some->keepCommonProps() && some->skipClosed());
}

void TestPostProcessor::theDescriptionListsToolsGroupsAndRules()
{
    QTemporaryDir folder;
    writeFile(folder.path() + "/c.xml", mergeByLayer);
    PostProcessor processor(nullptr, "none");
    QVERIFY(processor.readConfiguration(folder.path() + "/c.xml"));
    QCOMPARE(processor.describe(),
        QStringList({ "Merge (Replace Container:yes, Keep Common Properties: no, Skip Closed "
                      "Objects:no)",
            "  Rulegroup [walls]", "  - Rule: PropertyType ['Layer', xs:string], Pattern='W*'" }));
}

void TestPostProcessor::runningMergesTheImportedModelsSurfaces()
{
    testSupport::ObjectToolsFixture fixture;
    auto* part = fixture.addContainer("P");
    fixture.addSquare("a", 0, part);
    fixture.addSquare("b", 1, part);
    fixture.addSquare("c", 2);
    fixture.store("a", "Layer", model::DataTypeString, "Wall");
    fixture.store("b", "Layer", model::DataTypeString, "Wall");
    fixture.store("c", "Layer", model::DataTypeString, "Slab");
    QTemporaryDir folder;
    writeFile(folder.path() + "/c.xml", mergeByLayer);

    testSupport::RecordingProgress progress;
    PostProcessor processor(fixture.project.geometryProject(), "none");
    QVERIFY(processor.readConfiguration(folder.path() + "/c.xml"));
    processor.pushProgress(&progress);
    processor.setModel(fixture.model);
    QCOMPARE(processor.collectElements().size(), 3);
    QVERIFY(processor.run(true));
    processor.setModel(nullptr);

    QVERIFY(fixture.model->repository().findElement("P-:-merged"));
    QVERIFY(fixture.model->repository().findElement("c"));
    QVERIFY(progress.lines.contains("1 objects merged."));
    QVERIFY(!fixture.project.geometryProject()->importModel());
}

void TestPostProcessor::withoutConfigurationRunningDoesNothing()
{
    testSupport::ObjectToolsFixture fixture;
    fixture.addSquare("a", 0);
    QTemporaryDir empty;
    PostProcessor processor(fixture.project.geometryProject(), "dwf");
    QVERIFY(!processor.loadConfiguration({ empty.path() }));
    QVERIFY(processor.configFile().isEmpty());
    QVERIFY(processor.tools().empty());
    QVERIFY(processor.describe().isEmpty());
    QVERIFY(processor.run(true));
}

QTEST_MAIN(TestPostProcessor)
#include "tst_postProcessor.moc"
