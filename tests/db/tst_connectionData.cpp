// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ConnectionData.h"

#include "basic/variantMap.h"

#include <QtTest>

using db::ConnectionData;

namespace {

/// A record with every field set to something other than its default.
ConnectionData filledRecord()
{
    ConnectionData data;
    data.setFileName(QStringLiteral("/data/props.db"));
    data.setConnectionName(QStringLiteral("conn-1"));
    data.setDbUserName(QStringLiteral("sa"));
    // Passwords on the heap, as typed ones are: literals live in read-only storage.
    data.setDbPassword(QString::fromLatin1("s3cret-db"));
    data.setServerName(QStringLiteral("dbhost"));
    data.setDbName(QStringLiteral("Props"));
    data.setDbType(db::DbTypeSqlServer);
    data.setAuthenticationMode(db::AuthenticationPassword);
    data.setDbSchemaType(7);
    data.setProjectUserName(QStringLiteral("planner"));
    data.setProjectUserPassword(QString::fromLatin1("s3cret-user"));
    data.setScope(QStringLiteral("Site A"));
    data.setDsn(QStringLiteral("PropsDsn"));
    data.setPort(1433);
    return data;
}

bool sameFieldsExceptPasswords(const ConnectionData& a, const ConnectionData& b)
{
    return a.fileName() == b.fileName() && a.connectionName() == b.connectionName()
        && a.dbUserName() == b.dbUserName() && a.serverName() == b.serverName()
        && a.dbName() == b.dbName() && a.dbType() == b.dbType()
        && a.authenticationMode() == b.authenticationMode() && a.dbSchemaType() == b.dbSchemaType()
        && a.projectUserName() == b.projectUserName() && a.scope() == b.scope()
        && a.dsn() == b.dsn() && a.port() == b.port();
}

} // namespace

class TestConnectionData : public QObject
{
    Q_OBJECT

private slots:
    void newRecordIsEmpty()
    {
        const ConnectionData data;
        QVERIFY(data.fileName().isEmpty());
        QVERIFY(data.connectionName().isEmpty());
        QVERIFY(data.dbPassword().isEmpty());
        QCOMPARE(data.dbType(), 0);
        QCOMPARE(data.authenticationMode(), 0);
        QCOMPARE(data.dbSchemaType(), 0);
        QCOMPARE(data.port(), 0u);
    }

    void serverNameTakesTrailingPort_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("serverName");
        QTest::addColumn<uint>("port");
        // The record starts with port 99 in every row.
        QTest::newRow("host and port") << "dbhost:1433"
                                       << "dbhost" << 1433u;
        QTest::newRow("no colon keeps the port") << "dbhost"
                                                 << "dbhost" << 99u;
        QTest::newRow("digits without colon are a name") << "1433"
                                                         << "1433" << 99u;
        QTest::newRow("last part no number") << "dbhost:sql"
                                             << "dbhost:sql" << 99u;
        QTest::newRow("empty last part") << "dbhost:"
                                         << "dbhost:" << 99u;
        QTest::newRow("signed number is no port") << "dbhost:+5"
                                                  << "dbhost:+5" << 99u;
        QTest::newRow("first of several parts") << "dbhost:inst:1500"
                                                << "dbhost" << 1500u;
    }
    void serverNameTakesTrailingPort()
    {
        QFETCH(QString, text);
        ConnectionData data;
        data.setPort(99);
        data.setServerName(text);
        QTEST(data.serverName(), "serverName");
        QTEST(uint(data.port()), "port");
    }

    void mySqlGetsItsDefaultPort_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<uint>("portBefore");
        QTest::addColumn<uint>("portAfter");
        QTest::newRow("MySQL keeps a set port") << 4 << 3307u << 3307u;
        QTest::newRow("MySQL without port") << 4 << 0u << 3306u;
        QTest::newRow("SQL Server without port") << 3 << 0u << 0u;
    }
    void mySqlGetsItsDefaultPort()
    {
        QFETCH(int, type);
        QFETCH(uint, portBefore);
        ConnectionData data;
        data.setPort(portBefore);
        data.setDbType(type);
        QCOMPARE(data.dbType(), type);
        QTEST(uint(data.port()), "portAfter");
    }

    void architectureFollowsKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("arch");
        const int expected[] = { 0, 1, 1, 2, 2, 2, 2 };
        for (int type = 0; type <= 6; ++type)
            QTest::addRow("kind %d", type) << type << expected[type];
    }
    void architectureFollowsKind()
    {
        QFETCH(int, type);
        ConnectionData data;
        data.setDbType(type);
        QTEST(data.dbArchType(), "arch");
    }

    void readingOnlyTheKindSetsTheMySqlPort()
    {
        ConnectionData data;
        QVERIFY(data.read({ { QStringLiteral("DbType"), 4 } }));
        QCOMPARE(data.dbType(), 4);
        QCOMPARE(data.port(), 3306u);
    }

    void readingAnEmptyMapChangesNothing()
    {
        ConnectionData data = filledRecord();
        QVERIFY(!data.read(QVariantMap()));
        QVERIFY(sameFieldsExceptPasswords(data, filledRecord()));
        QCOMPARE(data.dbPassword(), QStringLiteral("s3cret-db"));
    }

    void derivedArchitectureIsNotRead()
    {
        ConnectionData data;
        QVERIFY(!data.read({ { QStringLiteral("DbArchType"), 2 } }));
        QCOMPARE(data.dbArchType(), 0);
    }

    void writeAndReadRestoreEverythingButPasswords()
    {
        const ConnectionData source = filledRecord();
        ConnectionData copy;
        QVERIFY(copy.read(source.write()));
        QVERIFY(sameFieldsExceptPasswords(copy, source));
        QVERIFY(copy.dbPassword().isEmpty());
        QVERIFY(copy.projectUserPassword().isEmpty());
    }

    void explicitPortWinsOverServerNameAndDefault()
    {
        ConnectionData data;
        QVERIFY(data.read({ { QStringLiteral("ServerName"), QStringLiteral("dbhost:1500") },
            { QStringLiteral("DbType"), 4 }, { QStringLiteral("Port"), 0 } }));
        QCOMPARE(data.serverName(), QStringLiteral("dbhost"));
        QCOMPARE(data.port(), 0u);
    }

    void writtenMapsHoldNoPassword()
    {
        const ConnectionData data = filledRecord();
        const QVariantMap map = data.write();
        QVERIFY(!map.contains(QStringLiteral("DbPassword")));
        QVERIFY(!map.contains(QStringLiteral("ProjectUserPassword")));
        const QString json = basic::variantMapToJson(map);
        QVERIFY(!json.contains(QStringLiteral("s3cret")));
        QCOMPARE(map.value(QStringLiteral("DbArchType")).toInt(), 2);
        QCOMPARE(map.value(QStringLiteral("Port")).toUInt(), 1433u);
    }

    void excludedKeysAreLeftOut()
    {
        const QVariantMap map
            = filledRecord().write({ QStringLiteral("DSN"), QStringLiteral("FileName") });
        QVERIFY(!map.contains(QStringLiteral("DSN")));
        QVERIFY(!map.contains(QStringLiteral("FileName")));
        QVERIFY(map.contains(QStringLiteral("DbName")));
    }

    void passwordsAreReadFromMaps()
    {
        ConnectionData data;
        QVERIFY(data.read({ { QStringLiteral("DbPassword"), QStringLiteral("a") },
            { QStringLiteral("ProjectUserPassword"), QStringLiteral("b") } }));
        QCOMPARE(data.dbPassword(), QStringLiteral("a"));
        QCOMPARE(data.projectUserPassword(), QStringLiteral("b"));
    }

    void resetEmptiesEveryField()
    {
        ConnectionData data = filledRecord();
        data.reset();
        QVERIFY(sameFieldsExceptPasswords(data, ConnectionData()));
        QVERIFY(data.dbPassword().isEmpty());
        QVERIFY(data.projectUserPassword().isEmpty());
    }

    // The record overwrites its password text before releasing it; a copy sharing that text must
    // keep its own password intact.
    void releasingPasswordsLeavesCopiesIntact()
    {
        ConnectionData original = filledRecord();
        ConnectionData copy(original);
        ConnectionData assigned;
        assigned = original;
        original.reset();
        QCOMPARE(copy.dbPassword(), QStringLiteral("s3cret-db"));
        QCOMPARE(assigned.projectUserPassword(), QStringLiteral("s3cret-user"));
        {
            ConnectionData shortLived(copy);
        }
        QCOMPARE(copy.dbPassword(), QStringLiteral("s3cret-db"));
        copy = ConnectionData();
        QCOMPARE(assigned.dbPassword(), QStringLiteral("s3cret-db"));
        QVERIFY(copy.dbPassword().isEmpty());
    }

    void selfAssignmentKeepsTheRecord()
    {
        ConnectionData data = filledRecord();
        ConnectionData& same = data;
        data = same;
        QVERIFY(sameFieldsExceptPasswords(data, filledRecord()));
        QCOMPARE(data.dbPassword(), QStringLiteral("s3cret-db"));
    }
};

QTEST_GUILESS_MAIN(TestConnectionData)
#include "tst_connectionData.moc"
