// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the type-mapping file of the IFC writer: property keys, file order, where map
// elements count, and what an XML error leaves.
#include "datamodelIFC/writer/IfcEngineWriter.h"

#include "model/values/dataTypes.h"

#include "support/RecordingProgress.h"

#include <QtTest>

using namespace datamodelIFC;

namespace {

QString writeFile(const QTemporaryDir& dir, const QByteArray& content)
{
    const QString path = dir.filePath(QStringLiteral("types.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

} // namespace

class TestIfcTypeMapping : public QObject
{
    Q_OBJECT

private slots:
    void readsMapsInFileOrder_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("dataTypes");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("typed key")
            << QByteArray("<mapping><map propKey='Material##xs:string' pattern='Beton*' "
                          "ifcType='IFCWALL'/></mapping>")
            << QStringList { "Material" } << QList<int> { model::DataTypeString }
            << QStringList { "IFCWALL" };
        QTest::newRow("key without separator")
            << QByteArray(
                   "<mapping><map propKey='Material' pattern='x' ifcType='IFCSLAB'/></mapping>")
            << QStringList { "Material" } << QList<int> { 0 } << QStringList { "IFCSLAB" };
        QTest::newRow("last separator, unknown type")
            << QByteArray("<mapping><map propKey='a##b##xs:nothing' ifcType='T'/></mapping>")
            << QStringList { "a##b" } << QList<int> { 0 } << QStringList { "T" };
        QTest::newRow("empty key")
            << QByteArray("<mapping><map propKey='' pattern='p' ifcType='T'/></mapping>")
            << QStringList { "" } << QList<int> { -1 } << QStringList { "T" };
        QTest::newRow("file order across mappings")
            << QByteArray("<root><mapping><map propKey='A##xs:string' ifcType='FIRST'/>"
                          "<map propKey='A##xs:string' ifcType='SECOND'/></mapping>"
                          "<other><mapping><group><map propKey='B##xs:double' "
                          "ifcType='THIRD'/></group></mapping></other></root>")
            << QStringList { "A", "A", "B" }
            << QList<int> { model::DataTypeString, model::DataTypeString, model::DataTypeDouble }
            << QStringList { "FIRST", "SECOND", "THIRD" };
        QTest::newRow("no mapping element")
            << QByteArray("<root><map propKey='A##xs:string' ifcType='IFCWALL'/></root>")
            << QStringList() << QList<int>() << QStringList();
        QTest::newRow("empty mapping")
            << QByteArray("<mapping/>") << QStringList() << QList<int>() << QStringList();
    }
    void readsMapsInFileOrder()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, dataTypes);
        QFETCH(QStringList, types);
        QTemporaryDir dir;
        IfcEngineWriter writer(nullptr);
        QVERIFY(writer.readTypeMapping(writeFile(dir, content)));
        QStringList readNames;
        QList<int> readTypes;
        QStringList readIfcTypes;
        for (const TypeMapping& mapping : qAsConst(writer.typeMappingRules)) {
            readNames << mapping.pattern.key.name();
            readTypes << mapping.pattern.key.dataType();
            readIfcTypes << mapping.ifcType;
        }
        QCOMPARE(readNames, names);
        QCOMPARE(readTypes, dataTypes);
        QCOMPARE(readIfcTypes, types);
    }

    void keepsPatternAndMissingAttributeIsEmpty()
    {
        QTemporaryDir dir;
        IfcEngineWriter writer(nullptr);
        QVERIFY(writer.readTypeMapping(writeFile(
            dir, "<mapping><map propKey='Mat##xs:string' pattern='\"a b\" c'/></mapping>")));
        QCOMPARE(writer.typeMappingRules.size(), 1);
        QCOMPARE(writer.typeMappingRules[0].pattern.pattern, QStringLiteral("\"a b\" c"));
        QCOMPARE(writer.typeMappingRules[0].ifcType, QString());
    }

    void xmlErrorKeepsMapsBefore()
    {
        QTemporaryDir dir;
        testSupport::RecordingProgress progress;
        IfcEngineWriter writer(nullptr);
        writer.pushProgress(&progress);
        QVERIFY(!writer.readTypeMapping(writeFile(dir,
            "<mapping><map propKey='A##xs:string' ifcType='IFCWALL'/><map propKey=</mapping>")));
        writer.popProgress();
        QCOMPARE(writer.typeMappingRules.size(), 1);
        QCOMPARE(writer.typeMappingRules[0].ifcType, QStringLiteral("IFCWALL"));
        QCOMPARE(progress.lines.size(), 1);
        QVERIFY(progress.lines[0].startsWith(QStringLiteral("Parsing error: ")));
        QVERIFY(progress.lines[0].size() > 15);
    }

    void missingFileFails()
    {
        QTemporaryDir dir;
        IfcEngineWriter writer(nullptr);
        QVERIFY(!writer.readTypeMapping(dir.filePath(QStringLiteral("missing.xml"))));
        QVERIFY(writer.typeMappingRules.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIfcTypeMapping)
#include "tst_ifcTypeMapping.moc"
