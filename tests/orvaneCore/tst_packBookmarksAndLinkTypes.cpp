// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/LinkTypeModel.h"
#include "orvaneCore/PackProjectBookmarkModel.h"

#include "basic/IUserQuestions.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

/// Pack bookmark files and the link targets of document types.
class TestPackBookmarksAndLinkTypes : public QObject
{
    Q_OBJECT

private slots:
    void storedPaths_data();
    void storedPaths();
    void bookmarksRoundTripByType();
    void fileBookmarkWithoutIdGetsFreshUuid();
    void unmodifiedModelWritesNothing();
    void brokenFileKeepsEarlierBookmarks();
    void linkTargetsFromFile();
    void linkTargetXmlErrorIsShown();
};

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

void TestPackBookmarksAndLinkTypes::storedPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");
    QTest::newRow("inside") << "/p/sub/a.txt" << "/sub/a.txt";
    QTest::newRow("folder name as prefix of another") << "/pdata/a.txt" << "file:///pdata/a.txt";
    QTest::newRow("folder further in the path") << "/x/p/a.txt" << "file:///x/p/a.txt";
    QTest::newRow("relative stays") << "rel/a.txt" << "rel/a.txt";
}

void TestPackBookmarksAndLinkTypes::storedPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, stored);
    using Model = orvaneCore::PackProjectBookmarkModel;
    QCOMPARE(Model::storedPath(path, QStringLiteral("/p")), stored);
    QCOMPARE(Model::pathFromStored(stored, QStringLiteral("/p")), path);
}

void TestPackBookmarksAndLinkTypes::bookmarksRoundTripByType()
{
    QTemporaryDir dir;
    const QString projectFile = dir.filePath(QStringLiteral("Tower.pfs"));
    orvaneCore::PackProjectBookmarkModel model;
    auto own = std::make_unique<orvaneCore::PackProjectBookmark>("a", "mine", 1);
    own->checkedFiles = QStringList { dir.filePath("m/x.ifc"), "/elsewhere/y.ifc", QString() };
    own->uncheckedFiles = QStringList { dir.filePath("z.pdf") };
    model.addBookmark(std::move(own));
    model.addBookmark(std::make_unique<orvaneCore::PackProjectBookmark>("b", "all", 2));
    model.addBookmark(std::make_unique<orvaneCore::PackProjectBookmark>("c", "untyped", 0));
    QCOMPARE(model.writeBookmarks(projectFile, QStringLiteral("anna")), 1);
    QVERIFY(!model.isModified());
    QVERIFY(QFile::exists(dir.filePath("Tower.session.anna/bkmPack.xml")));

    orvaneCore::PackProjectBookmarkModel readBack;
    QCOMPARE(readBack.readBookmarks(projectFile, QStringLiteral("anna")), 1);
    QCOMPARE(readBack.rowCount(), 2);
    const auto& first = *readBack.bookmarks().at(0);
    QCOMPARE(first.id(), QStringLiteral("a"));
    QCOMPARE(first.bookmarkType(), 1);
    QCOMPARE(first.checkedFiles,
        QStringList({ QFileInfo(dir.path()).absoluteFilePath() + "/m/x.ifc", "/elsewhere/y.ifc" }));
    QCOMPARE(first.uncheckedFiles, QStringList({ QFileInfo(dir.path()).absoluteFilePath() + "/z.pdf" }));
    QCOMPARE(readBack.bookmarks().at(1)->name(), QStringLiteral("all"));
    QVERIFY(!readBack.isModified());
}

void TestPackBookmarksAndLinkTypes::fileBookmarkWithoutIdGetsFreshUuid()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bkmPack.xml"));
    writeFile(path,
        "<fileList><fileBM name=\"n\" bkmType=\"x\"><file c=\" TRUE \" url=\"/a\"/>"
        "<file c=\"yes\" url=\"//server/b\"/></fileBM></fileList>");
    orvaneCore::PackProjectBookmarkModel model;
    QCOMPARE(model.readBookmarkFile(path, QStringLiteral("/p")), 1);
    QCOMPARE(model.readBookmarkFile(path, QStringLiteral("/p")), 1);
    const QRegularExpression uuid(QStringLiteral("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$"));
    QVERIFY(uuid.match(model.bookmarks().at(0)->id()).hasMatch());
    QVERIFY(model.bookmarks().at(0)->id() != model.bookmarks().at(1)->id());
    QCOMPARE(model.bookmarks().at(0)->bookmarkType(), 0);
    QCOMPARE(model.bookmarks().at(0)->checkedFiles, QStringList({ "/p/a" }));
    QCOMPARE(model.bookmarks().at(0)->uncheckedFiles, QStringList({ "/p//server/b" }));
}

void TestPackBookmarksAndLinkTypes::unmodifiedModelWritesNothing()
{
    QTemporaryDir dir;
    const QString projectFile = dir.filePath(QStringLiteral("Tower.pfs"));
    orvaneCore::PackProjectBookmarkModel model;
    QCOMPARE(model.writeBookmarks(projectFile, QStringLiteral("u")), 1);
    QCOMPARE(model.writeBookmarks(projectFile, QStringLiteral("u")), 2);
    // A write that fails keeps the mark, so the next save tries again.
    orvaneCore::PackProjectBookmarkModel blocked;
    writeFile(dir.filePath(QStringLiteral("Other.global")), "a file where the folder goes");
    QCOMPARE(blocked.writeBookmarks(dir.filePath(QStringLiteral("Other.pfs")), "u"), -1);
    QVERIFY(blocked.isModified());
}

void TestPackBookmarksAndLinkTypes::brokenFileKeepsEarlierBookmarks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bkmPack.xml"));
    writeFile(path, "<fileList><fileBM ID=\"1\" name=\"a\" bkmType=\"2\"/><fileBM ID=\"2\"");
    orvaneCore::PackProjectBookmarkModel model;
    QCOMPARE(model.readBookmarkFile(path, QString()), -1);
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(model.isModified());
    QCOMPARE(model.readBookmarkFile(dir.filePath(QStringLiteral("none.xml")), QString()), -1);
}

void TestPackBookmarksAndLinkTypes::linkTargetsFromFile()
{
    orvaneCore::LinkTypeModel types;
    QVERIFY(types.readFile(QFINDTESTDATA("data/cfgLinkTarget.xml")));
    QCOMPARE(types.size(), 2);
    QVERIFY(!types.contains(QStringLiteral("Loose")));
    QVERIFY(!types.contains(QStringLiteral("Capital")));
    QCOMPARE(types.target(QStringLiteral("Plan")), QStringLiteral("http://second"));
    QVERIFY(types.contains(QStringLiteral("Empty")));
    QVERIFY(types.target(QStringLiteral("Empty")).isEmpty());
    QVERIFY(!types.readFile(QStringLiteral("/no/such/file.xml")));
    types.clear();
    QCOMPARE(types.size(), 0);
}

void TestPackBookmarksAndLinkTypes::linkTargetXmlErrorIsShown()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cfgLinkTarget.xml"));
    writeFile(path, "<linkTargetList><linkTarget><docType>A</docType></linkTarget><linkTarget>");
    basic::FixedUserQuestions questions;
    basic::IUserQuestions* before = basic::setUserQuestions(&questions);
    orvaneCore::LinkTypeModel types;
    const bool read = types.readFile(path);
    basic::setUserQuestions(before);
    QVERIFY(!read);
    QVERIFY(types.contains(QStringLiteral("A")));
    QCOMPARE(questions.told.size(), 1);
    QVERIFY(questions.told.first().contains(QStringLiteral("File: ") + path));
}

QTEST_MAIN(TestPackBookmarksAndLinkTypes)
#include "tst_packBookmarksAndLinkTypes.moc"
