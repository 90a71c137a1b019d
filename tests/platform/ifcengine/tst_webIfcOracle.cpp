// SPDX-License-Identifier: GPL-3.0-or-later
// Compares the engine's reading of real files with web-ifc's (run under Node): instance counts
// per entity with and without subtypes, header items, and every attribute and inverse attribute
// by name of the first, middle and last instance of each entity type.

#include "platform/ifcengine/engine.h"
#include "webIfcComparer.h"

#include <QtTest>

#include <cmath>

using namespace ifcengine;
using namespace webIfcCompare;

namespace {

const char16_t* u16(const QString& s) { return reinterpret_cast<const char16_t*>(s.utf16()); }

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
        for (const QJsonValue& s : expected.value("samples").toArray())
            compared += comparer.compareInstance(model, s.toObject());
        sdaiCloseModel(model);
        QVERIFY(compared > 20);
        QVERIFY2(comparer.mismatches.isEmpty(), qPrintable(comparer.mismatches.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestWebIfcOracle)
#include "tst_webIfcOracle.moc"
