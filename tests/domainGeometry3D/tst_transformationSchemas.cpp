// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/project/CoordTransformationSchema.h"

#include "schemeTestSupport.h"

#include <QtTest>

#include <cmath>

using namespace domainGeometry3D;

namespace {

/// Scale, translation and rotation (a turn about z by the angle, centred away from the origin)
/// together.
geometry3D::STR combined(double angle, bool reverse)
{
    geometry3D::STR str;
    str.reset();
    str.scale = geometry3D::Point(2.0, 0.5, 3.0);
    str.translation = geometry3D::Point(1000.0, -250.0, 12.5);
    str.centre = geometry3D::Point(10.0, 20.0, 0.0);
    const double turn[9]
        = { std::cos(angle), std::sin(angle), 0, -std::sin(angle), std::cos(angle), 0, 0, 0, 1 };
    str.rotation = vmp::aMatrix(3, 3, turn);
    str.reverse = reverse;
    return str;
}

bool samePoints(const std::vector<geometry3D::Point>& a, const std::vector<geometry3D::Point>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double size = std::max(1.0, a[i].length());
        if (a[i].distance(b[i]) > 1e-9 * size)
            return false;
    }
    return true;
}

} // namespace

/// Undoing recorded coordinate transformations.
class TestTransformationSchemas : public QObject
{
    Q_OBJECT

private slots:
    void undoReturnsEveryElement_data();
    void undoReturnsEveryElement();
    void deletedElementsAreSkipped();
};

void TestTransformationSchemas::undoReturnsEveryElement_data()
{
    QTest::addColumn<bool>("reverse");
    QTest::newRow("scale, translate, rotate") << false;
    QTest::newRow("rotate, translate, scale") << true;
}

void TestTransformationSchemas::undoReturnsEveryElement()
{
    QFETCH(bool, reverse);
    SchemeFixture f;
    const std::vector<geometry3D::Point> a = f.a->points();
    const std::vector<geometry3D::Point> b = f.b->points();
    const std::vector<geometry3D::Point> c = f.c->points();

    // Two groups, one after the other; c is moved by both.
    auto schema = std::make_unique<CoordTransformationSchema>("moved");
    auto first = std::make_unique<CoordTransformationGroup>();
    first->elements = { f.a, f.c };
    first->transformation = combined(0.7, reverse);
    auto second = std::make_unique<CoordTransformationGroup>();
    second->elements = { f.b, f.c };
    second->transformation = combined(-2.1, !reverse);
    for (GeometricElement* element : qAsConst(first->elements))
        element->transform(first->transformation);
    for (GeometricElement* element : qAsConst(second->elements))
        element->transform(second->transformation);
    QVERIFY(!samePoints(f.a->points(), a));
    // Undone group by group in list order, c comes back only when the inverses are applied in
    // reverse order of the moves: the groups are listed newest first.
    schema->addGroup(std::move(second));
    schema->addGroup(std::move(first));

    schema->undo();
    QVERIFY(samePoints(f.a->points(), a));
    QVERIFY(samePoints(f.b->points(), b));
    QVERIFY(samePoints(f.c->points(), c));
}

void TestTransformationSchemas::deletedElementsAreSkipped()
{
    SchemeFixture f;
    const std::vector<geometry3D::Point> a = f.a->points();
    auto schema = std::make_unique<CoordTransformationSchema>("moved");
    auto group = std::make_unique<CoordTransformationGroup>();
    group->elements = { f.a, f.b };
    group->transformation = combined(0.3, false);
    f.a->transform(group->transformation);
    f.b->transform(group->transformation);
    schema->addGroup(std::move(group));
    CoordTransformationSchema* kept = f.project->addTransformationSchema(std::move(schema));
    f.project->setCurrentTransformationSchema(kept);

    // The project drops the deleted element from its schemas, so undoing touches it no more.
    f.global.deleteElements({ f.b }, nullptr);
    QVERIFY(!f.model->repository().findElement("b"));
    QCOMPARE(kept->group(0)->elements, QSet<GeometricElement*>({ f.a }));
    f.project->resetCoordTransformationSchema();
    QVERIFY(samePoints(f.a->points(), a));
}

QTEST_MAIN(TestTransformationSchemas)
#include "tst_transformationSchemas.moc"
