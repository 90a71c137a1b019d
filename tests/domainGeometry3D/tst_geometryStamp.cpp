// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry3D/OBB.h"
#include "geometry/geometry3D/STR.h"

#include <QtTest>

#include <functional>

using domainGeometry3D::Surface;
using geometry3D::Point;

namespace {

const QVector<Point> boxCorners = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 }, { 0, 0, 1 },
    { 1, 0, 1 }, { 1, 1, 1 }, { 0, 1, 1 } };

/// What the test does to a unit box surface.
const QHash<QString, std::function<void(Surface&)>>& operations()
{
    static const QHash<QString, std::function<void(Surface&)>> table = {
        { "setMesh",
            [](Surface& s) {
                s.setMesh({ Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) }, { 0, 1, 2 }, {}, {},
                    {}, 0.0);
            } },
        { "setBox", [](Surface& s) { s.setBox(boxCorners); } },
        { "clearMesh", [](Surface& s) { s.clearMesh(); } },
        { "addTriangle", [](Surface& s) { s.addTriangle(0, 1, 4); } },
        { "transform",
            [](Surface& s) {
                geometry3D::STR shift;
                shift.reset();
                shift.translation = Point(1, 2, 3);
                s.transform(shift);
            } },
        { "permuteAxes", [](Surface& s) { s.permuteAxes(1, 0, 2); } },
        { "points edited and the box recomputed",
            [](Surface& s) {
                s.vertex(0)->z = -1.0;
                s.computeBoundingBox();
            } },
        { "flipOrientation", [](Surface& s) { s.flipOrientation(); } },
        { "closed-shell answer reset",
            [](Surface& s) { s.setClosedShellResult(Surface::ShellUnknown, 0); } },
        { "checkClosedShell",
            [](Surface& s) {
                int code = 0;
                s.checkClosedShell(code);
            } },
        { "measures", [](Surface& s) { s.area(); } },
        { "renamed", [](Surface& s) { s.setName("other"); } },
        { "oriented box stored",
            [](Surface& s) {
                geometry3D::OBB box;
                box.setAxis(0, 1, 0, 0);
                s.setOBB(box);
            } },
    };
    return table;
}

} // namespace

/// The geometry stamp of elements: unique per element and renewed by every change of the
/// geometry, so that values computed from it elsewhere can tell whether they are still current.
class TestGeometryStamp : public QObject
{
    Q_OBJECT

private slots:
    void newElementsNeverShareAStamp();
    void changesRenewTheStamp_data();
    void changesRenewTheStamp();
    void linesRenewTheirStamp();
};

void TestGeometryStamp::newElementsNeverShareAStamp()
{
    auto first = std::make_unique<Surface>(nullptr, "A", "A");
    const std::uint64_t stamp = first->geometryStamp();
    first.reset();
    // A successor may take the freed address; it still gets a stamp of its own.
    Surface second(nullptr, "B", "B");
    QVERIFY(second.geometryStamp() != stamp);
}

void TestGeometryStamp::changesRenewTheStamp_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("renewed");
    for (const char* changing : { "setMesh", "setBox", "clearMesh", "addTriangle", "transform",
             "permuteAxes", "points edited and the box recomputed", "flipOrientation",
             "closed-shell answer reset" })
        QTest::newRow(changing) << changing << true;
    for (const char* keeping : { "checkClosedShell", "measures", "renamed", "oriented box stored" })
        QTest::newRow(keeping) << keeping << false;
}

void TestGeometryStamp::changesRenewTheStamp()
{
    QFETCH(QString, operation);
    QFETCH(bool, renewed);
    Surface surface(nullptr, "S", "S");
    surface.setBox(boxCorners);
    const std::uint64_t before = surface.geometryStamp();
    operations().value(operation)(surface);
    QCOMPARE(surface.geometryStamp() != before, renewed);
}

void TestGeometryStamp::linesRenewTheirStamp()
{
    domainGeometry3D::ObjectLines lines(nullptr, "L", "L");
    const std::uint64_t before = lines.geometryStamp();
    lines.setLines({ Point(0, 0, 0), Point(1, 0, 0) }, { 0, 1 }, -1.0);
    QVERIFY(lines.geometryStamp() != before);
}

QTEST_MAIN(TestGeometryStamp)
#include "tst_geometryStamp.moc"
