// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/providers/DataProviderREST.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "support/RecordingProgress.h"

#include <QNetworkReply>
#include <QPointer>
#include <QtTest>

using domainBim::DataProviderREST;

namespace {

/// A finished reply of the service: a status (none when status is 0), an error when failing,
/// and a body.
class FakeReply : public QNetworkReply
{
public:
    FakeReply(int status, QNetworkReply::NetworkError error, const QByteArray& body)
        : m_body(body)
    {
        if (status != 0)
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        open(ReadOnly);
        if (error != NoError)
            setError(error, QStringLiteral("server replied: <Not Found>"));
        setFinished(true);
    }
    void finish() { emit finished(); }
    void abort() override { }
    qint64 bytesAvailable() const override { return m_body.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, m_body.size());
        memcpy(data, m_body.constData(), size_t(n));
        m_body.remove(0, int(n));
        return n;
    }

private:
    QByteArray m_body;
};

/// What one bookmark-list reply announced.
struct ListResult
{
    int code = 12345;
    QString message;
    QVariantMap data;
};

ListResult readList(DataProviderREST& provider, FakeReply* reply)
{
    ListResult result;
    QObject::connect(&provider, &DataProviderREST::propertyTypeBkmList,
        [&result](const basic::ErrorCode& eC, const QVariantMap& data) {
            result.code = eC.code;
            result.message = eC.message();
            result.data = data;
        });
    provider.watchListReply(reply);
    reply->finish();
    return result;
}

} // namespace

class TestRestProvider : public QObject
{
    Q_OBJECT

private slots:
    void aSuccessfulListReplyAnnouncesTheStatusAndTheBody()
    {
        DataProviderREST provider(nullptr);
        FakeReply reply(200, QNetworkReply::NoError, R"({"a": 1})");
        const ListResult result = readList(provider, &reply);
        QCOMPARE(result.code, 200);
        QVERIFY(result.message.isEmpty());
        QCOMPARE(result.data.keys(), QStringList { "a" });
        QCOMPARE(result.data.value("a").toInt(), 1);
    }

    void aFailedListReplyAnnouncesTheNegatedStatusAndTheServiceText_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("ending");
        QTest::newRow("404 with msg")
            << 404 << QByteArray(R"({"msg": "no such group"})") << -404 << "no such group";
        QTest::newRow("msg is escaped") << 500 << QByteArray(R"({"msg": "<b>x</b> & y"})") << -500
                                        << "&lt;b&gt;x&lt;/b&gt; &amp; y";
        QTest::newRow("body without JSON")
            << 502 << QByteArray("<html>bad gateway</html>") << -502 << "</font><br>";
        // No status at all: the service was never reached, which must not read as success.
        QTest::newRow("network failure") << 0 << QByteArray() << -1 << "</font><br>";
    }
    void aFailedListReplyAnnouncesTheNegatedStatusAndTheServiceText()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        DataProviderREST provider(nullptr);
        FakeReply reply(status, QNetworkReply::ContentNotFoundError, body);
        const ListResult result = readList(provider, &reply);
        QTEST(result.code, "code");
        QFETCH(QString, ending);
        QVERIFY2(result.message.endsWith(ending), qPrintable(result.message));
        QVERIFY(result.message.startsWith(QStringLiteral("<br>Status Code: ")));
        // The reply's error text carries the server's words: escaped like the service text.
        QVERIFY(result.message.contains("server replied: &lt;Not Found&gt;"));
        QVERIFY(result.data.isEmpty());
    }

    void aWriteReplyLogsOnItsSinkAndClearsThePendingReply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("stored") << 200 << false << QByteArray(R"({"id":"<7>"})")
                                << QStringList { "Received reply.", "Status Code: 200",
                                       "Response [[{&quot;id&quot;:&quot;&lt;7&gt;&quot;}]]" };
        QTest::newRow("refused") << 403 << true << QByteArray(R"({"msg":"read-only"})")
                                 << QStringList { "Received reply.",
                                        "<font color:\"#f00\">Upload failed: 403:server replied: "
                                        "&lt;Not Found&gt;</font><br>",
                                        "read-only" };
    }
    void aWriteReplyLogsOnItsSinkAndClearsThePendingReply()
    {
        QFETCH(int, status);
        QFETCH(bool, failing);
        QFETCH(QByteArray, body);
        DataProviderREST provider(nullptr);
        testSupport::RecordingProgress sink;
        QPointer<FakeReply> reply(new FakeReply(
            status, failing ? QNetworkReply::ContentAccessDenied : QNetworkReply::NoError, body));
        provider.watchWriteReply(reply, &sink);
        QCOMPARE(provider.progress(), static_cast<basic::IProgress*>(&sink));
        reply->finish();
        QTEST(sink.lines, "lines");
        QCOMPARE(provider.pendingReply(), nullptr);
        QVERIFY(provider.progress() != &sink);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(reply.isNull());
    }

    void aWriteReplyWithoutSinkLogsNothingAndClearsThePendingReply()
    {
        DataProviderREST provider(nullptr);
        testSupport::RecordingProgress bystander;
        provider.pushProgress(&bystander);
        QPointer<FakeReply> reply(new FakeReply(200, QNetworkReply::NoError, "{}"));
        provider.watchWriteReply(reply, nullptr);
        QCOMPARE(provider.pendingReply(), reply.data());
        reply->finish();
        QVERIFY(bystander.lines.isEmpty());
        QCOMPARE(provider.pendingReply(), nullptr);
        QCOMPARE(provider.progress(), static_cast<basic::IProgress*>(&bystander));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(reply.isNull());
    }

    void valuesAreKeptOnlyForTypesTheRepositoryHolds()
    {
        model::registerPropertyType(
            "restText", model::DataTypeString, model::DomainGeometry, QString(), true);
        model::registerPropertyType(
            "restNumber", model::DataTypeDouble, model::DomainGeometry, QString(), true);
        DataProviderREST provider(nullptr);
        domainGeometry3D::GeometricContainer element(nullptr, "E", "E");

        // Types the repository does not hold: not this provider's, even for an empty value.
        QCOMPARE(provider.setPropertyValue("E", "restText", model::DataTypeString, QString()), 0);
        QCOMPARE(provider.setPropertyValue("E", "restText", model::DataTypeString, "x"), 0);
        QCOMPARE(provider.property(&element, "restText", model::DataTypeString, false, nullptr),
            nullptr);

        provider.repository().addPropertyType(
            model::PropertyTypeKey("restText", model::DataTypeString));
        provider.repository().addPropertyType(
            model::PropertyTypeKey("restNumber", model::DataTypeDouble));
        // Held type, no value yet: an empty value changes nothing but is handled.
        QCOMPARE(provider.setPropertyValue("E", "restText", model::DataTypeString, QString()), 1);
        QCOMPARE(
            provider.repository().findProperty("E", "restText", model::DataTypeString), nullptr);

        QCOMPARE(provider.setPropertyValue("E", "restText", model::DataTypeString, "first"), 1);
        model::IProperty* text
            = provider.property(&element, "restText", model::DataTypeString, false, nullptr);
        QVERIFY(text);
        QCOMPARE(text->value().toString(), QStringLiteral("first"));
        QCOMPARE(provider.setPropertyValue("E", "restText", model::DataTypeString, "second"), 1);
        QCOMPARE(provider.property(&element, "restText", model::DataTypeString, false, nullptr)
                     ->value()
                     .toString(),
            QStringLiteral("second"));

        QCOMPARE(provider.setPropertyValue("E", "restNumber", model::DataTypeDouble, 2.5), 1);
        QCOMPARE(provider.setPropertyValue("E", "restNumber", model::DataTypeDouble, "4.25"), 1);
        QCOMPARE(provider.property(&element, "restNumber", model::DataTypeDouble, false, nullptr)
                     ->value()
                     .toDouble(),
            4.25);

        QCOMPARE(provider.setPropertyValue("E", "restText", model::DataTypeString, QString()), 1);
        QCOMPARE(
            provider.repository().findProperty("E", "restText", model::DataTypeString), nullptr);
    }

    void typesAreListedForAnyMaskAndNeverDeleted()
    {
        model::registerPropertyType(
            "restKept", model::DataTypeString, model::DomainActivities, QString(), true);
        DataProviderREST provider(nullptr);
        const model::PropertyTypeKey key("restKept", model::DataTypeString);
        provider.repository().addPropertyType(key);
        QVERIFY(provider.setPropertyValue("E", "restKept", model::DataTypeString, "v") == 1);

        for (int mask : { 0, int(model::DomainGeometry), int(model::DomainAll) }) {
            QHash<QString, model::PropertyTypeKey> types;
            provider.collectPropertyTypes(mask, types);
            QCOMPARE(types.keys(), QStringList { key.toString() });
        }
        int removed = -1;
        QCOMPARE(int(provider.removePropertyType(key, model::DomainAll, &removed)), 0);
        QCOMPARE(removed, 0);
        QVERIFY(provider.repository().hasPropertyType(key.toString()));
        QVERIFY(provider.repository().findProperty("E", "restKept", model::DataTypeString));
    }
};

QTEST_GUILESS_MAIN(TestRestProvider)
#include "tst_restProvider.moc"
