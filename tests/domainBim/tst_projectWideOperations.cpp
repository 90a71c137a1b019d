// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainActivities/Task.h"
#include "domainActivities/TaskModel.h"
#include "domainBim/documents/DocumentModel.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/materials/MaterialModel.h"
#include "domainGeometry3D/scene/ColorSchemeModel.h"
#include "model/filters/Filter.h"
#include "model/values/dataTypes.h"

#include "bimPropertyFixture.h"
#include "support/RecordingProgress.h"
#include "support/StubPropertyProvider.h"

#include <QtTest>

using testSupport::BimPropertyFixture;
using testSupport::TestBimProject;

namespace {

/// A geometry provider that counts the value lookups it is asked.
class CountingProvider : public testSupport::StubPropertyProvider
{
public:
    model::IProperty* property(model::IContainerObject*, const QString&, int, bool, bool*) override
    {
        ++lookups;
        return nullptr;
    }
    int lookups = 0;
};

/// A task model of the project holding the task "T-1".
domainActivities::Task* addTask(TestBimProject& project)
{
    auto* model = static_cast<domainActivities::TaskModel*>(project.createDomainModel(2));
    auto* task = new domainActivities::Task(model->rootTask(), "T-1", "dig");
    model->repository().addElement(task);
    return task;
}

/// A geometry model without document entry: container "<id>-C" with surface "<id>-S" showing
/// the model's material "<id>-MAT".
domainGeometry3D::Model* addBareGeometryModel(TestBimProject& project, const QString& id)
{
    auto* model = new domainGeometry3D::Model(id);
    model->setName(id);
    auto* container
        = new domainGeometry3D::GeometricContainer(model->rootContainer(), id + "-C", "c");
    model->repository().addElement(container);
    auto* surface = new domainGeometry3D::Surface(container, id + "-S", "s");
    model->repository().addElement(surface);
    auto* material = new domainGeometry3D::Material(nullptr, id + "-MAT", id + " red");
    model->addMaterial(material);
    surface->setMaterial(material);
    project.geometryProject()->addGeometryModel(model);
    return model;
}

QStringList idsOf(const QList<model::Element*>& elements)
{
    QStringList ids;
    for (const model::Element* element : elements)
        ids.append(element->id());
    ids.sort();
    return ids;
}

} // namespace

/// The BIM project's operations across its domains: lookups by ID, state and model, new models
/// per domain, scratch values, removing elements and models, and the attribute filter.
class TestProjectWideOperations : public QObject
{
    Q_OBJECT

private slots:
    void findObjectAnswersOnlyWithinTheMask();
    void lookupsOfUnknownIdsFindNothing();
    void elementListsByState();
    void modelLookups();
    void createDomainModel_data();
    void createDomainModel();
    void newTaskModelIsNamedAndIdentified();
    void tempValueKeysAreSorted();
    void removeElementsLeavesWhatNoDomainHolds();
    void removeDomainModelGoesThroughTheDocumentEntry();
    void removeDomainModelWithoutEntry_data();
    void removeDomainModelWithoutEntry();
    void checkAttributesByNameNeverAsksADomain();
    void checkAttributesReportsEveryFiveHundredObjects();
    void checkAttributesNumbers_data();
    void checkAttributesNumbers();
    void checkAttributesWithoutValuesDoesNothing();
};

void TestProjectWideOperations::findObjectAnswersOnlyWithinTheMask()
{
    TestBimProject project;
    domainActivities::Task* task = addTask(project);

    int mask = 1;
    QVERIFY(!project.findObject("T-1", mask));
    QCOMPARE(mask, 1);

    mask = 0xffffff;
    QCOMPARE(project.findObject("T-1", mask), task);
    QCOMPARE(mask, 2);

    QCOMPARE(project.domainTypeOfObject("T-1"), 2);
    const auto found = project.findObjectWithProject("T-1", 0xffffff);
    QCOMPARE(found.first, task);
    QCOMPARE(found.second, project.firstDomainProject(2));
    QList<model::IProject*> geometryFirst
        = { project.firstDomainProject(1), project.firstDomainProject(2) };
    QCOMPARE(domainBim::BimProject::findObjectInProjects(geometryFirst, "T-1"), task);
    QVERIFY(!domainBim::BimProject::findObjectInProjects(geometryFirst.mid(0, 1), "T-1"));
}

void TestProjectWideOperations::lookupsOfUnknownIdsFindNothing()
{
    TestBimProject project;
    addTask(project);
    QCOMPARE(project.domainTypeOfObject("nowhere"), 0);
    int mask = 0xffffff;
    QVERIFY(!project.findObject("nowhere", mask));
    QCOMPARE(mask, 0xffffff);
    const auto found = project.findObjectWithProject("nowhere", 0xffffff);
    QVERIFY(!found.first);
    QVERIFY(!found.second);
    QVERIFY(!project.modelById("nowhere"));
    QVERIFY(!project.modelContainingElement("nowhere"));
}

void TestProjectWideOperations::elementListsByState()
{
    // Tasks keep their state in their own status word, without a 3D view.
    BimPropertyFixture fixture;
    fixture.addSurface("A");
    domainActivities::Task* first = addTask(fixture.project);
    auto* second = new domainActivities::Task(first->parent(), "T-2", "fill");
    auto* third = new domainActivities::Task(first->parent(), "T-3", "seal");
    model::IProject* activities = fixture.project.firstDomainProject(2);
    activities->models().first()->repository().addElement(second);
    activities->models().first()->repository().addElement(third);
    activities->setElementSelected(first, true);
    activities->setElementVisible(second, false);

    const QStringList all = idsOf(fixture.project.allElements(0xffffff));
    for (const QString& id : { "A", "T-1", "T-2", "T-3" })
        QVERIFY2(all.contains(id), qPrintable(id));
    QVERIFY(!idsOf(fixture.project.allElements(2)).contains("A"));
    const QStringList unselected = idsOf(fixture.project.unselectedElements(2));
    QVERIFY(!unselected.contains("T-1"));
    QVERIFY(unselected.contains("T-2") && unselected.contains("T-3"));
    const QStringList visible = idsOf(fixture.project.visibleElements(2));
    QVERIFY(!visible.contains("T-2"));
    QVERIFY(visible.contains("T-1") && visible.contains("T-3"));
    QVERIFY(fixture.project.allElements(0).isEmpty());
}

void TestProjectWideOperations::modelLookups()
{
    BimPropertyFixture fixture;
    fixture.addSurface("A");
    domainActivities::Task* task = addTask(fixture.project);
    model::IModel* taskModel = fixture.project.firstDomainProject(2)->models().value(0);

    QCOMPARE(fixture.project.modelById("M-1"), fixture.model);
    QCOMPARE(fixture.project.modelContainingElement("A"), fixture.model);
    QCOMPARE(fixture.project.modelContainingElement(task->id()), taskModel);
    QCOMPARE(fixture.project.modelIds(3), (QStringList { "M-1", taskModel->id() }));
    QCOMPARE(fixture.project.modelsOfDomains(2), QList<model::IModel*> { taskModel });
}

void TestProjectWideOperations::createDomainModel_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<bool>("made");
    QTest::newRow("geometry") << 1 << false;
    QTest::newRow("quantity take-off") << 64 << false;
    QTest::newRow("two domains") << 3 << false;
    QTest::newRow("activities") << 2 << true;
    QTest::newRow("documents") << 4 << true;
    QTest::newRow("types") << 512 << true;
}

void TestProjectWideOperations::createDomainModel()
{
    QFETCH(int, domain);
    QFETCH(bool, made);
    TestBimProject project;
    model::IModel* model = project.createDomainModel(domain);
    QCOMPARE(model != nullptr, made);
    if (model)
        QVERIFY(project.firstDomainProject(domain)->models().contains(model));
}

void TestProjectWideOperations::newTaskModelIsNamedAndIdentified()
{
    TestBimProject project;
    auto* first = dynamic_cast<domainActivities::TaskModel*>(project.createDomainModel(2));
    auto* second = dynamic_cast<domainActivities::TaskModel*>(project.createDomainModel(2));
    QVERIFY(first && second);
    QCOMPARE(first->rootTask()->name(), QStringLiteral("newTaskModel"));
    QVERIFY(!first->id().isEmpty());
    QVERIFY(first->id() != second->id());
}

void TestProjectWideOperations::tempValueKeysAreSorted()
{
    TestBimProject project;
    project.setTempValue("b", 2);
    project.setTempValue("a", 1);
    QCOMPARE(project.tempValueKeys(), (QStringList { "a", "b" }));
    project.setTempValue("a", 3);
    QCOMPARE(project.tempValue("a"), QVariant(3));
    QVERIFY(!project.tempValue("c").isValid());
    project.clearTempValues();
    QVERIFY(project.tempValueKeys().isEmpty());
}

void TestProjectWideOperations::removeElementsLeavesWhatNoDomainHolds()
{
    BimPropertyFixture fixture;
    domainGeometry3D::Surface* a = fixture.addSurface("A");
    domainGeometry3D::Surface* b = fixture.addSurface("B");
    fixture.setValue("A", "Area", model::DataTypeDouble, 12.0);
    auto loose = std::make_unique<domainGeometry3D::Surface>(nullptr, "L", "loose");
    QList<model::Element*> elements = { a, loose.get(), b };
    testSupport::RecordingProgress sink;

    fixture.project.removeElements(elements, &sink);

    QCOMPARE(elements, QList<model::Element*> { loose.get() });
    QVERIFY(!fixture.geometry()->findElement("A"));
    QVERIFY(!fixture.geometry()->findElement("B"));
    QCOMPARE(fixture.container->count(), 0);
    QCOMPARE(sink.lines,
        (QStringList { "Remove elements ...", "Delete elements ...", "Elements deleted." }));
}

void TestProjectWideOperations::removeDomainModelGoesThroughTheDocumentEntry()
{
    TestBimProject project;
    domainGeometry3D::Model* model = project.geometry()->createModel("A");
    project.removeDomainModel(model);
    QCOMPARE(project.removedDocuments, QStringList { "A" });
    QVERIFY(project.geometryProject()->models().isEmpty());
    QVERIFY(project.documentModel()->documents().isEmpty());
}

void TestProjectWideOperations::removeDomainModelWithoutEntry_data()
{
    QTest::addColumn<bool>("otherModel");
    QTest::addColumn<QString>("schemeAfter");
    QTest::newRow("last model: the scheme is dropped") << false << QString();
    QTest::newRow("models remain: the scheme is applied again") << true << "S";
}

void TestProjectWideOperations::removeDomainModelWithoutEntry()
{
    QFETCH(bool, otherModel);
    QFETCH(QString, schemeAfter);
    TestBimProject project;
    domainGeometry3D::Project* geometry = project.geometryProject();
    domainGeometry3D::Model* model = addBareGeometryModel(project, "G");
    if (otherModel)
        addBareGeometryModel(project, "H");
    domainGeometry3D::Material* material = model->materialById("G-MAT");
    QVERIFY(geometry->materialModel().materials().contains(material));
    QVERIFY(geometry->colorSchemeModel().createColorSchemeFromCurrentMaterials("S", true));
    QCOMPARE(geometry->colorSchemeModel().currentSchemeName(), QStringLiteral("S"));

    project.removeDomainModel(model);

    QVERIFY(!geometry->models().contains(model));
    QVERIFY(!geometry->findElement("G-S"));
    QVERIFY(!geometry->findElement("G-C"));
    QVERIFY(!geometry->materialModel().materials().contains(material));
    QCOMPARE(geometry->colorSchemeModel().currentSchemeName(), schemeAfter);
    QCOMPARE(geometry->findElement("H-S") != nullptr, otherModel);
    QVERIFY(project.removedDocuments.isEmpty());
}

void TestProjectWideOperations::checkAttributesByNameNeverAsksADomain()
{
    BimPropertyFixture fixture;
    QList<model::IObject*> objects;
    for (const QString& name : { "Wall 1", "Wall 2", "Slab 1" })
        objects.append(fixture.addSurface(name, name));
    CountingProvider counter;
    fixture.geometry()->addPropertyProvider(&counter, true);

    QList<model::IObject*> result;
    fixture.project.checkAttributes(
        model::Filter("Wall*", model::PropertyTypeKey("_OBJECT_NAME_", 2)), objects, result, false,
        0xffffff);
    QCOMPARE(result, objects.mid(0, 2));
    QCOMPARE(counter.lookups, 0);

    // A property pattern asks the domain projects, so the counter hears of it.
    result.clear();
    fixture.project.checkAttributes(
        model::Filter("Wall*", model::PropertyTypeKey("Label", 2)), objects, result, false, 1);
    QVERIFY(result.isEmpty());
    QVERIFY(counter.lookups > 0);
    fixture.geometry()->removePropertyProvider(&counter);
}

void TestProjectWideOperations::checkAttributesReportsEveryFiveHundredObjects()
{
    BimPropertyFixture fixture;
    QList<model::IObject*> objects;
    for (int i = 0; i < 1200; ++i)
        objects.append(fixture.addSurface(QString("S%1").arg(i), "Wall"));
    testSupport::RecordingProgress sink;
    fixture.project.pushProgress(&sink);

    QList<model::IObject*> result;
    fixture.project.checkAttributes(
        model::Filter("Wall", model::PropertyTypeKey("_OBJECT_NAME_", 2)), objects, result, false,
        1);

    QCOMPARE(sink.statusLines,
        (QStringList { "Check 0 / 1200", "Check 500 / 1200", "Check 1000 / 1200" }));
    QCOMPARE(result.size(), 1200);
    fixture.project.popProgress();
}

void TestProjectWideOperations::checkAttributesNumbers_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("matched");
    QTest::newRow("within 1e-4") << "2.50005" << QStringList { "A" };
    QTest::newRow("beyond 1e-4") << "2.5002" << QStringList();
    QTest::newRow("either of two") << "7 2.5" << QStringList { "A", "B" };
    QTest::newRow("no value never matches") << "0" << QStringList();
}

void TestProjectWideOperations::checkAttributesNumbers()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, matched);
    BimPropertyFixture fixture;
    QList<model::IObject*> objects
        = { fixture.addSurface("A"), fixture.addSurface("B"), fixture.addSurface("N") };
    fixture.setValue("A", "Area", model::DataTypeDouble, 2.5);
    fixture.setValue("B", "Area", model::DataTypeDouble, 7.0);

    QList<model::IObject*> result;
    fixture.project.checkAttributes(
        model::Filter(pattern, model::PropertyTypeKey("Area", model::DataTypeDouble)), objects,
        result, false, 1);
    QStringList ids;
    for (const model::IObject* object : qAsConst(result))
        ids.append(object->id());
    QCOMPARE(ids, matched);
}

void TestProjectWideOperations::checkAttributesWithoutValuesDoesNothing()
{
    BimPropertyFixture fixture;
    QList<model::IObject*> objects = { fixture.addSurface("A") };
    testSupport::RecordingProgress sink;
    fixture.project.pushProgress(&sink);
    QList<model::IObject*> result;
    fixture.project.checkAttributes(
        model::Filter("  ", model::PropertyTypeKey("_OBJECT_NAME_", 2)), objects, result, false, 1);
    QVERIFY(result.isEmpty());
    QVERIFY(sink.statusLines.isEmpty());
    fixture.project.popProgress();
}

QTEST_MAIN(TestProjectWideOperations)
#include "tst_projectWideOperations.moc"
