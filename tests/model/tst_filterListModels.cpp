// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/FilterListModel.h"
#include "model/filters/PatternListModel.h"
#include "model/values/dataTypes.h"

#include <QSignalSpy>
#include <QtTest>

using namespace model;

/// The editable lists of filters and of patterns with comments.
class TestFilterListModels : public QObject
{
    Q_OBJECT

private slots:
    void defaultFilterRow();
    void headers();
    void editingTheDataType();
    void editingNameAndPattern();
    void onlyEditAndUserRolesEdit();
    void removingRows();
    void patternList();
};

void TestFilterListModels::defaultFilterRow()
{
    FilterListModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.addFilter();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString("vqName"));
    QCOMPARE(model.data(model.index(0, 1)).toString(), QString("xs:string"));
    QCOMPARE(model.data(model.index(0, 2), Qt::EditRole).toString(), QString("*"));
    QVERIFY(!model.data(model.index(0, 2), Qt::ToolTipRole).isValid());
    QVERIFY(model.filters().first().checkInh);
    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsDragEnabled);

    // The key drops the control character U+001A from the name.
    model.addFilter(QString("Wi") + QChar(0x1A) + "dth", -1, "> 2");
    QCOMPARE(model.data(model.index(1, 0)).toString(), QString("Width"));
    QCOMPARE(model.data(model.index(1, 1)).toString(), QString("datatype_undefined"));
}

void TestFilterListModels::headers()
{
    FilterListModel filters;
    QCOMPARE(filters.columnCount(), 3);
    QCOMPARE(filters.headerData(2, Qt::Horizontal).toString(), QString("Pattern"));
    PatternListModel patterns;
    QCOMPARE(patterns.columnCount(), 2);
    QCOMPARE(
        patterns.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QString("Comment"));
}

void TestFilterListModels::editingTheDataType()
{
    FilterListModel model;
    model.addFilter();
    model.addFilter();
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex cell = model.index(1, 1);

    QVERIFY(model.setData(cell, "xs:ID"));
    QCOMPARE(model.filters().at(1).key.dataType(), int(DataTypeID));
    QCOMPARE(model.filters().at(1).key.name(), QString("vqName"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).toModelIndex(), cell);
    QCOMPARE(changes.first().at(1).toModelIndex(), cell);

    QVERIFY(!model.setData(cell, "xs:ID"));
    QCOMPARE(changes.count(), 1);

    QVERIFY(model.setData(cell, "integer"));
    QCOMPARE(model.filters().at(1).key.dataType(), 0);
    QCOMPARE(model.data(cell).toString(), QString("datatype_unknown"));
    QCOMPARE(model.filters().at(0).key.dataType(), int(DataTypeString));
}

void TestFilterListModels::editingNameAndPattern()
{
    FilterListModel model;
    model.addFilter("Height", DataTypeDouble, ">3");
    QVERIFY(model.setData(model.index(0, 0), "Width", Qt::UserRole));
    QCOMPARE(model.filters().first().key, PropertyTypeKey("Width", DataTypeDouble));
    QVERIFY(!model.setData(model.index(0, 0), "Width"));
    QVERIFY(model.setData(model.index(0, 2), "<1"));
    QCOMPARE(model.filters().first().pattern, QString("<1"));
    QVERIFY(!model.setData(model.index(0, 3), "x"));
}

void TestFilterListModels::onlyEditAndUserRolesEdit()
{
    FilterListModel model;
    model.addFilter();
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(model.index(0, 2), "a", Qt::DisplayRole));
    QVERIFY(!model.setData(QModelIndex(), "a"));
    QCOMPARE(model.filters().first().pattern, QString("*"));
    QCOMPARE(changes.count(), 0);
}

void TestFilterListModels::removingRows()
{
    FilterListModel model;
    model.addFilter("A", DataTypeString, "a");
    model.addFilter("B", DataTypeString, "b");
    model.addFilter("C", DataTypeString, "c");
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.removeRows(QList<int> { 2, 0, 7, -1 });
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QString("B"));
    QVERIFY(!model.data(model.index(1, 0)).isValid());
}

void TestFilterListModels::patternList()
{
    PatternListModel model;
    model.addPattern("A-*", "walls");
    model.addPattern("B-?", "doors");
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(1, 0)).toString(), QString("B-?"));
    QCOMPARE(model.data(model.index(0, 1), Qt::EditRole).toString(), QString("walls"));
    QVERIFY(!model.data(model.index(0, 2)).isValid());
    QVERIFY(model.rowSearchText(0).isEmpty());

    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(0, 1), "outer walls"));
    QVERIFY(!model.setData(model.index(0, 1), "outer walls"));
    QVERIFY(!model.setData(model.index(0, 0), "x", Qt::DisplayRole));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(model.patterns().first().comment, QString("outer walls"));

    model.swapRows(0, 1);
    QCOMPARE(model.patterns().first().pattern, QString("B-?"));
}

QTEST_GUILESS_MAIN(TestFilterListModels)
#include "tst_filterListModels.moc"
