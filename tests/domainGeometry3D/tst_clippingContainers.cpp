// SPDX-License-Identifier: GPL-3.0-or-later
// The holders of the clipping tool's section data: the list that deletes its records only when
// it holds the last copy, and the range tree that disposes of itself depth first.
#include "domainGeometry3D/clipping/ClippingRangeNode.h"
#include "domainGeometry3D/clipping/ThreadSafeClippingDataList.h"

#include <QtTest>

using namespace domainGeometry3D;

namespace {

/// A section record that notes its deletion; copies (made when a shared list detaches) note
/// theirs with a mark.
class Record
{
public:
    Record(int id, QStringList* log)
        : m_id(id)
        , m_log(log)
    { }
    Record(const Record& other)
        : m_id(other.m_id)
        , m_log(other.m_log)
        , m_copy(true)
    { }
    ~Record() { m_log->append(QString::number(m_id) + (m_copy ? QStringLiteral("'") : QString())); }

private:
    int m_id;
    QStringList* m_log;
    bool m_copy = false;
};

/// A tree node that notes when it goes and whether its parent still held its polygon then.
class Node : public ClippingRangeNode
{
public:
    Node(const QString& name, QStringList* log, Node* parent = nullptr)
        : m_name(name)
        , m_log(log)
        , m_parent(parent)
    {
        polygon = std::make_unique<geometry3D::TessellatedPolygon>();
    }
    ~Node() override
    {
        m_log->append(m_name + (m_parent && m_parent->polygon ? QStringLiteral("+") : QString()));
    }
    Node* add(int side, const QString& name)
    {
        auto child = std::make_unique<Node>(name, m_log, this);
        Node* added = child.get();
        children[side] = std::move(child);
        return added;
    }

private:
    QString m_name;
    QStringList* m_log;
    Node* m_parent;
};

using Holder = ThreadSafeClippingDataList<Record>;

} // namespace

class TestClippingContainers : public QObject
{
    Q_OBJECT

private slots:
    void lastCopyDeletesRecordsFromTheLast();
    void sharedRecordsOutliveTheHolder();
    void emptyHolderGoesQuietly();
    void treeGoesPolygonFirstThenFirstThenSecondSubtree();
    void treeWithMissingChildrenAndPolygons();
};

void TestClippingContainers::lastCopyDeletesRecordsFromTheLast()
{
    QStringList log;
    {
        Holder holder;
        for (int id = 1; id <= 3; ++id)
            holder.list.append(Record(id, &log));
        log.clear();
    }
    QCOMPARE(log, QStringList({ "3'", "2'", "1'" }));
}

void TestClippingContainers::sharedRecordsOutliveTheHolder()
{
    QStringList log;
    QList<Record> delivered;
    delivered.append(Record(1, &log));
    delivered.append(Record(2, &log));
    log.clear();
    {
        // The copy a queued signal carries shares its records with the sender's list.
        Holder holder;
        holder.list = delivered;
    }
    QVERIFY(log.isEmpty());
    QCOMPARE(delivered.size(), 2);
    delivered.clear();
    QCOMPARE(log.size(), 2);
}

void TestClippingContainers::emptyHolderGoesQuietly()
{
    auto holder = std::make_unique<Holder>();
    QVERIFY(holder->list.isEmpty());
    QVERIFY(holder->lock.tryLockForWrite());
    holder->lock.unlock();
    holder.reset();
}

void TestClippingContainers::treeGoesPolygonFirstThenFirstThenSecondSubtree()
{
    QStringList log;
    auto root = std::make_unique<Node>(QStringLiteral("root"), &log);
    root->range = basic::RangeD(0.0, 8.0);
    Node* low = root->add(0, QStringLiteral("low"));
    low->add(0, QStringLiteral("low.low"));
    low->add(1, QStringLiteral("low.high"));
    Node* high = root->add(1, QStringLiteral("high"));
    high->add(1, QStringLiteral("high.high"));
    root.reset();
    // A "+" would mark a node that went while its parent still held a polygon.
    QCOMPARE(log, QStringList({ "root", "low", "low.low", "low.high", "high", "high.high" }));
}

void TestClippingContainers::treeWithMissingChildrenAndPolygons()
{
    QStringList log;
    auto root = std::make_unique<Node>(QStringLiteral("root"), &log);
    root->polygon.reset();
    root->add(1, QStringLiteral("high"))->polygon.reset();
    QVERIFY(!root->children[0]);
    root.reset();
    QCOMPARE(log, QStringList({ "root", "high" }));
}

QTEST_APPLESS_MAIN(TestClippingContainers)
#include "tst_clippingContainers.moc"
