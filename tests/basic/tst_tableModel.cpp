// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/TableModel.h"

#include <QtTest>

namespace {

// A list of names; the search text is the name unless the model is told to search nothing.
class NameModel : public basic::TableModel
{
public:
    explicit NameModel(const QStringList& names = QStringList())
        : names(names)
    {
        resetModel();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return QVariant();
        return index.column() == 0 ? names.at(index.row()) : QVariant(names.at(index.row()).size());
    }
    QStringList headerLabels() const override
    {
        return { QStringLiteral("Name"), QStringLiteral("Length") };
    }
    void swapRows(int first, int second) override { names.swapItemsAt(first, second); }
    int itemCount() const override { return names.size(); }
    QString rowSearchText(int row) const override { return searchable ? names.at(row) : QString(); }

    QStringList shownNames() const
    {
        QStringList shown;
        for (int row = 0; row < rowCount(); ++row)
            shown.append(data(index(row, 0), Qt::DisplayRole).toString());
        return shown;
    }

    QStringList names;
    bool searchable = true;
};

QStringList sampleNames()
{
    return { QStringLiteral("Concrete"), QStringLiteral("Steel"), QStringLiteral("Glass"),
        QStringLiteral("Timber"), QStringLiteral("Brick"), QStringLiteral("Stainless steel") };
}

} // namespace

class TestTableModel : public QObject
{
    Q_OBJECT

private slots:
    void nestedResetsSendOneReset()
    {
        NameModel model;
        QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        model.beginResetModelNested();
        model.beginResetModelNested();
        model.names = sampleNames();
        model.endResetModelNested();
        QCOMPARE(aboutToReset.count(), 1);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(model.rowCount(), 0);

        model.endResetModelNested();
        QCOMPARE(aboutToReset.count(), 1);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 6);

        // The depth is back at zero: the next pair sends its own reset.
        model.beginResetModelNested();
        model.names.removeLast();
        model.endResetModelNested();
        QCOMPARE(aboutToReset.count(), 2);
        QCOMPARE(reset.count(), 2);
        QCOMPARE(model.rowCount(), 5);
    }

    void findRows_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("one word, any case") << QStringLiteral("STEEL") << QList<int> { 1, 5 };
        QTest::newRow("any of several words")
            << QStringLiteral("glass brick") << QList<int> { 2, 4 };
        QTest::newRow("inside a word") << QStringLiteral("ck") << QList<int> { 4 };
        QTest::newRow("wildcard") << QStringLiteral("s?ee") << QList<int> { 1, 5 };
        QTest::newRow("no match") << QStringLiteral("wood") << QList<int>();
        QTest::newRow("doubled space does not match all")
            << QStringLiteral("glass  brick") << QList<int> { 2, 4 };
        QTest::newRow("outer spaces do not match all")
            << QStringLiteral(" timber ") << QList<int> { 3 };
        QTest::newRow("empty filter shows all") << QString() << QList<int> { 0, 1, 2, 3, 4, 5 };
        QTest::newRow("only spaces show all")
            << QStringLiteral("   ") << QList<int> { 0, 1, 2, 3, 4, 5 };
    }

    void findRows()
    {
        QFETCH(QString, filter);
        QFETCH(QList<int>, rows);
        NameModel model(sampleNames());
        QCOMPARE(model.findRows(filter), rows);
    }

    void emptySearchTextNeverMatches()
    {
        NameModel model(sampleNames());
        model.searchable = false;
        QVERIFY(model.findRows(QStringLiteral("steel")).isEmpty());
        QVERIFY(model.findRows(QStringLiteral("*")).size() == 6);
    }

    void showOnlyRowsThenResetModel()
    {
        NameModel model(sampleNames());
        QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        model.showOnlyRows({ 2, 5 });
        QCOMPARE(aboutToReset.count(), 1);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.visibleRowCount(), 2);
        QCOMPARE(model.shownNames(),
            QStringList({ QStringLiteral("Glass"), QStringLiteral("Stainless steel") }));
        QCOMPARE(model.itemCount(), 6);

        // A further filter searches only the rows shown.
        QCOMPARE(model.findRows(QStringLiteral("steel")), QList<int> { 1 });

        model.resetModel();
        QCOMPARE(aboutToReset.count(), 2);
        QCOMPARE(reset.count(), 2);
        QCOMPARE(model.rowCount(), 6);
        QStringList all = model.shownNames();
        QCOMPARE(all.mid(0, 2),
            QStringList({ QStringLiteral("Glass"), QStringLiteral("Stainless steel") }));
        all.sort();
        QStringList expected = sampleNames();
        expected.sort();
        QCOMPARE(all, expected);
    }

    void filterFoundRows()
    {
        NameModel model(sampleNames());
        model.showOnlyRows(model.findRows(QStringLiteral("st")));
        QCOMPARE(model.shownNames(),
            QStringList({ QStringLiteral("Steel"), QStringLiteral("Stainless steel") }));
        model.showOnlyRows(model.findRows(QString()));
        QCOMPARE(model.rowCount(), 2);
    }

    void showOnlyRowsIgnoresRowsOutsideTheItems()
    {
        NameModel model(sampleNames());
        model.showOnlyRows({ -1, 1, 6, 100 });
        QCOMPARE(model.shownNames(), QStringList { QStringLiteral("Steel") });
        QCOMPARE(model.itemCount(), 6);
    }

    void headersAndCounts()
    {
        NameModel model(sampleNames());
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(),
            QStringLiteral("Length"));
        // Everything else is the Qt default: section numbers from 1.
        QCOMPARE(model.headerData(0, Qt::Vertical), QVariant(1));
        QCOMPARE(model.headerData(2, Qt::Horizontal), QVariant(3));
        QCOMPARE(model.headerData(-1, Qt::Horizontal), QVariant(0));
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::EditRole).isValid()
            || model.headerData(0, Qt::Horizontal, Qt::EditRole).toString()
                != QStringLiteral("Name"));

        const QModelIndex cell = model.index(0, 0);
        QCOMPARE(model.rowCount(cell), 0);
        QCOMPARE(model.columnCount(cell), 0);
    }

    void forwardDataChangedTellsViewsEverything()
    {
        NameModel model(sampleNames());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(QMetaObject::invokeMethod(&model, "forwardDataChanged"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(!changed.first().at(0).toModelIndex().isValid());
        QVERIFY(!changed.first().at(1).toModelIndex().isValid());
    }

    void modifiedFlag()
    {
        NameModel model;
        QVERIFY(!model.isModified());
        model.setModified(true);
        QVERIFY(model.isModified());
    }
};

QTEST_GUILESS_MAIN(TestTableModel)
#include "tst_tableModel.moc"
