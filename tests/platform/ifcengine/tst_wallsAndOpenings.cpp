// SPDX-License-Identifier: GPL-3.0-or-later
// The generated walls-and-openings file (data/walls-openings.ifc, written by
// peers/make-walls-ifc.js): walls with a door and a window opening cut through, a wall clipped
// by a half space, a slab of triangles, mapped columns and a door of polygons, in three styles.
// Every product's volume must be the exact figure the generator states, and every conceptual
// face must carry its style's colour, opacity and style element.

#include "tessellationSupport.h"

#include <QtTest>

using namespace ifcengine;
using namespace tessellationTest;

namespace {

struct Colour
{
    bool present = false;
    double r = 0, g = 0, b = 0, w = 0;
    std::int64_t styleId = 0;
};

// The colour of a conceptual face the way the importer reads it.
Colour faceColour(SdaiModel model, std::int64_t face)
{
    Colour c;
    const std::int64_t material = GetConceptualFaceMaterial(face);
    if (!material)
        return c;
    std::int64_t owlModel = 0;
    owlGetModel(model, &owlModel);
    std::int64_t* objects = nullptr;
    std::int64_t card = 0;
    GetObjectProperty(material, GetPropertyByName(owlModel, "color"), &objects, &card);
    if (card != 1)
        return c;
    const std::int64_t colour = objects[0];
    void* values = nullptr;
    GetDatatypeProperty(colour, GetPropertyByName(owlModel, u"expressID"), &values, &card);
    if (card == 1)
        c.styleId = *static_cast<std::int64_t*>(values);
    GetObjectProperty(colour, GetPropertyByName(owlModel, "ambient"), &objects, &card);
    if (card != 1)
        return c;
    const std::int64_t ambient = objects[0];
    double* component[4] = { &c.r, &c.g, &c.b, &c.w };
    const char* names[4] = { "R", "G", "B", "W" };
    for (int k = 0; k < 4; ++k) {
        GetDatatypeProperty(ambient, GetPropertyByName(owlModel, names[k]), &values, &card);
        if (card == 1)
            *component[k] = *static_cast<double*>(values);
    }
    c.present = true;
    return c;
}

} // namespace

class TestWallsAndOpenings : public QObject
{
    Q_OBJECT

private:
    SdaiModel m_model = 0;

private slots:
    void initTestCase()
    {
        setStringUnicode(1);
        m_model = open(QStringLiteral(ZELTA_TEST_DATA "/walls-openings.ifc"), "IFC4_ADD2_TC1.exp");
        QVERIFY(m_model);
    }

    void cleanupTestCase() { sdaiCloseModel(m_model); }

    void everyProductHasItsStatedVolume_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("volume");
        QTest::newRow("wall A, door opening cut") << 59 << 2.600e9;
        QTest::newRow("wall B, turned, window opening cut") << 103 << 2.712e9;
        QTest::newRow("wall C, clipped by a half space") << 132 << 2.500e9;
        QTest::newRow("slab of triangles") << 141 << 5.000e9;
        QTest::newRow("column 1, mapped") << 150 << 0.270e9;
        QTest::newRow("column 2, mapped") << 159 << 0.270e9;
        QTest::newRow("door of polygons") << 85 << 0.100e9;
        QTest::newRow("door opening itself") << 70 << 1.200e9;
        QTest::newRow("window opening itself") << 114 << 0.864e9;
    }

    void everyProductHasItsStatedVolume()
    {
        QFETCH(int, id);
        QFETCH(double, volume);
        const Geometry g = fetch(m_model, instance(m_model, id));
        QVERIFY(!g.empty());
        QVERIFY2(std::fabs(g.volume() - volume) <= 1e-6 * volume,
            qPrintable(
                QStringLiteral("volume %1, stated %2").arg(g.volume(), 0, 'g', 12).arg(volume)));
    }

    void facesCarryTheirStylesColour_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("styled");
        QTest::addColumn<double>("red");
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("blue");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<int>("styleElement");
        QTest::newRow("wall A, cut faces too") << 59 << true << 0.8 << 0.8 << 0.8 << 1.0 << 31;
        QTest::newRow("wall B") << 103 << true << 0.8 << 0.8 << 0.8 << 1.0 << 31;
        QTest::newRow("wall C, styled Boolean result")
            << 132 << true << 0.8 << 0.8 << 0.8 << 1.0 << 31;
        QTest::newRow("slab, half transparent") << 141 << true << 1.0 << 0.0 << 0.0 << 0.5 << 34;
        QTest::newRow("column, styled inside its map")
            << 150 << true << 0.2 << 0.3 << 0.6 << 1.0 << 37;
        QTest::newRow("door, unstyled") << 85 << false << 0.0 << 0.0 << 0.0 << 0.0 << 0;
    }

    void facesCarryTheirStylesColour()
    {
        QFETCH(int, id);
        QFETCH(bool, styled);
        QFETCH(double, red);
        QFETCH(double, green);
        QFETCH(double, blue);
        QFETCH(double, opacity);
        QFETCH(int, styleElement);
        const SdaiInstance product = instance(m_model, id);
        std::int64_t vertices = 0, indices = 0;
        QVERIFY(CalculateInstance(product, &vertices, &indices, nullptr) > 0);
        const std::int64_t faces = getConceptualFaceCnt(product);
        // One item in one style: one conceptual face, holding every triangle.
        QCOMPARE(faces, std::int64_t(1));
        std::int64_t start = -1, count = 0;
        const std::int64_t face = getConceptualFaceEx(product, 0, &start, &count, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QCOMPARE(start, std::int64_t(0));
        QCOMPARE(count, indices);
        const Colour c = faceColour(m_model, face);
        QCOMPARE(c.present, styled);
        if (styled) {
            QCOMPARE(c.r, red);
            QCOMPARE(c.g, green);
            QCOMPARE(c.b, blue);
            QCOMPARE(c.w, opacity);
            QCOMPARE(c.styleId, std::int64_t(styleElement));
            // The importer names the material by the style that lists the element.
            QVERIFY(sdaiIsKindOfBN(
                internalGetInstanceFromP21Line(m_model, c.styleId), "IfcSurfaceStyleShading"));
        }
        cleanMemory(m_model, 0);
    }

    void formatLeavesOutTheKindsNotAskedFor()
    {
        // Triangles only: the index buffer holds the same triangles and no lines or points.
        const SdaiInstance wall = instance(m_model, 59);
        SetFormat(m_model, 1u << 8, (1u << 8) | (1u << 9) | (1u << 10));
        std::int64_t vertices = 0, indices = 0;
        CalculateInstance(wall, &vertices, &indices, nullptr);
        std::int64_t start = 0, count = 0, lineCount = -1, pointCount = -1;
        getConceptualFaceEx(wall, 0, &start, &count, nullptr, &lineCount, nullptr, &pointCount,
            nullptr, nullptr, nullptr, nullptr);
        QCOMPARE(count, indices);
        QCOMPARE(lineCount, std::int64_t(0));
        QCOMPARE(pointCount, std::int64_t(0));
        cleanMemory(m_model, 0);
        SetFormat(m_model, (1u << 8) | (1u << 9) | (1u << 10), (1u << 8) | (1u << 9) | (1u << 10));
    }
};

QTEST_GUILESS_MAIN(TestWallsAndOpenings)
#include "tst_wallsAndOpenings.moc"
