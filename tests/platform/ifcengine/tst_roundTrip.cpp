// SPDX-License-Identifier: GPL-3.0-or-later
// A model built through the writing interface the way the IFC writer builds one (header, owner
// history, units with a typed conversion factor, project, site, building, storey, walls with
// extruded bodies, a triangulated body with lists of lists, materials and property sets with
// typed values, relations found again through inverse attributes while building) is saved,
// reopened by the engine and read by web-ifc: every instance and attribute value must be the
// same in the model as built, the model read back and web-ifc's reading, reals to the last bit
// and texts beyond ASCII included.

#include "platform/ifcengine/engineWrite.h"
#include "webIfcComparer.h"

#include <QtTest>

#include <cmath>
#include <cstring>

using namespace ifcengine;
using namespace ifcengine::webIfcCompare;

namespace {

const char16_t* u16(const QString& s) { return reinterpret_cast<const char16_t*>(s.utf16()); }

const void* handle(std::int64_t h)
{
    return reinterpret_cast<const void*>(static_cast<std::intptr_t>(h));
}

// Builds instances through the interface as the writer's entity functions do.
class Builder
{
public:
    SdaiModel model = 0;
    SdaiInstance history = 0;

    SdaiInstance create(const char* entity)
    {
        const SdaiInstance instance = sdaiCreateInstanceBN(model, entity);
        check(instance != 0, entity);
        return instance;
    }

    void text(SdaiInstance i, const char* attribute, const QString& value)
    {
        check(sdaiPutAttrBN(i, attribute, sdaiUNICODE, u16(value)), attribute);
    }
    void ref(SdaiInstance i, const char* attribute, SdaiInstance value)
    {
        check(sdaiPutAttrBN(i, attribute, sdaiINSTANCE, handle(value)), attribute);
    }
    void real(SdaiInstance i, const char* attribute, double value)
    {
        check(sdaiPutAttrBN(i, attribute, sdaiREAL, &value), attribute);
    }
    void integer(SdaiInstance i, const char* attribute, SdaiInteger value)
    {
        check(sdaiPutAttrBN(i, attribute, sdaiINTEGER, &value), attribute);
    }
    void enumeration(SdaiInstance i, const char* attribute, const QString& value)
    {
        check(sdaiPutAttrBN(i, attribute, sdaiENUM, u16(value)), attribute);
    }
    void boolean(SdaiInstance i, const char* attribute, bool value)
    {
        const unsigned char byte = value ? 1 : 0;
        check(sdaiPutAttrBN(i, attribute, sdaiBOOLEAN, &byte), attribute);
    }
    void instances(SdaiInstance i, const char* attribute, const QList<SdaiInstance>& values)
    {
        const SdaiAggr list = sdaiCreateAggrBN(i, attribute);
        check(list != 0, attribute);
        for (SdaiInstance v : values)
            check(sdaiAppend(list, sdaiINSTANCE, handle(v)), attribute);
    }
    void reals(SdaiInstance i, const char* attribute, const QList<double>& values)
    {
        const SdaiAggr list = sdaiCreateAggrBN(i, attribute);
        check(list != 0, attribute);
        for (double v : values)
            check(sdaiAppend(list, sdaiREAL, &v), attribute);
    }
    SdaiADB typed(SdaiPrimitiveType kind, const void* value, const char* typePath)
    {
        const SdaiADB adb = sdaiCreateADB(kind, value);
        check(adb != 0 && sdaiPutADBTypePath(adb, 1, typePath), typePath);
        return adb;
    }

    SdaiInstance rooted(const char* entity, const QString& name)
    {
        const SdaiInstance i = create(entity);
        text(i, "GlobalId", nextGlobalId());
        ref(i, "OwnerHistory", history);
        text(i, "Name", name);
        return i;
    }

    SdaiInstance point(const QList<double>& coordinates)
    {
        const SdaiInstance p = create("IFCCARTESIANPOINT");
        reals(p, "Coordinates", coordinates);
        return p;
    }

    SdaiInstance direction(const QList<double>& ratios)
    {
        const SdaiInstance d = create("IFCDIRECTION");
        reals(d, "DirectionRatios", ratios);
        return d;
    }

    SdaiInstance defaultPlacement()
    {
        const SdaiInstance refDirection = direction({ 1, 0, 0 });
        const SdaiInstance axis = direction({ 0, 0, 1 });
        const SdaiInstance location = point({ 0, 0, 0 });
        const SdaiInstance placement = create("IFCAXIS2PLACEMENT3D");
        ref(placement, "RefDirection", refDirection);
        ref(placement, "Axis", axis);
        ref(placement, "Location", location);
        return placement;
    }

    SdaiInstance localPlacement(SdaiInstance relativeTo)
    {
        const SdaiInstance placement = create("IFCLOCALPLACEMENT");
        ref(placement, "PlacementRelTo", relativeTo);
        ref(placement, "RelativePlacement", defaultPlacement());
        return placement;
    }

    // Adds the object to the relation found through the relating object's inverse attribute,
    // or to a new relation when there is none yet.
    SdaiInstance addToRelation(const char* entity, const char* inverse, const char* relating,
        const char* related, SdaiInstance parent, SdaiInstance object)
    {
        SdaiInstance relation = 0;
        SdaiAggr list = 0;
        if (sdaiGetAttrBN(parent, inverse, sdaiINSTANCE, &relation)) {
            check(sdaiGetAttrBN(relation, related, sdaiAGGR, &list) != nullptr, related);
        } else {
            relation = create(entity);
            text(relation, "GlobalId", nextGlobalId());
            ref(relation, "OwnerHistory", history);
            ref(relation, relating, parent);
            list = sdaiCreateAggrBN(relation, related);
        }
        check(sdaiAppend(list, sdaiINSTANCE, handle(object)), related);
        return relation;
    }

    QString nextGlobalId()
    {
        static const char alphabet[]
            = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
        QString id = QStringLiteral("2");
        for (unsigned n = unsigned(++m_globalIds), k = 0; k < 21; ++k, n = n * 7u + 13u)
            id += QLatin1Char(alphabet[n & 63]);
        return id;
    }

    // Failed writes are collected and checked once the model is built.
    QStringList failures;

    void check(bool ok, const char* what)
    {
        if (!ok)
            failures << QString::fromLatin1(what);
    }

private:
    int m_globalIds = 0;
};

// A text that describes a value as the engine reads it: lists member by member, typed values
// with their type path, reals with their bits, everything else as text.
QString describe(const Reader& reader, int depth = 0)
{
    SdaiAggr list = 0;
    if (depth < 8 && reader.read(sdaiAGGR, &list)) {
        QStringList members;
        for (SdaiInteger m = 0; m < sdaiGetMemberCount(list); ++m)
            members << describe(Reader { 0, {}, list, m }, depth + 1);
        return "(" + members.join(',') + ")";
    }
    SdaiADB adb = 0;
    if (!reader.read(sdaiADB, &adb))
        return QStringLiteral("$");
    QString text = QString::fromLatin1(sdaiGetADBTypePath(adb, 0)) + ":";
    const char16_t* value = nullptr;
    if (reader.read(sdaiUNICODE, &value))
        text += QString::fromUtf16(value);
    double real = 0;
    if (sdaiGetADBType(adb) == sdaiREAL && reader.read(sdaiREAL, &real)) {
        quint64 bits = 0;
        std::memcpy(&bits, &real, sizeof bits);
        text += "=" + QString::number(bits, 16);
    }
    return text;
}

QString headerItem(SdaiModel model, int item, int sub)
{
    const char16_t* text = nullptr;
    if (GetSPFFHeaderItem(model, item, sub, sdaiUNICODE, &text) != 0)
        return QStringLiteral("<none>");
    return QString::fromUtf16(text);
}

} // namespace

class TestRoundTrip : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    Builder m_b;
    SdaiModel m_saved = 0;
    QString m_path;
    int m_instanceCount = 0;
    SdaiInstance m_storey = 0;
    QList<SdaiInstance> m_walls;

    void buildModel()
    {
        Builder& b = m_b;
        b.model = sdaiCreateModelBNUnicode(0, nullptr, u"IFC4_ADD2_TC1.exp");
        QVERIFY(b.model != 0);
        SetSPFFHeader(b.model, "ViewDefinition [ReferenceView]", "2;1",
            "Haus S\xc3\xbc"
            "d.ifc",
            "2024-05-01T10:00:00", "J\xc3\xb6rg", "ostrevant Deutschland GmbH", "IFC Engine DLL",
            "App 1.2.3", "j\xc3\xb6rg", "IFC4");

        // Person, organisation, application and owner history.
        const SdaiInstance person = b.create("IFCPERSON");
        b.text(person, "Identification", QString::fromUtf8("Jörg"));
        const SdaiInstance organisation = b.create("IFCORGANIZATION");
        b.text(organisation, "Name", QStringLiteral("ostrevant Deutschland GmbH"));
        const SdaiInstance user = b.create("IFCPERSONANDORGANIZATION");
        b.ref(user, "ThePerson", person);
        b.ref(user, "TheOrganization", organisation);
        const SdaiInstance application = b.create("IFCAPPLICATION");
        b.ref(application, "ApplicationDeveloper", organisation);
        b.text(application, "ApplicationFullName", QStringLiteral("App"));
        b.text(application, "Version", QStringLiteral("1.2.3"));
        b.text(application, "ApplicationIdentifier", QStringLiteral("App"));
        b.history = b.create("IFCOWNERHISTORY");
        b.ref(b.history, "OwningUser", user);
        b.ref(b.history, "OwningApplication", application);
        b.enumeration(b.history, "ChangeAction", QStringLiteral("ADDED"));
        b.integer(b.history, "LastModifiedDate", 1714557600);
        b.ref(b.history, "LastModifyingUser", user);
        b.ref(b.history, "LastModifyingApplication", application);
        b.integer(b.history, "CreationDate", 1714557600);

        // Units, with the degree's conversion factor as a typed real.
        auto siUnit = [&](const char* type, const char* prefix, const char* name) {
            const SdaiInstance unit = b.create("IFCSIUNIT");
            b.enumeration(unit, "UnitType", QString::fromLatin1(type));
            if (prefix)
                b.enumeration(unit, "Prefix", QString::fromLatin1(prefix));
            b.enumeration(unit, "Name", QString::fromLatin1(name));
            return unit;
        };
        const SdaiInstance metre = siUnit("LENGTHUNIT", nullptr, "METRE");
        const SdaiInstance squareMetre = siUnit("AREAUNIT", nullptr, "SQUARE_METRE");
        const SdaiInstance cubicMetre = siUnit("VOLUMEUNIT", nullptr, "CUBIC_METRE");
        const SdaiInstance radian = siUnit("PLANEANGLEUNIT", nullptr, "RADIAN");
        const double degree = M_PI / 180.0;
        const SdaiInstance factor = b.create("IFCMEASUREWITHUNIT");
        b.check(sdaiPutAttrBN(factor, "ValueComponent", sdaiADB,
                    handle(b.typed(sdaiREAL, &degree, "IFCPLANEANGLEMEASURE"))),
            "ValueComponent");
        b.ref(factor, "UnitComponent", radian);
        const SdaiInstance exponents = b.create("IFCDIMENSIONALEXPONENTS");
        for (const char* e : { "LengthExponent", "MassExponent", "TimeExponent",
                 "ElectricCurrentExponent", "ThermodynamicTemperatureExponent",
                 "AmountOfSubstanceExponent", "LuminousIntensityExponent" })
            b.integer(exponents, e, 0);
        const SdaiInstance degreeUnit = b.create("IFCCONVERSIONBASEDUNIT");
        b.ref(degreeUnit, "Dimensions", exponents);
        b.enumeration(degreeUnit, "UnitType", QStringLiteral("PLANEANGLEUNIT"));
        b.text(degreeUnit, "Name", QStringLiteral("DEGREE"));
        b.ref(degreeUnit, "ConversionFactor", factor);
        const SdaiInstance millimetre = siUnit("LENGTHUNIT", "MILLI", "METRE");
        const SdaiInstance units = b.create("IFCUNITASSIGNMENT");
        b.instances(units, "Units", { metre, squareMetre, cubicMetre, degreeUnit });

        // Project and its representation context.
        const SdaiInstance project
            = b.rooted("IFCPROJECT", QString::fromUtf8("Straße 'Nord' \\ 😀 Ω"));
        b.text(project, "Description", QString());
        b.ref(project, "UnitsInContext", units);
        const SdaiInstance north = b.direction({ 0, 1 });
        const SdaiInstance world = b.defaultPlacement();
        const SdaiInstance context = b.create("IFCGEOMETRICREPRESENTATIONCONTEXT");
        b.text(context, "ContextType", QStringLiteral("Model"));
        b.integer(context, "CoordinateSpaceDimension", 3);
        b.real(context, "Precision", 1e-5);
        b.ref(context, "WorldCoordinateSystem", world);
        b.ref(context, "TrueNorth", north);
        b.instances(project, "RepresentationContexts", { context });

        // Site, building and storey, each aggregated below its parent.
        const SdaiInstance sitePlacement = b.localPlacement(0);
        const SdaiInstance site = b.rooted("IFCSITE", QStringLiteral("Default Site"));
        b.ref(site, "ObjectPlacement", sitePlacement);
        b.real(site, "RefElevation", 0.1 + 0.2);
        b.addToRelation("IFCRELAGGREGATES", "IsDecomposedBy", "RelatingObject", "RelatedObjects",
            project, site);
        const SdaiInstance buildingPlacement = b.localPlacement(sitePlacement);
        const SdaiInstance building = b.rooted("IFCBUILDING", QStringLiteral("Default Building"));
        b.ref(building, "ObjectPlacement", buildingPlacement);
        b.addToRelation("IFCRELAGGREGATES", "IsDecomposedBy", "RelatingObject", "RelatedObjects",
            site, building);
        const SdaiInstance storeyPlacement = b.localPlacement(buildingPlacement);
        m_storey = b.rooted("IFCBUILDINGSTOREY", QString::fromUtf8("Erdgeschoß"));
        b.ref(m_storey, "ObjectPlacement", storeyPlacement);
        b.real(m_storey, "Elevation", -0.0);
        b.enumeration(m_storey, "CompositionType", QStringLiteral("ELEMENT"));
        b.addToRelation("IFCRELAGGREGATES", "IsDecomposedBy", "RelatingObject", "RelatedObjects",
            building, m_storey);

        // Walls with extruded rectangular bodies, contained in the storey.
        const SdaiInstance concrete = b.create("IFCMATERIAL");
        b.text(concrete, "Name", QStringLiteral("Beton C25/30"));
        for (int w = 0; w < 3; ++w) {
            const SdaiInstance profilePlacement = b.create("IFCAXIS2PLACEMENT2D");
            b.ref(profilePlacement, "Location", b.point({ w * 1.1, 1.0 / 3.0 }));
            const SdaiInstance profile = b.create("IFCRECTANGLEPROFILEDEF");
            b.enumeration(profile, "ProfileType", QStringLiteral("AREA"));
            b.ref(profile, "Position", profilePlacement);
            b.real(profile, "XDim", 5000.0 + w / 7.0);
            b.real(profile, "YDim", 240.0);
            const SdaiInstance solid = b.create("IFCEXTRUDEDAREASOLID");
            b.ref(solid, "SweptArea", profile);
            b.ref(solid, "Position", b.defaultPlacement());
            b.ref(solid, "ExtrudedDirection", b.direction({ 0, 0, 1 }));
            b.real(solid, "Depth", 2750.123456789012);
            const SdaiInstance body = b.create("IFCSHAPEREPRESENTATION");
            b.ref(body, "ContextOfItems", context);
            b.text(body, "RepresentationIdentifier", QStringLiteral("Body"));
            b.text(body, "RepresentationType", QStringLiteral("SweptSolid"));
            b.instances(body, "Items", { solid });
            const SdaiInstance shape = b.create("IFCPRODUCTDEFINITIONSHAPE");
            b.instances(shape, "Representations", { body });
            const SdaiInstance wall
                = b.rooted("IFCWALL", QString::fromUtf8("Wand %1 – außen").arg(w + 1));
            b.ref(wall, "ObjectPlacement", b.localPlacement(storeyPlacement));
            b.ref(wall, "Representation", shape);
            b.enumeration(wall, "PredefinedType", QStringLiteral("STANDARD"));
            b.addToRelation("IFCRELCONTAINEDINSPATIALSTRUCTURE", "ContainsElements",
                "RelatingStructure", "RelatedElements", m_storey, wall);
            b.addToRelation("IFCRELASSOCIATESMATERIAL", "AssociatedTo", "RelatingMaterial",
                "RelatedObjects", concrete, wall);
            m_walls << wall;
        }

        // A triangulated body: a point list and indices as lists of lists.
        const QList<double> coordinates { 0, 0, 0, 1000.5, 0, 0, 0, 1e-7, 2.0 / 3.0, 1e15, -3,
            123456.789 };
        const SdaiInstance points = b.create("IFCCARTESIANPOINTLIST3D");
        const SdaiAggr coordList = sdaiCreateAggrBN(points, "CoordList");
        for (int t = 0; t + 2 < coordinates.size(); t += 3) {
            const SdaiAggr triple = sdaiCreateAggrBN(points, "Coordinates");
            for (int k = 0; k < 3; ++k)
                b.check(sdaiAppend(triple, sdaiREAL, &coordinates[t + k]), "triple");
            b.check(sdaiAppend(coordList, sdaiAGGR, handle(triple)), "CoordList");
        }
        const SdaiInstance faces = b.create("IFCTRIANGULATEDFACESET");
        b.ref(faces, "Coordinates", points);
        b.boolean(faces, "Closed", false);
        const SdaiAggr coordIndex = sdaiCreateAggrBN(faces, "CoordIndex");
        for (const QList<SdaiInteger>& triangle :
            QList<QList<SdaiInteger>> { { 1, 2, 3 }, { 1, 3, 4 } }) {
            const SdaiAggr indices = sdaiCreateAggrBN(faces, "Indices");
            for (SdaiInteger index : triangle)
                b.check(sdaiAppend(indices, sdaiINTEGER, &index), "indices");
            b.check(sdaiAppend(coordIndex, sdaiAGGR, handle(indices)), "CoordIndex");
        }
        const SdaiInstance colour = b.create("IFCCOLOURRGB");
        b.real(colour, "Red", 0.800000011920929);
        b.real(colour, "Green", 0.5);
        b.real(colour, "Blue", 0.2);
        const SdaiInstance rendering = b.create("IFCSURFACESTYLERENDERING");
        b.ref(rendering, "SurfaceColour", colour);
        b.real(rendering, "Transparency", 0.25);
        b.enumeration(rendering, "ReflectanceMethod", QStringLiteral("FLAT"));
        const SdaiInstance style = b.create("IFCSURFACESTYLE");
        b.text(style, "Name", QStringLiteral("Glas"));
        b.enumeration(style, "Side", QStringLiteral("BOTH"));
        b.instances(style, "Styles", { rendering });
        const SdaiInstance styled = b.create("IFCSTYLEDITEM");
        b.ref(styled, "Item", faces);
        b.instances(styled, "Styles", { style });
        const SdaiInstance mesh = b.create("IFCSHAPEREPRESENTATION");
        b.ref(mesh, "ContextOfItems", context);
        b.text(mesh, "RepresentationIdentifier", QStringLiteral("Body"));
        b.text(mesh, "RepresentationType", QStringLiteral("Tessellation"));
        b.instances(mesh, "Items", { faces });
        const SdaiInstance meshShape = b.create("IFCPRODUCTDEFINITIONSHAPE");
        b.instances(meshShape, "Representations", { mesh });
        const SdaiInstance proxy = b.rooted("IFCBUILDINGELEMENTPROXY", QStringLiteral("Glasdach"));
        b.ref(proxy, "ObjectPlacement", b.localPlacement(storeyPlacement));
        b.ref(proxy, "Representation", meshShape);
        b.addToRelation("IFCRELCONTAINEDINSPATIALSTRUCTURE", "ContainsElements",
            "RelatingStructure", "RelatedElements", m_storey, proxy);

        // Property sets with typed values.
        auto single = [&](const QString& name, SdaiADB value, SdaiInstance unit) {
            const SdaiInstance property = b.create("IFCPROPERTYSINGLEVALUE");
            b.text(property, "Name", name);
            b.check(
                sdaiPutAttrBN(property, "NominalValue", sdaiADB, handle(value)), "NominalValue");
            b.ref(property, "Unit", unit);
            return property;
        };
        const double length = 2500;
        const double angle = 0.1 + 0.7;
        const double third = 1.0 / 3.0;
        const SdaiInteger count = 4;
        const SdaiInteger negative = -42;
        const unsigned char yes = 1;
        QList<SdaiInstance> properties {
            single(QStringLiteral("FireRating"),
                b.typed(sdaiUNICODE, u16(QString::fromUtf8("F90 – geprüft 😀")), "IFCLABEL"), 0),
            single(QStringLiteral("Length"), b.typed(sdaiREAL, &length, "IFCLENGTHMEASURE"),
                millimetre),
            single(QStringLiteral("IsExternal"), b.typed(sdaiBOOLEAN, &yes, "IFCBOOLEAN"), 0),
            single(QStringLiteral("Angle"), b.typed(sdaiREAL, &angle, "IfcPlaneAngleMeasure"), 0),
            single(QStringLiteral("Count"), b.typed(sdaiINTEGER, &count, "IFCCOUNTMEASURE"), 0),
            single(QStringLiteral("Level"), b.typed(sdaiINTEGER, &negative, "IFCINTEGER"), 0),
            single(QStringLiteral("Ratio"), b.typed(sdaiREAL, &third, "IFCREAL"), 0),
            single(QStringLiteral("Built"), b.typed(sdaiSTRING, "2024-05-01", "IFCDATE"), 0),
            single(QStringLiteral("Note"),
                b.typed(sdaiSTRING,
                    "Gr\xc3\xbc\xc3\x9f"
                    "e 'x'",
                    "IFCTEXT"),
                0),
        };
        const SdaiInstance set = b.rooted("IFCPROPERTYSET", QStringLiteral("Pset_WallCommon"));
        b.instances(set, "HasProperties", properties);
        const SdaiInstance defines
            = b.rooted("IFCRELDEFINESBYPROPERTIES", QStringLiteral("Pset_WallCommon"));
        b.ref(defines, "RelatingPropertyDefinition", set);
        b.instances(defines, "RelatedObjects", m_walls);

        QVERIFY2(b.failures.isEmpty(), qPrintable(b.failures.join(", ")));
        m_instanceCount = static_cast<int>(internalGetP21Line(defines));
    }

private slots:
    void initTestCase()
    {
        setStringUnicode(1);
        QVERIFY(m_dir.isValid());
        buildModel();
        m_path = m_dir.filePath(QString::fromUtf8("Haus Süd.ifc"));
        QVERIFY(sdaiSaveModelBNUnicode(m_b.model, u16(m_path)));
        m_saved = sdaiOpenModelBNUnicode(0, u16(m_path), u"IFC4_ADD2_TC1.exp");
        QVERIFY(m_saved != 0);
    }

    void cleanupTestCase()
    {
        sdaiCloseModel(m_b.model);
        sdaiCloseModel(m_saved);
    }

    void relationsFoundThroughInverseAttributesAreNotRepeated()
    {
        // While the model was built, each parent's relation was found again through its inverse
        // attribute, so each parent has one relation holding all its children.
        const SdaiModel model = m_b.model;
        QCOMPARE(sdaiGetMemberCount(sdaiGetEntityExtentBN(model, "IFCRELAGGREGATES")), 3);
        QCOMPARE(
            sdaiGetMemberCount(sdaiGetEntityExtentBN(model, "IFCRELCONTAINEDINSPATIALSTRUCTURE")),
            1);
        QCOMPARE(sdaiGetMemberCount(sdaiGetEntityExtentBN(model, "IFCRELASSOCIATESMATERIAL")), 1);
        SdaiInstance containment = 0;
        QVERIFY(sdaiGetAttrBN(m_storey, "ContainsElements", sdaiINSTANCE, &containment));
        SdaiAggr elements = 0;
        QVERIFY(sdaiGetAttrBN(containment, "RelatedElements", sdaiAGGR, &elements));
        QCOMPARE(sdaiGetMemberCount(elements), 4);
        for (SdaiInstance wall : m_walls) {
            SdaiAggr sets = 0;
            QVERIFY(sdaiGetAttrBN(wall, "IsDefinedBy", sdaiAGGR, &sets));
            QCOMPARE(sdaiGetMemberCount(sets), 1);
        }
    }

    void theModelReadBackHasTheSameInstancesAndValues()
    {
        QCOMPARE(sdaiGetMemberCount(xxxxGetEntityAndSubTypesExtentBN(m_saved, "IFCROOT")),
            sdaiGetMemberCount(xxxxGetEntityAndSubTypesExtentBN(m_b.model, "IFCROOT")));
        for (int item = 0; item < 10; ++item)
            QCOMPARE(headerItem(m_saved, item, 0), headerItem(m_b.model, item, 0));
        QStringList mismatches;
        int compared = 0;
        for (int line = 1; line <= m_instanceCount; ++line) {
            const SdaiInstance built = internalGetInstanceFromP21Line(m_b.model, line);
            const SdaiInstance read = internalGetInstanceFromP21Line(m_saved, line);
            QVERIFY(built && read);
            const SdaiEntity entity = sdaiGetInstanceType(built);
            QCOMPARE(sdaiGetInstanceType(read), entity);
            for (std::int64_t a = 0; a < engiGetEntityNoArguments(entity); ++a) {
                const char16_t* wideName = nullptr;
                engiGetEntityArgumentName(entity, a, sdaiUNICODE, &wideName);
                const QByteArray name = QString::fromUtf16(wideName).toLatin1();
                const QString want = describe(Reader { built, name, 0, 0 });
                const QString have = describe(Reader { read, name, 0, 0 });
                if (want != have)
                    mismatches << QStringLiteral("#%1.%2: %3, read back %4")
                                      .arg(line)
                                      .arg(QString::fromLatin1(name), want, have);
                ++compared;
            }
        }
        QVERIFY(compared > 300);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join('\n')));
    }

    void webIfcReadsTheSameInstancesAndValues()
    {
        const bool peer = QFileInfo::exists(QStringLiteral(ZELTA_NODE))
            && QFileInfo::exists(QStringLiteral(ZELTA_NODE_MODULES "/web-ifc/web-ifc-api-node.js"));
        if (!peer)
            QSKIP("Node or the web-ifc package is not available; the comparison with web-ifc is "
                  "skipped.");
        QProcess node;
        node.start(QStringLiteral(ZELTA_NODE),
            { QStringLiteral(ZELTA_IFC_PEERS "/webIfcLines.js"), QStringLiteral(ZELTA_NODE_MODULES),
                m_path });
        QVERIFY(node.waitForFinished(120000));
        QVERIFY2(node.exitCode() == 0, node.readAllStandardError().constData());
        const QJsonObject expected = QJsonDocument::fromJson(node.readAllStandardOutput()).object();
        QCOMPARE(expected.value("schema").toString(), QStringLiteral("IFC4"));

        // The header as web-ifc reads it.
        const QJsonObject header = expected.value("header").toObject();
        const QJsonArray name = header.value("FILE_NAME").toArray();
        for (int item = 2; item <= 8; ++item) {
            const QJsonValue v = name[item - 2];
            const QJsonValue first = v.isArray() ? v.toArray()[0] : v;
            QCOMPARE(first.toObject().value("value").toString(), headerItem(m_b.model, item, 0));
        }

        // The same number of instances of each type, in the model as built and as read back.
        const QJsonObject counts = expected.value("counts").toObject();
        int total = 0;
        for (auto it = counts.begin(); it != counts.end(); ++it) {
            const QByteArray entity = it.key().toLatin1();
            total += it.value().toInt();
            QCOMPARE(sdaiGetMemberCount(sdaiGetEntityExtentBN(m_b.model, entity.constData())),
                it.value().toInt());
            QCOMPARE(sdaiGetMemberCount(sdaiGetEntityExtentBN(m_saved, entity.constData())),
                it.value().toInt());
        }
        QCOMPARE(total, m_instanceCount);

        // Every attribute and inverse attribute of every instance, reals to the last bit.
        for (SdaiModel model : { m_b.model, m_saved }) {
            Comparer comparer;
            comparer.exactReals = true;
            int compared = 0;
            for (const QJsonValue& l : expected.value("lines").toArray())
                compared += comparer.compareInstance(
                    model, l.toObject(), model == m_b.model ? "built" : "read back");
            QVERIFY(compared > 300);
            QVERIFY2(comparer.mismatches.isEmpty(), qPrintable(comparer.mismatches.join('\n')));
        }
    }
};

QTEST_GUILESS_MAIN(TestRoundTrip)
#include "tst_roundTrip.moc"
