// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/FilterBookmarkModel.h"
#include "model/filters/TableColumnsBookmark.h"
#include "model/values/dataTypes.h"

#include "basic/files.h"

#include "support/FileSizeLimit.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

using namespace model;

namespace {

const QString dataFolder = QStringLiteral(ZELTA_TEST_DATA "/bookmarks/");

QStringList namesOf(const FilterBookmarkModel& model)
{
    QStringList names;
    for (int row = 0; row < model.itemCount(); ++row)
        names << model.bookmarkAt(row)->name();
    return names;
}

/// The root's attribute names and the names of the bookmarks in a written file.
struct WrittenFile
{
    QString root;
    QStringList rootAttributes;
    QStringList bookmarks;
    int filters = 0;
};

WrittenFile inspect(const QString& path)
{
    WrittenFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (result.root.isEmpty()) {
            result.root = reader.name().toString();
            for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations())
                result.rootAttributes << "xmlns:" + declaration.prefix().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                result.rootAttributes << attribute.qualifiedName().toString();
        } else if (reader.name() == QLatin1String("filterBM")) {
            result.bookmarks << reader.attributes().value("name").toString();
        } else if (reader.name() == QLatin1String("filter")) {
            ++result.filters;
        }
    }
    return result;
}

} // namespace

/// Saved filters, their list and their file, and the column bookmarks' tool tip.
class TestFilterBookmarks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listOfBookmarks();
    void decorationsByType();
    void removingOutsideTheListStillResets();
    void writingByType();
    void writingAnEmptyList();
    void roundTrip();
    void readingAppendsWithNewIds();
    void readingAFixture();
    void damagedFilesChangeNothing_data();
    void damagedFilesChangeNothing();
    void unwritableFileIsAFailure();
    void failedWriteKeepsTheEarlierFile();
    void columnsText();
};

void TestFilterBookmarks::initTestCase()
{
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void TestFilterBookmarks::listOfBookmarks()
{
    FilterBookmarkModel model;
    const QList<Filter> walls { Filter("IfcWall*", PropertyTypeKey("IfcType", DataTypeString)) };
    model.addBookmark("Plan", 1, walls);
    model.addBookmark("Plan", 2, {});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(namesOf(model), QStringList({ "Plan", "Plan" }));
    QVERIFY(model.bookmarkAt(0)->id() != model.bookmarkAt(1)->id());
    QVERIFY(!model.bookmarkAt(2));

    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    model.updateBookmark(1, "Doors", 1, walls);
    QCOMPARE(layout.count(), 1);
    QCOMPARE(model.bookmarkAt(1)->name(), QString("Doors"));
    QCOMPARE(model.bookmarkAt(1)->bookmarkType(), 1);
    QCOMPARE(model.bookmarkAt(1)->filters().size(), 1);
    QCOMPARE(model.bookmarkAt(0)->name(), QString("Plan"));
    QCOMPARE(model.bookmarkAt(0)->bookmarkType(), 1);

    QCOMPARE(model.data(model.index(1, 0), Qt::EditRole).toString(), QString("Doors"));
    QCOMPARE(model.rowSearchText(0), QString("Plan"));
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Name"));

    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.data(model.index(0, 0)).isValid());
}

void TestFilterBookmarks::decorationsByType()
{
    FilterBookmarkModel model;
    model.addBookmark("user", 1, {});
    model.addBookmark("global", 2, {});
    model.addBookmark("other", 3, {});
    QVERIFY(model.data(model.index(0, 0), Qt::DecorationRole).canConvert<QPixmap>());
    QVERIFY(model.data(model.index(1, 0), Qt::DecorationRole).canConvert<QPixmap>());
    QVERIFY(!model.data(model.index(2, 0), Qt::DecorationRole).isValid());
    QCOMPARE(model.data(model.index(2, 0)).toString(), QString("other"));
}

void TestFilterBookmarks::removingOutsideTheListStillResets()
{
    FilterBookmarkModel model;
    model.addBookmark("a", 1, {});
    model.addBookmark("b", 1, {});
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.removeBookmark(5);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 2);
    model.removeBookmark(0);
    QCOMPARE(namesOf(model), QStringList({ "b" }));
    QCOMPARE(model.rowCount(), 1);
}

void TestFilterBookmarks::writingByType()
{
    QTemporaryDir dir;
    FilterBookmarkModel model;
    model.addBookmark("mine", 1, { Filter("a", PropertyTypeKey("A", DataTypeString)) });
    model.addBookmark("ours", 2, { Filter("b", PropertyTypeKey("B", DataTypeString)) });

    const QString globalFile = dir.filePath("global.xml");
    QCOMPARE(model.writeBookmarks(globalFile, 2).code, 1);
    QCOMPARE(inspect(globalFile).bookmarks, QStringList({ "ours" }));

    const QString allFile = dir.filePath("all.xml");
    QCOMPARE(model.writeBookmarks(allFile, 0).code, 1);
    QCOMPARE(inspect(allFile).bookmarks, QStringList({ "mine", "ours" }));
    QCOMPARE(inspect(allFile).filters, 2);
}

void TestFilterBookmarks::writingAnEmptyList()
{
    QTemporaryDir dir;
    FilterBookmarkModel model;
    const QString path = dir.filePath("empty.xml");
    QVERIFY(model.writeBookmarks(path, 0).succeeded());
    const WrittenFile written = inspect(path);
    QCOMPARE(written.root, QString("filterlist"));
    QCOMPARE(written.rootAttributes, QStringList({ "xmlns:xsi", "user", "date" }));
    QVERIFY(written.bookmarks.isEmpty());
}

void TestFilterBookmarks::roundTrip()
{
    QTemporaryDir dir;
    FilterBookmarkModel model;
    Filter inactive("\"outer wall\" door", PropertyTypeKey("Name <&>", DataTypeString), false);
    const Filter undefined(">= 2", PropertyTypeKey("Height", -1));
    const Filter dated("2020-05-04", PropertyTypeKey("Start", DataTypeDateTime));
    model.addBookmark("Walls & doors", 2, { inactive, undefined, dated });
    const QString path = dir.filePath("bookmarks.xml");
    QVERIFY(model.writeBookmarks(path, 0).succeeded());

    FilterBookmarkModel read;
    QCOMPARE(read.readBookmarks(path).code, 1);
    QCOMPARE(read.rowCount(), 1);
    const FilterBookmark* bookmark = read.bookmarkAt(0);
    QCOMPARE(bookmark->name(), QString("Walls & doors"));
    QCOMPARE(bookmark->bookmarkType(), 2);
    QCOMPARE(bookmark->filters().size(), 3);
    const Filter& first = bookmark->filters().at(0);
    QCOMPARE(first.pattern, inactive.pattern);
    QCOMPARE(first.key, inactive.key);
    // The flag is not stored; read entries are active.
    QVERIFY(first.checkInh);
    // An undefined data type is written as "datatype_undefined" and read as 0.
    QCOMPARE(bookmark->filters().at(1).key, PropertyTypeKey("Height", 0));
    QCOMPARE(bookmark->filters().at(1).pattern, QString(">= 2"));
    QCOMPARE(bookmark->filters().at(2).key, dated.key);
}

void TestFilterBookmarks::readingAppendsWithNewIds()
{
    FilterBookmarkModel model;
    model.addBookmark("existing", 1, {});
    const QString path = dataFolder + "filterBookmarks.xml";
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QVERIFY(model.readBookmarks(path).succeeded());
    QVERIFY(model.readBookmarks(path).succeeded());
    QCOMPARE(resets.count(), 2);
    QCOMPARE(namesOf(model), QStringList({ "existing", "Walls", "Untyped", "Walls", "Untyped" }));
    QSet<QString> ids;
    for (int row = 0; row < model.itemCount(); ++row)
        ids.insert(model.bookmarkAt(row)->id());
    QCOMPARE(ids.size(), 5);
    QCOMPARE(model.rowCount(), 5);
}

void TestFilterBookmarks::readingAFixture()
{
    FilterBookmarkModel model;
    QVERIFY(model.readBookmarks(dataFolder + "filterBookmarks.xml").succeeded());
    const FilterBookmark* walls = model.bookmarkAt(0);
    QCOMPARE(walls->bookmarkType(), 2);
    QCOMPARE(walls->filters().size(), 2);
    QCOMPARE(walls->filters().at(1).pattern, QString("> 2,5"));
    QCOMPARE(walls->filters().at(1).key, PropertyTypeKey("Height", DataTypeDouble));
    // Without "bkmType" the type is 0; a missing pattern is empty; an unknown type is 0.
    const FilterBookmark* untyped = model.bookmarkAt(1);
    QCOMPARE(untyped->bookmarkType(), 0);
    QCOMPARE(untyped->filters().first().key, PropertyTypeKey("Code", 0));
    QVERIFY(untyped->filters().first().pattern.isEmpty());
}

void TestFilterBookmarks::damagedFilesChangeNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("code");
    QTest::newRow("ends inside a bookmark") << "truncatedFilterBookmarks.xml" << -1;
    QTest::newRow("not well-formed") << "malformedFilterBookmarks.xml" << -2;
    QTest::newRow("missing") << "noSuchFile.xml" << -1;
}

void TestFilterBookmarks::damagedFilesChangeNothing()
{
    QFETCH(QString, file);
    FilterBookmarkModel model;
    model.addBookmark("existing", 1, {});
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    const basic::ErrorCode result = model.readBookmarks(dataFolder + file);
    QTEST(result.code, "code");
    QVERIFY(!result.message().isEmpty());
    QCOMPARE(namesOf(model), QStringList({ "existing" }));
    QCOMPARE(resets.count(), 0);
}

void TestFilterBookmarks::unwritableFileIsAFailure()
{
    QTemporaryDir dir;
    FilterBookmarkModel model;
    model.addBookmark("a", 1, {});
    const basic::ErrorCode result = model.writeBookmarks(dir.filePath("missing/folder/f.xml"), 0);
    QCOMPARE(result.code, -1);
    QVERIFY(!result.message().isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("missing/folder/f.xml")));
}

void TestFilterBookmarks::failedWriteKeepsTheEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("filters.xml");
    FilterBookmarkModel model;
    model.addBookmark("kept", 1, {});
    QVERIFY(model.writeBookmarks(path, 0).succeeded());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    const QList<Filter> filters { Filter(QString(200, 'x'), PropertyTypeKey("Height", 5)) };
    for (int i = 0; i < 100; ++i)
        model.addBookmark(QString("b%1").arg(i), 1, filters);
    basic::ErrorCode result;
    {
        testSupport::FileSizeLimit limit(4096);
        QVERIFY(limit.ok());
        result = model.writeBookmarks(path, 0);
    }
    // A write that fails on the way is a write failure, not the code of a file that cannot be
    // read or opened.
    QCOMPARE(result.code, basic::fileNotWrittenCode);
    QVERIFY(result.message().contains(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "filters.xml" });
}

void TestFilterBookmarks::columnsText()
{
    TableColumnsBookmark bookmark("id", "Quantities", 1);
    QVERIFY(bookmark.columnsText().isEmpty());
    bookmark.setColumns({ "Name##xs:string", "Height##xs:double" });
    QCOMPARE(bookmark.columnsText(), QString("Name\nHeight"));
    QCOMPARE(bookmark.bookmarkType(), 1);
}

QTEST_MAIN(TestFilterBookmarks)
#include "tst_filterBookmarks.moc"
