// Compares the engine's reading of real files with web-ifc's (run under Node): instance counts
// per entity with and without subtypes, header items, and every attribute and inverse attribute
// by name of the first, middle and last instance of each entity type.

#include "platform/ifcengine/engine.h"

#include <QtTest>

#include <cmath>

using namespace ifcengine;

namespace {

const char16_t* u16(const QString& s) { return reinterpret_cast<const char16_t*>(s.utf16()); }

// Reads one value as a given kind: an attribute of an instance, a member of an aggregate or
// the value of a typed value.
struct Reader
{
    SdaiInstance instance = 0;
    QByteArray attribute;
    SdaiAggr aggregate = 0;
    SdaiInteger index = 0;

    void* read(SdaiPrimitiveType kind, void* out) const
    {
        if (aggregate)
            return engiGetAggrElement(aggregate, index, kind, out);
        return sdaiGetAttrBN(instance, attribute.constData(), kind, out);
    }
};

class Comparer
{
public:
    QStringList mismatches;

    void compare(const Reader& reader, const QJsonValue& expected, const QString& where)
    {
        if (mismatches.size() > 30)
            return;
        if (expected.isNull()) {
            SdaiADB adb = 0;
            std::int64_t any = 0;
            if (reader.read(sdaiADB, &adb) || reader.read(sdaiAGGR, &any))
                mismatches << where + ": set, web-ifc has none";
            return;
        }
        if (expected.isArray()) {
            SdaiAggr aggregate = 0;
            const QJsonArray items = expected.toArray();
            if (!reader.read(sdaiAGGR, &aggregate)) {
                mismatches << where + ": no aggregate";
                return;
            }
            if (sdaiGetMemberCount(aggregate) != items.size()) {
                mismatches << where
                        + QStringLiteral(": %1 members, web-ifc %2")
                              .arg(sdaiGetMemberCount(aggregate))
                              .arg(items.size());
                return;
            }
            for (int i = 0; i < items.size(); ++i)
                compare(Reader { 0, {}, aggregate, i }, items[i],
                    where + QStringLiteral("[%1]").arg(i));
            return;
        }
        if (expected.isBool()) {
            compareBoolean(reader, expected.toBool(), where);
            return;
        }
        if (expected.isDouble()) {
            double real = 0;
            if (!reader.read(sdaiREAL, &real) || real != expected.toDouble())
                mismatches << where
                        + QStringLiteral(": number differs from %1").arg(expected.toDouble());
            return;
        }
        const QJsonObject value = expected.toObject();
        const int type = value.value("type").toInt();
        SdaiADB anyValue = 0;
        const bool set = reader.read(sdaiADB, &anyValue);
        // web-ifc's forms of a derived (*) argument: a reference to #0 or an integer 0.
        if (!set
            && ((type == 5 && value.value("value").toInt() == 0)
                || (type == 10 && value.value("_internalValue").toInt() == 0)))
            return;
        if (value.value("value").isArray()) {
            compare(reader, value.value("value"), where);
            return;
        }
        if (type == 3 && !value.contains("value")) {
            // web-ifc's form of the logical .U.
            const char16_t* text = nullptr;
            if (!reader.read(sdaiENUM, &text) || QString::fromUtf16(text) != "U")
                mismatches << where + ": logical differs from U";
            return;
        }
        if (type == 3 && value.value("value").isBool()) {
            compareBoolean(reader, value.value("value").toBool(), where);
            return;
        }
        if (value.contains("name")) {
            SdaiADB adb = 0;
            if (!reader.read(sdaiADB, &adb)
                || QString::fromLatin1(sdaiGetADBTypePath(adb, 0))
                    != value.value("name").toString())
                mismatches << where + ": type path differs from " + value.value("name").toString();
        }
        const char16_t* text = nullptr;
        switch (type) {
        case 1: // string
            if (!reader.read(sdaiUNICODE, &text)
                || QString::fromUtf16(text) != value.value("value").toString())
                mismatches << where + ": text differs from '" + value.value("value").toString()
                        + "'";
            break;
        case 3: { // enumeration or boolean
            const QString e = value.value("value").toString();
            if (!reader.read(sdaiENUM, &text) || QString::fromUtf16(text) != e)
                mismatches << where + ": enumeration differs from " + e;
            else if (!reader.read(sdaiUNICODE, &text) || QString::fromUtf16(text) != "." + e + ".")
                mismatches << where + ": enumeration text differs from ." + e + ".";
            break;
        }
        case 4: { // real: its text and its value
            double real = 0;
            const QJsonValue raw = value.value("_internalValue");
            const double number = value.value("_representationValue").toDouble();
            if (!reader.read(sdaiREAL, &real)
                || std::fabs(real - number) > 1e-12 * std::max(1.0, std::fabs(number)))
                mismatches << where + QStringLiteral(": real differs from %1").arg(number);
            if (raw.isString()
                && (!reader.read(sdaiUNICODE, &text) || QString::fromUtf16(text) != raw.toString()))
                mismatches << where + ": real text differs from " + raw.toString();
            break;
        }
        case 10: { // integer
            std::int64_t integer = 0;
            const qint64 number = value.value("_internalValue").toVariant().toLongLong();
            if (!reader.read(sdaiINTEGER, &integer) || integer != number)
                mismatches << where + QStringLiteral(": integer differs from %1").arg(number);
            break;
        }
        case 5: { // reference
            SdaiInstance instance = 0;
            if (!reader.read(sdaiINSTANCE, &instance)
                || internalGetP21Line(instance) != value.value("value").toInt())
                mismatches << where
                        + QStringLiteral(": reference differs from #%1")
                              .arg(value.value("value").toInt());
            break;
        }
        default:
            mismatches << where + QStringLiteral(": web-ifc value type %1 not compared").arg(type);
        }
    }

    void compareBoolean(const Reader& reader, bool expected, const QString& where)
    {
        bool flag = !expected;
        const char16_t* text = nullptr;
        if (!reader.read(sdaiBOOLEAN, &flag) || flag != expected || !reader.read(sdaiENUM, &text)
            || QString::fromUtf16(text) != (expected ? "T" : "F"))
            mismatches << where + QStringLiteral(": boolean differs from %1").arg(expected);
    }

    void compareInverse(SdaiInstance instance, const QByteArray& name, const QJsonValue& expected,
        const QString& where)
    {
        QList<qint64> want;
        if (expected.isArray()) {
            for (const QJsonValue& v : expected.toArray())
                want << v.toObject().value("value").toInt();
        } else if (expected.isObject()) {
            want << expected.toObject().value("value").toInt();
        }
        QList<qint64> have;
        SdaiAggr aggregate = 0;
        if (sdaiGetAttrBN(instance, name.constData(), sdaiAGGR, &aggregate)) {
            for (SdaiInteger i = 0; i < sdaiGetMemberCount(aggregate); ++i) {
                SdaiInstance member = 0;
                engiGetAggrElement(aggregate, i, sdaiINSTANCE, &member);
                have << internalGetP21Line(member);
            }
        }
        std::sort(want.begin(), want.end());
        std::sort(have.begin(), have.end());
        if (want != have)
            mismatches << where
                    + QStringLiteral(": inverse has %1 members, web-ifc %2")
                          .arg(have.size())
                          .arg(want.size());
    }
};

QString schemaFileFor(const QString& schema)
{
    if (schema.startsWith("IFC2X3"))
        return QStringLiteral("IFC2X3_TC1.exp");
    if (schema.startsWith("IFC4X3"))
        return QStringLiteral("IFC4x3_RC2.exp");
    return QStringLiteral("IFC4_ADD2_TC1.exp");
}

const char* kFamilies
    = "IFCROOT,IFCPRODUCT,IFCELEMENT,IFCBUILDINGELEMENT,IFCWALL,IFCSPATIALSTRUCTUREELEMENT,"
      "IFCRELATIONSHIP,IFCREPRESENTATIONITEM,IFCNAMEDUNIT,IFCPROPERTY,"
      "IFCPRESENTATIONSTYLE,IFCSOLIDMODEL,IFCPLACEMENT,IFCOBJECTPLACEMENT";

} // namespace

class TestWebIfcOracle : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    bool m_peer = false;

    QJsonObject oracle(const QString& file)
    {
        QProcess node;
        node.start(QStringLiteral(ZELTA_NODE),
            { QStringLiteral(ZELTA_IFC_PEERS "/webIfcOracle.js"),
                QStringLiteral(ZELTA_NODE_MODULES), file, QString::fromLatin1(kFamilies) });
        if (!node.waitForFinished(300000) || node.exitCode() != 0) {
            qWarning() << node.readAllStandardError();
            return {};
        }
        return QJsonDocument::fromJson(node.readAllStandardOutput()).object();
    }

private slots:
    void initTestCase()
    {
        setStringUnicode(1);
        m_peer = QFileInfo::exists(QStringLiteral(ZELTA_NODE))
            && QFileInfo::exists(QStringLiteral(ZELTA_NODE_MODULES "/web-ifc/web-ifc-api-node.js"));
        if (!m_peer)
            QSKIP("Node or the web-ifc package is not available; the comparison with web-ifc is "
                  "skipped.");
        QVERIFY(m_dir.isValid());
    }

    void readsLikeWebIfc_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("hand-made IFC4 with typed values")
            << QStringLiteral(ZELTA_TEST_DATA "/typedValues.ifc");
        const QString walls = m_dir.filePath("walls.ifc");
        QProcess::execute(QStringLiteral(ZELTA_NODE),
            { QStringLiteral(ZELTA_IFC_PEERS "/make-walls-ifc.js"), walls });
        QTest::newRow("make-walls IFC4") << walls;
        QTest::newRow("AC14-FZK-Haus IFC2X3") << QStringLiteral(ZELTA_FZK_HAUS);
    }

    void readsLikeWebIfc()
    {
        QFETCH(QString, file);
        if (!QFileInfo::exists(file))
            QSKIP(qPrintable(file + " is not there (Debian package assimp-testmodels)"));
        const QJsonObject expected = oracle(file);
        QVERIFY(!expected.isEmpty());
        const QString schema = expected.value("schema").toString();
        const SdaiModel model = sdaiOpenModelBNUnicode(0, u16(file), u16(schemaFileFor(schema)));
        QVERIFY(model != 0);
        Comparer comparer;

        // Header items in the engine's numbering.
        const QJsonObject header = expected.value("header").toObject();
        QJsonArray items;
        const QJsonArray description = header.value("FILE_DESCRIPTION").toArray();
        const QJsonArray name = header.value("FILE_NAME").toArray();
        items << description[0] << description[1];
        for (const QJsonValue& v : name)
            items << v;
        items << header.value("FILE_SCHEMA").toArray()[0];
        for (int item = 0; item < items.size(); ++item) {
            const QJsonArray texts
                = items[item].isArray() ? items[item].toArray() : QJsonArray { items[item] };
            for (int sub = 0; sub < texts.size(); ++sub) {
                const char16_t* text = nullptr;
                const QString want = texts[sub].toObject().value("value").toString();
                if (GetSPFFHeaderItem(model, item, sub, sdaiUNICODE, &text) != 0
                    || QString::fromUtf16(text) != want)
                    comparer.mismatches << QStringLiteral("header item %1.%2 differs from '%3'")
                                               .arg(item)
                                               .arg(sub)
                                               .arg(want);
            }
        }

        // Counts per entity, exact and with subtypes.
        const QJsonObject counts = expected.value("counts").toObject();
        qint64 total = 0;
        for (auto it = counts.begin(); it != counts.end(); ++it) {
            const QByteArray entity = it.key().toLatin1();
            const SdaiInteger have
                = sdaiGetMemberCount(sdaiGetEntityExtentBN(model, entity.constData()));
            total += have;
            if (have != it.value().toInt())
                comparer.mismatches << QStringLiteral("%1: %2 instances, web-ifc %3")
                                           .arg(it.key())
                                           .arg(have)
                                           .arg(it.value().toInt());
        }
        QVERIFY(total > 0);
        const QJsonObject families = expected.value("families").toObject();
        for (auto it = families.begin(); it != families.end(); ++it) {
            if (it.value().isNull())
                continue;
            const QByteArray entity = it.key().toLatin1();
            const SdaiInteger have
                = sdaiGetMemberCount(xxxxGetEntityAndSubTypesExtentBN(model, entity.constData()));
            if (have != it.value().toInt())
                comparer.mismatches << QStringLiteral("%1 with subtypes: %2, web-ifc %3")
                                           .arg(it.key())
                                           .arg(have)
                                           .arg(it.value().toInt());
        }

        // Attributes and inverse attributes by name.
        int compared = 0;
        for (const QJsonValue& s : expected.value("samples").toArray()) {
            const QJsonObject sample = s.toObject();
            const int id = sample.value("id").toInt();
            const SdaiInstance instance = internalGetInstanceFromP21Line(model, id);
            if (!instance) {
                comparer.mismatches << QStringLiteral("#%1 missing").arg(id);
                continue;
            }
            const SdaiEntity entity = sdaiGetInstanceType(instance);
            QSet<QString> explicitNames;
            for (std::int64_t a = 0; a < engiGetEntityNoArguments(entity); ++a) {
                const char16_t* n = nullptr;
                engiGetEntityArgumentName(entity, a, sdaiUNICODE, &n);
                explicitNames << QString::fromUtf16(n);
            }
            const QJsonObject attributes = sample.value("attributes").toObject();
            for (auto it = attributes.begin(); it != attributes.end(); ++it) {
                const QString where = QStringLiteral("#%1 %2.%3")
                                          .arg(id)
                                          .arg(sample.value("type").toString(), it.key());
                if (explicitNames.contains(it.key()))
                    comparer.compare(
                        Reader { instance, it.key().toLatin1(), 0, 0 }, it.value(), where);
                else
                    comparer.compareInverse(instance, it.key().toLatin1(), it.value(), where);
                ++compared;
            }
        }
        sdaiCloseModel(model);
        QVERIFY(compared > 20);
        QVERIFY2(comparer.mismatches.isEmpty(), qPrintable(comparer.mismatches.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestWebIfcOracle)
#include "tst_webIfcOracle.moc"
