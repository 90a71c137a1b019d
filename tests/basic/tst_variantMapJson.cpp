// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ISerializable.h"
#include "basic/variantMap.h"

#include <QtTest>

#include <QTemporaryDir>
#include <QTextCodec>

#include <limits>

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

    void integersKeepEveryDigit_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("indented");
        QTest::newRow("2^53 + 1") << qint64(9007199254740993LL) << false;
        QTest::newRow("-(2^53 + 1)") << qint64(-9007199254740993LL) << false;
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << false;
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << false;
        QTest::newRow("indented") << qint64(9007199254740993LL) << true;
        QTest::newRow("2^53 as before") << qint64(9007199254740992LL) << false;
    }
    void integersKeepEveryDigit()
    {
        // 64-bit IDs and counters must not pass through a double on their way to the text.
        QFETCH(qint64, value);
        QFETCH(bool, indented);
        const QVariantMap map { { QStringLiteral("id"), value },
            { QStringLiteral("ids"), QVariantList { value, 1, value } },
            { QStringLiteral("inner"), QVariantMap { { QStringLiteral("n"), value } } } };
        const QString json = basic::variantMapToJson(map, nullptr, indented);
        QCOMPARE(json.count(QString::number(value)), 4);
        const QVariantMap back = basic::jsonToVariantMap(json);
        QCOMPARE(back.value(QStringLiteral("id")).toLongLong(), value);
        QCOMPARE(back.value(QStringLiteral("id")).userType(), int(QMetaType::LongLong));
        const QVariantList ids = back.value(QStringLiteral("ids")).toList();
        QCOMPARE(ids.size(), 3);
        QCOMPARE(ids.at(0).toLongLong(), value);
        QCOMPARE(ids.at(1).toLongLong(), 1);
        QCOMPARE(ids.at(2).toLongLong(), value);
        QCOMPARE(
            back.value(QStringLiteral("inner")).toMap().value(QStringLiteral("n")).toLongLong(),
            value);
    }

    void largeUnsignedIntegersAreWrittenExactly()
    {
        const QVariantMap map { { QStringLiteral("n"), std::numeric_limits<quint64>::max() } };
        QCOMPARE(basic::variantMapToJson(map), QStringLiteral("{\"n\":18446744073709551615}"));
    }

    void textsBesideLargeIntegersStayTexts()
    {
        // Texts that look like what the writer puts in the integers' place stay as they are.
        const QString lookalike = QChar(1) + QStringLiteral("int0");
        const QString twoMarks = QString(2, QChar(1)) + QStringLiteral("int0");
        const QVariantMap map { { QStringLiteral("a"), lookalike }, { lookalike, twoMarks },
            { QStringLiteral("n"), qint64(9007199254740993LL) },
            { QStringLiteral("raw"), QByteArray("\x01int0") } };
        const QVariantMap back = basic::jsonToVariantMap(basic::variantMapToJson(map));
        QCOMPARE(back.value(QStringLiteral("a")).toString(), lookalike);
        QCOMPARE(back.value(lookalike).toString(), twoMarks);
        QCOMPARE(back.value(QStringLiteral("n")).toLongLong(), 9007199254740993LL);
        QCOMPARE(back.value(QStringLiteral("raw")).toString(), lookalike);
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
