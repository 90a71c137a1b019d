// SPDX-License-Identifier: GPL-3.0-or-later
// Writing through the engine interface on the store the reads use: created instances and their
// numbers, extents and kind-of tests, attribute writes of every value kind read back, lists and
// lists of lists, typed values, refused writes, and inverse attributes that follow the writes.

#include "platform/ifcengine/engineWrite.h"

#include <QtTest>

#include <cmath>
#include <cstring>

using namespace ifcengine;

namespace {

const char16_t* u16(const QString& s) { return reinterpret_cast<const char16_t*>(s.utf16()); }

const void* handle(std::int64_t h)
{
    return reinterpret_cast<const void*>(static_cast<std::intptr_t>(h));
}

SdaiModel newModel(const char* schemaFile = "IFC4_ADD2_TC1.exp")
{
    return sdaiCreateModelBNUnicode(0, nullptr, u16(QString::fromLatin1(schemaFile)));
}

bool putText(SdaiInstance instance, const char* attribute, const QString& text)
{
    return sdaiPutAttrBN(instance, attribute, sdaiUNICODE, u16(text));
}

bool putInstance(SdaiInstance instance, const char* attribute, SdaiInstance value)
{
    return sdaiPutAttrBN(instance, attribute, sdaiINSTANCE, handle(value));
}

bool putReal(SdaiInstance instance, const char* attribute, double value)
{
    return sdaiPutAttrBN(instance, attribute, sdaiREAL, &value);
}

bool putEnum(SdaiInstance instance, const char* attribute, const QString& value)
{
    return sdaiPutAttrBN(instance, attribute, sdaiENUM, u16(value));
}

QString text(SdaiInstance instance, const char* attribute, SdaiPrimitiveType kind = sdaiUNICODE)
{
    const char16_t* value = nullptr;
    if (!sdaiGetAttrBN(instance, attribute, kind, &value))
        return QStringLiteral("<unset>");
    return QString::fromUtf16(value);
}

SdaiInstance instanceAttribute(SdaiInstance instance, const char* attribute)
{
    SdaiInstance value = 0;
    sdaiGetAttrBN(instance, attribute, sdaiINSTANCE, &value);
    return value;
}

QList<std::int64_t> members(SdaiAggr aggregate)
{
    QList<std::int64_t> lines;
    for (SdaiInteger i = 0; i < sdaiGetMemberCount(aggregate); ++i) {
        SdaiInstance instance = 0;
        engiGetAggrElement(aggregate, i, sdaiINSTANCE, &instance);
        lines.append(internalGetP21Line(instance));
    }
    return lines;
}

QList<std::int64_t> inverse(SdaiInstance instance, const char* name)
{
    SdaiAggr aggregate = 0;
    if (!sdaiGetAttrBN(instance, name, sdaiAGGR, &aggregate))
        return { -1 };
    return members(aggregate);
}

QList<double> reals(SdaiAggr aggregate)
{
    QList<double> values;
    for (SdaiInteger i = 0; i < sdaiGetMemberCount(aggregate); ++i) {
        double v = std::nan("");
        engiGetAggrElement(aggregate, i, sdaiREAL, &v);
        values.append(v);
    }
    return values;
}

} // namespace

class TestWriting : public QObject
{
    Q_OBJECT

private:
    SdaiModel m_model = 0;

private slots:
    void initTestCase() { setStringUnicode(1); }

    void init()
    {
        m_model = newModel();
        QVERIFY(m_model != 0);
    }

    void cleanup() { sdaiCloseModel(m_model); }

    void createdInstancesAreNumberedInOrderAndJoinLiveExtents()
    {
        const SdaiAggr walls = sdaiGetEntityExtentBN(m_model, "IFCWALL");
        const SdaiAggr elements = xxxxGetEntityAndSubTypesExtentBN(m_model, "IfcElement");
        QCOMPARE(sdaiGetMemberCount(walls), 0);

        const SdaiInstance project = sdaiCreateInstanceBN(m_model, u"IFCPROJECT");
        const SdaiInstance wall = sdaiCreateInstanceBN(m_model, "ifcWall");
        const SdaiInstance slab = sdaiCreateInstanceBN(m_model, u"IFCSLAB");
        const SdaiInstance wall2 = sdaiCreateInstanceBN(m_model, "IFCWALL");
        QVERIFY(project && wall && slab && wall2);
        QCOMPARE(internalGetP21Line(project), 1);
        QCOMPARE(internalGetP21Line(wall2), 4);
        QCOMPARE(internalGetInstanceFromP21Line(m_model, 3), slab);

        const char16_t* name = nullptr;
        engiGetEntityName(sdaiGetInstanceType(wall), sdaiUNICODE, &name);
        QCOMPARE(QString::fromUtf16(name), QStringLiteral("IfcWall"));
        QVERIFY(sdaiIsKindOfBN(wall, "IFCBUILDINGELEMENT"));
        QVERIFY(!sdaiIsKindOfBN(project, "IFCPRODUCT"));
        QVERIFY(sdaiIsInstanceOfBN(slab, u"IfcSlab"));

        // Extents handed out before the instances were made follow them.
        QCOMPARE(members(walls), (QList<std::int64_t> { 2, 4 }));
        QCOMPARE(members(elements), (QList<std::int64_t> { 2, 3, 4 }));
        QCOMPARE(
            members(sdaiGetEntityExtentBN(m_model, "IfcWall")), (QList<std::int64_t> { 2, 4 }));
        QCOMPARE(members(xxxxGetEntityAndSubTypesExtentBN(m_model, "IfcRoot")),
            (QList<std::int64_t> { 1, 2, 3, 4 }));
    }

    void namesTheSchemaLacksCreateNothing_data()
    {
        QTest::addColumn<QString>("schemaFile");
        QTest::addColumn<QString>("entity");
        QTest::newRow("unknown name") << "IFC4_ADD2_TC1.exp"
                                      << "IFCNOSUCHENTITY";
        QTest::newRow("empty name") << "IFC4_ADD2_TC1.exp"
                                    << "";
        QTest::newRow("IFC4 entity in IFC2X3") << "IFC2X3_TC1.exp"
                                               << "IFCTRIANGULATEDFACESET";
        QTest::newRow("alignment in IFC4") << "IFC4_ADD2_TC1.exp"
                                           << "IFCALIGNMENTCURVE";
    }

    void namesTheSchemaLacksCreateNothing()
    {
        QFETCH(QString, schemaFile);
        QFETCH(QString, entity);
        const SdaiModel model = newModel(qPrintable(schemaFile));
        QVERIFY(model != 0);
        QCOMPARE(sdaiCreateInstanceBN(model, u16(entity)), 0);
        QCOMPARE(sdaiGetMemberCount(xxxxGetEntityAndSubTypesExtentBN(model, "IFCROOT")), 0);
        // The alignment entities exist where the schema has them.
        QVERIFY(sdaiCreateInstanceBN(model, "IFCBUILDINGELEMENTPROXY") != 0);
        sdaiCloseModel(model);
        const SdaiModel ifc4x1 = newModel("IFC4x1.exp");
        QVERIFY(sdaiCreateInstanceBN(ifc4x1, "IFCALIGNMENTCURVE") != 0);
        sdaiCloseModel(ifc4x1);
    }

    void unknownSchemaFilesCreateNoModel()
    {
        QCOMPARE(newModel("IFC5.exp"), 0);
        QCOMPARE(sdaiCreateModelBNUnicode(0, nullptr, nullptr), 0);
        QCOMPARE(sdaiCreateInstanceBN(0, "IFCWALL"), 0);
    }

    void attributeWritesOfEveryKindReadBack()
    {
        const SdaiInstance project = sdaiCreateInstanceBN(m_model, "IFCPROJECT");
        const SdaiInstance history = sdaiCreateInstanceBN(m_model, "IFCOWNERHISTORY");
        const SdaiInstance context
            = sdaiCreateInstanceBN(m_model, "IFCGEOMETRICREPRESENTATIONCONTEXT");
        const SdaiInstance faces = sdaiCreateInstanceBN(m_model, "IFCTRIANGULATEDFACESET");
        const SdaiInstance curve = sdaiCreateInstanceBN(m_model, "IFCBSPLINECURVEWITHKNOTS");

        // Texts: UTF-16, and 8-bit as UTF-8 or, where it is not UTF-8, ISO 8859-1.
        const QString name = QString::fromUtf8("Straße 'A' \\ 😀 ü\n");
        QVERIFY(putText(project, "Name", name));
        QCOMPARE(text(project, "Name"), name);
        QVERIFY(sdaiPutAttrBN(project, u"Description", sdaiSTRING, "Gr\xc3\xbcn"));
        QCOMPARE(text(project, "Description"), QString::fromUtf8("Grün"));
        QVERIFY(sdaiPutAttrBN(project, "LongName", sdaiSTRING, "Gr\xfcn"));
        QCOMPARE(text(project, "LongName"), QString::fromUtf8("Grün"));

        // Instances, and an instance handle 0 that leaves the attribute unset.
        QVERIFY(putInstance(project, "OwnerHistory", history));
        QCOMPARE(instanceAttribute(project, "OwnerHistory"), history);
        QCOMPARE(text(project, "OwnerHistory"), QStringLiteral("#2"));
        QVERIFY(putInstance(project, "OwnerHistory", 0));
        QCOMPARE(instanceAttribute(project, "OwnerHistory"), 0);

        // Enumerations without dots, in any case; read as text with dots.
        QVERIFY(putEnum(history, "ChangeAction", QStringLiteral("added")));
        QCOMPARE(text(history, "ChangeAction", sdaiENUM), QStringLiteral("ADDED"));
        QCOMPARE(text(history, "ChangeAction"), QStringLiteral(".ADDED."));
        setStringUnicode(0);
        const bool narrowEnum = sdaiPutAttrBN(history, "ChangeAction", sdaiENUM, ".MODIFIED.");
        setStringUnicode(1);
        QVERIFY(narrowEnum);
        QCOMPARE(text(history, "ChangeAction", sdaiENUM), QStringLiteral("MODIFIED"));

        // Integers and reals; an integer written into a real attribute is a real.
        const SdaiInteger date = 1714557600;
        QVERIFY(sdaiPutAttrBN(history, "CreationDate", sdaiINTEGER, &date));
        SdaiInteger readDate = 0;
        QVERIFY(sdaiGetAttrBN(history, "CreationDate", sdaiINTEGER, &readDate));
        QCOMPARE(readDate, date);
        const SdaiInteger three = 3;
        QVERIFY(sdaiPutAttrBN(context, "CoordinateSpaceDimension", sdaiINTEGER, &three));
        QVERIFY(putReal(context, "Precision", 1e-5));
        double precision = 0;
        QVERIFY(sdaiGetAttrBN(context, "Precision", sdaiREAL, &precision));
        QCOMPARE(precision, 1e-5);
        QCOMPARE(text(context, "Precision"), QStringLiteral("1.E-05"));
        QVERIFY(sdaiPutAttrBN(context, "Precision", sdaiINTEGER, &three));
        QCOMPARE(text(context, "Precision"), QStringLiteral("3."));

        // Booleans from one byte, logicals from 0, 1, 2.
        const unsigned char yes = 1;
        QVERIFY(sdaiPutAttrBN(faces, "Closed", sdaiBOOLEAN, &yes));
        bool closed = false;
        QVERIFY(sdaiGetAttrBN(faces, "Closed", sdaiBOOLEAN, &closed));
        QVERIFY(closed);
        QCOMPARE(text(faces, "Closed", sdaiENUM), QStringLiteral("T"));
        const SdaiInteger unknown = 2;
        QVERIFY(sdaiPutAttrBN(curve, "ClosedCurve", sdaiLOGICAL, &unknown));
        SdaiInteger logical = -1;
        QVERIFY(sdaiGetAttrBN(curve, "ClosedCurve", sdaiLOGICAL, &logical));
        QCOMPARE(logical, 2);

        // Writing again replaces the value.
        QVERIFY(putText(project, "Name", QStringLiteral("second")));
        QCOMPARE(text(project, "Name"), QStringLiteral("second"));
    }

    void refusedWritesLeaveTheAttributeAsItWas_data()
    {
        QTest::addColumn<QString>("entity");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value"); // text, number or "other model"

        QTest::newRow("unknown attribute") << "IFCWALL"
                                           << "NoSuchAttribute" << 11 << "x";
        QTest::newRow("inverse attribute") << "IFCWALL"
                                           << "IsDecomposedBy" << 6 << "other model";
        QTest::newRow("derived attribute") << "IFCSIUNIT"
                                           << "Dimensions" << 6 << "other model";
        QTest::newRow("text into a reference") << "IFCWALL"
                                               << "OwnerHistory" << 11 << "x";
        QTest::newRow("real into an integer") << "IFCGEOMETRICREPRESENTATIONCONTEXT"
                                              << "CoordinateSpaceDimension" << 9 << "2.5";
        QTest::newRow("text into an enumeration") << "IFCWALL"
                                                  << "PredefinedType" << 11 << "x";
        QTest::newRow("enumerator with a dot") << "IFCWALL"
                                               << "PredefinedType" << 5 << "A.B";
        QTest::newRow("enumerator with a blank") << "IFCWALL"
                                                 << "PredefinedType" << 5 << "A B";
        QTest::newRow("empty enumerator") << "IFCWALL"
                                          << "PredefinedType" << 5 << "";
        QTest::newRow("not a number") << "IFCGEOMETRICREPRESENTATIONCONTEXT"
                                      << "Precision" << 9 << "nan";
        QTest::newRow("infinity") << "IFCGEOMETRICREPRESENTATIONCONTEXT"
                                  << "Precision" << 9 << "inf";
        QTest::newRow("logical out of range") << "IFCBSPLINECURVEWITHKNOTS"
                                              << "ClosedCurve" << 8 << "5";
        QTest::newRow("instance of another model") << "IFCWALL"
                                                   << "OwnerHistory" << 6 << "other model";
        QTest::newRow("untyped text into a select") << "IFCPROPERTYSINGLEVALUE"
                                                    << "NominalValue" << 11 << "x";
    }

    void refusedWritesLeaveTheAttributeAsItWas()
    {
        QFETCH(QString, entity);
        QFETCH(QString, attribute);
        QFETCH(int, kind);
        QFETCH(QString, value);
        const SdaiInstance instance = sdaiCreateInstanceBN(m_model, u16(entity));
        QVERIFY(instance != 0);
        const QByteArray name = attribute.toLatin1();
        SdaiADB before = 0;
        const bool wasSet = sdaiGetAttrBN(instance, name.constData(), sdaiADB, &before);

        const SdaiModel other = newModel();
        const SdaiInstance foreign = sdaiCreateInstanceBN(other, "IFCOWNERHISTORY");
        const double real = value.toDouble();
        const SdaiInteger integer = value.toLongLong();
        const void* pointer = nullptr;
        switch (kind) {
        case sdaiINSTANCE:
            pointer = handle(foreign);
            break;
        case sdaiREAL:
            pointer = &real;
            break;
        case sdaiLOGICAL:
            pointer = &integer;
            break;
        default:
            pointer = u16(value);
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
        QVERIFY(!sdaiPutAttrBN(instance, name.constData(), kind, pointer));
        SdaiADB after = 0;
        QCOMPARE(sdaiGetAttrBN(instance, name.constData(), sdaiADB, &after) != nullptr, wasSet);
        sdaiCloseModel(other);
    }

    void listsAreFilledByAppendingAndReadBack()
    {
        const SdaiInstance point = sdaiCreateInstanceBN(m_model, "IFCCARTESIANPOINT");
        const SdaiAggr coordinates = sdaiCreateAggrBN(point, "Coordinates");
        QVERIFY(coordinates != 0);
        // Attached before anything is appended: an empty list reads as an empty list.
        SdaiAggr read = 0;
        QVERIFY(sdaiGetAttrBN(point, "Coordinates", sdaiAGGR, &read));
        QCOMPARE(sdaiGetMemberCount(read), 0);
        for (double v : { 1.5, -0.1, 1e300 })
            QVERIFY(sdaiAppend(coordinates, sdaiREAL, &v));
        const SdaiInteger two = 2;
        QVERIFY(sdaiAppend(coordinates, sdaiINTEGER, &two)); // written as the real 2.
        QVERIFY(sdaiGetAttrBN(point, "Coordinates", sdaiAGGR, &read));
        QCOMPARE(reals(read), (QList<double> { 1.5, -0.1, 1e300, 2.0 }));
        const char16_t* member = nullptr;
        QVERIFY(engiGetAggrElement(read, 3, sdaiUNICODE, &member));
        QCOMPARE(QString::fromUtf16(member), QStringLiteral("2."));

        // A new list on the same attribute replaces the old one.
        const SdaiAggr replaced = sdaiCreateAggrBN(point, u"coordinates");
        const double zero = 0;
        QVERIFY(sdaiAppend(replaced, sdaiREAL, &zero));
        QVERIFY(sdaiGetAttrBN(point, "Coordinates", sdaiAGGR, &read));
        QCOMPARE(reals(read), (QList<double> { 0.0 }));
    }

    void listsOfListsAreBuiltFromFreeLists()
    {
        // As the writer builds point lists and face sets: the outer list on the attribute, each
        // inner list under a name the entity does not define, appended as an aggregate.
        const SdaiInstance points = sdaiCreateInstanceBN(m_model, "IFCCARTESIANPOINTLIST3D");
        const SdaiInstance faces = sdaiCreateInstanceBN(m_model, "IFCTRIANGULATEDFACESET");
        const SdaiAggr coordList = sdaiCreateAggrBN(points, "CoordList");
        const SdaiAggr coordIndex = sdaiCreateAggrBN(faces, "CoordIndex");
        QVERIFY(coordList && coordIndex);
        for (int t = 0; t < 2; ++t) {
            const SdaiAggr triple = sdaiCreateAggrBN(points, "Coordinates");
            const SdaiAggr indices = sdaiCreateAggrBN(faces, "Indices");
            QVERIFY(triple && indices && triple != coordList);
            for (int k = 0; k < 3; ++k) {
                const double v = t * 10 + k + 0.25;
                const SdaiInteger index = t * 3 + k + 1;
                QVERIFY(sdaiAppend(triple, sdaiREAL, &v));
                QVERIFY(sdaiAppend(indices, sdaiINTEGER, &index));
            }
            QVERIFY(sdaiAppend(coordList, sdaiAGGR, handle(triple)));
            QVERIFY(sdaiAppend(coordIndex, sdaiAGGR, handle(indices)));
        }
        // The free lists did not touch the attributes of the same names.
        SdaiAggr outer = 0;
        QVERIFY(!sdaiGetAttrBN(faces, "Coordinates", sdaiAGGR, &outer));
        QVERIFY(sdaiGetAttrBN(points, "CoordList", sdaiAGGR, &outer));
        QCOMPARE(sdaiGetMemberCount(outer), 2);
        SdaiAggr inner = 0;
        QVERIFY(engiGetAggrElement(outer, 1, sdaiAGGR, &inner));
        QCOMPARE(reals(inner), (QList<double> { 10.25, 11.25, 12.25 }));
        QVERIFY(sdaiGetAttrBN(faces, "CoordIndex", sdaiAGGR, &outer));
        QVERIFY(engiGetAggrElement(outer, 1, sdaiAGGR, &inner));
        SdaiInteger last = 0;
        QVERIFY(engiGetAggrElement(inner, 2, sdaiINTEGER, &last));
        QCOMPARE(last, 6);
    }

    void listsRefuseWhatWouldBreakThem()
    {
        const SdaiInstance wall = sdaiCreateInstanceBN(m_model, "IFCWALL");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
        QCOMPARE(sdaiCreateAggrBN(wall, "Name"), 0); // not a list attribute
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
        QCOMPARE(sdaiCreateAggrBN(wall, "IsDefinedBy"), 0); // inverse

        // A list never holds itself, directly or through an inner list.
        const SdaiAggr a = sdaiCreateAggrBN(wall, "free a");
        const SdaiAggr b = sdaiCreateAggrBN(wall, "free b");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
        QVERIFY(!sdaiAppend(a, sdaiAGGR, handle(a)));
        QVERIFY(sdaiAppend(a, sdaiAGGR, handle(b)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
        QVERIFY(!sdaiAppend(b, sdaiAGGR, handle(a)));

        // Extents are not lists to append to.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
        QVERIFY(!sdaiAppend(sdaiGetEntityExtentBN(m_model, "IFCWALL"), sdaiINSTANCE, handle(wall)));
    }

    void listsReadFromAFileTakeNoAppends()
    {
        const QString path = QStringLiteral(ZELTA_TEST_DATA "/typedValues.ifc");
        const SdaiModel model = sdaiOpenModelBNUnicode(0, u16(path), u"IFC4_ADD2_TC1.exp");
        QVERIFY(model != 0);
        const SdaiInstance point = internalGetInstanceFromP21Line(model, 19);
        SdaiAggr coordinates = 0;
        QVERIFY(sdaiGetAttrBN(point, "Coordinates", sdaiAGGR, &coordinates));
        const double v = 4;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
        QVERIFY(!sdaiAppend(coordinates, sdaiREAL, &v));
        QCOMPARE(sdaiGetMemberCount(coordinates), 3);
        sdaiCloseModel(model);
    }

    void typedValuesCarryTheirTypePath_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typePath");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("readKind");
        QTest::addColumn<QString>("readText");
        QTest::newRow("plane angle") << 9 << "IfcPlaneAngleMeasure"
                                     << "0.017453292519943295" << 9 << "0.017453292519943295";
        QTest::newRow("label") << 11 << "IFCLABEL" << QString::fromUtf8("Grün") << 10
                               << QString::fromUtf8("Grün");
        QTest::newRow("8-bit text") << 10 << "IFCTEXT"
                                    << "abc" << 10 << "abc";
        QTest::newRow("integer") << 7 << "IFCINTEGER"
                                 << "-42" << 7 << "-42";
        QTest::newRow("integer as count measure") << 7 << "IFCCOUNTMEASURE"
                                                  << "4" << 9 << "4.";
        QTest::newRow("boolean") << 4 << "IFCBOOLEAN"
                                 << "1" << 5 << ".T.";
        QTest::newRow("no type path") << 9 << ""
                                      << "2.5" << 9 << "2.5";
    }

    void typedValuesCarryTheirTypePath()
    {
        QFETCH(int, kind);
        QFETCH(QString, typePath);
        QFETCH(QString, value);
        QFETCH(int, readKind);
        QFETCH(QString, readText);
        const double real = value.toDouble();
        const SdaiInteger integer = value.toLongLong();
        const unsigned char flag = value == "1";
        const QByteArray eightBit = value.toUtf8();
        const void* pointer = kind == sdaiREAL ? static_cast<const void*>(&real)
            : kind == sdaiINTEGER              ? static_cast<const void*>(&integer)
            : kind == sdaiBOOLEAN              ? static_cast<const void*>(&flag)
            : kind == sdaiSTRING               ? static_cast<const void*>(eightBit.constData())
                                               : static_cast<const void*>(u16(value));
        const SdaiADB adb = sdaiCreateADB(kind, pointer);
        QVERIFY(adb != 0);
        QVERIFY(sdaiPutADBTypePath(adb, 1, qPrintable(typePath)));
        const SdaiInstance property = sdaiCreateInstanceBN(m_model, "IFCPROPERTYSINGLEVALUE");
        QVERIFY(sdaiPutAttrBN(property, "NominalValue", sdaiADB, handle(adb)));

        SdaiADB read = 0;
        QVERIFY(sdaiGetAttrBN(property, "NominalValue", sdaiADB, &read));
        QCOMPARE(QString::fromLatin1(sdaiGetADBTypePath(read, 0)), typePath.toUpper());
        QCOMPARE(sdaiGetADBType(read), readKind);
        const char16_t* asText = nullptr;
        QVERIFY(sdaiGetADBValue(read, sdaiUNICODE, &asText));
        QCOMPARE(QString::fromUtf16(asText), readText);
        if (kind == sdaiREAL) {
            double back = 0;
            QVERIFY(sdaiGetADBValue(read, sdaiREAL, &back));
            QCOMPARE(back, real);
        }
        if (kind == sdaiBOOLEAN) {
            bool back = false;
            QVERIFY(sdaiGetAttrBN(property, "NominalValue", sdaiBOOLEAN, &back));
            QVERIFY(back);
        }
    }

    void typedValuesRefuseBadInput()
    {
        const double one = 1;
        const SdaiADB adb = sdaiCreateADB(sdaiREAL, &one);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
        QVERIFY(!sdaiPutADBTypePath(adb, 1, "IFC LABEL"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
        QVERIFY(!sdaiPutADBTypePath(adb, 1, "IFCLABEL')"));
        const double nan = std::nan("");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
        QCOMPARE(sdaiCreateADB(sdaiREAL, &nan), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
        QCOMPARE(sdaiCreateADB(sdaiADB, handle(adb)), 0);

        // A typed value is copied into the model when it is put, so it can be put twice; it
        // stays valid until the ring of typed values has come round.
        const SdaiInstance a = sdaiCreateInstanceBN(m_model, "IFCPROPERTYSINGLEVALUE");
        const SdaiInstance b = sdaiCreateInstanceBN(m_model, "IFCPROPERTYSINGLEVALUE");
        QVERIFY(sdaiPutADBTypePath(adb, 1, "IFCREAL"));
        QVERIFY(sdaiPutAttrBN(a, "NominalValue", sdaiADB, handle(adb)));
        QVERIFY(sdaiPutAttrBN(b, "NominalValue", sdaiADB, handle(adb)));
        for (int i = 0; i < 65536; ++i)
            sdaiCreateADB(sdaiREAL, &one);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused"));
        QVERIFY(!sdaiPutAttrBN(a, "NominalValue", sdaiADB, handle(adb)));
        double value = 0;
        QVERIFY(sdaiGetAttrBN(a, "NominalValue", sdaiREAL, &value));
        QCOMPARE(value, 1.0);
    }

    void valuesReadAsTypedValuesKeepTheirOwnAttributesType()
    {
        // An empty text followed by another value, and one instance referred to from attributes
        // of different types: each read gives the type of the attribute it came through.
        const SdaiInstance project = sdaiCreateInstanceBN(m_model, "IFCPROJECT");
        QVERIFY(putText(project, "Description", QString()));
        QVERIFY(putText(project, "Name", QStringLiteral("x")));
        const SdaiInstance storey = sdaiCreateInstanceBN(m_model, "IFCBUILDINGSTOREY");
        const SdaiInstance contained
            = sdaiCreateInstanceBN(m_model, "IFCRELCONTAINEDINSPATIALSTRUCTURE");
        QVERIFY(putInstance(contained, "RelatingStructure", storey));
        const SdaiInstance aggregates = sdaiCreateInstanceBN(m_model, "IFCRELAGGREGATES");
        QVERIFY(sdaiAppend(
            sdaiCreateAggrBN(aggregates, "RelatedObjects"), sdaiINSTANCE, handle(storey)));

        auto typePath = [](SdaiInstance instance, const char* attribute, int member) {
            SdaiADB adb = 0;
            if (member < 0) {
                sdaiGetAttrBN(instance, attribute, sdaiADB, &adb);
            } else {
                SdaiAggr list = 0;
                sdaiGetAttrBN(instance, attribute, sdaiAGGR, &list);
                engiGetAggrElement(list, member, sdaiADB, &adb);
            }
            return QString::fromLatin1(adb ? sdaiGetADBTypePath(adb, 0) : "<unset>");
        };
        QCOMPARE(typePath(project, "Description", -1), QStringLiteral("IFCTEXT"));
        QCOMPARE(typePath(project, "Name", -1), QStringLiteral("IFCLABEL"));
        QCOMPARE(text(project, "Description"), QString());
        QCOMPARE(text(project, "Name"), QStringLiteral("x"));
        QCOMPARE(typePath(contained, "RelatingStructure", -1), QStringLiteral("IFCSPATIALELEMENT"));
        QCOMPARE(typePath(aggregates, "RelatedObjects", 0), QStringLiteral("IFCOBJECTDEFINITION"));
        QCOMPARE(typePath(contained, "RelatingStructure", -1), QStringLiteral("IFCSPATIALELEMENT"));
    }

    void inverseAttributesFollowTheWrites()
    {
        const SdaiInstance project = sdaiCreateInstanceBN(m_model, "IFCPROJECT");
        const SdaiInstance site = sdaiCreateInstanceBN(m_model, "IFCSITE");
        const SdaiInstance building = sdaiCreateInstanceBN(m_model, "IFCBUILDING");
        // Read before anything refers to them, so the inverse index exists before the writes.
        QCOMPARE(instanceAttribute(project, "IsDecomposedBy"), 0);
        QCOMPARE(inverse(site, "Decomposes"), QList<std::int64_t>());

        const SdaiInstance rel = sdaiCreateInstanceBN(m_model, "IFCRELAGGREGATES");
        QVERIFY(putInstance(rel, "RelatingObject", project));
        const SdaiAggr related = sdaiCreateAggrBN(rel, "RelatedObjects");
        QVERIFY(sdaiAppend(related, sdaiINSTANCE, handle(site)));
        QCOMPARE(instanceAttribute(project, "IsDecomposedBy"), rel);
        QCOMPARE(inverse(site, "Decomposes"), QList<std::int64_t> { 4 });
        QCOMPARE(inverse(building, "Decomposes"), QList<std::int64_t>());

        // As the writer adds to an existing relation: the list read back through the inverse.
        const SdaiInstance found = instanceAttribute(project, "IsDecomposedBy");
        SdaiAggr objects = 0;
        QVERIFY(sdaiGetAttrBN(found, "RelatedObjects", sdaiAGGR, &objects));
        QVERIFY(sdaiAppend(objects, sdaiINSTANCE, handle(building)));
        QCOMPARE(inverse(building, "Decomposes"), QList<std::int64_t> { 4 });
        QCOMPARE(members(objects), (QList<std::int64_t> { 2, 3 }));

        // Moving the relation to another parent moves the inverse.
        QVERIFY(putInstance(rel, "RelatingObject", site));
        QCOMPARE(instanceAttribute(project, "IsDecomposedBy"), 0);
        QCOMPARE(inverse(site, "IsDecomposedBy"), QList<std::int64_t> { 4 });

        // A new list replaces the old one; the old list, no longer held, feeds nothing.
        const SdaiAggr replacement = sdaiCreateAggrBN(rel, "RelatedObjects");
        QCOMPARE(inverse(site, "Decomposes"), QList<std::int64_t>());
        QCOMPARE(inverse(building, "Decomposes"), QList<std::int64_t>());
        QVERIFY(sdaiAppend(objects, sdaiINSTANCE, handle(site)));
        QCOMPARE(inverse(site, "Decomposes"), QList<std::int64_t>());
        QVERIFY(sdaiAppend(replacement, sdaiINSTANCE, handle(building)));
        QVERIFY(sdaiAppend(replacement, sdaiINSTANCE, handle(building)));
        QCOMPARE(inverse(building, "Decomposes"), (QList<std::int64_t> { 4, 4 }));
        QVERIFY(putInstance(rel, "RelatingObject", project));
        QVERIFY(putInstance(rel, "RelatingObject", site));

        // A second relation of the same kind, and one of a subtype of the source entity.
        const SdaiInstance rel2 = sdaiCreateInstanceBN(m_model, "IFCRELAGGREGATES");
        QVERIFY(putInstance(rel2, "RelatingObject", site));
        QCOMPARE(inverse(site, "IsDecomposedBy"), (QList<std::int64_t> { 4, 5 }));
        const SdaiInstance wall = sdaiCreateInstanceBN(m_model, "IFCWALL");
        const SdaiInstance contained
            = sdaiCreateInstanceBN(m_model, "IFCRELCONTAINEDINSPATIALSTRUCTURE");
        QCOMPARE(inverse(wall, "ContainedInStructure"), QList<std::int64_t>());
        QVERIFY(putInstance(contained, "RelatingStructure", building));
        const SdaiAggr elements = sdaiCreateAggrBN(contained, "RelatedElements");
        QVERIFY(sdaiAppend(elements, sdaiINSTANCE, handle(wall)));
        QCOMPARE(inverse(wall, "ContainedInStructure"), QList<std::int64_t> { 7 });
        QCOMPARE(instanceAttribute(building, "ContainsElements"), contained);
    }

    void writesToAFileModelExtendItsInstancesAndInverses()
    {
        const QString path = QStringLiteral(ZELTA_TEST_DATA "/typedValues.ifc");
        const SdaiModel model = sdaiOpenModelBNUnicode(0, u16(path), u"IFC4_ADD2_TC1.exp");
        QVERIFY(model != 0);
        const SdaiInstance storey = internalGetInstanceFromP21Line(model, 2);
        QCOMPARE(inverse(storey, "ContainsElements"), QList<std::int64_t> { 5 });
        const SdaiAggr walls = sdaiGetEntityExtentBN(model, "IFCWALL");
        QCOMPARE(sdaiGetMemberCount(walls), 1);

        // New instances are numbered after the file's and join its extents.
        const SdaiInstance wall = sdaiCreateInstanceBN(model, "IFCWALL");
        QCOMPARE(internalGetP21Line(wall), 20);
        QCOMPARE(members(walls), (QList<std::int64_t> { 4, 20 }));
        const SdaiInstance rel = sdaiCreateInstanceBN(model, "IFCRELCONTAINEDINSPATIALSTRUCTURE");
        QVERIFY(putInstance(rel, "RelatingStructure", storey));
        QVERIFY(sdaiAppend(sdaiCreateAggrBN(rel, "RelatedElements"), sdaiINSTANCE, handle(wall)));
        QCOMPARE(inverse(storey, "ContainsElements"), (QList<std::int64_t> { 5, 21 }));

        // A write to an instance read from the file keeps its other attributes.
        const SdaiInstance oldRel = internalGetInstanceFromP21Line(model, 5);
        QVERIFY(putText(oldRel, "Name", QStringLiteral("moved")));
        QVERIFY(putInstance(oldRel, "RelatingStructure", 0));
        QCOMPARE(inverse(storey, "ContainsElements"), QList<std::int64_t> { 21 });
        SdaiAggr elements = 0;
        QVERIFY(sdaiGetAttrBN(oldRel, "RelatedElements", sdaiAGGR, &elements));
        QCOMPARE(members(elements), QList<std::int64_t> { 4 });
        QCOMPARE(text(oldRel, "GlobalId"), QStringLiteral("5YvctVUKr0kugbFTf53O9L"));
        QCOMPARE(text(oldRel, "Name"), QStringLiteral("moved"));
        sdaiCloseModel(model);
    }

    void headerItemsAreSetFromUtf8()
    {
        SetSPFFHeader(m_model, "ViewDefinition [ReferenceView]", "2;1", "h\xc3\xa4us.ifc",
            "2024-05-01T10:00:00", "Jos\xc3\xa9", "ACME", "pre", "App 1.2", "user", "IFC4");
        const QStringList expected { "ViewDefinition [ReferenceView]", "2;1",
            QString::fromUtf8("häus.ifc"), "2024-05-01T10:00:00", QString::fromUtf8("José"), "ACME",
            "pre", "App 1.2", "user", "IFC4" };
        for (int item = 0; item < expected.size(); ++item) {
            const char16_t* value = nullptr;
            QCOMPARE(GetSPFFHeaderItem(m_model, item, 0, sdaiUNICODE, &value), 0);
            QCOMPARE(QString::fromUtf16(value), expected[item]);
        }
        // A null text leaves the item as it was.
        SetSPFFHeader(m_model, nullptr, nullptr, "other.ifc", nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr);
        const char16_t* value = nullptr;
        QCOMPARE(GetSPFFHeaderItem(m_model, 0, 0, sdaiUNICODE, &value), 0);
        QCOMPARE(QString::fromUtf16(value), expected[0]);
        QCOMPARE(GetSPFFHeaderItem(m_model, 2, 0, sdaiUNICODE, &value), 0);
        QCOMPARE(QString::fromUtf16(value), QStringLiteral("other.ifc"));
    }
};

QTEST_GUILESS_MAIN(TestWriting)
#include "tst_writing.moc"
