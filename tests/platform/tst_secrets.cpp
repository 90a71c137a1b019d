// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/secrets/ISecretStore.h"
#include "platform/secrets/LibsecretStore.h"
#include "platform/secrets/MemorySecretStore.h"

#include <QUuid>
#include <QtTest>

// The same contract for every store: what is stored under a key is found again, replaced by a
// later store and gone after removal; keys do not see each other's secrets.
class TestSecrets : public QObject
{
    Q_OBJECT

private slots:
    void contract_data();
    void contract();
    void programStoreCanBeReplaced();
};

void TestSecrets::contract_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("memory") << QStringLiteral("memory");
    QTest::newRow("libsecret") << QStringLiteral("libsecret");
}

void TestSecrets::contract()
{
    QFETCH(QString, kind);
    std::unique_ptr<platform::ISecretStore> store;
    if (kind == QLatin1String("memory")) {
        store = std::make_unique<platform::MemorySecretStore>();
    } else {
        if (!platform::LibsecretStore::hasSessionBus())
            QSKIP("No D-Bus session: the desktop secret service is not reachable.");
        store = std::make_unique<platform::LibsecretStore>();
    }

    const QString key
        = QStringLiteral("test/") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString other = key + QStringLiteral("-other");
    QString secret;
    QVERIFY(!store->lookup(key, secret));

    if (!store->store(key, QStringLiteral("Test secret"), QStringLiteral("pässwörd 1")))
        QSKIP("The secret service refused to store (locked or missing keyring).");
    QVERIFY(store->lookup(key, secret));
    QCOMPARE(secret, QStringLiteral("pässwörd 1"));
    QVERIFY(!store->lookup(other, secret));

    QVERIFY(store->store(key, QStringLiteral("Test secret"), QStringLiteral("second")));
    QVERIFY(store->lookup(key, secret));
    QCOMPARE(secret, QStringLiteral("second"));

    QVERIFY(store->remove(key));
    QVERIFY(!store->lookup(key, secret));
    QVERIFY(store->remove(key));
}

void TestSecrets::programStoreCanBeReplaced()
{
    auto memory = std::make_unique<platform::MemorySecretStore>();
    platform::MemorySecretStore* raw = memory.get();
    platform::setSecretStore(std::move(memory));
    QCOMPARE(&platform::secretStore(), static_cast<platform::ISecretStore*>(raw));
    QVERIFY(platform::secretStore().store(QStringLiteral("k"), QString(), QStringLiteral("v")));
    QCOMPARE(raw->size(), 1);
}

QTEST_GUILESS_MAIN(TestSecrets)
#include "tst_secrets.moc"
