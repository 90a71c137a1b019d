// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/projectNotes.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

/// The project's notes file and its note templates.
class TestProjectNotes : public QObject
{
    Q_OBJECT

private slots:
    void metaTextGivesTitleAndMark_data();
    void metaTextGivesTitleAndMark();
    void imagesAreKeptByName();
    void damagedFiles_data();
    void damagedFiles();
    void templatesAreChosenByName();
    void relativePathOfTemplateFolder();
};

namespace {

QByteArray notesFile(const QList<QPair<QString, QString>>& notes, bool withImage = false)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(notes.size());
    for (const auto& note : notes) {
        stream << qint32(withImage ? 2 : 0);
        if (withImage) {
            stream << QStringLiteral("pic") << QByteArray("first");
            stream << QStringLiteral("pic") << QByteArray("second");
        }
        stream << note.first << note.second;
    }
    return bytes;
}

QString writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

} // namespace

void TestProjectNotes::metaTextGivesTitleAndMark_data()
{
    QTest::addColumn<QString>("meta");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("mark");
    QTest::newRow("marked") << "Site visit:-:true" << "Site visit" << true;
    QTest::newRow("marked with 1") << "Site visit:-: 1 " << "Site visit" << true;
    QTest::newRow("not marked") << "Site visit:-:false" << "Site visit" << false;
    QTest::newRow("no separator") << "Site visit" << "Site visit" << false;
    QTest::newRow("separator in the title") << "a:-:b:-:TRUE" << "a:-:b" << true;
}

void TestProjectNotes::metaTextGivesTitleAndMark()
{
    QFETCH(QString, meta);
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath("p.cdoc"), notesFile({ { meta, "<p>x</p>" } }));
    QList<orvaneCore::NoteRecord> notes;
    QVERIFY(orvaneCore::readNotesFile(path, notes).succeeded());
    QCOMPARE(notes.size(), 1);
    QTEST(notes.first().title, "title");
    QTEST(notes.first().mark, "mark");
    QCOMPARE(notes.first().html, QStringLiteral("<p>x</p>"));
}

void TestProjectNotes::imagesAreKeptByName()
{
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath("p.cdoc"), notesFile({ { "a", "h" } }, true));
    QList<orvaneCore::NoteRecord> notes;
    QVERIFY(orvaneCore::readNotesFile(path, notes).succeeded());
    QCOMPARE(notes.first().images.size(), 1);
    QCOMPARE(notes.first().images.value("pic"), QByteArray("second"));
}

void TestProjectNotes::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("notesRead");
    const QByteArray good = notesFile({ { "one", "<p>1</p>" }, { "two", "<p>2</p>" } });
    QTest::newRow("cut in the second note") << good.left(good.size() - 3) << 1;
    QByteArray hugeCount = good;
    hugeCount[0] = char(0x7f);
    QTest::newRow("note count beyond the file") << hugeCount << 0;
    QByteArray hugeImages = good;
    hugeImages[4] = char(0x40);
    QTest::newRow("image count beyond the file") << hugeImages << 0;
    QByteArray hugeText = notesFile({ { "one", "x" } });
    hugeText[8] = char(0x7f);
    QTest::newRow("text length beyond the file") << hugeText << 0;
    QTest::newRow("empty") << QByteArray() << 0;
}

void TestProjectNotes::damagedFiles()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath("p.cdoc"), content);
    QList<orvaneCore::NoteRecord> notes;
    const basic::ErrorCode result = orvaneCore::readNotesFile(path, notes);
    QVERIFY(result.failed());
    QTEST(int(notes.size()), "notesRead");
    QCOMPARE(orvaneCore::readNotesFile(dir.filePath("none.cdoc"), notes).code, -1);
}

void TestProjectNotes::templatesAreChosenByName()
{
    QTemporaryDir dir;
    for (const char* name : { "Notes.txt", "site.notes.html", "notes.html", "sitenotes.html",
             "NotesB.html" })
        writeFile(dir.filePath(QString::fromLatin1(name)), "x");
    QStringList names;
    for (const QString& path : orvaneCore::noteTemplateFiles(dir.path()))
        names.append(QFileInfo(path).fileName());
    QCOMPARE(names, QStringList({ "Notes.txt", "NotesB.html", "site.notes.html" }));
}

void TestProjectNotes::relativePathOfTemplateFolder()
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("p"));
    const QString inside = writeFile(project + "/a/b.notes.html", "<img src=\"[[RELPATH]]pic.png\">");
    QCOMPARE(orvaneCore::noteTemplateText(inside, project), QStringLiteral("<img src=\"a/pic.png\">"));
    // A folder whose name begins like the project folder is elsewhere.
    const QString elsewhere = writeFile(dir.filePath("pdata/b.notes.html"), "[[RELPATH]]");
    QCOMPARE(orvaneCore::noteTemplateText(elsewhere, project),
        QFileInfo(elsewhere).absolutePath() + "/");
}

QTEST_MAIN(TestProjectNotes)
#include "tst_projectNotes.moc"
