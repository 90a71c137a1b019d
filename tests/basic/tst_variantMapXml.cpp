// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/ErrorCode.h"
#include "basic/ISerializable.h"
#include "basic/variantMap.h"

#include "support/FileSizeLimit.h"

#include <QtTest>

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

QString writeToText(const QVariantMap& map, const QStringList& attributeNames = QStringList(),
    int precision = 6, const QString& separator = QString())
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartDocument();
    basic::writeVariantMap(writer, map, attributeNames, precision, separator);
    writer.writeEndDocument();
    return text;
}

QVariantMap readText(basic::ErrorCode& error, const QString& xml, bool asList = true,
    const QStringList& orderedNames = QStringList())
{
    QXmlStreamReader reader(xml);
    return basic::readXmlDocument(error, reader, asList, orderedNames);
}

QString nestedXml(int levels)
{
    QString xml;
    for (int i = 0; i < levels; ++i)
        xml += QStringLiteral("<e>");
    xml += QStringLiteral("x");
    for (int i = 0; i < levels; ++i)
        xml += QStringLiteral("</e>");
    return xml;
}

class Camera : public basic::ISerializable
{
public:
    QVariantMap write(const QStringList& excludedKeys) const override
    {
        QVariantMap map;
        map.insert(QStringLiteral("x"), x);
        map.insert(QStringLiteral("name"), name);
        basic::removeKeys(map, excludedKeys);
        return map;
    }
    bool read(const QVariantMap& map) override
    {
        ++readCalls;
        lastMap = map;
        if (!map.contains(QStringLiteral("x")))
            return false;
        x = map.value(QStringLiteral("x")).toDouble();
        name = map.value(QStringLiteral("name")).toString();
        return true;
    }

    double x = 0;
    QString name;
    int readCalls = 0;
    QVariantMap lastMap;
};

} // namespace

class TestVariantMapXml : public QObject
{
    Q_OBJECT

private slots:
    void writesAttributesAndChildElements()
    {
        QVariantMap camera;
        camera.insert(QStringLiteral("x"), 1.5);
        camera.insert(QStringLiteral("name"), QStringLiteral("v"));
        camera.insert(QStringLiteral("far"), 1234.56789);
        QVariantMap map;
        map.insert(QStringLiteral("camera"), camera);

        const QString text = writeToText(map, { QStringLiteral("name") });
        QVERIFY2(text.contains(QStringLiteral("<camera name=\"v\">")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("<x>1.5</x>")));
        QVERIFY(text.contains(QStringLiteral("<far>1234.57</far>")));
        QVERIFY(!text.contains(QStringLiteral("<name>")));
    }

    void writesListsAsItemElements()
    {
        QVariantMap p1 { { QStringLiteral("x"), QStringLiteral("1") } };
        QVariantMap p2 { { QStringLiteral("x"), QStringLiteral("2") } };
        QVariantMap content;
        content.insert(QStringLiteral("pointList"), QVariantList { p1, p2 });
        content.insert(QStringLiteral("values"), QVariantList { 1, 2 });
        const QVariantMap map { { QStringLiteral("r"), content } };

        const QString text = writeToText(map);
        QCOMPARE(text.count(QStringLiteral("<point>")), 2);
        QCOMPARE(text.count(QStringLiteral("<valuesListNode>")), 2);

        basic::ErrorCode error;
        const QVariantMap back = readText(error, text);
        QCOMPARE(error.code, 1);
        const QVariantMap root = back.value(QStringLiteral("r")).toMap();
        QCOMPARE(root.value(QStringLiteral("pointList")), QVariant(QVariantList { p1, p2 }));
        QCOMPARE(root.value(QStringLiteral("values")),
            QVariant(QVariantList { QStringLiteral("1"), QStringLiteral("2") }));
    }

    void readsShortListsAsMaps()
    {
        basic::ErrorCode error;
        QVariantMap map
            = readText(error, QStringLiteral("<pointList><point>a</point></pointList>"));
        QCOMPARE(error.code, 1);
        QCOMPARE(map.value(QStringLiteral("pointList")),
            QVariant(QVariantMap { { QStringLiteral("point"), QStringLiteral("a") } }));

        map = readText(error, QStringLiteral("<pointList/>"));
        QCOMPARE(error.code, 1);
        QCOMPARE(map.value(QStringLiteral("pointList")), QVariant(QVariantMap()));

        // Without the list flag repeated children stay repeated keys.
        map = readText(error, QStringLiteral("<l><p>1</p><p>2</p></l>"), false);
        const QVariantMap l = map.value(QStringLiteral("l")).toMap();
        QCOMPARE(l.size(), 2);
        QCOMPARE((QMultiMap<QString, QVariant>(l).values(QStringLiteral("p")).size()), 2);
    }

    void readsElementContent_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("boolean as text")
            << QStringLiteral("<v>true</v>") << QVariant(QStringLiteral("true"));
        QTest::newRow("text wins over attributes and children") << QStringLiteral(
            "<v a=\"1\"><c>2</c>  some text  </v>") << QVariant(QStringLiteral("some text"));
        QTest::newRow("white space only is an empty map")
            << QStringLiteral("<v>  \n  </v>") << QVariant(QVariantMap());
        QTest::newRow("white space with attribute")
            << QStringLiteral("<v a=\"1\"> </v>")
            << QVariant(QVariantMap { { QStringLiteral("a"), QStringLiteral("1") } });
        QTest::newRow("CDATA") << QStringLiteral("<v><![CDATA[ a<b ]]></v>")
                               << QVariant(QStringLiteral("a<b"));
    }

    void readsElementContent()
    {
        QFETCH(QString, xml);
        QFETCH(QVariant, expected);
        basic::ErrorCode error;
        QXmlStreamReader reader(xml);
        QVERIFY(reader.readNextStartElement());
        const QVariant value = basic::readXmlElement(error, reader);
        QCOMPARE(error.code, 1);
        QCOMPARE(value, expected);
    }

    void orderedNamesKeepDocumentOrder()
    {
        const QString xml = QStringLiteral(
            "<line><point>c</point><a>1</a><point>a</point><point>b</point></line>");
        basic::ErrorCode error;
        const QVariantMap map = readText(error, xml, true, { QStringLiteral("point") });
        QCOMPARE(error.code, 1);
        const QVariantMap line = map.value(QStringLiteral("line")).toMap();
        QCOMPARE(line.keys(),
            QStringList({ QStringLiteral("00001__point"), QStringLiteral("00002__point"),
                QStringLiteral("00003__point"), QStringLiteral("a") }));
        QCOMPARE(line.value(QStringLiteral("00001__point")).toString(), QStringLiteral("c"));

        const QString text = writeToText(map, QStringList(), 6, QStringLiteral("__"));
        QVERIFY2(text.contains(QStringLiteral("<point>c</point><point>a</point><point>b</point>")),
            qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("__")));
    }

    void repeatedKeysAreWrittenInDocumentOrder()
    {
        basic::ErrorCode error;
        const QVariantMap map
            = readText(error, QStringLiteral("<r><p>1</p><p>2</p><p>3</p><q>x</q></r>"), false);
        const QString text = writeToText(map);
        QVERIFY2(
            text.contains(QStringLiteral("<p>1</p><p>2</p><p>3</p><q>x</q>")), qPrintable(text));
    }

    void nestedMapRoundTripsThroughFile()
    {
        QVariantMap deep { { QStringLiteral("value"), QStringLiteral("\u00fc & <x> \"q\"") } };
        QVariantMap shape;
        shape.insert(QStringLiteral("00001__point"),
            QVariantMap { { QStringLiteral("x"), QStringLiteral("1") },
                { QStringLiteral("y"), QStringLiteral("2") } });
        shape.insert(QStringLiteral("00002__point"),
            QVariantMap { { QStringLiteral("x"), QStringLiteral("3") },
                { QStringLiteral("y"), QStringLiteral("4") } });
        shape.insert(QStringLiteral("name"), QStringLiteral("polyline"));
        shape.insert(QStringLiteral("tagList"),
            QVariantList { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
        shape.insert(QStringLiteral("nested"),
            QVariantMap { { QStringLiteral("deep"), deep },
                { QStringLiteral("rows"), QVariantList { deep, deep } } });
        const QVariantMap map { { QStringLiteral("shape"), shape } };

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shape.xml"));
        QVERIFY(basic::writeVariantMapFile(
            path, map, { QStringLiteral("name") }, 6, QStringLiteral("__")));

        basic::ErrorCode error;
        const QVariantMap back = basic::readXmlFile(error, path, true, { QStringLiteral("point") });
        QCOMPARE(error.code, 1);
        QCOMPARE(back, map);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("<?xml"));
        QVERIFY(bytes.contains("<shape name=\"polyline\">"));
        QVERIFY(bytes.contains("\n  <"));
    }

    void lineEndsInValuesReadBackUnchanged_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("carriage return") << QStringLiteral("a\rb");
        QTest::newRow("Windows line end") << QStringLiteral("a\r\nb");
        QTest::newRow("line feed") << QStringLiteral("a\nb");
        QTest::newRow("mixed") << QStringLiteral("a\r\r\nb\n\rc\td");
    }
    void lineEndsInValuesReadBackUnchanged()
    {
        // XML readers turn raw carriage returns into line feeds, so a note or a formula with
        // Windows line ends would change by a save.
        QFETCH(QString, value);
        const QVariantMap map { { QStringLiteral("note"),
            QVariantMap {
                { QStringLiteral("text"), value }, { QStringLiteral("title"), value } } } };
        const QStringList attributes { QStringLiteral("title") };

        basic::ErrorCode error;
        QCOMPARE(readText(error, writeToText(map, attributes)), map);
        QCOMPARE(error.code, 1);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("note.xml"));
        QVERIFY(basic::writeVariantMapFile(path, map, attributes, 6, QString()));
        QCOMPARE(basic::readXmlFile(error, path), map);
    }

    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.xml"));
        const QVariantMap small { { QStringLiteral("settings"),
            QVariantMap { { QStringLiteral("a"), QStringLiteral("1") } } } };
        QVERIFY(basic::writeVariantMapFile(path, small));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        QVariantMap big;
        for (int i = 0; i < 5000; ++i)
            big.insert(QStringLiteral("k%1").arg(i), QString(20, QLatin1Char('x')));
        {
            testSupport::FileSizeLimit limit(4096);
            QVERIFY(limit.ok());
            QVERIFY(!basic::writeVariantMapFile(path, { { QStringLiteral("settings"), big } }));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
            QStringList { QStringLiteral("settings.xml") });

        QVERIFY(!basic::writeVariantMapFile(dir.filePath(QStringLiteral("missing/x.xml")), small));
    }

    void elementToMapWrapsOtherValues()
    {
        basic::ErrorCode error;
        QXmlStreamReader textReader(QStringLiteral("<v>t</v>"));
        QVERIFY(textReader.readNextStartElement());
        QCOMPARE(basic::readXmlElementToMap(error, textReader),
            QVariantMap({ { basic::dummyKey, QStringLiteral("t") } }));
        QCOMPARE(error.code, 2);

        QXmlStreamReader mapReader(QStringLiteral("<v a=\"1\"/>"));
        QVERIFY(mapReader.readNextStartElement());
        QCOMPARE(basic::readXmlElementToMap(error, mapReader),
            QVariantMap({ { QStringLiteral("a"), QStringLiteral("1") } }));
        QCOMPARE(error.code, 1);
    }

    void reportsFailures_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("atCharacters");
        QTest::addColumn<int>("elementCode");
        QTest::addColumn<int>("documentCode");
        QTest::newRow("malformed at the start")
            << QStringLiteral("<a><b></a>") << false << -1 << -1;
        QTest::newRow("broken off") << QStringLiteral("<a><b>1</b><c>") << false << -1 << -1;
        QTest::newRow("not at an element") << QStringLiteral("<a>text<b/></a>") << true << -2 << -2;
        QTest::newRow("1025 levels") << nestedXml(1025) << false << 1 << 1;
        QTest::newRow("1026 levels") << nestedXml(1026) << false << -2 << -2;
        QTest::newRow("100000 levels") << nestedXml(100000) << false << -2 << -2;
    }

    void reportsFailures()
    {
        QFETCH(QString, xml);
        QFETCH(bool, atCharacters);
        QFETCH(int, elementCode);
        QFETCH(int, documentCode);

        // Element reader at the first element, document reader at the document start.
        basic::ErrorCode error(5, QStringLiteral("old"));
        QXmlStreamReader elementReader(xml);
        elementReader.readNext();
        elementReader.readNext();
        if (atCharacters)
            elementReader.readNext();
        const QVariant value = basic::readXmlElement(error, elementReader);
        QCOMPARE(error.code, elementCode);
        if (elementCode < 0) {
            QVERIFY(!value.isValid());
            QVERIFY(!error.message().isEmpty());
        }

        QXmlStreamReader documentReader(xml);
        if (atCharacters) {
            while (!documentReader.isCharacters())
                documentReader.readNext();
        }
        const QVariantMap map = basic::readXmlDocument(error, documentReader);
        QCOMPARE(error.code, documentCode);
        if (documentCode < 0)
            QVERIFY(map.isEmpty());
    }

    void depthLimitNamesTheReason()
    {
        basic::ErrorCode error;
        QXmlStreamReader reader(nestedXml(2000));
        reader.readNext();
        reader.readNext();
        basic::readXmlElement(error, reader);
        QCOMPARE(error.code, -2);
        QCOMPARE(error.message(), QStringLiteral("max depth exceeded"));
    }

    void unexpectedTokenMessage()
    {
        basic::ErrorCode error;
        QXmlStreamReader reader(QStringLiteral("<a/>"));
        basic::readXmlElement(error, reader); // stands at the document start
        QCOMPARE(error.code, -2);
        QCOMPARE(error.message(), QStringLiteral("unexpected XML tokenType StartDocument (2)"));
    }

    void missingFileFails()
    {
        basic::ErrorCode error(1, QString());
        const QVariantMap map
            = basic::readXmlFile(error, QStringLiteral(ZELTA_TEST_DATA "/no-such-file.xml"));
        QCOMPARE(error.code, -1);
        QVERIFY(map.isEmpty());
    }

    void emptyElementGivesNoResult()
    {
        basic::ErrorCode error(1, QString());
        QXmlStreamReader reader(QStringLiteral("<a/>"));
        reader.readNext();
        reader.readNext();
        QVERIFY(basic::readXmlDocument(error, reader).isEmpty());
        QCOMPARE(error.code, 0);
    }

    void fullFidelityReader()
    {
        const QString xml
            = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                             "<root xmlns=\"urn:r\" xmlns:x=\"urn:x\" x:id=\"7\" plain=\"p\">"
                             "<!-- note --><?target data?> text <child/><child/></root>");
        QXmlStreamReader reader(xml);
        const QVariantMap doc = basic::readXmlToVariantMap(reader);
        QCOMPARE(doc.value(QStringLiteral(".DocumentVersion")).toString(), QStringLiteral("1.0"));
        QCOMPARE(
            doc.value(QStringLiteral(".DocumentEncoding")).toString(), QStringLiteral("UTF-8"));
        QCOMPARE(doc.value(QStringLiteral(".StandaloneDocument")), QVariant(true));

        const QVariantMap root = doc.value(QStringLiteral("root")).toMap();
        QCOMPARE(root.value(QStringLiteral(".NamespaceUri")).toString(), QStringLiteral("urn:r"));
        const QVariantMap id = root.value(QStringLiteral(".id")).toMap();
        QCOMPARE(id.value(QStringLiteral("Value")).toString(), QStringLiteral("7"));
        QCOMPARE(id.value(QStringLiteral("NamespaceUri")).toString(), QStringLiteral("urn:x"));
        QCOMPARE(id.value(QStringLiteral("Prefix")).toString(), QStringLiteral("x"));
        QCOMPARE(id.value(QStringLiteral("QualifiedName")).toString(), QStringLiteral("x:id"));
        const QVariantMap plain = root.value(QStringLiteral(".plain")).toMap();
        QCOMPARE(plain.keys(),
            QStringList({ QStringLiteral("QualifiedName"), QStringLiteral("Value") }));
        QCOMPARE(root.value(QStringLiteral(".Comment")).toString(), QStringLiteral(" note "));
        QCOMPARE(root.value(QStringLiteral(".target")).toString(), QStringLiteral("data"));
        QCOMPARE(root.value(QStringLiteral(".Characters")).toString(), QStringLiteral(" text "));
        QCOMPARE((QMultiMap<QString, QVariant>(root).values(QStringLiteral("child")).size()), 2);
    }

    void fullFidelityDepthLimitSkipsTheElement()
    {
        // Root at depth 1, child at 0, grandchild beyond the limit: entered as an empty map, and
        // its content is neither read nor taken for the child's.
        QXmlStreamReader reader(QStringLiteral(
            "<root><child><grand><leaf>deep</leaf></grand><after/></child><next/></root>"));
        reader.readNext();
        reader.readNext();
        QTest::ignoreMessage(QtDebugMsg, "\"max depth exceeded\"");
        const QVariantMap root = basic::readXmlToVariantMap(reader, QStringLiteral("."), 1);
        QCOMPARE(root.keys(), QStringList({ QStringLiteral("child"), QStringLiteral("next") }));
        const QVariantMap child = root.value(QStringLiteral("child")).toMap();
        QCOMPARE(child.keys(), QStringList({ QStringLiteral("after"), QStringLiteral("grand") }));
        QCOMPARE(child.value(QStringLiteral("grand")), QVariant(QVariantMap()));
    }

    void helpers_listItemName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("item");
        QTest::newRow("list suffix") << QStringLiteral("pointList") << QStringLiteral("point");
        QTest::newRow("any case") << QStringLiteral("POINTLIST") << QStringLiteral("POINT");
        QTest::newRow("other") << QStringLiteral("items") << QStringLiteral("itemsListNode");
    }

    void helpers_listItemName()
    {
        QFETCH(QString, name);
        QFETCH(QString, item);
        QCOMPARE(basic::listItemName(name), item);
    }

    void xmlEscape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("ampersand first")
            << QStringLiteral("a<b & c") << QStringLiteral("a&lt;b &amp; c");
        QTest::newRow("entity text") << QStringLiteral("&lt;") << QStringLiteral("&amp;lt;");
        QTest::newRow("quotes") << QStringLiteral("\"x\" 'y' >")
                                << QStringLiteral("&quot;x&quot; &apos;y&apos; &gt;");
        QTest::newRow("white space")
            << QStringLiteral("a\tb\nc\rd") << QStringLiteral("a&#09;b&#10;c&#xD;d");
        QTest::newRow("plain") << QStringLiteral("plain") << QStringLiteral("plain");
    }

    void xmlEscape()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(basic::xmlEscape(text), escaped);
    }

    void controlCharacters()
    {
        QString text;
        for (int c = 0; c < 0x20; ++c)
            text += QChar(c);
        text += QStringLiteral("ok\u00e9");
        QString removed = text;
        basic::removeXmlControlChars(removed);
        QCOMPARE(removed, QStringLiteral("\t\n\rok\u00e9"));

        QString replaced = text;
        basic::replaceXmlControlChars(replaced, QLatin1Char('?'));
        QCOMPARE(replaced.size(), text.size());
        QCOMPARE(replaced.left(11), QStringLiteral("?????????\t\n"));
        QCOMPARE(replaced.mid(11, 4), QStringLiteral("??\r?"));
        QCOMPARE(replaced.count(QLatin1Char('?')), 29);
    }

    void smallHelpers()
    {
        QMultiMap<QString, QVariant> multi;
        multi.insert(QStringLiteral("a"), 1);
        multi.insert(QStringLiteral("a"), 2);
        multi.insert(QStringLiteral("b"), 3);
        QVariantMap map = multi;
        basic::removeKeys(map, { QStringLiteral("a"), QStringLiteral("c") });
        QCOMPARE(map.keys(), QStringList { QStringLiteral("b") });

        basic::OrderedKeyGenerator generator;
        QCOMPARE(generator.nextKey(QStringLiteral("point")), QStringLiteral("00001__point"));
        QCOMPARE(generator.nextKey(QStringLiteral("line")), QStringLiteral("00002__line"));
        basic::OrderedKeyGenerator fromZero(0, QStringLiteral("###"));
        QCOMPARE(fromZero.nextKey(QStringLiteral("Guid")), QStringLiteral("00000###Guid"));
        QCOMPARE(fromZero.nextKey(QStringLiteral("Date")), QStringLiteral("00001###Date"));

        QCOMPARE(
            basic::xsiNamespace(), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));

        using Pair = QPair<QString, QString>;
        QCOMPARE(
            basic::readRootElementAndId(QStringLiteral(
                "<?xml version=\"1.0\"?><!-- c --><x:obj xmlns:x=\"u\" ID=\"42\"><a/></x:obj>")),
            Pair(QStringLiteral("x:obj"), QStringLiteral("42")));
        QCOMPARE(basic::readRootElementAndId(QStringLiteral("<obj/>")),
            Pair(QStringLiteral("obj"), QString()));
        QCOMPARE(basic::readRootElementAndId(QStringLiteral("no xml")), Pair());
    }

    void userAndDateStamp()
    {
        QString text;
        QXmlStreamWriter writer(&text);
        writer.writeStartElement(QStringLiteral("e"));
        basic::writeUserDate(writer);
        writer.writeEndElement();

        QXmlStreamReader reader(text);
        reader.readNext();
        reader.readNext();
        QVERIFY(reader.isStartElement());
        const QXmlStreamAttributes attributes = reader.attributes();
        QVERIFY(attributes.hasAttribute(QStringLiteral("user")));
        const QString date = attributes.value(QStringLiteral("date")).toString();
        QVERIFY2(
            QRegExp(QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d")).exactMatch(date),
            qPrintable(date));
        QVERIFY(qAbs(QDateTime::fromString(date, Qt::ISODate).secsTo(QDateTime::currentDateTime()))
            < 60);
    }

    void serializableThroughXml()
    {
        Camera camera;
        camera.x = 2.25;
        camera.name = QStringLiteral("front");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("camera.xml"));
        QVERIFY(basic::ISerializable::writeXmlFile(
            camera, path, QStringLiteral("camera"), 6, QStringList(), { QStringLiteral("name") }));

        // A whole file: read() receives {root element name: root value}.
        Camera fromFile;
        basic::ISerializable::readXmlFile(fromFile, path);
        QCOMPARE(fromFile.readCalls, 1);
        const QVariantMap root = fromFile.lastMap.value(QStringLiteral("camera")).toMap();
        QCOMPARE(root.value(QStringLiteral("x")).toString(), QStringLiteral("2.25"));
        QCOMPARE(root.value(QStringLiteral("name")).toString(), QStringLiteral("front"));

        // Embedded in a larger document: read() gets the element's children only.
        QString text;
        QXmlStreamWriter writer(&text);
        writer.writeStartElement(QStringLiteral("doc"));
        basic::writeVariantMapElement(
            camera, writer, QStringLiteral("camera"), 6, { QStringLiteral("name") });
        writer.writeEndElement();
        QXmlStreamReader reader(text);
        while (!(reader.isStartElement() && reader.name() == QLatin1String("camera")))
            reader.readNext();
        Camera embedded;
        QVERIFY(basic::ISerializable::readXml(embedded, reader));
        QCOMPARE(embedded.x, 2.25);
        QVERIFY(embedded.name.isEmpty());
        QVERIFY(reader.isEndElement());

        // An element without children gives nothing to read.
        QXmlStreamReader emptyReader(QStringLiteral("<camera name=\"n\"/>"));
        emptyReader.readNext();
        emptyReader.readNext();
        Camera untouched;
        QVERIFY(!basic::ISerializable::readXml(untouched, emptyReader));
        QCOMPARE(untouched.readCalls, 0);
    }
};

QTEST_GUILESS_MAIN(TestVariantMapXml)
#include "tst_variantMapXml.moc"
