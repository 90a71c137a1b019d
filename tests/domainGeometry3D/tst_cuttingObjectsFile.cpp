// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/cutting/CuttingLine.h"
#include "domainGeometry3D/cutting/CuttingObjectsModel.h"

#include "schemeTestSupport.h"
#include "support/textFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace domainGeometry3D;
using geometry3D::Point;

namespace {

using testSupport::readText;
using testSupport::writeText;

CuttingLine* addLine(CuttingObjectsModel& lines, const QSet<GeometryBaseElement*>& objects,
    bool relative, const QString& comment)
{
    CuttingLine* made = lines.newLine();
    made->setStart(Point(0.125, 1.0 / 3.0, -2.0));
    made->setEnd(Point(10.5, 1.0 / 7.0, 1e6 + 0.1));
    made->distance = 2.0 / 3.0;
    made->mode = CuttingLine::Vertical;
    made->relative = relative;
    made->comment = comment;
    made->setObjects(objects);
    return made;
}

/// A cutting-objects document of the version (none for a null text) with the objects.
QString document(const QString& version, const QString& objects)
{
    const QString versionAttribute
        = version.isNull() ? QString() : QStringLiteral(" version=\"%1\"").arg(version);
    return QStringLiteral("<?xml version=\"1.0\"?><CuttingObjectsModel%1>%2</CuttingObjectsModel>")
        .arg(versionAttribute, objects);
}

/// An "object" element of the element at its reference point, shifted along x.
QString objectElement(GeometryBoundedElement* element, const QString& lines, double shiftX = 0.0)
{
    const Point reference = element->boundingBox()->center();
    return QStringLiteral("<object id=\"%1\" refX=\"%2\" refY=\"%3\" refZ=\"%4\">%5</object>")
        .arg(element->id())
        .arg(reference.x + shiftX, 0, 'g', 17)
        .arg(reference.y, 0, 'g', 17)
        .arg(reference.z, 0, 'g', 17)
        .arg(lines);
}

QString cutline(const QString& id, int index, bool relative)
{
    const QString indexAttribute
        = index < -1 ? QString() : QStringLiteral(" index=\"%1\"").arg(index);
    const QString point = relative ? QStringLiteral("dx=\"1\" dy=\"0\" dz=\"0\"")
                                   : QStringLiteral("x=\"1\" y=\"0\" z=\"0\"");
    return QStringLiteral("<cutline id=\"%1\" mode=\"2\" dist=\"0.5\"%2><p1 %3/><p2 %3/>"
                          "<created>2020-05-17T10:30:00</created><createdBy>me</createdBy>"
                          "<cmt>%1</cmt></cutline>")
        .arg(id, indexAttribute, point);
}

QStringList comments(const CuttingObjectsModel& lines)
{
    QStringList list;
    for (int row = 0; row < lines.lineCount(); ++row)
        list << lines.lineAt(row)->comment;
    return list;
}

} // namespace

/// The ".cut.xml" file of the cutting lines: written by object and read back, rows chosen for
/// writing, indexes, versions and moved objects, missing objects, and bad files.
class TestCuttingObjectsFile : public QObject
{
    Q_OBJECT

private slots:
    void writtenLinesReadBack();
    void chosenRowsOnly();
    void unsetStartReadsBackSet();
    void sameIndexTwice();
    void movedObjectByVersion_data();
    void movedObjectByVersion();
    void movedObjectSplitsOnlyRelativeLines();
    void missingObjectIsReported();
    void emptyIdGetsANewOne();
    void closeCutsOption_data();
    void closeCutsOption();
    void badFiles();
};

void TestCuttingObjectsFile::writtenLinesReadBack()
{
    SchemeFixture f;
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    CuttingLine* shared = addLine(lines, { f.a, f.b }, true, "shared");
    shared->created = QDateTime(QDate(2020, 5, 17), QTime(10, 30));
    shared->createdBy = "me";
    addLine(lines, { f.c }, false, QString());
    addLine(lines, {}, false, "no objects");
    lines.setCloseCuts(false);
    QTemporaryDir folder;
    const QString path = folder.filePath("p.cut.xml");
    QCOMPARE(lines.writeFile(path, {}).code, 1);

    const QString text = readText(path);
    QVERIFY(text.contains(
        "<CuttingObjectsModel xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "version=\"2.6.2\">"));
    QVERIFY(text.contains("<options closeCuts=\"false\"/>"));
    // Under each of its objects, relative to that object.
    QCOMPARE(text.count("<cutline id=\"" + shared->id + "\""), 2);
    QCOMPARE(text.count(" dx=\""), 4);
    QVERIFY(!text.contains("no objects"));
    QVERIFY(!text.contains("<cmt></cmt>") && !text.contains("<cmt/>"));

    const CuttingLine expected = *shared;
    lines.clear();
    lines.setCloseCuts(true);
    QCOMPARE(lines.readFile(path, *f.project).code, 1);
    QVERIFY(!lines.closeCuts());
    QCOMPARE(comments(lines), QStringList({ "shared", "" }));
    const CuttingLine* read = lines.lineAt(0);
    QCOMPARE(read->id, expected.id);
    QCOMPARE(read->objects(), QSet<GeometryBaseElement*>({ f.a, f.b }));
    QVERIFY(read->relative);
    QVERIFY(read->hasStart && read->hasEnd);
    QVERIFY(read->start.distance(expected.start) < 1e-9);
    QVERIFY(read->end.distance(expected.end) < 1e-9);
    QCOMPARE(read->distance, expected.distance);
    QCOMPARE(read->mode, int(CuttingLine::Vertical));
    QCOMPARE(read->created, expected.created);
    QCOMPARE(read->createdBy, QStringLiteral("me"));
    const CuttingLine* absolute = lines.lineAt(1);
    QVERIFY(!absolute->relative);
    // Absolute points keep every digit.
    QCOMPARE(absolute->start.y, 1.0 / 3.0);
    QCOMPARE(absolute->end.z, 1e6 + 0.1);
    QVERIFY(absolute->created.isNull());
}

void TestCuttingObjectsFile::chosenRowsOnly()
{
    SchemeFixture f;
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    addLine(lines, { f.a }, false, "first");
    addLine(lines, { f.a }, false, "second");
    CuttingLine* third = addLine(lines, { f.b }, false, "third");
    QTemporaryDir folder;
    const QString path = folder.filePath("p.cut.xml");
    QCOMPARE(lines.writeFile(path, { 2, 0 }).code, 1);
    const QString text = readText(path);
    QVERIFY(text.contains("first"));
    QVERIFY(!text.contains("second"));
    QVERIFY(text.contains("<cutline id=\"" + third->id + "\" mode=\"1\" dist=\""));
    QVERIFY(text.contains("index=\"2\""));
    QVERIFY(text.contains("index=\"0\""));
}

void TestCuttingObjectsFile::unsetStartReadsBackSet()
{
    SchemeFixture f;
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    addLine(lines, { f.a }, false, "x")->clearStart();
    QTemporaryDir folder;
    const QString path = folder.filePath("p.cut.xml");
    QCOMPARE(lines.writeFile(path, {}).code, 1);
    QVERIFY(readText(path).contains("<p1 x=\"0\" y=\"0\" z=\"0\"/>"));
    lines.clear();
    QCOMPARE(lines.readFile(path, *f.project).code, 1);
    QVERIFY(lines.lineAt(0)->hasStart);
    QCOMPARE(lines.lineAt(0)->start.distance(Point(0, 0, 0)), 0.0);
}

void TestCuttingObjectsFile::sameIndexTwice()
{
    SchemeFixture f;
    QTemporaryDir folder;
    const QString path = folder.filePath("p.cut.xml");
    writeText(path,
        document("2.6.2",
            objectElement(f.a,
                cutline("late", 1, false) + cutline("unindexed", -2, false)
                    + cutline("first", 1, false) + cutline("zero", 0, false))));
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    QCOMPARE(lines.readFile(path, *f.project).code, 1);
    QCOMPARE(comments(lines), QStringList({ "zero", "late", "unindexed", "first" }));
}

void TestCuttingObjectsFile::movedObjectByVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<double>("shift");
    QTest::addColumn<bool>("moved");
    QTest::newRow("2.6.2, 0.00005 apart") << "2.6.2" << 0.00005 << true;
    QTest::newRow("2.2.1, 0.00005 apart") << "2.2.1" << 0.00005 << true;
    QTest::newRow("2.2.0, 0.00005 apart") << "2.2.0" << 0.00005 << false;
    QTest::newRow("no version, 0.00005 apart") << QString() << 0.00005 << false;
    QTest::newRow("no version, 0.0002 apart") << QString() << 0.0002 << true;
    QTest::newRow("2.6.2, in place") << "2.6.2" << 0.0 << false;
}

void TestCuttingObjectsFile::movedObjectByVersion()
{
    QFETCH(QString, version);
    QFETCH(double, shift);
    QFETCH(bool, moved);
    SchemeFixture f;
    QTemporaryDir folder;
    const QString path = folder.filePath("p.cut.xml");
    writeText(path, document(version, objectElement(f.a, cutline("L", 0, true), shift)));
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    QCOMPARE(lines.readFile(path, *f.project).code, 1);
    QCOMPARE(lines.lineCount(), moved ? 2 : 1);
    if (moved) {
        // The line whose only object moved keeps none; the object gets a line of its own.
        QVERIFY(lines.lineAt(0)->objects().isEmpty());
        QCOMPARE(lines.lineAt(1)->objects(), QSet<GeometryBaseElement*>({ f.a }));
        QCOMPARE(lines.lineAt(1)->createdBy, QStringLiteral("Model Update"));
    }
}

void TestCuttingObjectsFile::movedObjectSplitsOnlyRelativeLines()
{
    SchemeFixture f;
    QTemporaryDir folder;
    const QString path = folder.filePath("p.cut.xml");
    writeText(path,
        document("2.6.2",
            objectElement(f.a, cutline("R", 0, true) + cutline("A", 1, false), 1.0)
                + objectElement(f.b, cutline("R", 0, true) + cutline("A", 1, false))));
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    QCOMPARE(lines.readFile(path, *f.project).code, 1);
    QCOMPARE(comments(lines), QStringList({ "R", "A", "R" }));
    const CuttingLine* relative = lines.lineAt(0);
    QCOMPARE(relative->objects(), QSet<GeometryBaseElement*>({ f.b }));
    // The relative points are taken from a's current position, the first occurrence.
    const Point expected = f.a->boundingBox()->center() + Point(1, 0, 0);
    QVERIFY(relative->start.distance(expected) < 1e-12);
    const CuttingLine* own = lines.lineAt(2);
    QCOMPARE(own->objects(), QSet<GeometryBaseElement*>({ f.a }));
    QCOMPARE(own->createdBy, QStringLiteral("Model Update"));
    QVERIFY(own->id != relative->id);
    QCOMPARE(own->start.x, relative->start.x);
    const CuttingLine* absolute = lines.lineAt(1);
    QCOMPARE(absolute->objects(), QSet<GeometryBaseElement*>({ f.a, f.b }));
    QCOMPARE(absolute->start.x, 1.0);
}

void TestCuttingObjectsFile::missingObjectIsReported()
{
    SchemeFixture f;
    QTemporaryDir folder;
    const QString path = folder.filePath("p.cut.xml");
    writeText(path,
        document("2.6.2",
            "<object id=\"gone\" refX=\"10\" refY=\"0\" refZ=\"0\">" + cutline("L1", 0, true)
                + cutline("L2", 1, false) + cutline("L3", 2, false) + "</object>"
                + "<object id=\"gone too\"></object>"));
    testSupport::RecordingProgress progress;
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    QCOMPARE(lines.readFile(path, *f.project, &progress).code, 1);
    QCOMPARE(lines.lineCount(), 0);
    QCOMPARE(progress.lines.size(), 5);
    QCOMPARE(progress.lines.at(0),
        QStringLiteral("Object ID=[gone] is missing, 3 cutting lines can not be applied!"));
    QCOMPARE(progress.lines.at(1),
        QStringLiteral("-  Cutting Line ID [L1] (11.000;0.000;0.000)-(11.000;0.000;0.000) "
                       "[relative], Mode: perpendicular, created on 2020-05-17T10:30:00 by me"));
    QCOMPARE(progress.lines.at(2),
        QStringLiteral("-  Cutting Line ID [L2] (1.000;0.000;0.000)-(1.000;0.000;0.000) , "
                       "Mode: perpendicular, created on 2020-05-17T10:30:00 by me"));
    QCOMPARE(progress.lines.at(4),
        QStringLiteral("Object ID=[gone too] is missing, 0 cutting lines can not be applied!"));
    // Without a sink the lines go silently.
    QCOMPARE(lines.readFile(path, *f.project).code, 1);
}

void TestCuttingObjectsFile::emptyIdGetsANewOne()
{
    SchemeFixture f;
    QTemporaryDir folder;
    const QString path = folder.filePath("p.cut.xml");
    writeText(path,
        document("2.6.2",
            objectElement(f.a, cutline("", 0, false) + cutline("S", 1, false))
                + objectElement(f.b, cutline("", -1, false) + cutline("S", 5, false))));
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    QCOMPARE(lines.readFile(path, *f.project).code, 1);
    QCOMPARE(lines.lineCount(), 3);
    QSet<QString> ids;
    for (int row = 0; row < lines.lineCount(); ++row) {
        const CuttingLine* line = lines.lineAt(row);
        QVERIFY(!line->id.isEmpty());
        ids.insert(line->id);
        QCOMPARE(line->objects().size(), line->id == "S" ? 2 : 1);
    }
    QCOMPARE(ids.size(), 3);
}

void TestCuttingObjectsFile::closeCutsOption_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("closeCuts");
    QTest::newRow("no options element") << QString() << false;
    QTest::newRow("without the attribute") << "<options/>" << false;
    QTest::newRow("TRUE") << "<options closeCuts=\" TRUE \"/>" << true;
    QTest::newRow("1") << "<options closeCuts=\"1\"/>" << true;
    QTest::newRow("yes") << "<options closeCuts=\"yes\"/>" << false;
}

void TestCuttingObjectsFile::closeCutsOption()
{
    QFETCH(QString, options);
    QFETCH(bool, closeCuts);
    SchemeFixture f;
    QTemporaryDir folder;
    const QString path = folder.filePath("p.cut.xml");
    writeText(path, document("2.6.2", options));
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    // A file without options keeps the current setting.
    lines.setCloseCuts(false);
    QCOMPARE(lines.readFile(path, *f.project).code, 1);
    QCOMPARE(lines.closeCuts(), closeCuts);
}

void TestCuttingObjectsFile::badFiles()
{
    SchemeFixture f;
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    QTemporaryDir folder;
    const basic::ErrorCode missing = lines.readFile(folder.filePath("none.cut.xml"), *f.project);
    QCOMPARE(missing.code, -1);

    const QString path = folder.filePath("p.cut.xml");
    QString text
        = document("2.6.2", objectElement(f.a, cutline("L1", 0, false) + cutline("L2", 1, false)));
    text.truncate(text.indexOf("<cutline id=\"L2\"") + 20);
    writeText(path, text + "<<");
    QCOMPARE(lines.readFile(path, *f.project).code, -2);
    QCOMPARE(comments(lines), QStringList({ "L1" }));

    QVERIFY(QDir(folder.path()).mkdir("blocked.cut.xml"));
    const basic::ErrorCode failed = lines.writeFile(folder.filePath("blocked.cut.xml"), {});
    QCOMPARE(failed.code, -1);
    QCOMPARE(failed.message(),
        QStringLiteral("Could not open file [%1]").arg(folder.filePath("blocked.cut.xml")));
}

QTEST_MAIN(TestCuttingObjectsFile)
#include "tst_cuttingObjectsFile.moc"
