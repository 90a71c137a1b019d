// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainActivities/ActivityProject.h"
#include "domainActivities/Task.h"
#include "domainActivities/TaskModel.h"
#include "domainBim/domains/DomainActivities.h"
#include "domainBim/domains/DomainBoq.h"
#include "domainBim/domains/DomainBuildingStructure.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/project/ApplicationConfig.h"
#include "domainBuildingStructure/BuildingStructureElement.h"
#include "domainBuildingStructure/BuildingStructureModel.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainWorkScope/WorkScopeItem.h"
#include "domainWorkScope/WorkScopeModel.h"
#include "domainWorkScope/WorkScopeProject.h"
#include "geometry/numerics/numericHelpers.h"
#include "model/links/ObjectToObjectSet.h"

#include "bimTestProject.h"

#include <QRegularExpression>
#include <QtTest>

using domainGeometry3D::GeometricContainer;
using testSupport::TestBimProject;

namespace {

const QRegularExpression uuidPattern(
    QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));

QString hashName(const QString& id, const QString& suffix)
{
    return QString::number(numerics::stringHash16(id)) + suffix;
}

/// A geometry model "M" with a container "C" holding a surface.
struct GeometryFixture
{
    explicit GeometryFixture(TestBimProject& project)
        : domain(*project.geometry())
        , model(domain.createGeometryModel(QStringLiteral("M"), true, QString(), "C-1"))
        , container(model->rootContainerById(QStringLiteral("C-1")))
        , surface(new domainGeometry3D::Surface(container, QStringLiteral("S-1"), "wall"))
    {
        model->repository().addElement(surface);
    }

    domainBim::DomainGeometry& domain;
    domainGeometry3D::Model* model;
    GeometricContainer* container;
    domainGeometry3D::Surface* surface;
};

} // namespace

/// The domain objects of the BIM project: new models per domain with their file names and
/// document entries, and the geometry and bill-of-quantities operations.
class TestDomainObjects : public QObject
{
    Q_OBJECT

private slots:
    void newGeometryModel_data();
    void newGeometryModel();
    void secondGeometryModelGetsItsOwnIdAndFile();
    void modelsWhoseIdsHashAlikeGetDistinctFiles();
    void geometryModelWithContainer();
    void newElementsBelowAParent_data();
    void newElementsBelowAParent();
    void getOrCreateContainer();
    void readOnlyModelGetsNoContainer();
    void newScheduleIsADocument();
    void newBuildingStructure();
    void newModelOfTheOtherDomains_data();
    void newModelOfTheOtherDomains();
    void workScopeItemsFromContainers();
};

void TestDomainObjects::newGeometryModel_data()
{
    QTest::addColumn<int>("storageFormat");
    QTest::addColumn<QString>("extension");
    QTest::newRow("XML") << 0 << "vqixml";
    QTest::newRow("binary") << 1 << "vqb";
    QTest::newRow("VQ2") << 2 << "vq2";
}

void TestDomainObjects::newGeometryModel()
{
    QFETCH(int, storageFormat);
    QFETCH(QString, extension);
    TestBimProject project;
    domainBim::ApplicationConfig config;
    config.setStorageFormat(storageFormat);
    project.setApplicationConfig(&config);

    domainGeometry3D::Model* model = project.geometry()->createGeometryModel("A", false);

    QVERIFY(uuidPattern.match(model->id()).hasMatch());
    QCOMPARE(model->name(), QStringLiteral("A"));
    QCOMPARE(model->metaData().projectFileName(),
        hashName(model->id(), QStringLiteral(".modGEO.") + extension));
    QCOMPARE(model->metaData().exportFileName(), QStringLiteral("CREATED_BY_ORVANE"));
    QVERIFY(model->metaData().imported().isValid());
    QVERIFY(model->metaData().isChanged());
    QCOMPARE(project.geometryProject()->models(), QList<model::IModel*> { model });
    QCOMPARE(project.documentModel()->documents().size(), 1);
    const domainBim::Document* document = project.documentModel()->documents().first();
    QCOMPARE(document->kind(), int(domainBim::Document::KindGeometry));
    QCOMPARE(document->model(), model);
    QCOMPARE(project.projectLog().last().text,
        QStringLiteral("Model/Document [%1] created.").arg(model->metaData().projectFileName()));
    QVERIFY(model->rootContainers().isEmpty());
}

void TestDomainObjects::secondGeometryModelGetsItsOwnIdAndFile()
{
    TestBimProject project;
    domainGeometry3D::Model* first = project.geometry()->createModel("A");
    domainGeometry3D::Model* second = project.geometry()->createModel("A");
    QVERIFY(first->id() != second->id());
    QVERIFY(first->metaData().projectFileName() != second->metaData().projectFileName());
}

void TestDomainObjects::modelsWhoseIdsHashAlikeGetDistinctFiles()
{
    // Two IDs with the same 16-bit hash; among a few thousand texts there is always a pair.
    QHash<unsigned int, QString> seen;
    QString firstId;
    QString secondId;
    for (int i = 0; secondId.isEmpty(); ++i) {
        const QString id = QStringLiteral("model-%1").arg(i);
        const unsigned int hash = numerics::stringHash16(id);
        if (seen.contains(hash)) {
            firstId = seen.value(hash);
            secondId = id;
        }
        seen.insert(hash, id);
    }
    TestBimProject project;
    domainGeometry3D::Model* first = project.geometry()->createGeometryModel("A", false, firstId);
    domainGeometry3D::Model* second = project.geometry()->createGeometryModel("B", false, secondId);
    const unsigned int hash = numerics::stringHash16(firstId);
    QCOMPARE(first->metaData().projectFileName(), QStringLiteral("%1.modGEO.vqixml").arg(hash));
    QCOMPARE(second->metaData().projectFileName(),
        QStringLiteral("%1.modGEO.vqixml").arg((hash + 1) % 65536));
}

void TestDomainObjects::geometryModelWithContainer()
{
    TestBimProject project;
    domainGeometry3D::Model* model
        = project.geometry()->createGeometryModel("Site", true, "M-1", QString());
    QCOMPARE(model->id(), QStringLiteral("M-1"));
    QCOMPARE(model->rootContainers().size(), 1);
    GeometricContainer* container = model->rootContainers().first();
    QCOMPARE(container->name(), QStringLiteral("Site"));
    QVERIFY(uuidPattern.match(container->id()).hasMatch());
    QCOMPARE(model->repository().findElement(container->id()), container);
    QCOMPARE(project.geometry()->findContainer("Site", "Site"), container);
    QVERIFY(!project.geometry()->findContainer("Site", "Other"));
    QVERIFY(!project.geometry()->findContainer("Other", "Site"));
}

void TestDomainObjects::newElementsBelowAParent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("result");
    QTest::newRow("proxy on the model's root") << "proxy"
                                               << "root"
                                               << "";
    QTest::newRow("proxy below an unknown ID") << "proxy"
                                               << "unknown"
                                               << "-1";
    QTest::newRow("proxy below a surface") << "proxy"
                                           << "surface"
                                           << "-2";
    QTest::newRow("proxy in a container") << "proxy"
                                          << "container"
                                          << "new";
    QTest::newRow("container on the model's root") << "container"
                                                   << "root"
                                                   << "new";
    QTest::newRow("container below a surface") << "container"
                                               << "surface"
                                               << "-2";
    QTest::newRow("generic element on the model's root") << "generic"
                                                         << "root"
                                                         << "";
    QTest::newRow("generic element in a container") << "generic"
                                                    << "container"
                                                    << "new";
    QTest::newRow("generic element below an unknown ID") << "generic"
                                                         << "unknown"
                                                         << "-1";
}

void TestDomainObjects::newElementsBelowAParent()
{
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QString, result);
    TestBimProject project;
    GeometryFixture fixture(project);
    const QHash<QString, QString> parentIds
        = { { "root", fixture.model->rootElement()->id() }, { "unknown", "no-such-id" },
              { "surface", fixture.surface->id() }, { "container", fixture.container->id() } };
    const int elementsBefore = fixture.model->repository().elementCount();

    QString answer;
    if (kind == QLatin1String("proxy"))
        answer = fixture.domain.createProxy(parentIds.value(parent), "p", true);
    else if (kind == QLatin1String("container"))
        answer = fixture.domain.createSubContainer(parentIds.value(parent), "c", true, QString());
    else
        answer = fixture.domain.createGenericElement(parentIds.value(parent), "g", false);

    if (result != QLatin1String("new")) {
        QCOMPARE(answer, result);
        QCOMPARE(fixture.model->repository().elementCount(), elementsBefore);
        return;
    }
    QVERIFY(uuidPattern.match(answer).hasMatch());
    model::Element* element = fixture.model->repository().findElement(answer);
    QVERIFY(element);
    QCOMPARE(element->parent()->object(),
        project.geometryProject()->findElement(parentIds.value(parent)));
    if (kind == QLatin1String("proxy"))
        QVERIFY(dynamic_cast<domainGeometry3D::GeometricProxy*>(element));
}

void TestDomainObjects::getOrCreateContainer()
{
    TestBimProject project;
    GeometryFixture fixture(project);
    int code = 0;
    QCOMPARE(fixture.domain.getOrCreateContainer("M", "M", code), fixture.container);
    QCOMPARE(code, 1);

    code = 7;
    GeometricContainer* made = fixture.domain.getOrCreateContainer("M", "Roof", code);
    QVERIFY(made);
    QCOMPARE(code, 7);
    QCOMPARE(made->name(), QStringLiteral("Roof"));
    QCOMPARE(fixture.model->repository().findElement(made->id()), made);
    QCOMPARE(fixture.domain.findContainer("M", "Roof"), made);

    // An unknown model is made first.
    code = 0;
    GeometricContainer* elsewhere = fixture.domain.getOrCreateContainer("New", "Hall", code);
    QVERIFY(elsewhere);
    QVERIFY(project.geometryProject()->geometryModelByName("New"));
}

void TestDomainObjects::readOnlyModelGetsNoContainer()
{
    TestBimProject project;
    GeometryFixture fixture(project);
    fixture.model->setDefaultAccessRight(2);
    int code = 0;
    QVERIFY(!fixture.domain.getOrCreateContainer("M", "Roof", code));
    QCOMPARE(code, -1);
    QVERIFY(!fixture.domain.findContainer("M", "Roof"));
    QCOMPARE(fixture.domain.createSubContainer(fixture.container->id(), "c", false, QString()),
        QString());
}

void TestDomainObjects::newScheduleIsADocument()
{
    TestBimProject project;
    domainActivities::TaskModel* model
        = project.activities()->createTaskModel(QStringLiteral("Phase 1"), QStringLiteral("T-1"));
    QCOMPARE(model->id(), QStringLiteral("model-T-1"));
    QCOMPARE(model->rootTask()->id(), QStringLiteral("T-1"));
    QCOMPARE(model->name(), QStringLiteral("Phase 1"));
    QCOMPARE(model->metaData().projectFileName(), hashName(model->id(), ".modTS.tsxml"));
    QCOMPARE(model->metaData().sourceApp(), QStringLiteral("ORVANE QZ"));
    QCOMPARE(model->metaData().sourceFormat(), QStringLiteral("tsxml"));
    QCOMPARE(project.activities()->activityProject().models(), QList<model::IModel*> { model });
    const domainBim::Document* document = project.documentModel()->documents().value(0);
    QCOMPARE(document->kind(), int(domainBim::Document::KindSchedule));
    QCOMPARE(document->modelId(), QStringLiteral("T-1"));

    // Without a name the model keeps the default name of schedules; the ID is a new one.
    model::IModel* unnamed = project.activities()->createModel(QString());
    QCOMPARE(unnamed->name(), QStringLiteral("newTaskModel"));
    QVERIFY(uuidPattern.match(unnamed->id().mid(6)).hasMatch());
}

void TestDomainObjects::newBuildingStructure()
{
    TestBimProject project;
    model::IModel* model = project.buildingStructure()->createModel(QStringLiteral("Campus"));
    QCOMPARE(model->name(), QStringLiteral("Campus"));
    QCOMPARE(model->metaData().projectFileName(), hashName(model->id(), ".modBS.xml"));
    QVERIFY(project.documentModel()->documents().isEmpty());
    QCOMPARE(project.projectLog().last().text,
        QStringLiteral("Model/Document [%1] created.").arg(model->metaData().projectFileName()));

    domainBuildingStructure::BuildingStructureElement* storey
        = project.buildingStructure()->createBuildingStructureElement(
            model->rootElement(), QStringLiteral("Level 1"), QString());
    QVERIFY(storey);
    QCOMPARE(storey->type(), 0);
    QCOMPARE(model->repository().findElement(storey->id()), storey);
    QVERIFY(!project.buildingStructure()->createBuildingStructureElement(
        nullptr, QStringLiteral("x"), QString()));
    GeometryFixture geometry(project);
    QVERIFY(!project.buildingStructure()->createBuildingStructureElement(
        geometry.container, QStringLiteral("x"), QString()));
}

void TestDomainObjects::newModelOfTheOtherDomains_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<bool>("registered");
    QTest::newRow("documents") << 4 << false;
    QTest::newRow("QA") << 16 << false;
    QTest::newRow("bill of quantities") << 32 << true;
    QTest::newRow("process components") << 128 << false;
    QTest::newRow("clash detection") << 256 << false;
    QTest::newRow("types") << 512 << false;
    QTest::newRow("resources") << 1024 << false;
}

void TestDomainObjects::newModelOfTheOtherDomains()
{
    QFETCH(int, domain);
    QFETCH(bool, registered);
    TestBimProject project;
    model::IProject* domainProject = project.firstDomainProject(domain);
    domainBim::DomainBase* owner = project.domainObject(domain);
    QCOMPARE(owner->domainProject(), domainProject);
    model::IModel* first = owner->createModel(QStringLiteral("Named"));
    model::IModel* second = owner->createModel(QString());
    const QList<model::IModel*> made = { first, second };
    QVERIFY(first->id() != second->id());
    QCOMPARE(first->rootElement()->name(), QStringLiteral("Named"));
    QCOMPARE(domainProject->models(), made);
    QCOMPARE(project.documentModel()->documents().size(), registered ? 2 : 0);
    if (domain == 32 || domain == 256)
        QVERIFY(first->metaData().isChanged());
}

void TestDomainObjects::workScopeItemsFromContainers()
{
    TestBimProject project;
    GeometryFixture geometry(project);
    // The container "M" holds a surface, an empty container and one with a surface and a
    // sub-container.
    auto* empty = new GeometricContainer(geometry.container, QStringLiteral("E"), "Empty");
    auto* full = new GeometricContainer(geometry.container, QStringLiteral("F"), "Full");
    auto* inner = new GeometricContainer(full, QStringLiteral("G"), "Inner");
    auto* part = new domainGeometry3D::Surface(full, QStringLiteral("S-2"), "part");
    for (model::Element* element :
        { static_cast<model::Element*>(empty), static_cast<model::Element*>(full),
            static_cast<model::Element*>(inner), static_cast<model::Element*>(part) })
        geometry.model->repository().addElement(element);

    auto* boq = static_cast<domainWorkScope::WorkScopeModel*>(project.boq()->createModel("BoQ"));
    domainWorkScope::WorkScopeItem* parent = boq->rootItem();
    project.boq()->createWorkScopeItems(geometry.container, parent);

    QCOMPARE(parent->count(), 2);
    auto* emptyItem = dynamic_cast<domainWorkScope::WorkScopeItem*>(parent->childAt(0));
    auto* fullItem = dynamic_cast<domainWorkScope::WorkScopeItem*>(parent->childAt(1));
    QVERIFY(emptyItem && fullItem);
    QCOMPARE(emptyItem->name(), QStringLiteral("Empty"));
    QCOMPARE(emptyItem->elementTypeCode(), 2);
    QCOMPARE(fullItem->elementTypeCode(), 1);
    QCOMPARE(fullItem->count(), 1);
    auto* innerItem = dynamic_cast<domainWorkScope::WorkScopeItem*>(fullItem->childAt(0));
    QCOMPARE(innerItem->elementTypeCode(), 2);
    QCOMPARE(boq->repository().findElement(innerItem->id()), innerItem);

    model::ObjectToObjectSet* links = project.boq()->workScopeProject().linkSet();
    QSet<model::IObject*> linked;
    links->addLinkedObjects(fullItem, linked);
    QCOMPARE(linked, QSet<model::IObject*> { part });
    QCOMPARE(links->countLinkedObjects(emptyItem), 0);
    linked.clear();
    links->addLinkedObjects(parent, linked);
    QCOMPARE(linked, QSet<model::IObject*> { geometry.surface });
}

QTEST_MAIN(TestDomainObjects)
#include "tst_domainObjects.moc"
