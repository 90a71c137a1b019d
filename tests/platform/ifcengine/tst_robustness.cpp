// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged, hostile and unusual files: each ends with an error or a partial model, never a crash,
// and the index stays proportional to the file. Also the choice of schema tables.

#include "platform/ifcengine/Model.h"
#include "platform/ifcengine/engine.h"

#include <QtTest>

#include <memory>

using namespace ifcengine;

namespace {

const char16_t* u16(const QString& s) { return reinterpret_cast<const char16_t*>(s.utf16()); }

const QByteArray kHeader = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
                           "FILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('%1'));\nENDSEC;\n"
                           "DATA;\n";
const QByteArray kEnd = "ENDSEC;\nEND-ISO-10303-21;\n";

QByteArray header(const char* schema)
{
    QByteArray h = kHeader;
    return h.replace("%1", schema);
}

} // namespace

class TestRobustness : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return path;
    }

    SdaiModel open(const QString& path, const char* schemaFile)
    {
        const QString schema = QString::fromLatin1(schemaFile);
        return sdaiOpenModelBNUnicode(0, u16(path), schemaFile ? u16(schema) : nullptr);
    }

    std::int64_t count(SdaiModel model, const char* entity)
    {
        return sdaiGetMemberCount(xxxxGetEntityAndSubTypesExtentBN(model, entity));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        setStringUnicode(1);
    }

    void schemaFileNamesPickTheTables_data()
    {
        QTest::addColumn<QString>("schemaFile");
        QTest::addColumn<bool>("hasSpatialElement");
        QTest::addColumn<bool>("hasAlignment2D");
        QTest::addColumn<bool>("hasAlignmentSegment");
        QTest::newRow("IFC2X3") << "IFC2X3_TC1.exp" << false << false << false;
        QTest::newRow("IFC4") << "IFC4_ADD2_TC1.exp" << true << false << false;
        QTest::newRow("IFC4X1") << "IFC4x1.exp" << true << true << false;
        QTest::newRow("IFC4X2 with folder") << "/opt/zelta/bin/IFC4x2.exp" << true << true << false;
        QTest::newRow("IFC4X3 with backslash")
            << "C:\\zelta\\ifc4x3_rc2.EXP" << true << false << true;
    }

    void schemaFileNamesPickTheTables()
    {
        QFETCH(QString, schemaFile);
        QFETCH(bool, hasSpatialElement);
        QFETCH(bool, hasAlignment2D);
        QFETCH(bool, hasAlignmentSegment);
        const QString path
            = write("schema.ifc", header("IFC4") + "#1=IFCWALL('a',$,$,$,$,$,$,$,$);\n" + kEnd);
        const SdaiModel model = sdaiOpenModelBNUnicode(0, u16(path), u16(schemaFile));
        QVERIFY(model != 0);
        QCOMPARE(sdaiGetEntity(model, "IFCSPATIALELEMENT") != 0, hasSpatialElement);
        QCOMPARE(sdaiGetEntity(model, "IFCALIGNMENT2DHORIZONTAL") != 0, hasAlignment2D);
        QCOMPARE(sdaiGetEntity(model, "IFCALIGNMENTSEGMENT") != 0, hasAlignmentSegment);
        QVERIFY(sdaiGetEntity(model, "IFCWALL") != 0);
        sdaiCloseModel(model);
    }

    void ifc4x1AdditionsJoinTheHierarchy()
    {
        const QString path = write("align.ifc",
            header("IFC4X1")
                + "#1=IFCCARTESIANPOINT((0.,0.));\n"
                  "#2=IFCLINESEGMENT2D(#1,0.,100.);\n"
                  "#3=IFCALIGNMENT2DHORIZONTALSEGMENT($,$,$,#2);\n"
                  "#4=IFCALIGNMENT2DHORIZONTAL(0.,(#3));\n"
                  "#5=IFCALIGNMENTCURVE(#4,$,$);\n"
                  "#6=IFCGRID('g',$,$,$,$,$,$,(#7),(#7),$,$);\n"
                + kEnd);
        const SdaiModel model = open(path, "IFC4x1.exp");
        QVERIFY(model != 0);
        const SdaiInstance segment = internalGetInstanceFromP21Line(model, 2);
        QCOMPARE(sdaiIsKindOfBN(segment, "IFCCURVESEGMENT2D"), std::int64_t(1));
        QCOMPARE(sdaiIsKindOfBN(segment, "IFCBOUNDEDCURVE"), std::int64_t(1));
        double length = 0;
        QVERIFY(sdaiGetAttrBN(segment, "SegmentLength", sdaiREAL, &length));
        QCOMPARE(length, 100.0);
        SdaiInstance horizontal = 0;
        QVERIFY(sdaiGetAttrBN(
            internalGetInstanceFromP21Line(model, 5), "Horizontal", sdaiINSTANCE, &horizontal));
        SdaiAggr segments = 0;
        QVERIFY(sdaiGetAttrBN(horizontal, "Segments", sdaiAGGR, &segments));
        QCOMPARE(sdaiGetMemberCount(segments), SdaiInteger(1));
        SdaiAggr curves = 0;
        QVERIFY(sdaiGetAttrBN(horizontal, "ToAlignmentCurve", sdaiAGGR, &curves));
        QCOMPARE(sdaiGetMemberCount(curves), SdaiInteger(1));
        QCOMPARE(sdaiIsKindOfBN(internalGetInstanceFromP21Line(model, 6), "IFCPOSITIONINGELEMENT"),
            std::int64_t(1));
        QCOMPARE(count(model, "IFCPRODUCT"), std::int64_t(1));
        sdaiCloseModel(model);
    }

    void ifc4x3FileOpensWithItsTables()
    {
        const QString path = write("ifc4x3.ifc",
            header("IFC4X3_ADD2")
                + "#1=IFCALIGNMENT('a',$,'Axis',$,$,$,$,.NOTDEFINED.);\n"
                  "#2=IFCALIGNMENTSEGMENT('b',$,$,$,$,$,$,$);\n"
                  "#3=IFCRELNESTS('c',$,$,$,#1,(#2));\n"
                + kEnd);
        const SdaiModel model = open(path, "IFC4x3_RC2.exp");
        QVERIFY(model != 0);
        QCOMPARE(count(model, "IFCLINEARPOSITIONINGELEMENT"), std::int64_t(1));
        QCOMPARE(count(model, "IFCALIGNMENTSEGMENT"), std::int64_t(1));
        SdaiAggr nested = 0;
        QVERIFY(sdaiGetAttrBN(
            internalGetInstanceFromP21Line(model, 1), "IsNestedBy", sdaiAGGR, &nested));
        QCOMPARE(sdaiGetMemberCount(nested), SdaiInteger(1));
        sdaiCloseModel(model);
    }

    void unreadableInputEndsWithAnError_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("schemaFile");
        QTest::newRow("empty file") << QByteArray() << "IFC4_ADD2_TC1.exp";
        QTest::newRow("not STEP") << QByteArray("PK\x03\x04 zip data") << "IFC4_ADD2_TC1.exp";
        QTest::newRow("header without end")
            << QByteArray("ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC4'));") << QString();
        QTest::newRow("no data section")
            << QByteArray("ISO-10303-21;\nHEADER;\nENDSEC;\n") << "IFC4_ADD2_TC1.exp";
        QTest::newRow("unknown schema file") << header("IFC4") + kEnd << "IFC9.exp";
    }

    void unreadableInputEndsWithAnError()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, schemaFile);
        const QString path = write("bad.ifc", content);
        QCOMPARE(
            sdaiOpenModelBNUnicode(0, u16(path), schemaFile.isEmpty() ? nullptr : u16(schemaFile)),
            SdaiModel(0));
        QCOMPARE(
            sdaiOpenModelBNUnicode(0, u16(m_dir.filePath("missing.ifc")), nullptr), SdaiModel(0));
    }

    void unknownSchemaIdentifierStillGivesTheHeader()
    {
        const QString path = write("ifc5.ifc", header("IFC5") + kEnd);
        const SdaiModel model = open(path, nullptr);
        QVERIFY(model != 0);
        const char16_t* schema = nullptr;
        QCOMPARE(GetSPFFHeaderItem(model, 9, 0, sdaiUNICODE, &schema), std::int64_t(0));
        QCOMPARE(QString::fromUtf16(schema), QStringLiteral("IFC5"));
        sdaiCloseModel(model);
    }

    void damagedDataGivesAPartialModel_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("walls");
        const QByteArray good
            = "#1=IFCWALL('a',$,'one',$,$,$,$,$,$);\n#2=IFCWALL('b',$,'two',$,$,$,$,$,$);\n";
        QTest::newRow("cut inside an instance") << good + "#3=IFCWALL('c',$,'thr" << 2;
        QTest::newRow("cut after an instance") << good << 2;
        QTest::newRow("string without its end")
            << good + "#3=IFCWALL('c,$,$,$,$,$,$,$,$);\n#4=IFCWALL('d',$,$,$,$,$,$,$,$);\n" + kEnd
            << 2;
        QTest::newRow("garbage line")
            << good + "garbage here;\n#5=IFCWALL('e',$,$,$,$,$,$,$,$);\n" + kEnd << 3;
        QTest::newRow("number too large")
            << good + "#99999999999999999999999=IFCWALL('x',$,$,$,$,$,$,$,$);\n" + kEnd << 2;
        QTest::newRow("repeated number")
            << good + "#2=IFCWALL('dup',$,'dup',$,$,$,$,$,$);\n" + kEnd << 2;
        QTest::newRow("numbers out of order and far apart") << good
                + "#900000000=IFCWALL('f',$,$,$,$,$,$,$,$);\n#3=IFCWALL('g',$,$,$,$,$,$,$,$);\n"
                + kEnd << 4;
        QTest::newRow("unknown entity") << good + "#7=IFCNOSUCHTHING(1,2);\n" + kEnd << 2;
        QTest::newRow("complex instance") << good + "#8=(IFCA()IFCB());\n" + kEnd << 2;
    }

    void damagedDataGivesAPartialModel()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, walls);
        const QString path = write("damaged.ifc", header("IFC4") + data);
        const SdaiModel model = open(path, "IFC4_ADD2_TC1.exp");
        QVERIFY(model != 0);
        QCOMPARE(count(model, "IFCWALL"), std::int64_t(walls));
        const char16_t* name = nullptr;
        QVERIFY(
            sdaiGetAttrBN(internalGetInstanceFromP21Line(model, 2), "Name", sdaiUNICODE, &name));
        QCOMPARE(QString::fromUtf16(name), QStringLiteral("two"));
        sdaiCloseModel(model);
    }

    void badArgumentsReadAsUnset()
    {
        QByteArray deep(100000, '(');
        const QString path = write("args.ifc",
            header("IFC4")
                + "#1=IFCRELAGGREGATES('a',$,$,$,#99,(#2,#98));\n"
                  "#2=IFCWALL('b',$,'Wall',$,$,$,$,$,$);\n"
                  "#3=IFCCARTESIANPOINT("
                + deep
                + ");\n"
                  "#4=IFCWALL('c',$,IFCLABEL('x'),$,$,$,$,$,$);\n"
                  "#6=IFCCARTESIANPOINT((1.,2.,3.;\n"
                  "#7=IFCBUILDINGSTOREY('e',$,$,$,$,$,$,$,.ELEMENT.,1.E999);\n"
                + kEnd);
        const SdaiModel model = open(path, "IFC4_ADD2_TC1.exp");
        QVERIFY(model != 0);
        const SdaiInstance relation = internalGetInstanceFromP21Line(model, 1);
        SdaiInstance instance = 0;
        QVERIFY(!sdaiGetAttrBN(relation, "RelatingObject", sdaiINSTANCE, &instance));
        SdaiAggr related = 0;
        QVERIFY(sdaiGetAttrBN(relation, "RelatedObjects", sdaiAGGR, &related));
        QCOMPARE(sdaiGetMemberCount(related), SdaiInteger(2));
        QVERIFY(engiGetAggrElement(related, 0, sdaiINSTANCE, &instance));
        QVERIFY(!engiGetAggrElement(related, 1, sdaiINSTANCE, &instance));
        SdaiAggr decomposes = 0;
        QVERIFY(sdaiGetAttrBN(
            internalGetInstanceFromP21Line(model, 2), "Decomposes", sdaiAGGR, &decomposes));
        QCOMPARE(sdaiGetMemberCount(decomposes), SdaiInteger(1));
        SdaiAggr coordinates = 0;
        QVERIFY(!sdaiGetAttrBN(
            internalGetInstanceFromP21Line(model, 3), "Coordinates", sdaiAGGR, &coordinates));
        const char16_t* text = nullptr;
        QVERIFY(
            sdaiGetAttrBN(internalGetInstanceFromP21Line(model, 4), "Name", sdaiUNICODE, &text));
        QCOMPARE(QString::fromUtf16(text), QStringLiteral("x"));
        QVERIFY(!sdaiGetAttrBN(
            internalGetInstanceFromP21Line(model, 6), "Coordinates", sdaiAGGR, &coordinates));
        double elevation = 0;
        QVERIFY(sdaiGetAttrBN(
            internalGetInstanceFromP21Line(model, 7), "Elevation", sdaiREAL, &elevation));
        QVERIFY(std::isinf(elevation));
        sdaiCloseModel(model);
    }

    void numbersInOrderAreFoundWithGapsBetween()
    {
        // Ascending numbers with gaps of every size (the index keeps no table by number), then
        // instances created after them.
        QByteArray data = header("IFC4");
        std::vector<std::uint64_t> ids;
        for (std::uint64_t id = 3, step = 1; id < 20000; id += step, step = step % 97 + 3)
            ids.push_back(id);
        for (std::uint64_t id : ids)
            data += "#" + QByteArray::number(qulonglong(id)) + "=IFCCARTESIANPOINT((0.,0.,0.));\n";
        data += kEnd;
        const QString path = write("gaps.ifc", data);
        QString error;
        std::unique_ptr<Model> model = Model::open(path, &Schema::get(Schema::Id::Ifc4), &error);
        QVERIFY2(model, qPrintable(error));
        std::uint32_t index = 0;
        std::size_t k = 0;
        for (std::uint64_t id = 0; id <= ids.back() + 200; ++id) {
            const bool present = k < ids.size() && ids[k] == id;
            QCOMPARE(model->findInstance(id, &index), present);
            if (present) {
                QCOMPARE(model->instanceId(index), id);
                ++k;
            }
        }
        const int point = Schema::get(Schema::Id::Ifc4).findEntity("IfcCartesianPoint");
        const std::uint32_t created = model->createInstance(point);
        QVERIFY(model->findInstance(model->instanceId(created), &index));
        QCOMPARE(index, created);
        QVERIFY(model->findInstance(ids.back(), &index));
    }

    void manyLinesWithHugeNumbersStayProportional()
    {
        // 10^6 instances numbered far apart: the index must not grow with the numbers.
        QByteArray data = header("IFC4");
        data.reserve(40 * 1000000);
        for (qint64 i = 1; i <= 1000000; ++i)
            data
                += "#" + QByteArray::number(i * 1000000007LL) + "=IFCCARTESIANPOINT((0.,0.,0.));\n";
        data += "#18446744073709551615=IFCCARTESIANPOINT((1.,1.,1.));\n";
        data += kEnd;
        const QString path = write("huge.ifc", data);
        QString error;
        std::unique_ptr<Model> model = Model::open(path, &Schema::get(Schema::Id::Ifc4), &error);
        QVERIFY2(model, qPrintable(error));
        QCOMPARE(model->instanceCount(), std::size_t(1000001));
        QVERIFY(model->memoryUsed() < std::size_t(data.size()));
        std::uint32_t index = 0;
        QVERIFY(model->findInstance(500000 * 1000000007ULL, &index));
        QCOMPARE(model->instanceId(index), 500000 * 1000000007ULL);
        QVERIFY(model->findInstance(18446744073709551615ULL, &index));
        QVERIFY(!model->findInstance(12345, &index));
    }
};

QTEST_GUILESS_MAIN(TestRobustness)
#include "tst_robustness.moc"
