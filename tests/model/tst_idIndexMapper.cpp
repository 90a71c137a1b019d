// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/IdIndexMapper.h"

#include <QtTest>

namespace {
struct Named
{
    QString value;
    const QString& id() const { return value; }
};
} // namespace

class TestIdIndexMapper : public QObject
{
    Q_OBJECT

private slots:
    void numbersInOrderOfFirstUse()
    {
        model::IdIndexMapper mapper;
        QCOMPARE(mapper.indexOf(QStringLiteral("b-guid")), 1);
        QCOMPARE(mapper.indexOf(QStringLiteral("a-guid")), 2);
        QCOMPARE(mapper.indexOf(QStringLiteral("b-guid")), 1);
        QCOMPARE(mapper.count(), 2);
        QCOMPARE(mapper.indexText(QStringLiteral("a-guid")), QStringLiteral("2"));
    }

    void unknownIdsStayUnnumbered()
    {
        model::IdIndexMapper mapper;
        mapper.indexOf(QStringLiteral("x"));
        QCOMPARE(mapper.find(QStringLiteral("y")), -1);
        QCOMPARE(mapper.indexText(QStringLiteral("y")), QStringLiteral("y"));
        QCOMPARE(mapper.indexOf(QStringLiteral("z")), 2);
    }

    void clearStartsAgainAtOne()
    {
        model::IdIndexMapper mapper;
        mapper.indexOf(QStringLiteral("x"));
        mapper.indexOf(QStringLiteral("y"));
        mapper.clear();
        QCOMPARE(mapper.find(QStringLiteral("x")), -1);
        QCOMPARE(mapper.indexOf(QStringLiteral("y")), 1);
    }

    void rebuildKeepsFirstNumber()
    {
        const Named a { QStringLiteral("A") }, b { QStringLiteral("B") };
        model::IdIndexMapper mapper;
        mapper.indexOf(QStringLiteral("old"));
        mapper.rebuild(QList<const Named*> { &a, &b, &a });
        QCOMPARE(mapper.find(QStringLiteral("A")), 1);
        QCOMPARE(mapper.find(QStringLiteral("B")), 2);
        QCOMPARE(mapper.find(QStringLiteral("old")), -1);
        QCOMPARE(mapper.count(), 2);
    }
};

QTEST_APPLESS_MAIN(TestIdIndexMapper)
#include "tst_idIndexMapper.moc"
