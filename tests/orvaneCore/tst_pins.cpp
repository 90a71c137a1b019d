// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/CreateObjectOptions.h"
#include "orvaneCore/NavigatorProject.h"

#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/imports/ImportOptions.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/scene/SceneGraph.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/links/ObjectToObjectSet.h"
#include "xqtgl/view/xQGLWidget.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

/// Pins placed on the selected surface, and the reset of the elements' materials.
class TestPins : public QObject
{
    Q_OBJECT

private slots:
    void selectionDecidesStatus_data();
    void selectionDecidesStatus();
    void pinIsLinkedAndCarriesItsPlacement();
    void unknownTypeMakesNoPin();
    void materialResetLeavesLockedElements();
};

namespace {

struct Scene
{
    Scene()
        : view(nullptr, 1024)
    {
        domainGeometry3D::SceneGraph::setInstance(&sceneGraph);
        QFile file(dir.filePath(QStringLiteral("pin.vqixml")));
        file.open(QIODevice::WriteOnly);
        file.close();
        project.modelFileFormats().readVqiXml
            = [](basic::ErrorCode& error, const QString&, const domainBim::ImportOptions&,
                  basic::IProgress*) {
                  auto model = std::make_unique<domainGeometry3D::Model>(QStringLiteral("pins"));
                  auto* shape = new domainGeometry3D::Surface(
                      model->modelRoot(), QStringLiteral("Pin.dwg::vqPin"), QStringLiteral("Pin"));
                  model->repository().addElement(shape);
                  error = basic::ErrorCode::success();
                  return model;
              };
        // Selection counts only with a view attached.
        project.attachView(&view);
        project.loadPinModels(dir.filePath(QStringLiteral("pin.vqixml")), dir.filePath("none"));
        model = project.geometry()->createGeometryModel(QStringLiteral("M"), true);
        container = model->rootContainers().first();
        for (const char* id : { "S-1", "S-2" }) {
            auto* surface = new domainGeometry3D::Surface(container, id, id);
            model->repository().addElement(surface);
            surfaces.append(surface);
        }
    }

    ~Scene() { project.attachView(nullptr); }

    QTemporaryDir dir;
    domainGeometry3D::SceneGraph sceneGraph;
    xqtgl::xQGLWidget view;
    orvaneCore::NavigatorProject project;
    domainGeometry3D::Model* model = nullptr;
    domainGeometry3D::GeometricContainer* container = nullptr;
    QList<domainGeometry3D::Surface*> surfaces;
};

} // namespace

void TestPins::selectionDecidesStatus_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("pins");
    QTest::newRow("none") << 0 << -2 << 0;
    QTest::newRow("one") << 1 << 1 << 1;
    QTest::newRow("two") << 2 << -1 << 0;
}

void TestPins::selectionDecidesStatus()
{
    QFETCH(int, selected);
    Scene scene;
    for (int i = 0; i < selected; ++i)
        scene.project.setElementSelectedById(scene.surfaces.at(i)->id(), true);
    QList<model::IObject*> created;
    int status = 0;
    const int count = scene.project.createPins({ scene.container }, geometry3D::Point(1, 2, 3),
        orvaneCore::CreateObjectOptions(), created, status);
    QTEST(status, "status");
    QTEST(count, "pins");
    QCOMPARE(created.size(), count);
}

void TestPins::pinIsLinkedAndCarriesItsPlacement()
{
    Scene scene;
    domainGeometry3D::Surface* surface = scene.surfaces.first();
    scene.project.setElementSelectedById(surface->id(), true);
    scene.model->metaData().resetChangeState();
    QList<model::IObject*> created;
    int status = 0;
    // A second target that no model holds gets no pin and stops nothing.
    domainGeometry3D::GeometricContainer stray(nullptr, QStringLiteral("stray"), "stray");
    QCOMPARE(scene.project.createPins({ &stray, scene.container, scene.container },
                 geometry3D::Point(1.5, 2, 3), orvaneCore::CreateObjectOptions(), created, status),
        2);
    QCOMPARE(status, 1);
    auto* pin = dynamic_cast<domainGeometry3D::Surface*>(created.first());
    QVERIFY(pin);
    QCOMPARE(pin->name(), QStringLiteral("Pin"));
    QCOMPARE(scene.project.createdPins().first(), pin->id());
    QVERIFY(scene.model->repository().findElement(pin->id()));
    QVERIFY(scene.model->metaData().isChanged());
    QVERIFY(pin->material());
    QCOMPARE(pin->material(),
        static_cast<domainGeometry3D::Surface*>(created.last())->material());
    QCOMPARE(scene.model->materialByName(QStringLiteral("MaterialPin")), pin->material());
    const model::IProperty* x = scene.model->repository().findProperty(
        pin->id(), QStringLiteral("PinX"), model::DataTypeDouble);
    QVERIFY(x);
    QCOMPARE(x->value().toDouble(), 1.5);
    QSet<model::IObject*> linked;
    scene.project.geometryProject()->linkSet()->addLinkedObjects(pin, linked);
    QVERIFY(linked.contains(surface));
    linked.clear();
    scene.project.geometryProject()->linkSet()->addLinkedObjects(surface, linked);
    QVERIFY(linked.contains(pin));
}

void TestPins::unknownTypeMakesNoPin()
{
    Scene scene;
    orvaneCore::CreateObjectOptions options;
    for (int type : { 1, 2 }) {
        // The cube template was not found; type 2 has none at all.
        options.type = type;
        QVERIFY(!scene.project.createPin(geometry3D::Point(), scene.surfaces.first(),
            scene.container, scene.model, options));
    }
    options.type = 0;
    QVERIFY(!scene.project.createPin(geometry3D::Point(), nullptr, scene.container, scene.model,
        options));
}

void TestPins::materialResetLeavesLockedElements()
{
    Scene scene;
    domainGeometry3D::Material* initial
        = scene.model->materialByNameOrCreate(QStringLiteral("first"), Qt::red, 0.0f);
    domainGeometry3D::Material* later
        = scene.model->materialByNameOrCreate(QStringLiteral("later"), Qt::blue, 0.0f);
    for (domainGeometry3D::Surface* surface : scene.surfaces) {
        surface->setMaterial(initial);
        surface->setMaterial(later);
    }
    scene.project.geometryProject()->setElementLocked(scene.surfaces.last(), true);
    scene.project.__resetMaterials();
    QCOMPARE(scene.surfaces.first()->material(), initial);
    QCOMPARE(scene.surfaces.last()->material(), later);
}

QTEST_MAIN(TestPins)
#include "tst_pins.moc"
