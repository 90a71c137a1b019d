// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/links/LinkGroup.h"

#include "modelTestSupport.h"

#include <QDateTime>
#include <QMap>
#include <QPair>
#include <QtTest>

#include <memory>

using namespace model;

namespace {

/// An element that counts its destructions, to show that a record deletes none.
class CountedItem : public testSupport::Item
{
public:
    using testSupport::Item::Item;
    ~CountedItem() override { ++destroyed; }
    static inline int destroyed = 0;
};

} // namespace

/// The record of the objects linked to one source object under one creator name.
class TestLinkRecords : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
};

void TestLinkRecords::operations_data()
{
    // Each step is "operation [object] [-> expected]"; objects are named a, b, c and twin, whose
    // identifier is that of a. "objects" lists the record's objects by name, "ids" its
    // identifiers, and "unite x y" unites the record into a set holding x and y and lists the
    // set by name.
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("a new record is empty") << QStringList({ "objects -> ", "ids -> " });
    QTest::newRow("adding twice keeps one entry") << QStringList({ "add a", "add a", "objects -> a",
        "remove a -> true", "remove a -> false", "objects -> " });
    QTest::newRow("removing an absent object changes nothing")
        << QStringList({ "add a", "remove b -> false", "objects -> a" });
    QTest::newRow("clearing an empty record") << QStringList({ "clear -> false", "objects -> " });
    QTest::newRow("clearing a record with objects")
        << QStringList({ "add a", "add b", "clear -> true", "objects -> ", "clear -> false" });
    QTest::newRow("uniting keeps the target's members")
        << QStringList({ "add a", "add b", "unite b c -> a,b,c", "objects -> a,b" });
    QTest::newRow("uniting into an empty set gives the objects")
        << QStringList({ "add c", "unite -> c" });
    QTest::newRow("uniting an empty record") << QStringList({ "unite b -> b" });
    QTest::newRow("equal identifiers give one entry")
        << QStringList({ "add a", "add twin", "add b", "objects -> a,b,twin", "ids -> A,B" });
}

void TestLinkRecords::operations()
{
    QFETCH(QStringList, steps);
    CountedItem source(nullptr, "S");
    QMap<QString, IObject*> objects;
    std::vector<std::unique_ptr<CountedItem>> items;
    const QList<QPair<QString, QString>> named
        = { { "a", "A" }, { "b", "B" }, { "c", "C" }, { "twin", "A" } };
    for (const auto& [name, id] : named) {
        items.push_back(std::make_unique<CountedItem>(nullptr, id));
        objects.insert(name, items.back().get());
    }
    const auto namesOf = [&](const QSet<IObject*>& set) {
        QStringList names;
        for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
            if (set.contains(it.value()))
                names << it.key();
        }
        return names.join(',');
    };

    const QDateTime created(QDate(2024, 5, 1), QTime(8, 30));
    auto record = std::make_unique<LinkRecord>(&source, "planner", created);
    QCOMPARE(record->createdBy(), QString("planner"));
    QCOMPARE(record->created(), created);
    QCOMPARE(record->source(), static_cast<IObject*>(&source));
    QVERIFY(record->updatedBy().isNull());
    QVERIFY(!record->updated().isValid());

    for (const QString& step : steps) {
        const QString expected = step.section(" -> ", 1);
        const QStringList words = step.section(" -> ", 0, 0).split(' ', Qt::SkipEmptyParts);
        const QString& operation = words.first();
        QString actual;
        if (operation == "add") {
            record->addObject(objects.value(words.at(1)));
        } else if (operation == "remove") {
            actual = record->removeObject(objects.value(words.at(1))) ? "true" : "false";
        } else if (operation == "clear") {
            actual = record->clearObjects() ? "true" : "false";
        } else if (operation == "objects") {
            actual = namesOf(record->objects());
        } else if (operation == "ids") {
            QStringList ids = record->objectIds().values();
            ids.sort();
            actual = ids.join(',');
        } else if (operation == "unite") {
            QSet<IObject*> target;
            for (const QString& name : words.mid(1))
                target.insert(objects.value(name));
            QSet<IObject*>& result = record->uniteObjectsInto(target);
            QCOMPARE(&result, &target);
            actual = namesOf(result);
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
        if (step.contains(" -> "))
            QVERIFY2(actual == expected, qPrintable(step + " gave " + actual));
    }

    // The record's own operations leave the change stamps to the link set.
    QVERIFY(record->updatedBy().isNull());
    QVERIFY(!record->updated().isValid());

    // Destroying the record leaves its objects and its source alive.
    const int destroyed = CountedItem::destroyed;
    record.reset();
    QCOMPARE(CountedItem::destroyed, destroyed);
    QCOMPARE(source.id(), QString("S"));
}

QTEST_MAIN(TestLinkRecords)
#include "tst_linkRecords.moc"
