// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/scene/ColorScheme.h"
#include "domainGeometry3D/scene/WireModeSchemaModel.h"
#include "domainGeometry3D/sets/ISetFileOwner.h"
#include "domainGeometry3D/sets/SmartSetContainer.h"
#include "domainGeometry3D/sets/idIndexFillers.h"
#include "domainGeometry3D/sets/ruleList.h"
#include "domainGeometry3D/sets/setFiles.h"
#include "domainGeometry3D/sets/smartSetRules.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/numerics/numericHelpers.h"
#include "model/objects/HierarchyProxy.h"
#include "model/objects/IdIndexMapper.h"
#include "model/objects/IdReplacementMap.h"
#include "model/values/dataTypes.h"
#include "model/xml/repositoryXml.h"

#include "support/RecordingProgress.h"

#include "setTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <memory>

using namespace domainGeometry3D;
using testSupport::RecordingProgress;

namespace {

void reference(model::IContainer* set, model::Element* element)
{
    auto* proxy = new model::HierarchyProxy(set);
    proxy->setTarget(element);
}

QStringList referencedIds(const SelectionSetsContainer& set)
{
    QStringList ids;
    for (model::IContainerObject* child : set.children()) {
        if (dynamic_cast<SelectionSetsContainer*>(child))
            continue;
        ids.append(child->object() ? static_cast<model::Element*>(child->object())->id()
                                   : QStringLiteral("-"));
    }
    return ids;
}

QList<SelectionSetsContainer*> subSets(const SelectionSetsContainer& set)
{
    QList<SelectionSetsContainer*> sets;
    for (model::IContainerObject* child : set.children()) {
        if (auto* subSet = dynamic_cast<SelectionSetsContainer*>(child))
            sets.append(subSet);
    }
    return sets;
}

/// The main set file of a project as its persistence writes it: IDs, the top-level sets and
/// the rule list.
QString writeMainDocument(FakeOwner& owner, basic::ErrorCode& failures)
{
    model::IdIndexMapper mapper;
    collectSetIds(owner.root, mapper);
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("sets"));
    model::writeIdMapping(writer, mapper);
    QList<SmartSetContainer*> smartSets;
    writeSetContent(writer, owner.root, smartSets, mapper, owner, failures);
    writeRuleList(writer, mapper, smartSets);
    writer.writeEndElement();
    writer.writeEndDocument();
    return text;
}

int readMainDocument(const QString& text, FakeOwner& owner)
{
    QXmlStreamReader reader(text);
    model::IdReplacementMap ids;
    QHash<QString, SmartSetContainer*> smartSets;
    int missing = 0;
    while (!reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == "IDMapping") {
            int result = 0;
            model::readIdMapping(reader, ids, &result);
        } else if (reader.isStartElement() && reader.name() == "container") {
            readContainer(reader, ids, &owner.root, owner, smartSets, false, missing);
            continue;
        } else if (reader.isStartElement() && reader.name() == "smRuleList") {
            readRuleList(reader, ids, smartSets);
        }
        reader.readNext();
    }
    return missing;
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Two IDs whose file names collide.
QPair<QString, QString> collidingIds()
{
    QHash<unsigned int, QString> seen;
    for (int i = 0;; ++i) {
        const QString id = QStringLiteral("set-%1").arg(i);
        const unsigned int hash = numerics::stringHash16(id);
        if (seen.contains(hash))
            return { seen.value(hash), id };
        seen.insert(hash, id);
    }
}

} // namespace

/// Selection sets in the project's set file and in files of their own.
class TestSetFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void nestedSetsRoundTrip();
    void unchangedSeparateSetKeepsItsFile();
    void emptyPartsOfSetTextCountMissing_data();
    void emptyPartsOfSetTextCountMissing();
    void missingSetFileGivesNoContent();
    void collidingHashesGetDistinctFiles();
    void failedWriteKeepsPreviousNameAndReportsIt();
    void failedFirstWriteKeepsContentInline();
    void fileNameWithFolderIsRefused_data();
    void fileNameWithFolderIsRefused();
    void collectSetFilesFollowsStoredNames();
    void removeStaleSetFilesWithoutFolder();
    void removeStaleSetFilesDeletesOnlyStaleFiles();
    void removeStaleSetFilesStopsAtSubFolder();
    void setFolderAndFileNames();
    void setIdsSkipSeparateSets();
    void newIdsReplaceStoredIds();
    void schemaAndMappingIdsFollowTheirOrder();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString folder() const { return m_dir->path() + QStringLiteral("/project.set"); }
    /// A set folder below a plain file, which cannot be created.
    QString unwritableFolder() const
    {
        QFile blocker(m_dir->path() + QStringLiteral("/blocker"));
        blocker.open(QIODevice::WriteOnly);
        return blocker.fileName() + QStringLiteral("/project.set");
    }
};

void TestSetFiles::init() { m_dir = std::make_unique<QTemporaryDir>(); }

void TestSetFiles::nestedSetsRoundTrip()
{
    FakeOwner owner(folder());
    auto* plain = owner.createSelectionSet(&owner.root, "plain-id", "Plain");
    reference(plain, owner.element("e1"));
    reference(plain, owner.element("e2"));
    auto* smart = owner.createSmartSet(plain, "smart-id", "Smart");
    smart->setCreated(QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0)));
    smart->setUpdated(QDateTime(QDate(2024, 3, 2), QTime(11, 30, 0)));
    smart->groupConfig.maxItems = 3;
    smart->groupConfig.intervalSize = 2.0;
    auto rule = std::make_unique<RulePropertyList>();
    rule->setProperties({ model::PropertyTypeKey("Storey", model::DataTypeString) });
    smart->appendRule(std::move(rule));
    reference(smart, owner.element("e3"));
    auto* outer = owner.createSelectionSet(&owner.root, "outer-id", "Outer");
    outer->setOwnFile(1);
    reference(outer, owner.element("e4"));
    auto* inner = owner.createSelectionSet(outer, "inner-id", "Inner");
    inner->setOwnFile(1);
    reference(inner, owner.element("e1"));
    auto* innerSmart = owner.createSmartSet(outer, "inner-smart-id", "Inner smart");
    innerSmart->groupConfig.considerOpenings = false;
    auto filter = std::make_unique<RuleFilter>();
    filter->setFilters({ model::FilterPattern("Wall", model::PropertyTypeKey("Type", 2)) });
    innerSmart->appendRule(std::move(filter));
    reference(innerSmart, owner.element("e2"));

    basic::ErrorCode failures;
    const QString text = writeMainDocument(owner, failures);
    QCOMPARE(failures.code, 0);
    QCOMPARE(outer->changeState(), 1);
    QCOMPARE(inner->changeState(), 1);
    QVERIFY(QFile::exists(folder() + "/" + outer->fileName()));
    QVERIFY(QFile::exists(folder() + "/" + inner->fileName()));
    QVERIFY(text.contains("fn=\"" + outer->fileName() + "\""));
    QVERIFY(fileContent(folder() + "/" + outer->fileName())
                .contains("fn=\"" + inner->fileName().toUtf8() + "\""));

    FakeOwner back(folder());
    QCOMPARE(readMainDocument(text, back), 0);
    const QList<SelectionSetsContainer*> top = subSets(back.root);
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0]->id(), QStringLiteral("plain-id"));
    QCOMPARE(top[0]->name(), QStringLiteral("Plain"));
    QCOMPARE(referencedIds(*top[0]), QStringList({ "e1", "e2" }));
    QCOMPARE(top[0]->changeState(), 1);
    auto* smartBack = dynamic_cast<SmartSetContainer*>(subSets(*top[0]).value(0));
    QVERIFY(smartBack);
    QCOMPARE(smartBack->id(), QStringLiteral("smart-id"));
    QCOMPARE(smartBack->created(), smart->created());
    QCOMPARE(smartBack->updated(), smart->updated());
    QCOMPARE(smartBack->groupConfig, smart->groupConfig);
    QCOMPARE(smartBack->rules().size(), size_t(1));
    QCOMPARE(smartBack->rules()[0]->description(), QStringLiteral("Property List: Storey"));
    QCOMPARE(referencedIds(*smartBack), QStringList({ "e3" }));

    SelectionSetsContainer* outerBack = top[1];
    QCOMPARE(outerBack->id(), QStringLiteral("outer-id"));
    QCOMPARE(outerBack->ownFile(), 1);
    QCOMPARE(outerBack->changeState(), 0);
    QCOMPARE(outerBack->fileName(), outer->fileName());
    QVERIFY(outerBack->children().isEmpty());

    RecordingProgress progress;
    basic::ErrorCode result;
    readSelectionSets(back, result, *outerBack, &progress);
    QCOMPARE(result.code, 1);
    QCOMPARE(progress.lines,
        QStringList({ "Read Selection Set from [" + outer->fileName() + "] ... ",
            "OK. Selection Set read from [" + outer->fileName() + "]." }));
    QCOMPARE(outerBack->changeState(), 1);
    QCOMPARE(referencedIds(*outerBack), QStringList({ "e4" }));
    const QList<SelectionSetsContainer*> outerSets = subSets(*outerBack);
    QCOMPARE(outerSets.size(), 2);
    QCOMPARE(outerSets[0]->id(), QStringLiteral("inner-id"));
    QCOMPARE(outerSets[0]->changeState(), 0);
    QVERIFY(outerSets[0]->children().isEmpty());
    auto* innerSmartBack = dynamic_cast<SmartSetContainer*>(outerSets[1]);
    QVERIFY(innerSmartBack);
    QCOMPARE(innerSmartBack->name(), QStringLiteral("Inner smart"));
    QCOMPARE(innerSmartBack->groupConfig, innerSmart->groupConfig);
    QCOMPARE(innerSmartBack->rules().size(), size_t(1));
    QCOMPARE(innerSmartBack->rules()[0]->description(), innerSmart->rules()[0]->description());
    QCOMPARE(referencedIds(*innerSmartBack), QStringList({ "e2" }));

    readSelectionSets(back, result, *outerSets[0], nullptr);
    QCOMPARE(result.code, 1);
    QCOMPARE(referencedIds(*outerSets[0]), QStringList({ "e1" }));
    QCOMPARE(outerSets[0]->name(), QStringLiteral("Inner"));
}

void TestSetFiles::unchangedSeparateSetKeepsItsFile()
{
    FakeOwner owner(folder());
    auto* outer = owner.createSelectionSet(&owner.root, "outer-id", "Outer");
    outer->setOwnFile(1);
    reference(outer, owner.element("e1"));
    basic::ErrorCode failures;
    writeMainDocument(owner, failures);
    const QString path = folder() + "/" + outer->fileName();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("marker");
    file.close();

    FakeOwner back(folder());
    readMainDocument(writeMainDocument(owner, failures), back);
    const QString again = writeMainDocument(back, failures);
    QVERIFY(again.contains("fn=\"" + outer->fileName() + "\""));
    QCOMPARE(fileContent(path), QByteArray("marker"));
}

void TestSetFiles::emptyPartsOfSetTextCountMissing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("missing");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("two blanks") << "e1  e2" << 1 << QStringList({ "e1", "e2" });
    QTest::newRow("unknown id") << "e1 gone e3" << 1 << QStringList({ "e1", "e3" });
    QTest::newRow("trailing blank") << "e4 " << 1 << QStringList({ "e4" });
    QTest::newRow("plain") << "e2 e1" << 0 << QStringList({ "e2", "e1" });
}

void TestSetFiles::emptyPartsOfSetTextCountMissing()
{
    QFETCH(QString, text);
    FakeOwner owner(folder());
    SelectionSetsContainer set(nullptr, "s", "S");
    QXmlStreamReader reader("<doc><set>" + text + "</set><next/></doc>");
    reader.readNextStartElement();
    reader.readNextStartElement();
    int missing = 0;
    readSet(reader, set, model::IdReplacementMap(), owner, missing);
    QTEST(missing, "missing");
    QTEST(referencedIds(set), "ids");
    QVERIFY(reader.isStartElement() && reader.name() == "next");
    set.deleteAllChildren();
}

void TestSetFiles::missingSetFileGivesNoContent()
{
    FakeOwner owner(folder());
    auto* set = owner.createSelectionSet(&owner.root, "absent", "Absent");
    set->setOwnFile(1);
    set->setChangeState(0);
    RecordingProgress progress;
    basic::ErrorCode result;
    readSelectionSets(owner, result, *set, &progress);
    QCOMPARE(result.code, -1);
    QCOMPARE(result.message(), "Could not open file [" + hashedSetFileName("absent") + "]");
    QCOMPARE(progress.lines, QStringList({ result.message() }));
    QVERIFY(set->children().isEmpty());
}

void TestSetFiles::collidingHashesGetDistinctFiles()
{
    const auto ids = collidingIds();
    FakeOwner owner(folder());
    auto* first = owner.createSelectionSet(&owner.root, ids.first, "First");
    first->setOwnFile(1);
    reference(first, owner.element("e1"));
    auto* second = owner.createSelectionSet(&owner.root, ids.second, "Second");
    second->setOwnFile(1);
    reference(second, owner.element("e2"));
    basic::ErrorCode failures;
    const QString text = writeMainDocument(owner, failures);
    QCOMPARE(first->fileName(), hashedSetFileName(ids.first));
    QVERIFY(second->fileName() != first->fileName());

    FakeOwner back(folder());
    readMainDocument(text, back);
    basic::ErrorCode result;
    for (SelectionSetsContainer* set : subSets(back.root))
        readSelectionSets(back, result, *set, nullptr);
    const QList<SelectionSetsContainer*> sets = subSets(back.root);
    QCOMPARE(referencedIds(*sets[0]), QStringList({ "e1" }));
    QCOMPARE(referencedIds(*sets[1]), QStringList({ "e2" }));
}

void TestSetFiles::failedWriteKeepsPreviousNameAndReportsIt()
{
    FakeOwner owner(folder());
    auto* set = owner.createSelectionSet(&owner.root, "outer-id", "Outer");
    set->setOwnFile(1);
    set->setFileName("4711.set.xml");
    reference(set, owner.element("e1"));
    owner.setFolder(unwritableFolder());
    basic::ErrorCode failures;
    const QString text = writeMainDocument(owner, failures);
    QCOMPARE(failures.code, -1);
    QVERIFY(failures.message().contains("4711.set.xml"));
    QVERIFY(text.contains("fn=\"4711.set.xml\""));
    QCOMPARE(set->changeState(), 2);
}

void TestSetFiles::failedFirstWriteKeepsContentInline()
{
    FakeOwner owner(folder());
    auto* set = owner.createSelectionSet(&owner.root, "outer-id", "Outer");
    set->setOwnFile(1);
    reference(set, owner.element("e3"));
    owner.setFolder(unwritableFolder());
    basic::ErrorCode failures;
    const QString text = writeMainDocument(owner, failures);
    QCOMPARE(failures.code, -1);
    QVERIFY(!text.contains("fn="));

    FakeOwner back(folder());
    readMainDocument(text, back);
    QCOMPARE(referencedIds(*subSets(back.root).value(0)), QStringList({ "e3" }));
}

void TestSetFiles::fileNameWithFolderIsRefused_data()
{
    QTest::addColumn<QString>("fn");
    QTest::newRow("parent") << "../outside.set.xml";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("absolute") << "/etc/passwd";
    QTest::newRow("backslash") << "sub\\x.set.xml";
}

void TestSetFiles::fileNameWithFolderIsRefused()
{
    QFETCH(QString, fn);
    FakeOwner owner(folder());
    QXmlStreamReader reader(
        "<container ID=\"s1\" name=\"S\" fn=\"" + fn.toHtmlEscaped() + "\"></container>");
    reader.readNextStartElement();
    model::IdReplacementMap ids;
    QHash<QString, SmartSetContainer*> smartSets;
    int missing = 0;
    SelectionSetsContainer* set
        = readContainer(reader, ids, &owner.root, owner, smartSets, false, missing);
    QVERIFY(set);
    QCOMPARE(set->ownFile(), 1);
    QCOMPARE(set->changeState(), 0);
    QVERIFY(set->fileName().isEmpty());
    QCOMPARE(setFilePath(owner, *set), folder() + "/" + hashedSetFileName("s1"));
}

void TestSetFiles::collectSetFilesFollowsStoredNames()
{
    const auto ids = collidingIds();
    FakeOwner owner(folder());
    auto* taken = owner.createSelectionSet(&owner.root, ids.first, "Taken");
    taken->setOwnFile(1);
    auto* outer = owner.createSelectionSet(&owner.root, "outer-id", "Outer");
    outer->setOwnFile(1);
    auto* inner = owner.createSelectionSet(outer, ids.second, "Inner");
    inner->setOwnFile(1);
    basic::ErrorCode failures;
    writeMainDocument(owner, failures);
    QVERIFY(inner->fileName() != hashedSetFileName(ids.second));

    basic::ErrorCode result;
    QList<QFileInfo> files;
    collectSetFiles(owner, result, *outer, files);
    QCOMPARE(result.code, 1);
    QCOMPARE(files.size(), 2);
    QCOMPARE(files[0].fileName(), outer->fileName());
    QCOMPARE(files[1].fileName(), inner->fileName());
}

void TestSetFiles::removeStaleSetFilesWithoutFolder()
{
    FakeOwner owner(folder());
    const basic::ErrorCode result = removeStaleSetFiles(owner);
    QCOMPARE(result.code, 1);
    QCOMPARE(result.message(), QString());
}

void TestSetFiles::removeStaleSetFilesDeletesOnlyStaleFiles()
{
    FakeOwner owner(folder());
    auto* outer = owner.createSelectionSet(&owner.root, "outer-id", "Outer");
    outer->setOwnFile(1);
    auto* inner = owner.createSelectionSet(outer, "inner-id", "Inner");
    inner->setOwnFile(1);
    basic::ErrorCode failures;
    const QString text = writeMainDocument(owner, failures);
    QFile stale(folder() + "/17.set.xml");
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();

    // The sets as just read: the separate files are not loaded yet and must survive.
    FakeOwner back(folder());
    readMainDocument(text, back);
    const basic::ErrorCode result = removeStaleSetFiles(back);
    QCOMPARE(result.code, 1);
    QCOMPARE(result.message(), QStringLiteral("17.set.xml"));
    QVERIFY(!QFile::exists(stale.fileName()));
    QVERIFY(QFile::exists(folder() + "/" + outer->fileName()));
    QVERIFY(QFile::exists(folder() + "/" + inner->fileName()));
}

void TestSetFiles::removeStaleSetFilesStopsAtSubFolder()
{
    FakeOwner owner(folder());
    QVERIFY(QDir().mkpath(folder() + "/sub"));
    const basic::ErrorCode result = removeStaleSetFiles(owner);
    QCOMPARE(result.code, -1);
    QVERIFY(QDir(folder() + "/sub").exists());
}

void TestSetFiles::setFolderAndFileNames()
{
    QCOMPARE(setFolderPath("/p/dir", "Tower"), QStringLiteral("/p/dir/Tower.set"));
    const QString name = hashedSetFileName("abc");
    QCOMPARE(name, QString::number(numerics::stringHash16("abc")) + ".set.xml");
    QVERIFY(isPlainSetFileName(name));
}

void TestSetFiles::setIdsSkipSeparateSets()
{
    FakeOwner owner(folder());
    reference(&owner.root, owner.element("e2"));
    auto* inlineSet = owner.createSelectionSet(&owner.root, "inline", "Inline");
    reference(inlineSet, owner.element("e1"));
    auto* separate = owner.createSelectionSet(&owner.root, "separate", "Separate");
    separate->setOwnFile(1);
    reference(separate, owner.element("e3"));
    model::IdIndexMapper mapper;
    collectSetIds(owner.root, mapper);
    QCOMPARE(mapper.indexText("e2"), QStringLiteral("1"));
    QCOMPARE(mapper.indexText("inline"), QStringLiteral("2"));
    QCOMPARE(mapper.indexText("e1"), QStringLiteral("3"));
    QCOMPARE(mapper.indexText("separate"), QStringLiteral("4"));
    QCOMPARE(mapper.indexText("e3"), QStringLiteral("e3"));
}

void TestSetFiles::schemaAndMappingIdsFollowTheirOrder()
{
    Surface s1(nullptr, "s1", "S1");
    WireModeSchemaModel schemas;
    auto schema = std::make_unique<WireModeSchema>();
    schema->id = "schema";
    schema->elements.insert(&s1);
    schemas.addSchema(std::move(schema));
    model::IdIndexMapper mapper;
    collectWireModeSchemaIds(schemas, mapper);
    QCOMPARE(mapper.indexText("schema"), QStringLiteral("1"));
    QCOMPARE(mapper.indexText("s1"), QStringLiteral("2"));

    MaterialMapping mapping;
    mapping.elements.insert(&s1);
    collectMaterialMappingIds({ &mapping }, mapper);
    QCOMPARE(mapper.count(), 1);
    QCOMPARE(mapper.indexText("s1"), QStringLiteral("1"));
}

void TestSetFiles::newIdsReplaceStoredIds()
{
    FakeOwner owner(folder());
    QXmlStreamReader reader(QStringLiteral(
        "<container ID=\"old\" name=\"Copy\" smart=\" TRUE \" created=\"2024-01-02T03:04:05\">"
        "<set>e1</set></container>"));
    reader.readNextStartElement();
    model::IdReplacementMap ids;
    QHash<QString, SmartSetContainer*> smartSets;
    int missing = 0;
    SelectionSetsContainer* set
        = readContainer(reader, ids, &owner.root, owner, smartSets, true, missing);
    QVERIFY(set);
    QVERIFY(set->id() != QStringLiteral("old"));
    QCOMPARE(model::mappedIdOrSelf(ids, "old"), set->id());
    auto* smart = dynamic_cast<SmartSetContainer*>(set);
    QVERIFY(smart);
    QCOMPARE(smartSets.value(set->id()), smart);
    QCOMPARE(smart->created(), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    QVERIFY(!smart->updated().isValid());
    QCOMPARE(set->ownFile(), 0);
    QCOMPARE(set->changeState(), 1);
    QCOMPARE(referencedIds(*set), QStringList({ "e1" }));
}

QTEST_GUILESS_MAIN(TestSetFiles)
#include "tst_setFiles.moc"
