// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ErrorCode.h"
#include "basic/ProxyConfig.h"
#include "basic/variantMap.h"

#include "support/secretStores.h"

#include <QTemporaryDir>
#include <QtTest>

class TestProxyConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void defaults();
    void withoutAuthenticationOnlyFourKeys();
    void excludedKeysAreLeftOut();
    void readTakesOnlyPresentKeys();
    void configurationFileRoundTripWithoutClearPassword();
    void clearPasswordOfOlderConfigurationIsTakenAndProtectedOnWrite();
    void unreachableStoreLosesNoClearText();
    void copyTakesAllFields();

private:
    platform::MemorySecretStore* m_store = nullptr;
};

namespace {

basic::ProxyConfig authenticated()
{
    basic::ProxyConfig config;
    config.type = 3;
    config.server = QStringLiteral("proxy.example.org");
    config.port = 3128;
    config.useAuth = true;
    config.userId = QStringLiteral("anna");
    config.password = QStringLiteral("S3cr3t-Pässwort");
    return config;
}

} // namespace

void TestProxyConfig::init() { m_store = testSupport::installMemorySecretStore(); }

void TestProxyConfig::defaults()
{
    const basic::ProxyConfig config;
    QCOMPARE(config.type, 1);
    QVERIFY(config.server.isEmpty());
    QCOMPARE(config.port, 0u);
    QVERIFY(!config.useAuth);
    QVERIFY(config.userId.isEmpty() && config.password.isEmpty());
}

void TestProxyConfig::withoutAuthenticationOnlyFourKeys()
{
    basic::ProxyConfig config = authenticated();
    config.useAuth = false;
    const QVariantMap map = config.write();
    QCOMPARE(map.keys(), (QStringList { "port", "server", "type", "useAuth" }));
    QCOMPARE(m_store->size(), 0);

    basic::ProxyConfig other;
    other.userId = QStringLiteral("kept");
    other.password = QStringLiteral("kept too");
    QVERIFY(other.read(map));
    QCOMPARE(other.userId, QStringLiteral("kept"));
    QCOMPARE(other.password, QStringLiteral("kept too"));
    QCOMPARE(other.port, 3128u);
}

void TestProxyConfig::excludedKeysAreLeftOut()
{
    const QVariantMap map = authenticated().write({ "port" });
    QVERIFY(!map.contains("port"));
    QCOMPARE(map.size(), 5);
    // Leaving the password out must not put it into the store either.
    QVERIFY(!authenticated().write({ "password" }).contains("password"));
}

void TestProxyConfig::readTakesOnlyPresentKeys()
{
    basic::ProxyConfig config = authenticated();
    QVERIFY(!config.read(QVariantMap()));
    QCOMPARE(config.server, QStringLiteral("proxy.example.org"));

    QVERIFY(config.read({ { "server", "other.example.org" } }));
    QCOMPARE(config.server, QStringLiteral("other.example.org"));
    QCOMPARE(config.type, 3);
    QCOMPARE(config.port, 3128u);
    QVERIFY(config.useAuth);
    QCOMPARE(config.password, QStringLiteral("S3cr3t-Pässwort"));
}

void TestProxyConfig::configurationFileRoundTripWithoutClearPassword()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("config.xml"));
    const basic::ProxyConfig written = authenticated();
    QVERIFY(basic::writeVariantMapFile(
        path, { { "config", QVariantMap { { "proxy", written.write() } } } }));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("proxy.example.org"));
    QVERIFY(!text.contains("S3cr3t"));
    QVERIFY(!text.contains(written.password.toUtf8()));

    basic::ErrorCode error;
    const QVariantMap root = basic::readXmlFile(error, path);
    QVERIFY2(error.code > 0, qPrintable(error.message()));
    const QVariantMap proxy = root.value("config").toMap().value("proxy").toMap();
    basic::ProxyConfig read;
    QVERIFY(read.read(proxy));
    QCOMPARE(read.type, written.type);
    QCOMPARE(read.server, written.server);
    QCOMPARE(read.port, written.port);
    QCOMPARE(read.useAuth, true);
    QCOMPARE(read.userId, written.userId);
    QCOMPARE(read.password, written.password);
}

void TestProxyConfig::clearPasswordOfOlderConfigurationIsTakenAndProtectedOnWrite()
{
    basic::ProxyConfig config;
    QVERIFY(config.read({ { "useAuth", true }, { "userId", "bob" }, { "password", "plain old" } }));
    QCOMPARE(config.password, QStringLiteral("plain old"));
    const QVariantMap map = config.write();
    QVERIFY(map.value("password").toString() != QLatin1String("plain old"));
    QVERIFY(!map.value("password").toString().contains(QLatin1String("plain")));
    QCOMPARE(m_store->size(), 1);

    basic::ProxyConfig empty = config;
    empty.password.clear();
    QCOMPARE(empty.write().value("password").toString(), QString());
}

void TestProxyConfig::unreachableStoreLosesNoClearText()
{
    platform::setSecretStore(std::make_unique<testSupport::RefusingSecretStore>());
    const QVariantMap map = authenticated().write();
    QVERIFY(map.contains("password"));
    QVERIFY(map.value("password").toString().isEmpty());
}

void TestProxyConfig::copyTakesAllFields()
{
    const basic::ProxyConfig original = authenticated();
    basic::ProxyConfig copy;
    copy = original;
    QCOMPARE(copy.type, original.type);
    QCOMPARE(copy.server, original.server);
    QCOMPARE(copy.port, original.port);
    QCOMPARE(copy.useAuth, original.useAuth);
    QCOMPARE(copy.userId, original.userId);
    QCOMPARE(copy.password, original.password);
}

QTEST_GUILESS_MAIN(TestProxyConfig)
#include "tst_proxyConfig.moc"
