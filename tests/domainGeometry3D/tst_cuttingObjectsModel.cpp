// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/strings.h"
#include "domainGeometry3D/cutting/CuttingLine.h"
#include "domainGeometry3D/cutting/CuttingObjectsModel.h"

#include "schemeTestSupport.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>
#include <QtTest>

using namespace domainGeometry3D;
using geometry3D::Point;

namespace {

/// A perpendicular line of length 5 along x over the objects.
CuttingLine* addLine(CuttingObjectsModel& lines, const QSet<GeometryBaseElement*>& objects,
    int mode = CuttingLine::Perpendicular)
{
    CuttingLine* made = lines.newLine();
    made->mode = mode;
    made->setStart(Point(0, 0, 0));
    made->setEnd(Point(5, 0, mode == CuttingLine::Horizontal ? 5 : 0));
    made->setObjects(objects);
    return made;
}

QStringList comments(const CuttingObjectsModel& lines)
{
    QStringList list;
    for (int row = 0; row < lines.lineCount(); ++row)
        list << lines.lineAt(row)->comment;
    return list;
}

QColor foreground(const CuttingObjectsModel& lines, int row)
{
    return lines.data(lines.index(row, 0), Qt::ForegroundRole).value<QBrush>().color();
}

} // namespace

/// The table of cutting lines: its cells, edits, sorting, removal of deleted objects, the focus
/// objects and the proxy.
class TestCuttingObjectsModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void edits_data();
    void edits();
    void distanceWithoutPoints();
    void cells();
    void toolTips();
    void colours();
    void sortingByPointsDoesNothing();
    void sorts_data();
    void sorts();
    void deletedObjectsLeaveTheLines();
    void focusNarrowsEditingAndTheProxy();
    void updatesFromTheCuttingTool();
    void itemModelContract();
};

void TestCuttingObjectsModel::initTestCase()
{
    // For the spies on the layout signals.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void TestCuttingObjectsModel::edits_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<QString>("shown");
    QTest::newRow("distance of the segment length") << 5 << "5" << true << true << "5.000";
    QTest::newRow("distance a little longer") << 5 << "5.000001" << false << false << "0.000";
    QTest::newRow("negative distance") << 5 << "-0.5" << false << false << "0.000";
    QTest::newRow("distance not a number") << 5 << "abc" << false << false << "0.000";
    QTest::newRow("distance as percentage") << 5 << "50%" << false << false << "0.000";
    QTest::newRow("start") << 1 << "1;2.5;3" << true << true << "1.000;2.500;3.000";
    QTest::newRow("start of two numbers") << 1 << "1;2" << false << false << "0.000;0.000;0.000";
    QTest::newRow("end") << 2 << " 7 ; 8 ; 9 " << true << true << "7.000;8.000;9.000";
    QTest::newRow("relative in capitals")
        << 3 << "  YES " << true << false << basic::yesNoText(true);
    QTest::newRow("relative anything else")
        << 3 << "true" << false << false << basic::yesNoText(false);
    QTest::newRow("mode") << 4 << "horizontal" << true << true << "horizontal";
    QTest::newRow("unknown mode is perpendicular")
        << 4 << "diagonal" << false << false << "perpendicular";
    QTest::newRow("created") << 6 << "2020-01-01T00:00:00" << false << false << "";
    QTest::newRow("creator") << 7 << "me" << false << false << "";
    QTest::newRow("comment") << 8 << "note" << true << false << "note";
    QTest::newRow("objects") << 0 << "3" << false << false << "0";
}

void TestCuttingObjectsModel::edits()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(bool, announced);
    QFETCH(QString, shown);
    SchemeFixture f;
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    CuttingLine* line = addLine(lines, {});
    QStringList order;
    connect(&lines, &QAbstractItemModel::dataChanged,
        [&order](const QModelIndex& from, const QModelIndex& to) {
            order << QStringLiteral("changed %1-%2").arg(from.column()).arg(to.column());
        });
    connect(&lines, &CuttingObjectsModel::cuttingLineUpdated,
        [&order, line](CuttingLine* updated) { order << (updated == line ? "updated" : "other"); });

    const QModelIndex cell = lines.index(0, column);
    QCOMPARE(lines.setData(cell, text), result);
    QStringList expected;
    if (result)
        expected << QStringLiteral("changed %1-%1").arg(column);
    if (announced)
        expected << "updated";
    QCOMPARE(order, expected);
    QCOMPARE(lines.data(cell).toString(), shown);
    QVERIFY(!lines.setData(cell, text, Qt::DisplayRole));
}

void TestCuttingObjectsModel::distanceWithoutPoints()
{
    CuttingObjectsModel lines(nullptr);
    lines.newLine();
    const QModelIndex cell = lines.index(0, CuttingObjectsModel::ColumnDistance);
    QVERIFY(!lines.setData(cell, "0.1"));
    // Setting the same value counts as an edit.
    QVERIFY(lines.setData(cell, "0"));
    QVERIFY(lines.setData(cell, "0"));
}

void TestCuttingObjectsModel::cells()
{
    SchemeFixture f;
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    addLine(lines, { f.a, f.b }, CuttingLine::Vertical);
    CuttingLine* horizontal = addLine(lines, { f.a }, CuttingLine::Horizontal);
    horizontal->distance = 1234.5;
    horizontal->created = QDateTime(QDate(2020, 5, 17), QTime(10, 30));
    horizontal->createdBy = "Model Update";
    horizontal->mode = CuttingLine::Horizontal;
    QCOMPARE(lines.data(lines.index(0, 0)).toInt(), 2);
    QVERIFY(!lines.data(lines.index(0, CuttingObjectsModel::ColumnDistance)).isValid());
    QVERIFY(
        !(lines.flags(lines.index(0, CuttingObjectsModel::ColumnDistance)) & Qt::ItemIsEditable));
    QCOMPARE(lines.data(lines.index(0, CuttingObjectsModel::ColumnMode)).toString(),
        QStringLiteral("vertical"));
    QCOMPARE(lines.data(lines.index(1, CuttingObjectsModel::ColumnDistance)).toString(),
        QStringLiteral("dz:%L1").arg(1234.5, 0, 'f', 3));
    QCOMPARE(lines.data(lines.index(1, CuttingObjectsModel::ColumnEnd), Qt::EditRole).toString(),
        QStringLiteral("5.000000;0.000000;5.000000"));
    QCOMPARE(lines.data(lines.index(1, CuttingObjectsModel::ColumnCreated)).toString(),
        QStringLiteral("2020-05-17T10:30:00"));
    QCOMPARE(lines.data(lines.index(1, CuttingObjectsModel::ColumnCreatedBy)).toString(),
        QStringLiteral("Model Update"));
    QCOMPARE(lines.data(lines.index(0, 0), Qt::SizeHintRole).toSize(), QSize(24, 22));
    QVERIFY(!lines.data(lines.index(0, 1), Qt::SizeHintRole).isValid());
    horizontal->mode = 9;
    QVERIFY(!lines.data(lines.index(1, CuttingObjectsModel::ColumnMode)).isValid());
    QCOMPARE(lines.headerData(7, Qt::Horizontal).toString(), QStringLiteral("CreatedBy"));
    const QStringList ids = lines.rowSearchText(0).split(' ');
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()), QSet<QString>({ "a", "b" }));
}

void TestCuttingObjectsModel::toolTips()
{
    SchemeFixture f;
    f.a->setName("Wall <1>");
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    CuttingLine* line = addLine(lines, { f.a });
    line->id = "ab-cd";
    QCOMPARE(lines.data(lines.index(0, 0), Qt::ToolTipRole).toString(),
        QStringLiteral("<html><span style=\"white-space:nowrap;\"><b>Cut ID: ab&#8209;cd</b>"
                       "</span><hr><table cellpadding=\"2\"><tr><th align=\"left\">Name</th>"
                       "<th align=\"left\">ID</th></tr><tr><td style=\"white-space: nowrap; "
                       "text-align: left\">Wall &lt;1&gt;</td><td style=\"white-space: nowrap; "
                       "text-align: left\">a</td></tr></table></html>"));
    QCOMPARE(lines.data(lines.index(0, 2), Qt::ToolTipRole).toString(),
        QStringLiteral("(5.000000;0.000000;0.000000)"));
    QVERIFY(!lines.data(lines.index(0, 4), Qt::ToolTipRole).isValid());
    line->setObjects({});
    line->clearEnd();
    QCOMPARE(lines.data(lines.index(0, 0), Qt::ToolTipRole).toString(),
        QStringLiteral("<html><span style=\"white-space:nowrap;\"><b>Cut ID: ab&#8209;cd</b>"
                       "</span></html>"));
    QCOMPARE(lines.data(lines.index(0, 2), Qt::ToolTipRole).toString(),
        QStringLiteral("Invalid Cutting Line"));
}

void TestCuttingObjectsModel::colours()
{
    SchemeFixture f;
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    addLine(lines, { f.a, f.b });
    CuttingLine* second = addLine(lines, { f.a });
    CuttingLine* invalid = addLine(lines, { f.a });
    invalid->clearStart();
    QCOMPARE(foreground(lines, 0), QColor(Qt::black));
    QCOMPARE(foreground(lines, 1), QColor(Qt::black));
    QCOMPARE(foreground(lines, 2), QColor(Qt::red));
    lines.setFocusObjects({ f.a, f.b });
    QCOMPARE(foreground(lines, 0), QColor(Qt::black));
    QCOMPARE(foreground(lines, 1), QColor(Qt::gray));
    QVERIFY(!lines.data(lines.index(1, 0), Qt::BackgroundRole).isValid());
    second->active = true;
    QCOMPARE(lines.data(lines.index(1, 3), Qt::BackgroundRole).value<QBrush>().color(),
        QColor(255, 180, 20, 255));
}

void TestCuttingObjectsModel::sortingByPointsDoesNothing()
{
    SchemeFixture f;
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    addLine(lines, {})->comment = "b";
    addLine(lines, {})->setStart(Point(-1, 0, 0));
    QSignalSpy about(&lines, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy changed(&lines, &QAbstractItemModel::layoutChanged);
    lines.sort(CuttingObjectsModel::ColumnStart, Qt::AscendingOrder);
    lines.sort(CuttingObjectsModel::ColumnEnd, Qt::DescendingOrder);
    lines.sort(12, Qt::DescendingOrder);
    QCOMPARE(about.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(comments(lines), QStringList({ "b", "" }));
}

void TestCuttingObjectsModel::sorts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");
    // The rows, by comment: 1 (two objects, relative, mode 0, 3.0, 2021, "x"), 2 (one object,
    // mode 2, 1.0, 2020, "y"), 3 (two objects, relative, mode 2, 3.0, 2021, "x").
    QTest::newRow("objects") << 0 << QStringList({ "2", "1", "3" })
                             << QStringList({ "1", "3", "2" });
    QTest::newRow("relative") << 3 << QStringList({ "2", "1", "3" })
                              << QStringList({ "1", "3", "2" });
    QTest::newRow("mode") << 4 << QStringList({ "1", "2", "3" }) << QStringList({ "2", "3", "1" });
    QTest::newRow("distance") << 5 << QStringList({ "2", "1", "3" })
                              << QStringList({ "1", "3", "2" });
    QTest::newRow("created") << 6 << QStringList({ "2", "1", "3" })
                             << QStringList({ "1", "3", "2" });
    QTest::newRow("creator") << 7 << QStringList({ "2", "1", "3" })
                             << QStringList({ "1", "3", "2" });
    QTest::newRow("comment") << 8 << QStringList({ "1", "2", "3" })
                             << QStringList({ "3", "2", "1" });
}

void TestCuttingObjectsModel::sorts()
{
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);
    SchemeFixture f;
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    const auto fill = [&](const QString& comment, bool two, int mode, double distance, int year,
                          const QString& creator) {
        CuttingLine* line = addLine(lines,
            two ? QSet<GeometryBaseElement*>({ f.a, f.b }) : QSet<GeometryBaseElement*>({ f.a }));
        line->comment = comment;
        line->relative = two;
        line->mode = mode;
        line->distance = distance;
        line->created = QDateTime(QDate(year, 1, 1), QTime(0, 0));
        line->createdBy = creator;
    };
    fill("1", true, 0, 3.0, 2021, "x");
    fill("2", false, 2, 1.0, 2020, "w");
    fill("3", true, 2, 3.0, 2021, "x");
    QSignalSpy changed(&lines, &QAbstractItemModel::layoutChanged);
    lines.sort(column, Qt::AscendingOrder);
    QCOMPARE(comments(lines), ascending);
    lines.sort(column, Qt::DescendingOrder);
    QCOMPARE(comments(lines), descending);
    // Equal keys keep their order however often the rows are sorted.
    lines.sort(column, Qt::DescendingOrder);
    QCOMPARE(comments(lines), descending);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(lines.rowCount(), 3);
}

void TestCuttingObjectsModel::deletedObjectsLeaveTheLines()
{
    SchemeFixture f;
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    addLine(lines, { f.a })->comment = "only a";
    addLine(lines, { f.a, f.b })->comment = "a and b";
    addLine(lines, { f.c })->comment = "c";
    QSignalSpy reset(&lines, &QAbstractItemModel::modelReset);
    f.global.deleteElements({ f.a }, nullptr);
    QCOMPARE(comments(lines), QStringList({ "a and b", "c" }));
    QCOMPARE(lines.lineAt(0)->objects(), QSet<GeometryBaseElement*>({ f.b }));
    QCOMPARE(lines.rowCount(), 2);
    QCOMPARE(reset.count(), 1);
    QVERIFY(!lines.lineAt(2));
    QVERIFY(!lines.lineAt(-1));
}

void TestCuttingObjectsModel::focusNarrowsEditingAndTheProxy()
{
    SchemeFixture f;
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    addLine(lines, { f.a })->comment = "a";
    addLine(lines, { f.b })->comment = "b";
    CuttingObjectsProxyModel* proxy = lines.proxy();
    QCOMPARE(proxy->rowCount(), 0);
    QVERIFY(lines.flags(lines.index(0, CuttingObjectsModel::ColumnComment)) & Qt::ItemIsEditable);
    QVERIFY(!(lines.flags(lines.index(0, 0)) & Qt::ItemIsEditable));

    lines.setFocusObjects({ f.b, f.c });
    QCOMPARE(proxy->rowCount(), 1);
    QCOMPARE(
        proxy->index(0, CuttingObjectsModel::ColumnComment).data().toString(), QStringLiteral("b"));
    QVERIFY(
        !(lines.flags(lines.index(1, CuttingObjectsModel::ColumnComment)) & Qt::ItemIsEditable));
    QVERIFY(lines.flags(lines.index(0, CuttingObjectsModel::ColumnComment)) & Qt::ItemIsEditable);
    QCOMPARE(lines.flags(QModelIndex()), Qt::NoItemFlags);
}

void TestCuttingObjectsModel::updatesFromTheCuttingTool()
{
    SchemeFixture f;
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    addLine(lines, { f.a });
    CuttingLine* second = addLine(lines, { f.b });
    QSignalSpy changed(&lines, &QAbstractItemModel::dataChanged);
    lines.onCuttingLineUpdated(second);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), lines.index(1, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), lines.index(1, 8));
    CuttingLine stranger;
    lines.onCuttingLineUpdated(&stranger);
    lines.onCuttingLineUpdated(nullptr);
    QCOMPARE(changed.count(), 1);
}

void TestCuttingObjectsModel::itemModelContract()
{
    SchemeFixture f;
    CuttingObjectsModel& lines = f.project->cuttingObjectsModel();
    QAbstractItemModelTester tester(&lines, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester proxyTester(
        lines.proxy(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    addLine(lines, { f.a, f.b })->comment = "x";
    addLine(lines, { f.c })->comment = "y";
    addLine(lines, { f.a })->comment = "z";
    lines.setFocusObjects({ f.a });
    QCOMPARE(lines.proxy()->rowCount(), 2);
    QVERIFY(lines.setData(lines.index(1, CuttingObjectsModel::ColumnDistance), "2"));
    lines.sort(CuttingObjectsModel::ColumnComment, Qt::DescendingOrder);
    lines.proxy()->sort(CuttingObjectsModel::ColumnComment, Qt::AscendingOrder);
    lines.onCuttingLineUpdated(lines.lineAt(0));
    f.global.deleteElements({ f.c }, nullptr);
    QCOMPARE(lines.rowCount(), 2);
    lines.clear();
    QCOMPARE(lines.proxy()->rowCount(), 0);
}

QTEST_MAIN(TestCuttingObjectsModel)
#include "tst_cuttingObjectsModel.moc"
