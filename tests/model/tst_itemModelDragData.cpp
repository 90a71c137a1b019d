// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/dragdrop/itemModelDragData.h"

#include <QMimeData>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using model::itemModelDragTags;
using model::itemModelDragValues;

namespace {

/// Drag data as an object tree makes it: one row per text, the text under the first user role
/// (none for a null text) and a display text beside it.
std::unique_ptr<QMimeData> dragData(const QStringList& texts)
{
    QStandardItemModel model;
    QModelIndexList rows;
    for (const QString& text : texts) {
        auto* item = new QStandardItem(QStringLiteral("shown"));
        if (!text.isNull())
            item->setData(text, Qt::UserRole);
        model.appendRow(item);
        rows << item->index();
    }
    return std::unique_ptr<QMimeData>(model.mimeData(rows));
}

using Values = QHash<QString, QStringList>;

} // namespace

Q_DECLARE_METATYPE(Values)

class TestItemModelDragData : public QObject
{
    Q_OBJECT

private slots:
    void otherFormatsGiveNothing()
    {
        QMimeData data;
        data.setText(QStringLiteral("<ge>ID</ge>"));
        QVERIFY(itemModelDragTags(&data).isEmpty());
        QVERIFY(itemModelDragValues(&data).isEmpty());
        QVERIFY(itemModelDragTags(nullptr).isEmpty());
        QVERIFY(itemModelDragValues(nullptr).isEmpty());
    }

    void tagsAndValues_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<Values>("values");
        QTest::newRow("same element twice")
            << QStringList { "<ge>{ID-1}</ge>", "<ge>{ID-1}</ge>" } << QStringList { "<ge>" }
            << Values { { "ge", { "{ID-1}" } } };
        QTest::newRow("two kinds") << QStringList { "<ge>A</ge>", "<boqItem>B</boqItem>" }
                                   << QStringList { "<boqItem>", "<ge>" }
                                   << Values { { "ge", { "A" } }, { "boqItem", { "B" } } };
        QTest::newRow("leading blank gives no tag")
            << QStringList { " <ge>A</ge>" } << QStringList() << Values { { "ge", { "A" } } };
        QTest::newRow("tag with attribute kept whole")
            << QStringList { "<hp domain=\"boq\">B7</hp>" } << QStringList { "<hp domain=\"boq\">" }
            << Values { { "hp", { "B7" } } };
        QTest::newRow("nested element has no text of its own")
            << QStringList { "<root><ge>A</ge><ge>B</ge></root>" } << QStringList { "<root>" }
            << Values { { "root", { "" } }, { "ge", { "A", "B" } } };
        QTest::newRow("rows without a text add nothing")
            << QStringList { QString(), "" } << QStringList() << Values();
        QTest::newRow("not XML") << QStringList { "plain text" } << QStringList() << Values();
        QTest::newRow("broken XML keeps what was read")
            << QStringList { "<ge>A</ge><ge>B</ge>", "<qtyRow>C</qtyRow" }
            << QStringList { "<ge>", "<qtyRow>" }
            << Values { { "ge", { "A" } }, { "qtyRow", { "C" } } };
    }
    void tagsAndValues()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, tags);
        const std::unique_ptr<QMimeData> data = dragData(texts);
        QCOMPARE(itemModelDragTags(data.get()), QSet<QString>(tags.begin(), tags.end()));
        QTEST(itemModelDragValues(data.get()), "values");
    }

    void truncatedDataGivesTheRowsBeforeTheCut()
    {
        const QStringList texts { "<ge>A</ge>", "<boqItem>B</boqItem>", "<qtyRow>C</qtyRow>" };
        const QByteArray firstTwo = dragData(texts.mid(0, 2))->data(model::itemModelDragFormat);
        const QByteArray all = dragData(texts)->data(model::itemModelDragFormat);
        QVERIFY(all.size() > firstTwo.size());
        for (int cut :
            { 9, (all.size() - firstTwo.size()) / 2, all.size() - firstTwo.size() - 1 }) {
            QMimeData data;
            data.setData(model::itemModelDragFormat, all.left(firstTwo.size() + cut));
            QCOMPARE(itemModelDragTags(&data), (QSet<QString> { "<ge>", "<boqItem>" }));
            QCOMPARE(
                itemModelDragValues(&data), (Values { { "ge", { "A" } }, { "boqItem", { "B" } } }));
        }
    }

    void garbageGivesNothing()
    {
        QMimeData data;
        data.setData(model::itemModelDragFormat, QByteArray("\xff\xff\xff\xff garbage", 12));
        QVERIFY(itemModelDragTags(&data).isEmpty());
        QVERIFY(itemModelDragValues(&data).isEmpty());
    }
};

QTEST_MAIN(TestItemModelDragData)
#include "tst_itemModelDragData.moc"
