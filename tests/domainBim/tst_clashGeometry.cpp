// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/hashes.h"
#include "domainBim/domains/DomainClashDetection.h"
#include "domainClashDetection/ClashDetectionModel.h"
#include "domainClashDetection/ClashDetectionProject.h"
#include "domainClashDetection/ClashDetectionResultItem.h"
#include "domainGeometry3D/builders/objectBuilders.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/materials/Material.h"
#include "model/links/ObjectToObjectSet.h"
#include "domainGeometry3D/scene/SceneGraph.h"
#include "model/values/dataTypes.h"

#include "bimPropertyFixture.h"
#include "domainGeometry3D/RenderScope.h"

#include <QtTest>

namespace {

using domainClashDetection::ClashDetectionResultItem;
using Results = QList<ClashDetectionResultItem*>;

geometry3D::OBB box(double x, double y, double z, double size)
{
    geometry3D::OBB obb;
    obb.setCorner(x, y, z);
    obb.setAxis(0, geometry3D::Point(size, 0, 0));
    obb.setAxis(1, geometry3D::Point(0, size, 0));
    obb.setAxis(2, geometry3D::Point(0, 0, size));
    return obb;
}

/// The render objects and the scene graph that keep the visibility of the geometry, installed
/// before the project is made.
struct SceneScope : RenderScope
{
    SceneScope() { domainGeometry3D::SceneGraph::setInstance(&scene); }
    ~SceneScope() { domainGeometry3D::SceneGraph::setInstance(nullptr); }
    domainGeometry3D::SceneGraph scene;
};

/// The geometry model "M" with the boxes S1, S2 and S3, and a clash model holding the results
/// made on request.
struct ClashFixture : SceneScope, testSupport::BimPropertyFixture
{
    ClashFixture()
    {
        domainGeometry3D::Project* geometryProject = project.geometryProject();
        scene.attachPainterOptions(geometryProject->painterOptionsPointer());
        geometryProject->setSceneGraphKey(QString());
        geometryProject->registerSceneGraphCallbacks();
        clash = project.clashDetection();
        clashModel = clash->clashDetectionProject().createModel();
        clash->clashDetectionProject().addModel(clashModel);
        s1 = addBox("S1", "Wall 1", 0);
        s2 = addBox("S2", "Wall 2", 2);
        s3 = addBox("S3", "Slab", 4);
    }

    domainGeometry3D::Surface* addBox(const QString& id, const QString& name, double x)
    {
        domainGeometry3D::Surface* surface
            = domainGeometry3D::createBoxSurface(container, id, box(x, 0, 0, 1).corners(), name);
        model->repository().addElement(surface);
        return surface;
    }

    ClashDetectionResultItem* addResult(model::Element* left, model::Element* right)
    {
        ++count;
        auto* result = new ClashDetectionResultItem(clashModel->rootContainer(),
            QStringLiteral("R%1").arg(count), QStringLiteral("Clash %1").arg(count));
        clashModel->repository().addElement(result);
        result->setLeftObject(left);
        result->setRightObject(right);
        result->setIntersectionSegments({ { { 0, 0, 0 }, { 1, 0, 0 } }, { { 1, 0, 0 }, { 1, 1, 0 } } });
        return result;
    }

    domainGeometry3D::Model* clashes() const
    {
        return project.geometryProject()->geometryModelByName("CLASHES");
    }

    QSet<model::Element*> visible() const
    {
        QSet<model::Element*> out;
        project.geometryProject()->collectVisible(out);
        return out;
    }

    QString text(const QString& id, const QString& name, int dataType = model::DataTypeString)
    {
        return value(id, name, dataType).toString();
    }

    static QString lineId(const QString& left, const QString& right)
    {
        return basic::guidFromText("INTERSECTION:" + left + right);
    }

    domainBim::DomainClashDetection* clash = nullptr;
    domainClashDetection::ClashDetectionModel* clashModel = nullptr;
    domainGeometry3D::Surface* s1 = nullptr;
    domainGeometry3D::Surface* s2 = nullptr;
    domainGeometry3D::Surface* s3 = nullptr;
    int count = 0;
};

} // namespace

/// Clash and clearance results turned into linked geometry of the model "CLASHES".
class TestClashGeometry : public QObject
{
    Q_OBJECT

private slots:
    void emptyListDoesNothing();
    void intersectionLinesAreCreatedOnce();
    void onlyClashingObjectsAndResultsStayVisible();
    void swappedObjectsGiveAnotherElement();
    void removedObjectsAreNamedAndNotLinked();
    void clearanceSpacesMergeIntoOneSurface();
    void resultWithoutGeometryOnlyShowsItsObjects();
};

void TestClashGeometry::emptyListDoesNothing()
{
    ClashFixture f;
    f.clash->createIntersectionLines({});
    f.clash->createClearanceSpaceClashes({});
    QVERIFY(!f.clashes());
}

void TestClashGeometry::intersectionLinesAreCreatedOnce()
{
    ClashFixture f;
    ClashDetectionResultItem* result = f.addResult(f.s1, f.s2);
    f.clash->createIntersectionLines({ result });
    QVERIFY(f.clashes());
    const QString id = ClashFixture::lineId("S1", "S2");
    auto* lines = dynamic_cast<domainGeometry3D::ObjectLines*>(f.geometry()->findElement(id));
    QVERIFY(lines);
    QCOMPARE(lines->name(), QString("Intersection <Wall 1>-<Wall 2>"));
    QCOMPARE(lines->material()->name(), QString("IntersectionLines"));
    auto* container = dynamic_cast<domainGeometry3D::GeometricContainer*>(lines->parent());
    QVERIFY(container);
    QVERIFY(container->name().startsWith("Clashes "));
    QCOMPARE(f.text(id, "Result:LeftElement", model::DataTypeIDREF), QString("S1"));
    QCOMPARE(f.text(id, "Result:RightElement", model::DataTypeIDREF), QString("S2"));
    QCOMPARE(f.text(id, "Result:Type"), QString("Intersection"));
    QVERIFY(!f.value(id, "Result:Updated", model::DataTypeDateTime).isValid());

    QSet<model::IObject*> linked;
    f.geometry()->linkSet()->addLinkedObjects(lines, linked);
    QCOMPARE(linked, QSet<model::IObject*>({ f.s1, f.s2 }));
    QSet<model::IObject*> fromResult;
    f.clash->clashDetectionProject().linkSet()->addLinkedObjects(result, fromResult);
    QCOMPARE(fromResult, QSet<model::IObject*>({ lines }));

    // The second call finds the lines again: no second element, only the update stamp, and the
    // lines visible again.
    f.geometry()->setVisible({ lines }, false);
    f.clash->createIntersectionLines({ result });
    QCOMPARE(f.geometry()->findElement(id), static_cast<model::Element*>(lines));
    QCOMPARE(lines->parent(), static_cast<model::IContainer*>(container));
    QVERIFY(f.value(id, "Result:Updated", model::DataTypeDateTime).toDateTime().isValid());
    QVERIFY(f.visible().contains(lines));
    int linesElements = 0;
    for (model::IContainerObject* child : f.clashes()->rootContainer()->children()) {
        if (auto* callContainer = dynamic_cast<model::IContainer*>(child))
            linesElements += callContainer->children().size();
    }
    QCOMPARE(linesElements, 1);
}

void TestClashGeometry::onlyClashingObjectsAndResultsStayVisible()
{
    ClashFixture f;
    f.clash->createIntersectionLines({ f.addResult(f.s1, f.s2) });
    const QSet<model::Element*> visible = f.visible();
    QVERIFY(visible.contains(f.s1));
    QVERIFY(visible.contains(f.s2));
    QVERIFY(!visible.contains(f.s3));
    QVERIFY(visible.contains(f.geometry()->findElement(ClashFixture::lineId("S1", "S2"))));

    f.clash->createClearanceSpaceClashes({ f.addResult(f.s2, f.s3) });
    QVERIFY(!f.visible().contains(f.s1));
    QVERIFY(f.visible().contains(f.s3));
}

void TestClashGeometry::swappedObjectsGiveAnotherElement()
{
    ClashFixture f;
    f.clash->createIntersectionLines({ f.addResult(f.s1, f.s2), f.addResult(f.s2, f.s1) });
    model::Element* forward = f.geometry()->findElement(ClashFixture::lineId("S1", "S2"));
    model::Element* backward = f.geometry()->findElement(ClashFixture::lineId("S2", "S1"));
    QVERIFY(forward);
    QVERIFY(backward);
    QVERIFY(forward != backward);
    QCOMPARE(backward->name(), QString("Intersection <Wall 2>-<Wall 1>"));
}

void TestClashGeometry::removedObjectsAreNamedAndNotLinked()
{
    ClashFixture f;
    ClashDetectionResultItem* result = f.addResult(nullptr, f.s2);
    result->setLeftObjectId("GONE");
    ClashDetectionResultItem* bothGone = f.addResult(nullptr, nullptr);
    bothGone->setLeftObjectId("GONE-1");
    bothGone->setRightObjectId("GONE-2");
    f.clash->createIntersectionLines({ result, bothGone });
    const QString id = ClashFixture::lineId("GONE", "S2");
    model::Element* lines = f.geometry()->findElement(id);
    QVERIFY(lines);
    QCOMPARE(lines->name(), QString("Intersection <Left(removed)>-<Wall 2>"));
    QCOMPARE(f.text(id, "Result:LeftElement", model::DataTypeIDREF), QString("GONE"));
    QSet<model::IObject*> linked;
    f.geometry()->linkSet()->addLinkedObjects(lines, linked);
    QCOMPARE(linked, QSet<model::IObject*>({ f.s2 }));
    QCOMPARE(f.geometry()->findElement(ClashFixture::lineId("GONE-1", "GONE-2"))->name(),
        QString("Intersection <Left(removed)>-<Right(removed)>"));
}

void TestClashGeometry::clearanceSpacesMergeIntoOneSurface()
{
    ClashFixture f;
    ClashDetectionResultItem* three = f.addResult(f.s1, f.s2);
    three->setClearanceSpaces({ box(0, 0, 0, 1), box(3, 0, 0, 1), box(6, 0, 0, 1) });
    ClashDetectionResultItem* one = f.addResult(f.s2, f.s3);
    one->setClearanceSpaces({ box(0, 5, 0, 2) });
    f.clash->createClearanceSpaceClashes({ three, one });

    const QString mergedId = basic::guidFromText("CLEARANCESPACE:S1S2");
    auto* merged = dynamic_cast<domainGeometry3D::Surface*>(f.geometry()->findElement(mergedId));
    QVERIFY(merged);
    QCOMPARE(merged->triangleCount(), 36);
    QCOMPARE(merged->name(), QString("Clash <Wall 1>-<Wall 2>"));
    QCOMPARE(merged->material()->name(), QString("ClearanceSpaces"));
    QCOMPARE(merged->material()->transparency(), 0.75f);
    QCOMPARE(f.text(mergedId, "Result:Type"), QString("Clearance Space Clash"));
    auto* container = dynamic_cast<model::IContainer*>(merged->parent());
    QVERIFY(container);
    QCOMPARE(container->children().size(), 2);

    auto* single = dynamic_cast<domainGeometry3D::Surface*>(
        f.geometry()->findElement(basic::guidFromText("CLEARANCESPACE:S2S3")));
    QVERIFY(single);
    QCOMPARE(single->triangleCount(), 12);
}

void TestClashGeometry::resultWithoutGeometryOnlyShowsItsObjects()
{
    ClashFixture f;
    ClashDetectionResultItem* result = f.addResult(f.s1, f.s3);
    result->setIntersectionSegments({});
    f.clash->createIntersectionLines({ result });
    f.clash->createClearanceSpaceClashes({ result });
    QVERIFY(!f.geometry()->findElement(ClashFixture::lineId("S1", "S3")));
    QVERIFY(!f.geometry()->findElement(basic::guidFromText("CLEARANCESPACE:S1S3")));
    QCOMPARE(f.visible().contains(f.s1), true);
    QCOMPARE(f.visible().contains(f.s2), false);
}

QTEST_MAIN(TestClashGeometry)
#include "tst_clashGeometry.moc"
