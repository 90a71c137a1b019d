// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/DataIFCEngine.h"
#include "datamodelIFC/Factory.h"
#include "datamodelIFC/ifcUnits.h"

#include "basic/ErrorCode.h"
#include "basic/UnitCatalog.h"
#include "basic/units.h"
#include "platform/ifcengine/engine.h"

#include "ifcTestFiles.h"

#include <QtTest>

using datamodelIFC::DataIFCEngine;
using datamodelIFC::IfcProjectUnits;

namespace {

QString euro() { return QString(QChar(0x0080)); }

/// The member of the project units that a row checks.
QString member(const IfcProjectUnits& units, const QString& name)
{
    const QHash<QString, const QString*> members {
        { "length", &units.lengthUnit },
        { "area", &units.areaUnit },
        { "energy", &units.energyUnit },
        { "monetary", &units.monetaryUnit },
        { "angle", &units.planeAngleUnit },
    };
    return *members.value(name);
}

const char* const siLength = "#1=IFCSIUNIT(*,.LENGTHUNIT.,%1,.METRE.);";
const char* const footLines = "#2=IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0);"
                              "#3=IFCSIUNIT(*,.LENGTHUNIT.,%1,.METRE.);"
                              "#4=IFCMEASUREWITHUNIT(IFCLENGTHMEASURE(%2),#3);"
                              "#5=IFCCONVERSIONBASEDUNIT(#2,.LENGTHUNIT.,'FOOT',#4);";

} // namespace

class TestIfcUnits : public QObject
{
    Q_OBJECT

private slots:
    void projectUnitsFromTheFile_data();
    void projectUnitsFromTheFile();
    void defaultsStayWithoutUnits();
    void prefixFactors_data();
    void prefixFactors();
    void namedUnitTextOfInstances_data();
    void namedUnitTextOfInstances();
};

void TestIfcUnits::projectUnitsFromTheFile_data()
{
    QTest::addColumn<QString>("schema");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("refs");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("lengthFactor");

    QTest::newRow("millimetre") << "'IFC2X3'" << QString(siLength).arg(".MILLI.") << "#1"
                                << "length"
                                << "mm" << 0.001;
    QTest::newRow("metre") << "'IFC4'" << QString(siLength).arg("$") << "#1"
                           << "length"
                           << "m" << 1.0;
    QTest::newRow("micrometre has no code") << "'IFC4'" << QString(siLength).arg(".MICRO.") << "#1"
                                            << "length"
                                            << "" << 1e-6;
    QTest::newRow("foot in metres") << "'IFC2X3'" << QString(footLines).arg("$", "0.3048") << "#5"
                                    << "length"
                                    << "ft" << 0.3048;
    QTest::newRow("foot in millimetres")
        << "'IFC4'" << QString(footLines).arg(".MILLI.", "304.8") << "#5"
        << "length"
        << "ft" << 0.3048;
    QTest::newRow("the later length unit wins")
        << "'IFC4'"
        << QString(siLength).arg(".MILLI.") + "#6=IFCSIUNIT(*,.LENGTHUNIT.,.CENTI.,.METRE.);"
        << "#1,#6"
        << "length"
        << "cm" << 0.01;
    QTest::newRow("square millimetre, no length unit")
        << "'IFC4'"
        << "#1=IFCSIUNIT(*,.AREAUNIT.,.MILLI.,.SQUARE_METRE.);"
        << "#1"
        << "area"
        << "mm2" << 1.0;
    QTest::newRow("kilojoule") << "'IFC4'"
                               << "#1=IFCSIUNIT(*,.ENERGYUNIT.,.KILO.,.JOULE.);"
                               << "#1"
                               << "energy"
                               << "KJ" << 1.0;
    QTest::newRow("currency label usd") << "'IFC4'"
                                        << "#1=IFCMONETARYUNIT('usd');"
                                        << "#1"
                                        << "monetary"
                                        << "USD" << 1.0;
    QTest::newRow("currency label eur") << "'IFC4'"
                                        << "#1=IFCMONETARYUNIT('eur');"
                                        << "#1"
                                        << "monetary" << euro() << 1.0;
    QTest::newRow("currency enumeration") << "'IFC2X3'"
                                          << "#1=IFCMONETARYUNIT(.GBP.);"
                                          << "#1"
                                          << "monetary"
                                          << "GBP" << 1.0;
    QTest::newRow("angle in degrees")
        << "'IFC4'"
        << "#2=IFCDIMENSIONALEXPONENTS(0,0,0,0,0,0,0);#3=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);"
           "#4=IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(0.0174532925199433),#3);"
           "#5=IFCCONVERSIONBASEDUNIT(#2,.PLANEANGLEUNIT.,'DEGREE',#4);"
        << "#5"
        << "angle"
        << "\u00b0" << 1.0;
}

void TestIfcUnits::projectUnitsFromTheFile()
{
    QFETCH(QString, schema);
    QFETCH(QString, units);
    QFETCH(QString, refs);
    QFETCH(QString, member);
    QFETCH(QString, code);
    QFETCH(double, lengthFactor);

    QTemporaryDir dir;
    const QString text = ifcFileText(schema, projectWithUnits({ units }, refs));
    datamodelIFC::testing::OwningFactory factory;
    DataIFCEngine engine;
    basic::ErrorCode result;
    engine.importFile(result, &factory, writeIfcFile(dir, "u.ifc", text), nullptr);
    QCOMPARE(result.code, 1);
    QCOMPARE(::member(engine.projectUnits(), member), code);
    QCOMPARE(engine.lengthFactorToMetres(), lengthFactor);
    // Currencies the catalogue lacks are registered without a conversion.
    if (member == QLatin1String("monetary") && code != euro()) {
        QVERIFY(basic::isUnitRegistered(code));
        QCOMPARE(basic::unitScaleFactor(code), 0.0);
    }
}

void TestIfcUnits::defaultsStayWithoutUnits()
{
    const IfcProjectUnits defaults;
    QTemporaryDir dir;
    datamodelIFC::testing::OwningFactory factory;
    DataIFCEngine engine;
    basic::ErrorCode result;
    engine.importFile(result, &factory,
        writeIfcFile(dir, "u.ifc",
            ifcFileText("'IFC4'", projectWithUnits({ QString(siLength).arg(".MILLI.") }, "#1"))),
        nullptr);
    QCOMPARE(engine.projectUnits().lengthUnit, QStringLiteral("mm"));
    QCOMPARE(engine.projectUnits().areaUnit, QStringLiteral("m2"));
    QCOMPARE(engine.projectUnits().volumeUnit, QStringLiteral("m3"));
    QCOMPARE(engine.projectUnits().planeAngleUnit, QStringLiteral("\u00b0"));
    QCOMPARE(engine.projectUnits().massUnit, QStringLiteral("kg"));
    QCOMPARE(engine.projectUnits().timeUnit, QStringLiteral("s"));
    QCOMPARE(engine.projectUnits().temperatureUnit,
        QStringLiteral("\u00b0"
                       "C"));
    QCOMPARE(engine.projectUnits().energyUnit, QStringLiteral("J"));
    QCOMPARE(engine.projectUnits().powerUnit, QStringLiteral("W"));
    QCOMPARE(engine.projectUnits().monetaryUnit, euro());
    QCOMPARE(defaults.lengthUnit, QStringLiteral("m"));
}

void TestIfcUnits::prefixFactors_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<double>("factor");

    QTest::newRow("MILLI") << "MILLI" << 0.001;
    QTest::newRow("lower-case kilo") << "kilo" << 1000.0;
    QTest::newRow("EXA") << "EXA" << 1e18;
    QTest::newRow("ATTO") << "ATTO" << 1e-18;
    QTest::newRow("with dots is no prefix") << ".MILLI." << 1.0;
    QTest::newRow("empty") << "" << 1.0;
}

void TestIfcUnits::prefixFactors()
{
    QFETCH(QString, prefix);
    QFETCH(double, factor);
    QCOMPARE(datamodelIFC::ifcUnitPrefixFactor(prefix), factor);
}

void TestIfcUnits::namedUnitTextOfInstances_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("code");

    QTest::newRow("kilojoule") << "#1=IFCSIUNIT(*,.ENERGYUNIT.,.KILO.,.JOULE.);"
                               << "KJ";
    QTest::newRow("megawatt") << "#1=IFCSIUNIT(*,.POWERUNIT.,.MEGA.,.WATT.);"
                              << "MW";
    QTest::newRow("tonne") << "#1=IFCSIUNIT(*,.MASSUNIT.,.MEGA.,.GRAM.);"
                           << "t";
    QTest::newRow("milligram has none") << "#1=IFCSIUNIT(*,.MASSUNIT.,.MILLI.,.GRAM.);"
                                        << "";
    QTest::newRow("monetary unit is no named unit") << "#1=IFCMONETARYUNIT('usd');"
                                                    << "";
    QTest::newRow("derived unit")
        << "#2=IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0);#3=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);"
           "#4=IFCDERIVEDUNITELEMENT(#3,1);#1=IFCDERIVEDUNIT((#4),.LINEARVELOCITYUNIT.,$);"
        << "";
}

void TestIfcUnits::namedUnitTextOfInstances()
{
    QFETCH(QString, line);
    QFETCH(QString, code);

    QTemporaryDir dir;
    const QString path = writeIfcFile(dir, "n.ifc", ifcFileText("'IFC4'", { line }));
    ifcengine::setStringUnicode(1);
    const ifcengine::SdaiModel model = ifcengine::sdaiOpenModelBNUnicode(
        0, reinterpret_cast<const char16_t*>(path.utf16()), u"IFC4_ADD2_TC1.exp");
    QVERIFY(model);
    const ifcengine::SdaiInstance unit = ifcengine::internalGetInstanceFromP21Line(model, 1);
    QVERIFY(unit);
    QCOMPARE(datamodelIFC::namedUnitText(unit), code);
    ifcengine::sdaiCloseModel(model);
    if (code == QLatin1String("KJ")) {
        QCOMPARE(basic::unitBaseCode("KJ"), QStringLiteral("J"));
        QCOMPARE(basic::unitScaleFactor("KJ"), 1000.0);
        QCOMPARE(basic::unitDimension("KJ"), 1);
    }
}

QTEST_GUILESS_MAIN(TestIfcUnits)
#include "tst_ifcUnits.moc"
