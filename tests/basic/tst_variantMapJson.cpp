// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ISerializable.h"
#include "basic/variantMap.h"

#include <QtTest>

#include <QTemporaryDir>
#include <QTextCodec>

namespace {

QVariantMap sampleMap()
{
    QVariantMap point1 { { QStringLiteral("x"), 1.5 }, { QStringLiteral("y"), -2.0 } };
    QVariantMap point2 { { QStringLiteral("x"), 3.0 }, { QStringLiteral("y"), 4.25 } };
    QVariantMap shape;
    shape.insert(QStringLiteral("00001__point"), point1);
    shape.insert(QStringLiteral("00002__point"), point2);
    shape.insert(QStringLiteral("name"), QStringLiteral("Gr\u00f6\u00dfe \u20ac \"q\""));
    shape.insert(QStringLiteral("closed"), true);
    shape.insert(QStringLiteral("pointList"), QVariantList { point1, point2, QStringLiteral("t") });
    shape.insert(QStringLiteral("nested"),
        QVariantMap { { QStringLiteral("deep"),
            QVariantMap { { QStringLiteral("values"), QVariantList { 1.0, 2.0 } } } } });
    return QVariantMap { { QStringLiteral("shape"), shape } };
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class Settings : public basic::ISerializable
{
public:
    QVariantMap write(const QStringList& excludedKeys) const override
    {
        QVariantMap map { { QStringLiteral("port"), port }, { QStringLiteral("host"), host } };
        basic::removeKeys(map, excludedKeys);
        return map;
    }
    bool read(const QVariantMap& map) override
    {
        ++readCalls;
        if (!map.contains(QStringLiteral("port")))
            return false;
        port = map.value(QStringLiteral("port")).toInt();
        host = map.value(QStringLiteral("host")).toString();
        return true;
    }
    int port = 0;
    QString host;
    int readCalls = 0;
};

} // namespace

class TestVariantMapJson : public QObject
{
    Q_OBJECT

private slots:
    void nestedMapRoundTrips()
    {
        const QVariantMap map = sampleMap();
        QCOMPARE(basic::jsonToVariantMap(basic::variantMapToJson(map)), map);
        QCOMPARE(basic::jsonToVariantMap(basic::variantMapToJson(map, nullptr, true)), map);
    }

    void parsesOnlyObjectsAsMaps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mapSize");
        QTest::addColumn<int>("variantType");
        QTest::newRow("object") << QStringLiteral("{\"a\":1,\"b\":[1,2]}") << 2
                                << int(QMetaType::QVariantMap);
        QTest::newRow("array") << QStringLiteral("[1,2]") << 0 << int(QMetaType::QVariantList);
        QTest::newRow("scalar") << QStringLiteral("3") << 0 << int(QMetaType::UnknownType);
        QTest::newRow("broken") << QStringLiteral("{\"a\":") << 0 << int(QMetaType::UnknownType);
        QTest::newRow("empty") << QString() << 0 << int(QMetaType::UnknownType);
    }

    void parsesOnlyObjectsAsMaps()
    {
        QFETCH(QString, text);
        QFETCH(int, mapSize);
        QFETCH(int, variantType);
        QCOMPARE(basic::jsonToVariantMap(text).size(), mapSize);
        QCOMPARE(basic::jsonToVariant(text).userType(), variantType);
    }

    void selectsKeysAndFormats()
    {
        const QVariantMap map { { QStringLiteral("a"), 1 },
            { QStringLiteral("b"), QStringLiteral("x") } };
        QCOMPARE(basic::variantMapToJson(map), QStringLiteral("{\"a\":1,\"b\":\"x\"}"));

        const QStringList onlyB { QStringLiteral("b"), QStringLiteral("z") };
        QCOMPARE(basic::variantMapToJson(map, &onlyB), QStringLiteral("{\"b\":\"x\"}"));

        const QStringList none { QStringLiteral("A"), QStringLiteral("z") };
        QCOMPARE(basic::variantMapToJson(map, &none), QString());

        const QString indented = basic::variantMapToJson(map, nullptr, true);
        QVERIFY(indented.contains(QLatin1Char('\n')));
        QCOMPARE(basic::jsonToVariantMap(indented),
            basic::jsonToVariantMap(basic::variantMapToJson(map)));
    }

    void nonAsciiTextSurvives()
    {
        const QString text = QStringLiteral("\u00fc\u00df\u20ac\U0001F600");
        const QString json = basic::variantMapToJson({ { QStringLiteral("t"), text } });
        QVERIFY(json.contains(text));
        QCOMPARE(basic::jsonToVariantMap(json).value(QStringLiteral("t")).toString(), text);
    }

    void readsFilesAsUtf8_data()
    {
        const QByteArray utf8 = QByteArray("{\"name\":\"Gr\xc3\xb6\xc3\x9f"
                                           "e \xe2\x82\xac\"}");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8") << utf8;
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbf") + utf8;
        QTextCodec* utf16 = QTextCodec::codecForName("UTF-16LE");
        QTest::newRow("UTF-16 with BOM")
            << QByteArray("\xff\xfe") + utf16->fromUnicode(QString::fromUtf8(utf8));
    }

    void readsFilesAsUtf8()
    {
        QFETCH(QByteArray, bytes);
        // Whatever the platform's text codec is, a JSON file is UTF-8.
        QTextCodec* saved = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.json"));
        QVERIFY(writeBytes(path, bytes));
        const QVariantMap map = basic::readJsonFile(path);
        QTextCodec::setCodecForLocale(saved);

        QCOMPARE(
            map.value(QStringLiteral("name")).toString(), QStringLiteral("Gr\u00f6\u00dfe \u20ac"));
    }

    void unreadableFilesGiveEmptyMaps()
    {
        QTemporaryDir dir;
        QVERIFY(basic::readJsonFile(dir.filePath(QStringLiteral("missing.json"))).isEmpty());
        const QString broken = dir.filePath(QStringLiteral("broken.json"));
        QVERIFY(writeBytes(broken, "{\"a\": [1, 2"));
        QVERIFY(basic::readJsonFile(broken).isEmpty());
    }

    void serializableThroughJson()
    {
        Settings settings;
        settings.port = 8080;
        settings.host = QStringLiteral("localhost");
        const QString json = basic::ISerializable::toJson(settings, { QStringLiteral("host") });
        QCOMPARE(json, QStringLiteral("{\"port\":8080}"));

        Settings back;
        QVERIFY(basic::ISerializable::fromJson(back, basic::ISerializable::toJson(settings)));
        QCOMPARE(back.port, 8080);
        QCOMPARE(back.host, QStringLiteral("localhost"));

        Settings untouched;
        QVERIFY(!basic::ISerializable::fromJson(untouched, QStringLiteral("[1,2]")));
        QVERIFY(!basic::ISerializable::fromJson(untouched, QStringLiteral("{bad")));
        QCOMPARE(untouched.readCalls, 0);
        QCOMPARE(settings.toVariantMap(), settings.write(QStringList()));
    }
};

QTEST_GUILESS_MAIN(TestVariantMapJson)
#include "tst_variantMapJson.moc"
