// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/TableBookmarkModel.h"
#include "model/filters/TableColumnsModel.h"
#include "model/filters/TableColumnsVisibleModel.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "basic/files.h"

#include "modelTestSupport.h"
#include "support/FileSizeLimit.h"
#include "support/textFiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

using namespace model;
using testSupport::TestHierarchy;

namespace {

using testSupport::readText;

const QString dataFolder = QStringLiteral(ZELTA_TEST_DATA "/bookmarks/");

QString key(const QString& name) { return propertyTypeKeyString(name, DataTypeDouble); }

QStringList keys(const QStringList& names)
{
    QStringList texts;
    for (const QString& name : names)
        texts << key(name);
    return texts;
}

/// A list fragment of a project file, read from its start element.
basic::ErrorCode readFragment(TableBookmarkModel& model, const QString& xml, bool clearFirst,
    const QString& listElement = QString())
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    return model.readBookmarks(reader, clearFirst, listElement);
}

QStringList namesOf(const TableBookmarkModel& model) { return model.bookmarkNames(); }

/// The names and types of the bookmarks a written list holds, as "name:type".
QStringList writtenBookmarks(const QString& xml)
{
    QStringList bookmarks;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("cBookmark"))
            bookmarks << reader.attributes().value("name").toString() + ":"
                    + reader.attributes().value("bkmType").toString();
    }
    return bookmarks;
}

/// A domain project with two object trees, each with its column configuration.
class TwoTreeProject : public IProject
{
public:
    TwoTreeProject()
        : IProject(DomainGeometry, nullptr, nullptr)
        , m_first(this, &m_root, QStringLiteral("first"))
        , m_second(this, &m_root, QStringLiteral("second"))
    { }
    IObjectHierarchy* objectHierarchy() const override
    {
        return const_cast<TestHierarchy*>(&m_first);
    }
    IObjectHierarchy* secondObjectHierarchy() const override
    {
        return const_cast<TestHierarchy*>(&m_second);
    }
    IContainer* createContainer(IObject*, const QString&) override { return nullptr; }
    void setDomainTexts() override { }
    void refresh() override { }
    QString providerName() const override { return QStringLiteral("TwoTreeProject"); }

private:
    Container m_root;
    TestHierarchy m_first;
    TestHierarchy m_second;
};

} // namespace

/// Saved column configurations: their list, activation, the list's XML in project files and
/// the bookmark files users exchange.
class TestColumnBookmarks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addingNamesTwice();
    void readingAList_data();
    void readingAList();
    void readingIntoAFilledList();
    void readingAnotherListElement();
    void damagedListChangesNothing();
    void writingByType();
    void activationShowsTheColumnsInTheirOrder();
    void updatingKeepsOrSetsTheType();
    void removingAndFinding();
    void cells();
    void bookmarkFileKeepsColumnsAsWritten();
    void importTakesUserBookmarksInFileOrder();
    void failedBookmarkFilesAddNothing_data();
    void failedBookmarkFilesAddNothing();
    void exportByType();
    void exportImportRoundTrip();
    void failedExportKeepsTheEarlierFile();
    void clearingTheColumnModel();
    void clearingTheProjectEmptiesBothTrees();

private:
    std::unique_ptr<testSupport::TestProject> m_project;
    std::unique_ptr<TableColumnsModel> m_columns;
    TableBookmarkModel* m_bookmarks = nullptr;
};

void TestColumnBookmarks::init()
{
    for (const char* name : { "A", "B", "C", "D" })
        registerPropertyType(name, DataTypeDouble, DomainGeometry, QString(), false);
    m_project = std::make_unique<testSupport::TestProject>(DomainGeometry);
    m_columns = std::make_unique<TableColumnsModel>(m_project.get());
    m_project->propertyTypeModel().setKeys(
        { PropertyTypeKey("A", DataTypeDouble), PropertyTypeKey("B", DataTypeDouble),
            PropertyTypeKey("C", DataTypeDouble), PropertyTypeKey("D", DataTypeDouble) });
    m_columns->setKeysVisible(keys({ "C", "A" }), true, true);
    QCOMPARE(m_columns->visibleColumns().visibleKeyTexts(), keys({ "C", "A" }));
    m_bookmarks = &m_columns->bookmarks();
}

void TestColumnBookmarks::cleanup()
{
    m_columns.reset();
    m_project.reset();
}

void TestColumnBookmarks::addingNamesTwice()
{
    TableColumnsBookmark* plan = m_bookmarks->addBookmark("Plan", 1);
    QVERIFY(plan);
    QCOMPARE(plan->columns(), keys({ "C", "A" }));
    QCOMPARE(plan->id().size(), 36);
    QVERIFY(!m_bookmarks->addBookmark("Plan", 2));
    QVERIFY(!m_bookmarks->addBookmark(QString(), 1));

    TableColumnsBookmark* second = m_bookmarks->addBookmarkWithColumns("Plan", 2, keys({ "B" }));
    QCOMPARE(second->name(), QString("Plan~(2)"));
    QCOMPARE(second->columns(), keys({ "B" }));
    QVERIFY(second->id() != plan->id());

    QTemporaryDir dir;
    const QString path = dir.filePath("plan.xml");
    TableBookmarkModel other(nullptr);
    other.addBookmarkWithColumns("Plan", 1, keys({ "D" }));
    QVERIFY(other.exportBookmarks(path).succeeded());
    QVERIFY(m_bookmarks->importBookmarks(path).succeeded());
    QCOMPARE(namesOf(*m_bookmarks), QStringList({ "Plan", "Plan~(2)", "Plan~(3)" }));
    QCOMPARE(m_bookmarks->rowCount(), 3);
}

void TestColumnBookmarks::readingAList_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("read");

    QTest::newRow("user bookmark") << R"(ID="x1" bkmType="1")"
                                   << "Name##xs:string" << 1 << "x1"
                                   << "Name##xs:string";
    QTest::newRow("without type: global") << R"(ID="x1")"
                                          << "Name##xs:string" << 2 << "x1"
                                          << "Name##xs:string";
    QTest::newRow("type 0: global") << R"(ID="x1" bkmType="0")"
                                    << "Name##xs:string" << 2 << "x1"
                                    << "Name##xs:string";
    QTest::newRow("unreadable type: global") << R"(ID="x1" bkmType="many")"
                                             << "Name##xs:string" << 2 << "x1"
                                             << "Name##xs:string";
    QTest::newRow("without ID: a new one")
        << R"(bkmType="1")"
        << "Name##xs:string" << 1 << QString() << "Name##xs:string";
    QTest::newRow("older key form") << R"(ID="x1" bkmType="1")"
                                    << "Height_xs:double" << 1 << "x1"
                                    << "Height##xs:double";
    QTest::newRow("older form, last underscore") << R"(ID="x1" bkmType="1")"
                                                 << "Floor_area_xs:double" << 1 << "x1"
                                                 << "Floor_area##xs:double";
    QTest::newRow("older form, unknown type") << R"(ID="x1" bkmType="1")"
                                              << "Height_xs:decimal" << 1 << "x1"
                                              << "Height##datatype_unknown";
    QTest::newRow("no separator at all") << R"(ID="x1" bkmType="1")"
                                         << "Height" << 1 << "x1"
                                         << "Height";
}

void TestColumnBookmarks::readingAList()
{
    QFETCH(QString, attributes);
    QFETCH(QString, column);
    QFETCH(QString, id);
    const QString xml = QString(R"(<cBookmarkList><cBookmark name="Plan" %1>)"
                                R"(<col v="%2"/><col v="A##xs:double"/></cBookmark>)"
                                R"(</cBookmarkList>)")
                            .arg(attributes, column);
    QSignalSpy resets(m_bookmarks, &QAbstractItemModel::modelReset);
    QVERIFY(readFragment(*m_bookmarks, xml, false).succeeded());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(m_bookmarks->rowCount(), 1);
    const TableColumnsBookmark* bookmark = m_bookmarks->bookmarkAt(0);
    QCOMPARE(bookmark->name(), QString("Plan"));
    QTEST(bookmark->bookmarkType(), "type");
    if (id.isEmpty())
        QCOMPARE(bookmark->id().size(), 36);
    else
        QCOMPARE(bookmark->id(), id);
    QFETCH(QString, read);
    QCOMPARE(bookmark->columns(), QStringList({ read, "A##xs:double" }));
}

void TestColumnBookmarks::readingIntoAFilledList()
{
    m_bookmarks->addBookmark("Plan", 1);
    const QString xml = R"(<cBookmarkList><cBookmark ID="1" name="Plan" bkmType="2"/>)"
                        R"(<cBookmark ID="2" name="Plan" bkmType="2"/></cBookmarkList>)";
    QVERIFY(readFragment(*m_bookmarks, xml, false).succeeded());
    QCOMPARE(namesOf(*m_bookmarks), QStringList({ "Plan", "Plan~(2)", "Plan~(3)" }));

    QSignalSpy resets(m_bookmarks, &QAbstractItemModel::modelReset);
    QVERIFY(readFragment(*m_bookmarks, xml, true).succeeded());
    QCOMPARE(namesOf(*m_bookmarks), QStringList({ "Plan", "Plan~(2)" }));
    QCOMPARE(m_bookmarks->bookmarkAt(1)->id(), QString("2"));
    QCOMPARE(resets.count(), 1);
}

void TestColumnBookmarks::readingAnotherListElement()
{
    // The reader stops at the end of the named list; what follows is not its business.
    const QString xml = R"(<sets><cBookmarkListSelSets><cBookmark ID="1" name="Sets"/>)"
                        R"(</cBookmarkListSelSets><cBookmark ID="2" name="After"/></sets>)";
    QXmlStreamReader reader(xml);
    while (!(reader.isStartElement() && reader.name() == QLatin1String("cBookmarkListSelSets")))
        reader.readNext();
    QVERIFY(m_bookmarks->readBookmarks(reader, false, "cBookmarkListSelSets").succeeded());
    QVERIFY(reader.isEndElement());
    QCOMPARE(reader.name(), QLatin1String("cBookmarkListSelSets"));
    QCOMPARE(namesOf(*m_bookmarks), QStringList({ "Sets" }));
}

void TestColumnBookmarks::damagedListChangesNothing()
{
    m_bookmarks->addBookmark("Existing", 1);
    QSignalSpy resets(m_bookmarks, &QAbstractItemModel::modelReset);
    const QString xml = R"(<cBookmarkList><cBookmark ID="1" name="Complete"><col v="A"/>)"
                        R"(</cBookmark><cBookmark ID="2" name="Broken"><col v="B"></cBookmark>)"
                        R"(</cBookmarkList>)";
    const basic::ErrorCode result = readFragment(*m_bookmarks, xml, true);
    QCOMPARE(result.code, -2);
    QVERIFY(!result.message().isEmpty());
    QCOMPARE(namesOf(*m_bookmarks), QStringList({ "Existing" }));
    QCOMPARE(resets.count(), 0);
}

void TestColumnBookmarks::writingByType()
{
    m_bookmarks->addBookmark("Mine", 1);
    m_bookmarks->addBookmarkWithColumns("Shared", 2, keys({ "B", "D" }));
    m_bookmarks->addBookmarkWithColumns("Untyped", 0, {});

    for (int type : { 0, 1, 2 }) {
        QString xml;
        QXmlStreamWriter writer(&xml);
        m_bookmarks->writeBookmarks(writer, type);
        const QStringList expected = type == 0 ? QStringList({ "Mine:1", "Shared:2", "Untyped:0" })
            : type == 1                        ? QStringList({ "Mine:1" })
                                               : QStringList({ "Shared:2" });
        QCOMPARE(writtenBookmarks(xml), expected);
    }

    // What is written comes back the same, but untyped bookmarks become global ones.
    QString xml;
    QXmlStreamWriter writer(&xml);
    m_bookmarks->writeBookmarks(writer, 0);
    TableBookmarkModel copy(nullptr);
    QVERIFY(readFragment(copy, xml, false).succeeded());
    QCOMPARE(namesOf(copy), namesOf(*m_bookmarks));
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(copy.bookmarkAt(row)->id(), m_bookmarks->bookmarkAt(row)->id());
        QCOMPARE(copy.bookmarkAt(row)->columns(), m_bookmarks->bookmarkAt(row)->columns());
    }
    QCOMPARE(copy.bookmarkAt(1)->bookmarkType(), 2);
    QCOMPARE(copy.bookmarkAt(2)->bookmarkType(), 2);
}

void TestColumnBookmarks::activationShowsTheColumnsInTheirOrder()
{
    m_bookmarks->addBookmarkWithColumns(
        "Plan", 1, { key("D"), key("Unknown"), key("B"), key("C") });
    QSignalSpy activated(m_bookmarks, &TableBookmarkModel::bookmarkActivated);
    QSignalSpy shown(&m_columns->visibleColumns(), &TableColumnsVisibleModel::visibilityChanged);
    QVERIFY(m_bookmarks->activateBookmark("Plan"));
    QCOMPARE(m_columns->visibleColumns().visibleKeyTexts(), keys({ "D", "B", "C" }));
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toString(), QString("Plan"));
    QCOMPARE(shown.count(), 1);

    // Inactive types stay hidden.
    m_project->propertyTypeModel().setActive(key("B"), false);
    QVERIFY(m_bookmarks->activateBookmark("Plan"));
    QCOMPARE(m_columns->visibleColumns().visibleKeyTexts(), keys({ "D", "C" }));

    QVERIFY(!m_bookmarks->activateBookmark("Missing"));
    QCOMPARE(activated.count(), 2);
    QCOMPARE(m_columns->visibleColumns().visibleKeyTexts(), keys({ "D", "C" }));
}

void TestColumnBookmarks::updatingKeepsOrSetsTheType()
{
    m_bookmarks->addBookmarkWithColumns("Plan", 2, keys({ "B" }));
    QSignalSpy updated(m_bookmarks, &TableBookmarkModel::bookmarkUpdated);
    QSignalSpy resets(m_bookmarks, &QAbstractItemModel::modelReset);
    QVERIFY(m_bookmarks->updateBookmark("Plan", 0));
    QCOMPARE(m_bookmarks->bookmarkByName("Plan")->columns(), keys({ "C", "A" }));
    QCOMPARE(m_bookmarks->bookmarkByName("Plan")->bookmarkType(), 2);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(0).toString(), QString("Plan"));
    QVERIFY(m_bookmarks->updateBookmark("Plan", 1));
    QCOMPARE(m_bookmarks->bookmarkByName("Plan")->bookmarkType(), 1);
    QVERIFY(!m_bookmarks->updateBookmark("Missing", 1));
    QCOMPARE(updated.count(), 2);
    QCOMPARE(resets.count(), 0);
}

void TestColumnBookmarks::removingAndFinding()
{
    m_bookmarks->addBookmark("First", 1);
    m_bookmarks->addBookmark("Second", 2);
    QCOMPARE(m_bookmarks->rowOfBookmark("Second"), 1);
    QCOMPARE(m_bookmarks->rowOfBookmark("Third"), -1);
    QVERIFY(!m_bookmarks->bookmarkByName("Third"));
    QVERIFY(!m_bookmarks->removeBookmark("Third"));
    QVERIFY(m_bookmarks->removeBookmark("First"));
    QCOMPARE(namesOf(*m_bookmarks), QStringList({ "Second" }));
    QCOMPARE(m_bookmarks->rowCount(), 1);
    m_bookmarks->clear();
    QCOMPARE(m_bookmarks->rowCount(), 0);
}

void TestColumnBookmarks::cells()
{
    m_bookmarks->addBookmarkWithColumns("Plan", 1, { "Name##xs:string", "Height##xs:double" });
    m_bookmarks->addBookmarkWithColumns("Shared", 2, {});
    m_bookmarks->addBookmarkWithColumns("Odd", 3, {});
    const QModelIndex plan = m_bookmarks->index(0, 0);
    QCOMPARE(plan.data().toString(), QString("Plan"));
    QCOMPARE(plan.data(Qt::EditRole).toString(), QString("Plan"));
    QCOMPARE(plan.data(Qt::ToolTipRole).toString(), QString("Name\nHeight"));
    QVERIFY(plan.data(Qt::DecorationRole).isValid());
    QVERIFY(m_bookmarks->index(1, 0).data(Qt::DecorationRole).isValid());
    QVERIFY(!m_bookmarks->index(2, 0).data(Qt::DecorationRole).isValid());
    QVERIFY(!m_bookmarks->index(3, 0).isValid());
    QCOMPARE(m_bookmarks->headerData(0, Qt::Horizontal).toString(), QString("Name"));
    QVERIFY(m_bookmarks->rowSearchText(0).isEmpty());

    // The order is the user's.
    m_bookmarks->sort(0, Qt::AscendingOrder);
    QCOMPARE(namesOf(*m_bookmarks), QStringList({ "Plan", "Shared", "Odd" }));
    m_bookmarks->swapRows(0, 2);
    QCOMPARE(namesOf(*m_bookmarks), QStringList({ "Odd", "Shared", "Plan" }));
}

void TestColumnBookmarks::bookmarkFileKeepsColumnsAsWritten()
{
    QHash<QString, QStringList> read;
    const basic::ErrorCode result
        = m_bookmarks->readBookmarkFile(dataFolder + "columnBookmarks.xml", read);
    QCOMPARE(result.code, 1);
    QCOMPARE(read.size(), 3);
    // A later bookmark of a name replaces an earlier one; the older form stays as written.
    QCOMPARE(read.value("Plan"), QStringList({ "Width##xs:double", "Height_xs:double" }));
    QCOMPARE(read.value("Quantities"), QStringList({ "Volume##xs:double" }));
    QVERIFY(read.contains("Sections"));
    QVERIFY(read.value("Sections").isEmpty());
    QCOMPARE(m_bookmarks->rowCount(), 0);
}

void TestColumnBookmarks::importTakesUserBookmarksInFileOrder()
{
    m_bookmarks->addBookmarkWithColumns("Quantities", 2, {});
    QSignalSpy resets(m_bookmarks, &QAbstractItemModel::modelReset);
    const basic::ErrorCode result
        = m_bookmarks->importBookmarks(dataFolder + "columnBookmarks.xml");
    QVERIFY(result.succeeded());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(
        namesOf(*m_bookmarks), QStringList({ "Quantities", "Plan", "Quantities~(2)", "Sections" }));
    const TableColumnsBookmark* plan = m_bookmarks->bookmarkByName("Plan");
    QCOMPARE(plan->columns(), QStringList({ "Width##xs:double", "Height_xs:double" }));
    QCOMPARE(plan->bookmarkType(), 1);
    QCOMPARE(plan->id().size(), 36);
    QCOMPARE(m_bookmarks->bookmarkByName("Sections")->bookmarkType(), 1);
}

void TestColumnBookmarks::failedBookmarkFilesAddNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("code");
    QTest::newRow("missing") << "noSuchFile.xml" << -1;
    QTest::newRow("not well-formed") << "malformedColumnBookmarks.xml" << -2;
}

void TestColumnBookmarks::failedBookmarkFilesAddNothing()
{
    QFETCH(QString, file);
    QFETCH(int, code);
    m_bookmarks->addBookmark("Existing", 1);
    QSignalSpy resets(m_bookmarks, &QAbstractItemModel::modelReset);
    const basic::ErrorCode imported = m_bookmarks->importBookmarks(dataFolder + file);
    QCOMPARE(imported.code, code);
    QVERIFY(!imported.message().isEmpty());
    QCOMPARE(namesOf(*m_bookmarks), QStringList({ "Existing" }));
    QCOMPARE(resets.count(), 0);

    QHash<QString, QStringList> read;
    QCOMPARE(m_bookmarks->readBookmarkFile(dataFolder + file, read).code, code);
    QVERIFY(read.isEmpty());
}

void TestColumnBookmarks::exportByType()
{
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.xml");
    QVERIFY(m_bookmarks->exportBookmarks(empty).succeeded());
    QXmlStreamReader reader(readText(empty));
    QStringList elements;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            elements << reader.qualifiedName().toString();
    }
    QCOMPARE(elements, QStringList({ "bookmarks", "cBookmarkList" }));
    const QString schemaInstance = "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    QVERIFY(readText(empty).contains(schemaInstance));

    m_bookmarks->addBookmark("Mine", 1);
    m_bookmarks->addBookmark("Shared", 2);
    const QString users = dir.filePath("users.xml");
    QVERIFY(m_bookmarks->exportBookmarksToFile(users, 1).succeeded());
    QCOMPARE(writtenBookmarks(readText(users)), QStringList({ "Mine:1" }));
    QVERIFY(m_bookmarks->exportBookmarksToFile(users, 2).succeeded());
    QCOMPARE(writtenBookmarks(readText(users)), QStringList({ "Shared:2" }));

    const basic::ErrorCode failed
        = m_bookmarks->exportBookmarks(dir.filePath("missing/folder/b.xml"));
    QCOMPARE(failed.code, -1);
    QVERIFY(!failed.message().isEmpty());
}

void TestColumnBookmarks::exportImportRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("columns.xml");
    m_bookmarks->addBookmark("Plan", 2);
    m_bookmarks->addBookmarkWithColumns("Old", 1, { "Height_xs:double" });
    QVERIFY(m_bookmarks->exportBookmarks(path).succeeded());

    TableBookmarkModel imported(nullptr);
    QVERIFY(imported.importBookmarks(path).succeeded());
    QCOMPARE(namesOf(imported), QStringList({ "Plan", "Old" }));
    QCOMPARE(imported.bookmarkByName("Plan")->columns(), keys({ "C", "A" }));
    QCOMPARE(imported.bookmarkByName("Plan")->bookmarkType(), 1);
    QCOMPARE(imported.bookmarkByName("Old")->columns(), QStringList({ "Height_xs:double" }));
}

void TestColumnBookmarks::failedExportKeepsTheEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("columns.xml");
    m_bookmarks->addBookmark("Kept", 1);
    QVERIFY(m_bookmarks->exportBookmarks(path).succeeded());
    const QString before = readText(path);

    QStringList many;
    for (int i = 0; i < 100; ++i)
        many << QString(200, 'x');
    for (int i = 0; i < 20; ++i)
        m_bookmarks->addBookmarkWithColumns(QString("b%1").arg(i), 1, many);
    basic::ErrorCode result;
    {
        testSupport::FileSizeLimit limit(4096);
        QVERIFY(limit.ok());
        result = m_bookmarks->exportBookmarks(path);
    }
    QCOMPARE(result.code, basic::fileNotWrittenCode);
    QCOMPARE(readText(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({ "columns.xml" }));
}

void TestColumnBookmarks::clearingTheColumnModel()
{
    m_bookmarks->addBookmark("Plan", 1);
    m_columns->clear(false);
    QCOMPARE(m_columns->rowCount(), 0);
    QCOMPARE(m_bookmarks->rowCount(), 1);
    m_columns->clear(true);
    QCOMPARE(m_bookmarks->rowCount(), 0);
}

void TestColumnBookmarks::clearingTheProjectEmptiesBothTrees()
{
    TwoTreeProject project;
    TableBookmarkModel& first = project.objectHierarchy()->columnsModel()->bookmarks();
    TableBookmarkModel& second = project.secondObjectHierarchy()->columnsModel()->bookmarks();
    first.addBookmarkWithColumns("Plan", 1, {});
    second.addBookmarkWithColumns("Sections", 2, {});
    second.addBookmarkWithColumns("Quantities", 1, {});
    project.clearProject();
    QCOMPARE(first.rowCount(), 0);
    QCOMPARE(second.rowCount(), 0);

    // A project with one tree clears that one.
    testSupport::TestProject plain(DomainGeometry);
    TableBookmarkModel& only = plain.objectHierarchy()->columnsModel()->bookmarks();
    only.addBookmarkWithColumns("Plan", 1, {});
    plain.clearProject();
    QCOMPARE(only.rowCount(), 0);
}

QTEST_MAIN(TestColumnBookmarks)
#include "tst_columnBookmarks.moc"
