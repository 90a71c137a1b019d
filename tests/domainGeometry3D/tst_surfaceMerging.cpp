// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/operations/surfaceMerging.h"
#include "domainGeometry3D/surfaces/Surface.h"

#include "elementTestSupport.h"

#include <QUuid>
#include <QtTest>

#include <memory>
#include <vector>

using domainGeometry3D::Material;
using domainGeometry3D::Surface;
using geometry3D::Point;

namespace {

/// A rectangle of two triangles in the plane z = 0 at x, of the width and depth.
std::unique_ptr<Surface> rectangle(
    const QString& name, double x, double width = 1.0, double depth = 1.0)
{
    auto s = std::make_unique<Surface>(nullptr, name.toLower(), name);
    const QVector<Point> corners = { Point(x, 0, 0), Point(x + width, 0, 0),
        Point(x + width, depth, 0), Point(x, depth, 0) };
    s->setMesh(corners, { 0, 1, 2, 2, 3, 0 }, {}, {}, {}, 1e-5);
    return s;
}

std::unique_ptr<Surface> box(const QString& name, const Point& minimum)
{
    auto s = std::make_unique<Surface>(nullptr, name.toLower(), name);
    s->setBox(boxCorners(minimum, Point(1, 1, 1)));
    return s;
}

QList<Surface*> listOf(const std::vector<std::unique_ptr<Surface>>& surfaces)
{
    QList<Surface*> list;
    for (const auto& s : surfaces)
        list.append(s.get());
    return list;
}

std::unique_ptr<Material> material(const QString& name, float transparency)
{
    auto m = std::make_unique<Material>(nullptr, name.toLower(), name);
    m->setTransparency(transparency);
    return m;
}

} // namespace

/// Merging surfaces into one: the name, ID and material of the result, which surfaces take part,
/// the list of merged sources, and the result's mesh.
class TestSurfaceMerging : public QObject
{
    Q_OBJECT

private slots:
    void nameIsSharedOrCounted_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("merged");
        QTest::newRow("all the same") << QStringList { "Wall", "Wall", "Wall" } << "Wall";
        QTest::newRow("one differs") << QStringList { "Wall", "Wall", "Door" } << "Merged (3)";
        QTest::newRow("letter case counts") << QStringList { "Wall", "wall" } << "Merged (2)";
    }

    void nameIsSharedOrCounted()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, merged);
        std::vector<std::unique_ptr<Surface>> sources;
        for (int i = 0; i < names.size(); ++i)
            sources.push_back(rectangle(names.at(i), 2.0 * i));
        QList<Surface*> mergedList;
        std::unique_ptr<Surface> result(domainGeometry3D::mergeSurfaces(
            nullptr, "m", listOf(sources), mergedList, false, false, 1e-5));
        QVERIFY(result);
        QCOMPARE(result->name(), merged);
        QCOMPARE(mergedList, listOf(sources));
    }

    void closedSurfacesStaySeparateWithSkipClosed()
    {
        auto first = box("Box", Point(0, 0, 0));
        auto second = box("Box", Point(3, 0, 0));
        auto face = rectangle("Face", 6);
        const QList<Surface*> surfaces { first.get(), second.get(), face.get() };
        QList<Surface*> merged { first.get() };
        QVERIFY(
            !domainGeometry3D::mergeSurfaces(nullptr, "m", surfaces, merged, true, false, 1e-5));
        QVERIFY(merged.isEmpty());

        // Without skipClosed all three merge.
        std::unique_ptr<Surface> result(
            domainGeometry3D::mergeSurfaces(nullptr, "m", surfaces, merged, false, false, 1e-5));
        QVERIFY(result);
        QCOMPARE(merged, surfaces);
        QCOMPARE(result->triangleCount(), 26);
    }

    void fewerThanTwoSurfacesGiveNone()
    {
        auto only = rectangle("Only", 0);
        QList<Surface*> merged { only.get() };
        QVERIFY(!domainGeometry3D::mergeSurfaces(
            nullptr, "m", { only.get() }, merged, false, false, 1e-5));
        QVERIFY(merged.isEmpty());
        merged = { only.get() };
        QVERIFY(!domainGeometry3D::mergeSurfaces(
            nullptr, "m", { only.get(), nullptr }, merged, false, false, 1e-5));
        QVERIFY(merged.isEmpty());
    }

    void failedMergeListsNoSurface()
    {
        // Surfaces without triangles give no merged surface; the caller, who deletes what the
        // list names, must then find nothing in it.
        Surface a(nullptr, "a", "A");
        Surface b(nullptr, "b", "B");
        QList<Surface*> merged;
        QVERIFY(
            !domainGeometry3D::mergeSurfaces(nullptr, "m", { &a, &b }, merged, false, false, 1e-5));
        QVERIFY(merged.isEmpty());
    }

    void transparentMaterialWinsOnlyWhenKept_data()
    {
        QTest::addColumn<bool>("keepTransparency");
        QTest::addColumn<QString>("winner");
        QTest::newRow("keep transparency: the small pane") << true << "Glass";
        QTest::newRow("otherwise the large frame") << false << "Frame";
    }

    void transparentMaterialWinsOnlyWhenKept()
    {
        QFETCH(bool, keepTransparency);
        QFETCH(QString, winner);
        auto glass = material("Glass", 0.5f);
        auto frame = material("Frame", 0.0f);
        auto pane = rectangle("Window", 0, 0.5, 0.5);
        auto frameTop = rectangle("Window", 1, 3, 1);
        auto frameBottom = rectangle("Window", 5, 3, 1);
        pane->setMaterial(glass.get());
        frameTop->setMaterial(frame.get());
        frameBottom->setMaterial(frame.get());
        const QList<Surface*> surfaces { pane.get(), frameTop.get(), frameBottom.get() };
        QCOMPARE(domainGeometry3D::dominantMaterial(surfaces, keepTransparency)->name(), winner);
        QList<Surface*> merged;
        std::unique_ptr<Surface> result(domainGeometry3D::mergeSurfaces(
            nullptr, "m", surfaces, merged, false, keepTransparency, 1e-5));
        QCOMPARE(result->material()->name(), winner);
        QCOMPARE(result->name(), QStringLiteral("Window"));
        // The sources keep their own materials.
        QCOMPARE(pane->material(), glass.get());
        QCOMPARE(frameTop->material(), frame.get());
    }

    void dominantMaterialSumsAreasPerMaterial()
    {
        auto red = material("Red", 0.0f);
        auto blue = material("Blue", 0.0f);
        auto tinted = material("Tinted", 0.2f);
        // Blue's two pieces together outweigh red's larger one.
        auto a = rectangle("a", 0, 3);
        auto b = rectangle("b", 4, 2);
        auto c = rectangle("c", 7, 2);
        auto d = rectangle("d", 10);
        a->setMaterial(red.get());
        b->setMaterial(blue.get());
        c->setMaterial(blue.get());
        const QList<Surface*> opaque { a.get(), b.get(), c.get(), d.get(), nullptr };
        QCOMPARE(domainGeometry3D::dominantMaterial(opaque, false), blue.get());
        // Transparent materials only: they count, preferred or not.
        d->setMaterial(tinted.get());
        QCOMPARE(domainGeometry3D::dominantMaterial({ d.get() }, false), tinted.get());
        QCOMPARE(domainGeometry3D::dominantMaterial(opaque, true), tinted.get());
        // Equal areas: the material met first.
        auto e = rectangle("e", 13, 3);
        e->setMaterial(blue.get());
        QCOMPARE(domainGeometry3D::dominantMaterial({ e.get(), a.get() }, false), blue.get());
        QCOMPARE(domainGeometry3D::dominantMaterial({ a.get(), e.get() }, false), red.get());
        // Without materials none.
        auto bare = rectangle("bare", 20);
        QVERIFY(!domainGeometry3D::dominantMaterial({ bare.get() }, true));
        QVERIFY(!domainGeometry3D::dominantMaterial({}, true));
    }

    void withoutDominantMaterialTheFirstSurfacesMaterialIsTaken()
    {
        auto first = rectangle("a", 0);
        auto second = rectangle("b", 2);
        QList<Surface*> merged;
        std::unique_ptr<Surface> result(domainGeometry3D::mergeSurfaces(
            nullptr, "m", { first.get(), second.get() }, merged, false, true, 1e-5));
        QVERIFY(result);
        QVERIFY(!result->material());
    }

    void emptyIdGivesAFreshUuid()
    {
        auto a = rectangle("a", 0);
        auto b = rectangle("b", 2);
        QList<Surface*> merged;
        std::unique_ptr<Surface> fresh(domainGeometry3D::mergeSurfaces(
            nullptr, QString(), { a.get(), b.get() }, merged, false, false, 1e-5));
        QCOMPARE(fresh->id().size(), 36);
        QVERIFY(!fresh->id().contains('{'));
        QVERIFY(!QUuid(fresh->id()).isNull());
        std::unique_ptr<Surface> again(domainGeometry3D::mergeSurfaces(
            nullptr, QString(), { a.get(), b.get() }, merged, false, false, 1e-5));
        QVERIFY(again->id() != fresh->id());
        std::unique_ptr<Surface> given(domainGeometry3D::mergeSurfaces(
            nullptr, "given", { a.get(), b.get() }, merged, false, false, 1e-5));
        QCOMPARE(given->id(), QStringLiteral("given"));
    }

    void resultHoldsEveryTriangleWithCoincidentVerticesJoined()
    {
        // Two squares sharing the edge x = 1, and a third square apart.
        auto a = rectangle("a", 0);
        auto b = rectangle("b", 1);
        auto c = rectangle("c", 3);
        QList<Surface*> merged;
        std::unique_ptr<Surface> result(domainGeometry3D::mergeSurfaces(
            nullptr, "m", { a.get(), b.get(), c.get() }, merged, false, false, 1e-5));
        QCOMPARE(result->triangleCount(), 6);
        QCOMPARE(result->pointCount(), 10);
        QVERIFY(qAbs(result->area() - 3.0) < 1e-12);
        QVERIFY(!result->parent());
        // The sources are untouched.
        QCOMPARE(a->triangleCount(), 2);
        QCOMPARE(b->pointCount(), 4);
    }

    void resultIsCreatedUnderTheParent()
    {
        domainGeometry3D::GeometricContainer container(nullptr, "c", "Container");
        auto a = rectangle("a", 0);
        auto b = rectangle("b", 2);
        QList<Surface*> merged;
        Surface* result = domainGeometry3D::mergeSurfaces(
            &container, "m", { a.get(), b.get() }, merged, false, false, 1e-5);
        QVERIFY(result);
        QCOMPARE(result->parent(), static_cast<model::IContainer*>(&container));
        QCOMPARE(container.count(), 1);
        delete result;
        QCOMPARE(container.count(), 0);
    }
};

QTEST_MAIN(TestSurfaceMerging)
#include "tst_surfaceMerging.moc"
