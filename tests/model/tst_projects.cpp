// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/links/LinkGroup.h"
#include "model/links/LinkRule.h"
#include "model/links/LinkRuleModel.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/objects/Container.h"
#include "model/objects/HierarchyProxy.h"
#include "model/project/IProject.h"
#include "model/project/IProjectObserver.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "modelTestSupport.h"

#include <QScriptEngine>
#include <QSignalSpy>
#include <QtTest>

using namespace model;
using testSupport::Group;
using testSupport::Item;
using testSupport::RecordingConsumer;
using testSupport::TestGlobalProject;
using testSupport::TestModel;
using testSupport::TestProject;

namespace {

/// Writes down every project notice as a line of text.
class RecordingProjectObserver : public IProjectObserver
{
public:
    void onProjectCleared(IProject*) override { log << "cleared"; }
    void onModelAdded(IProject*, IModel* model) override { log << "added " + model->id(); }
    void onModelRemoved(IProject*, IModel* model) override { log << "removed " + model->id(); }
    void onModelsAdded(IProject*, const QSet<IModel*>& models) override
    {
        log << "addedSet " + ids(models);
    }
    void onModelsRemoved(IProject*, const QSet<IModel*>& models) override
    {
        log << "removedSet " + ids(models);
    }

    static QString ids(const QSet<IModel*>& models)
    {
        QStringList list;
        for (const IModel* model : models)
            list << model->id();
        list.sort();
        return list.join(',');
    }

    QStringList log;
};

/// An element of a model, registered in the model's repository.
class ModelItem : public Item
{
public:
    ModelItem(TestModel& model, const QString& id)
        : Item(model.root(), id)
    {
        model.repository().addElement(this);
    }
};

void store(Repository& repository, const QString& id, const QString& name, const QString& text)
{
    const PropertyType* type = registerPropertyType(name, DataTypeString, DomainGeometry, {}, true);
    repository.setProperty(id, std::unique_ptr<IProperty>(type->createValue(text)));
}

QSet<QString> idsOf(const QSet<Element*>& elements)
{
    QSet<QString> ids;
    for (const Element* element : elements)
        ids.insert(element->id());
    return ids;
}

} // namespace

/// The domain-project base: element lookup, status operations with their batched signals,
/// models with held notices, clearing and deleting objects.
class TestProjects : public QObject
{
    Q_OBJECT

private slots:
    void newProjectHasItsOwnIdentity();
    void findElementPrefersProjectRepositoryThenModelOrder();
    void newElementsCountAsVisible();
    void statusChangesSignalOncePerTick_data();
    void statusChangesSignalOncePerTick();
    void flag16NeverSignals();
    void receiverChangeIsSignalledAtNextTick();
    void showAllHideAllAndSelectAList();
    void showAllWhileAFilterChangeRunsDoesNothing();
    void collectInTreeOrderFollowsReferences();
    void containsStopsBelowPureContainers();
    void addAndRemoveModelsTellObservers();
    void heldNoticesCollapseAddAndRemove();
    void removeModelTakesItsTracesAlong();
    void modelLookups();
    void setModelRootContainerSwapsTheTreeEntry();
    void clearEmptyProjectSendsOneNotice();
    void clearProjectRemovesModelsThroughTheGlobalProject();
    void deleteObjectsTakesEverythingOut();
    void removePropertyTypesCountsModelValues();
    void linkChangesAnnounceValues();
    void ruleAssignmentsRepaintTheTree();
    void scriptEngineIsKept();
};

void TestProjects::newProjectHasItsOwnIdentity()
{
    TestProject a(DomainActivities), b(DomainActivities);
    QCOMPARE(a.id().size(), 36);
    QVERIFY(a.id() != b.id());
    QCOMPARE(a.domainType(), int(DomainActivities));
    QCOMPARE(a.domainTexts().id, QString("generic"));
    QCOMPARE(a.domainTexts().itemsNameDative, QString("generic Items"));
    QCOMPARE(a.flags(), 0u);
    QCOMPARE(a.addFlags(DatabaseStorage), unsigned(DatabaseStorage));
    QVERIFY(a.hasFlags(DatabaseStorage));
    QVERIFY(!a.hasFlags(DatabaseStorage | 2));
    QVERIFY(a.linkSet());
    QCOMPARE(a.filterModel().project(), static_cast<IProject*>(&a));
    QCOMPARE(a.propertyTypeModel().domainType(), int(DomainActivities));
    QVERIFY(!a.projectMetaData().isChanged());
}

void TestProjects::findElementPrefersProjectRepositoryThenModelOrder()
{
    TestProject project(DomainGeometry);
    TestModel first("m1"), second("m2");
    project.addModel(&first);
    project.addModel(&second);
    Item inProject(nullptr, "E"), inFirst(nullptr, "E"), inSecond(nullptr, "E");
    Item onlySecond(nullptr, "S");
    project.repository().addElement(&inProject);
    first.repository().addElement(&inFirst);
    second.repository().addElement(&inSecond);
    second.repository().addElement(&onlySecond);

    IModel* model = &first;
    QCOMPARE(project.findElement("E", &model), &inProject);
    QCOMPARE(model, nullptr);
    project.repository().removeElement(&inProject);
    QCOMPARE(project.findElement("E", &model), &inFirst);
    QCOMPARE(model, &first);
    QCOMPARE(project.findElement("S", &model), &onlySecond);
    QCOMPARE(model, &second);
    QCOMPARE(project.findElement("missing", &model), nullptr);
    QCOMPARE(model, nullptr);
    QCOMPARE(project.findElement("S"), &onlySecond);
}

void TestProjects::newElementsCountAsVisible()
{
    TestProject project(DomainGeometry);
    Group group(&project.root(), "G");
    Item item(&group, "I");
    QSet<Element*> visible, hidden, selected;
    project.collectVisible(visible);
    project.collectHidden(hidden);
    project.collectSelected(selected);
    QCOMPARE(visible, (QSet<Element*> { &group, &item }));
    QVERIFY(hidden.isEmpty());
    QVERIFY(selected.isEmpty());
    QVERIFY(project.containsVisible());
    QVERIFY(!project.containsSelected());
    QCOMPARE(project.visibility(&item), 1);
    QCOMPARE(project.selection(&item), -1);
    QCOMPARE(project.status(&item), quint32(StatusVisible));

    project.setElementVisible(&item, false);
    QCOMPARE(project.visibilityState(&item), -1);
    visible.clear();
    project.collectVisible(visible);
    project.collectHidden(hidden);
    QCOMPARE(visible, QSet<Element*> { &group });
    QCOMPARE(hidden, QSet<Element*> { &item });
}

void TestProjects::statusChangesSignalOncePerTick_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("visibility") << 0;
    QTest::newRow("selection") << 1;
    QTest::newRow("lock") << 2;
}

void TestProjects::statusChangesSignalOncePerTick()
{
    QFETCH(int, kind);
    TestProject project(DomainGeometry);
    Item a(&project.root(), "A"), b(&project.root(), "B");
    QSignalSpy visibility(&project, &IProject::visibilityChangeFinished);
    QSignalSpy selection(&project, &IProject::selectionChangeFinished);
    QSignalSpy lock(&project, &IProject::lockChangeFinished);
    QSignalSpy* const spies[] = { &visibility, &selection, &lock };
    for (Element* element : { &a, &a, &b }) {
        if (kind == 0)
            project.setElementVisible(element, false);
        else if (kind == 1)
            project.setElementSelected(element, true);
        else
            project.setElementLocked(element, true);
    }
    QCOMPARE(spies[kind]->count(), 0);
    project.updateTick(0.016);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(spies[i]->count(), i == kind ? 1 : 0);
    project.updateTick(0.016);
    project.forceUpdate();
    QCOMPARE(spies[kind]->count(), 1);

    QSet<Element*> changed;
    if (kind == 0)
        project.collectHidden(changed);
    else if (kind == 1)
        project.collectSelected(changed);
    else
        project.collectLocked(changed);
    QCOMPARE(changed, (QSet<Element*> { &a, &b }));
}

void TestProjects::flag16NeverSignals()
{
    TestProject project(DomainGeometry);
    Item a(&project.root(), "A");
    QSignalSpy visibility(&project, &IProject::visibilityChangeFinished);
    QSignalSpy selection(&project, &IProject::selectionChangeFinished);
    QSignalSpy lock(&project, &IProject::lockChangeFinished);
    project.setAllFlag16(true);
    project.forceUpdate();
    QVERIFY(a.isFlag16());
    QCOMPARE(project.flag16State(&a), 1);
    QVERIFY(project.containsFlag16());
    QCOMPARE(visibility.count() + selection.count() + lock.count(), 0);
}

void TestProjects::receiverChangeIsSignalledAtNextTick()
{
    TestProject project(DomainGeometry);
    Item a(&project.root(), "A"), b(&project.root(), "B");
    QSignalSpy visibility(&project, &IProject::visibilityChangeFinished);
    bool once = true;
    connect(&project, &IProject::visibilityChangeFinished, this, [&] {
        if (once)
            project.setElementVisible(&b, false);
        once = false;
    });
    project.setElementVisible(&a, false);
    project.updateTick(0);
    QCOMPARE(visibility.count(), 1);
    project.updateTick(0);
    QCOMPARE(visibility.count(), 2);
    project.updateTick(0);
    QCOMPARE(visibility.count(), 2);
}

void TestProjects::showAllHideAllAndSelectAList()
{
    TestProject project(DomainGeometry);
    Group outer(&project.root(), "O");
    Group inner(&outer, "N");
    Item deep(&inner, "D"), top(&project.root(), "T");
    QSignalSpy visibility(&project, &IProject::visibilityChangeFinished);
    QSignalSpy selection(&project, &IProject::selectionChangeFinished);
    QSignalSpy filter(&project.filterModel(), &FilterModel::filterChanged);

    project.hideAll();
    QVERIFY(!deep.isVisible() && !inner.isVisible() && !top.isVisible());
    QVERIFY(!project.containsVisible());
    project.updateTick(0);
    QCOMPARE(visibility.count(), 1);

    // Hiding from outside the filter dropped its (empty) filter list: one notice.
    QCOMPARE(filter.count(), 1);
    project.showAll();
    QVERIFY(deep.isVisible() && outer.isVisible());
    QCOMPARE(filter.count(), 2);
    project.updateTick(0);
    QCOMPARE(visibility.count(), 2);

    project.setSelected({}, true);
    project.updateTick(0);
    QCOMPARE(selection.count(), 0);
    project.setSelected({ &deep, &top }, true);
    project.updateTick(0);
    QCOMPARE(selection.count(), 1);
    QList<Element*> selected;
    project.collectSelectedIn(&project.root(), selected);
    QCOMPARE(selected, (QList<Element*> { &deep, &top }));

    project.setAllSelected(false);
    project.setAllLocked(true);
    project.updateTick(0);
    QCOMPARE(selection.count(), 2);
    QVERIFY(!project.containsSelected());
    QVERIFY(project.containsLocked());
}

void TestProjects::showAllWhileAFilterChangeRunsDoesNothing()
{
    TestProject project(DomainGeometry);
    Item a(&project.root(), "A");
    project.hideAll();
    project.forceUpdate();
    QSignalSpy visibility(&project, &IProject::visibilityChangeFinished);
    QSignalSpy filter(&project.filterModel(), &FilterModel::filterChanged);
    project.filterModel().startFilterChange();
    project.showAll();
    project.forceUpdate();
    QVERIFY(!a.isVisible());
    QCOMPARE(visibility.count(), 0);
    QCOMPARE(filter.count(), 0);
    project.filterModel().finishFilterChange();
    QCOMPARE(filter.count(), 1);
    project.showAll();
    QVERIFY(a.isVisible());
}

void TestProjects::collectInTreeOrderFollowsReferences()
{
    TestProject project(DomainGeometry);
    Group group(&project.root(), "G");
    Item first(&group, "1"), second(&group, "2");
    Item elsewhere(nullptr, "X");
    HierarchyProxy reference(&project.root());
    reference.setTarget(&elsewhere);
    second.setVisible(false);

    QList<Element*> visible;
    project.collectVisibleList(visible);
    QCOMPARE(visible, (QList<Element*> { &group, &first, &elsewhere }));
    QList<Element*> all;
    project.collectElementList(all);
    // Only tree members that are elements themselves; a reference is not one.
    QCOMPARE(all, (QList<Element*> { &group, &first, &second }));
}

void TestProjects::containsStopsBelowPureContainers()
{
    TestProject project(DomainGeometry);
    IContainer folder(&project.root());
    Item hidden(&folder, "H");
    hidden.setSelected(true);
    // The containment test only descends into members that are elements.
    QVERIFY(!project.containsSelected());
    QSet<Element*> selected;
    project.collectSelected(selected);
    QCOMPARE(selected, QSet<Element*> { &hidden });
}

void TestProjects::addAndRemoveModelsTellObservers()
{
    TestProject project(DomainGeometry);
    RecordingProjectObserver observer;
    project.addObserver(&observer);
    project.addObserver(&observer);
    RecordingConsumer consumer;
    consumer.addPropertyProvider(&project, false);
    TestModel model("m1");

    project.addModel(&model);
    project.addModel(&model);
    QCOMPARE(project.models(), QList<IModel*> { &model });
    QCOMPARE(model.project(), static_cast<IProject*>(&project));
    QCOMPARE(model.rootContainer()->parent(), static_cast<IContainer*>(&project.root()));
    QVERIFY(project.providerList().contains(&model));
    QCOMPARE(consumer.typeUpdates.size(), 1);

    project.removeModel(&model);
    project.removeModel(&model);
    QVERIFY(project.models().isEmpty());
    QCOMPARE(model.rootContainer()->parent(), nullptr);
    QVERIFY(!project.providerList().contains(&model));
    QCOMPARE(observer.log, (QStringList { "added m1", "removed m1" }));
    QCOMPARE(consumer.typeUpdates.size(), 2);
    project.removeObserver(&observer);
    project.addModel(&model);
    QCOMPARE(observer.log.size(), 2);
}

void TestProjects::heldNoticesCollapseAddAndRemove()
{
    TestProject project(DomainGeometry);
    RecordingProjectObserver observer;
    project.addObserver(&observer);
    TestModel before("m0"), kept("m1"), transient("m2");
    project.addModel(&before);
    observer.log.clear();

    project.startUpdate();
    project.addModel(&kept);
    project.addModel(&transient);
    project.startUpdate();
    project.removeModel(&transient);
    project.removeModel(&before);
    project.finishUpdate();
    QVERIFY(observer.log.isEmpty());
    project.finishUpdate();
    QCOMPARE(observer.log, (QStringList { "addedSet m1", "removedSet m0" }));

    // Removed and added again while held: nothing to tell.
    observer.log.clear();
    project.startUpdate();
    project.removeModel(&kept);
    project.addModel(&kept);
    project.finishUpdate();
    QVERIFY(observer.log.isEmpty());
    QCOMPARE(project.models(), QList<IModel*> { &kept });
}

void TestProjects::removeModelTakesItsTracesAlong()
{
    TestProject project(DomainGeometry);
    TestModel model("m1");
    ModelItem wallItem(model, "W");
    Item* wall = &wallItem;
    project.addModel(&model);
    // The project refers to the wall in its own tree, links it and keeps a value for it.
    auto* reference = new HierarchyProxy(&project.root());
    reference->setTarget(wall);
    Item task(nullptr, "T");
    project.linkSet()->addLink(&task, wall, "A", QDateTime::currentDateTime());
    store(project.repository(), "W", "Note", "checked");

    project.removeModel(&model);
    QCOMPARE(project.root().count(), 0);
    QCOMPARE(project.linkSet()->countLinkedItems(wall), 0);
    QCOMPARE(project.linkSet()->countLinkedObjects(&task), 0);
    QVERIFY(!project.repository().findProperty("W", "Note", DataTypeString));
    // The model itself keeps its elements.
    QCOMPARE(wall->parent(), static_cast<IContainer*>(model.root()));
    QCOMPARE(model.repository().findElement("W"), wall);
}

void TestProjects::modelLookups()
{
    TestProject project(DomainGeometry);
    TestModel a("a"), b("b"), c("c");
    a.setName("walls");
    b.setName("slabs");
    c.setName("walls");
    for (TestModel* model : { &a, &b, &c })
        project.addModel(model);
    QCOMPARE(project.modelById("b"), &b);
    QCOMPARE(project.modelById("x"), nullptr);
    QCOMPARE(project.modelsByName("walls"), (QList<IModel*> { &a, &c }));
    QCOMPARE(project.modelIds(), (QStringList { "a", "b", "c" }));
    IModel* found = nullptr;
    QVERIFY(project.findModelByRoot(c.root(), &found));
    QCOMPARE(found, &c);
    Item item(a.root(), "I");
    QVERIFY(!project.findModelByRoot(&item, &found));
    QCOMPARE(found, nullptr);
    project.swapModels(0, 2);
    QCOMPARE(project.modelIds(), (QStringList { "c", "b", "a" }));
    project.swapModels(0, 3);
    QCOMPARE(project.modelIds(), (QStringList { "c", "b", "a" }));
}

void TestProjects::setModelRootContainerSwapsTheTreeEntry()
{
    TestProject project(DomainGeometry);
    TestModel model("m");
    project.addModel(&model);
    Group other(nullptr, "other");
    QSignalSpy finished(&project.hierarchy(), &IObjectHierarchy::modelResetFinished);
    QCOMPARE(project.setModelRootContainer(&model, model.root()),
        static_cast<IContainer*>(model.root()));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(project.setModelRootContainer(&model, &other), static_cast<IContainer*>(&other));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(model.root()->parent(), nullptr);
    QCOMPARE(other.parent(), static_cast<IContainer*>(&project.root()));
    project.removeModel(&model);
}

void TestProjects::clearEmptyProjectSendsOneNotice()
{
    TestProject project(DomainGeometry);
    RecordingProjectObserver first, second;
    project.addObserver(&first);
    project.addObserver(&second);
    RecordingConsumer consumer;
    consumer.addPropertyProvider(&project, false);
    project.clearProject();
    QCOMPARE(consumer.typeUpdates.size(), 1);
    QCOMPARE(first.log, QStringList { "cleared" });
    QCOMPARE(second.log, QStringList { "cleared" });
}

void TestProjects::clearProjectRemovesModelsThroughTheGlobalProject()
{
    TestGlobalProject global;
    TestProject project(DomainActivities, &global);
    QCOMPARE(project.globalProject(), static_cast<IGlobalProject*>(&global));
    TestModel a("a"), b("b");
    project.addModel(&a);
    project.addModel(&b);
    Item task(nullptr, "T"), wall(nullptr, "W");
    project.repository().addElement(&task);
    store(project.repository(), "T", "Note", "x");
    project.linkSet()->addLink(&task, &wall, "A", QDateTime::currentDateTime());
    project.linkRuleModel()->addRule(std::make_unique<LinkRule>(DomainActivities, "R1"));
    QSignalSpy finished(&project.hierarchy(), &IObjectHierarchy::modelResetFinished);

    project.clearProject();
    QCOMPARE(project.linkRuleModel()->itemCount(), 0);
    QCOMPARE(global.removedModels, (QList<IModel*> { &a, &b }));
    QVERIFY(project.models().isEmpty());
    QCOMPARE(project.linkSet()->countLinkedObjects(&task), 0);
    QCOMPARE(project.repository().elementCount(), 0);
    QCOMPARE(project.findElement("T"), nullptr);
    QCOMPARE(finished.count(), 1);
    // The project keeps its identity.
    QCOMPARE(project.domainType(), int(DomainActivities));
}

void TestProjects::deleteObjectsTakesEverythingOut()
{
    TestProject project(DomainGeometry);
    TestModel model("m1");
    ModelItem wallItem(model, "W"), slabItem(model, "S");
    Item* wall = &wallItem;
    Item* slab = &slabItem;
    store(model.repository(), "W", "Material", "concrete");
    project.addModel(&model);
    auto* reference = new HierarchyProxy(&project.root());
    reference->setTarget(wall);
    Item task(nullptr, "T");
    project.linkSet()->addLink(&task, wall, "A", QDateTime::currentDateTime());
    store(project.repository(), "W", "Note", "checked");
    LinkRule* rule = project.linkRuleModel()->addRule(std::make_unique<LinkRule>(1, "R1"));
    project.linkRuleModel()->setRuleOfElement(wall, rule, false);
    project.linkRuleModel()->setRuleOfElement(slab, rule, false);

    // An element that both the project and the model register, with a value in each.
    ModelItem both(model, "B");
    project.repository().addElement(&both);
    store(model.repository(), "B", "Material", "steel");
    store(project.repository(), "B", "Note", "open");

    QCOMPARE(project.removeObjectsFromHierarchy({ slab }), 0);
    QSet<Element*> removed;
    QHash<QString, QSet<IProperty*>> taken;
    project.deleteObjects({ wall, &both }, removed, taken, nullptr);

    QCOMPARE(idsOf(removed), (QSet<QString> { "W", "B" }));
    QCOMPARE(taken.value("W").size(), 2);
    QCOMPARE(taken.value("B").size(), 2);
    QVERIFY(!project.repository().findProperty("W", "Note", DataTypeString));
    QCOMPARE(project.findElement("W"), nullptr);
    QCOMPARE(wall->parent(), nullptr);
    QCOMPARE(model.root()->count(), 1);
    QCOMPARE(project.root().count(), 1); // only the model's root is left
    QCOMPARE(project.linkSet()->countLinkedObjects(&task), 0);
    QCOMPARE(project.findElement("S"), slab);
    QCOMPARE(project.linkRuleModel()->assignments().keys(), QList<const Element*> { slab });
    for (const QSet<IProperty*>& values : qAsConst(taken))
        qDeleteAll(values);
}

void TestProjects::removePropertyTypesCountsModelValues()
{
    TestProject project(DomainGeometry);
    TestModel a("a"), b("b");
    ModelItem a1(a, "A1"), a2(a, "A2"), b1(b, "B1");
    store(a.repository(), "A1", "Colour", "red");
    store(a.repository(), "A2", "Colour", "blue");
    store(b.repository(), "B1", "Size", "large");
    store(project.repository(), "A1", "Colour", "green");
    project.addModel(&a);
    project.addModel(&b);

    QList<IModel*> changed;
    const QString key = propertyTypeKeyString("Colour", DataTypeString);
    QCOMPARE(project.removePropertyTypes({ key }, changed), 2);
    QCOMPARE(changed, QList<IModel*> { &a });
    QVERIFY(!a.repository().findProperty("A1", "Colour", DataTypeString));
    QVERIFY(!project.repository().findProperty("A1", "Colour", DataTypeString));
    QVERIFY(b.repository().findProperty("B1", "Size", DataTypeString));
}

void TestProjects::linkChangesAnnounceValues()
{
    TestProject project(DomainActivities);
    RecordingConsumer consumer;
    consumer.addPropertyProvider(&project, false);
    Item task(nullptr, "T"), wall(nullptr, "W"), slab(nullptr, "S");
    ObjectToObjectSet* links = project.linkSet();
    links->startTransaction();
    links->addLink(&task, &wall, "A", QDateTime::currentDateTime());
    links->addLink(&task, &slab, "A", QDateTime::currentDateTime());
    QVERIFY(consumer.valueUpdates.isEmpty());
    links->finishTransaction();
    QCOMPARE(consumer.valueUpdates.size(), 1);
}

void TestProjects::ruleAssignmentsRepaintTheTree()
{
    TestProject project(DomainActivities);
    Item task(&project.root(), "T");
    LinkRuleModel* rules = project.linkRuleModel();
    QVERIFY(rules);
    QCOMPARE(rules->owningProject(), static_cast<IProject*>(&project));
    QCOMPARE(rules->parent(), static_cast<QObject*>(&project));
    QSignalSpy repainted(&project.hierarchy(), &QAbstractItemModel::dataChanged);
    LinkRule* rule = rules->addRule(std::make_unique<LinkRule>(DomainActivities, "R1"));
    rules->setRuleOfElement(&task, rule, false);
    QCOMPARE(repainted.count(), 0);
    rules->setRuleOfElement(&task, rule, true);
    QCOMPARE(repainted.count(), 1);
    rules->removeRuleOfElement(&task);
    QCOMPARE(repainted.count(), 2);
}

void TestProjects::scriptEngineIsKept()
{
    TestProject project(DomainGeometry);
    QScriptEngine* engine = project.scriptEngine();
    QVERIFY(engine);
    QCOMPARE(project.scriptEngine(), engine);
    QCOMPARE(engine->evaluate("6 * 7").toInt32(), 42);
}

QTEST_GUILESS_MAIN(TestProjects)
#include "tst_projects.moc"
