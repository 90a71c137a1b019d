// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/sets/SetContext.h"
#include "domainGeometry3D/sets/SetGrouping.h"
#include "domainGeometry3D/sets/setOperations.h"
#include "domainGeometry3D/sets/smartSetRules.h"
#include "domainGeometry3D/sets/smartSetUpdate.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/objects/HierarchyProxy.h"
#include "model/project/ISetChooser.h"
#include "model/values/PropertyValues.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"

#include "support/FixedAnswers.h"
#include "support/RecordingProgress.h"
#include "support/TestProject.h"

#include "RenderScope.h"
#include "setTestSupport.h"

#include <QtTest>

#include <memory>

using namespace domainGeometry3D;
using testSupport::RecordingProgress;
using testSupport::TestProject;

namespace {

/// A project whose object tree holds two storeys: L1 with the walls w1 and w2, L2 with the slab
/// s1; each element has a "Type" and a "Storey" text.
struct Fixture
{
    Fixture()
    {
        auto* l1 = new GeometricContainer(&project.root(), "L1", "L1");
        auto* l2 = new GeometricContainer(&project.root(), "L2", "L2");
        add(l1, "w1", "Wall", "L1");
        add(l1, "w2", "Wall", "L1");
        add(l2, "s1", "Slab", "L2");
    }
    ~Fixture()
    {
        owner.root.deleteAllChildren();
        project.root().deleteAllChildren();
    }

    void add(
        model::IContainer* parent, const QString& id, const QString& type, const QString& storey)
    {
        auto* element = new Surface(parent, id, id);
        elements.insert(id, element);
        set(element, "Type", type);
        set(element, "Storey", storey);
    }
    void set(model::Element* element, const QString& name, const QString& value)
    {
        const auto* type
            = model::registerPropertyType(name, model::DataTypeString, 1, QString(), false);
        project.repository().setProperty(
            element->id(), std::make_unique<model::PropertyString>(value, type));
    }
    SmartSetContainer* smartSet(const QString& name = QStringLiteral("Smart"))
    {
        return owner.createSmartSet(&owner.root, QString(), name);
    }

    RenderScope scope;
    QHash<QString, model::Element*> elements;
    TestProject project { 1 };
    FakeOwner owner { QString() };
    testSupport::FixedAnswers answers { true };
    RecordingProgress progress;
    SetContext context { project, owner, &project.hierarchy(), &answers, &progress };
};

/// "name: ->id ->id [sub: ...]" for comparing whole trees.
QString describe(const model::IContainer& set)
{
    QStringList parts;
    for (model::IContainerObject* child : set.children()) {
        if (auto* subSet = dynamic_cast<SelectionSetsContainer*>(child))
            parts.append("[" + subSet->name() + ": " + describe(*subSet) + "]");
        else if (child->object())
            parts.append("->" + static_cast<model::Element*>(child->object())->id());
    }
    return parts.join(' ');
}

std::unique_ptr<RulePropertyList> propertyRule(const QList<model::PropertyTypeKey>& keys)
{
    auto rule = std::make_unique<RulePropertyList>();
    rule->setProperties(keys);
    return rule;
}

std::unique_ptr<RuleFilter> filterRule(const QString& name, const QString& pattern)
{
    auto rule = std::make_unique<RuleFilter>();
    rule->setFilters({ model::FilterPattern(pattern, stringKey(name)) });
    return rule;
}

} // namespace

/// Smart sets recomputed from their rules.
class TestSmartSetUpdate : public QObject
{
    Q_OBJECT

private slots:
    void withoutRulesUpdateEmptiesTheSet();
    void propertyListRuleGroupsAndNamesTheSet();
    void propertyListThenFilterRestrictsAndPrunes();
    void renamedGroupOfFirstRuleKeepsNameAndId();
    void filterMatchingNothingGivesNothing();
    void emptyFilterListKeepsEveryCandidate();
    void copyMergesBySourceName();
    void progressLinesCountTheSets();
    void noSmartSetsTellsTheUser();
    void updateStampsTheSet();
    void addingSkipsReferencedElementsAndPlainContainers();
    void removingIgnoresUnreferencedElements();
    void smartSetFromFilterHoldsTheCurrentFilters();
    void findSelectionSetSearchesDepthFirst();
};

void TestSmartSetUpdate::withoutRulesUpdateEmptiesTheSet()
{
    Fixture f;
    SmartSetContainer* smart = f.smartSet();
    auto* sub = f.owner.createSelectionSet(smart, "sub", "Sub");
    auto* proxy = new model::HierarchyProxy(sub);
    proxy->setTarget(f.elements.value("w1"));
    new model::HierarchyProxy(smart);
    updateSmartSet(*smart, f.context);
    QVERIFY(smart->children().isEmpty());
}

void TestSmartSetUpdate::propertyListRuleGroupsAndNamesTheSet()
{
    Fixture f;
    SmartSetContainer* smart = f.smartSet();
    smart->appendRule(propertyRule({ stringKey("Type") }));
    updateSmartSet(*smart, f.context);
    QCOMPARE(smart->name(), QStringLiteral("/Type"));
    SelectionSetsContainer* walls = childSet(*smart, "Wall");
    QVERIFY(walls);
    QCOMPARE(describe(*walls).split(' ').size(), 2);
    QCOMPARE(describe(*childSet(*smart, "Slab")), QStringLiteral("->s1"));
    // The grouping set made on the way is gone again.
    QCOMPARE(f.owner.root.children().size(), 1);
    QCOMPARE(f.project.repository().findElement(walls->id()), walls);
}

void TestSmartSetUpdate::propertyListThenFilterRestrictsAndPrunes()
{
    Fixture f;
    f.set(f.elements.value("w2"), "Storey", "L2");
    SmartSetContainer* smart = f.smartSet();
    smart->appendRule(propertyRule({ stringKey("Type") }));
    smart->appendRule(filterRule("Storey", "L1"));
    updateSmartSet(*smart, f.context);
    QCOMPARE(describe(*smart), QStringLiteral("[Wall: ->w1]"));
}

void TestSmartSetUpdate::renamedGroupOfFirstRuleKeepsNameAndId()
{
    Fixture f;
    SmartSetContainer* smart = f.smartSet();
    smart->appendRule(propertyRule({ stringKey("Type") }));
    updateSmartSet(*smart, f.context);
    SelectionSetsContainer* walls = childSet(*smart, "Wall");
    const QString id = walls->id();
    walls->setName("My walls");
    smart->setName("My smart set");
    updateSmartSet(*smart, f.context);
    SelectionSetsContainer* again = childSet(*smart, "My walls");
    QVERIFY(again);
    QCOMPARE(again->id(), id);
    QCOMPARE(describe(*again).split(' ').size(), 2);
    QVERIFY(!childSet(*smart, "Wall"));
}

void TestSmartSetUpdate::filterMatchingNothingGivesNothing()
{
    Fixture f;
    SmartSetContainer* smart = f.smartSet();
    smart->appendRule(filterRule("Type", "Roof"));
    updateSmartSet(*smart, f.context);
    QVERIFY(smart->children().isEmpty());
}

void TestSmartSetUpdate::emptyFilterListKeepsEveryCandidate()
{
    Fixture f;
    SmartSetContainer* smart = f.smartSet();
    smart->appendRule(std::make_unique<RuleFilter>());
    updateSmartSet(*smart, f.context);
    QCOMPARE(describe(*smart), QStringLiteral("[L1: ->w1 ->w2] [L2: ->s1]"));
}

void TestSmartSetUpdate::copyMergesBySourceName()
{
    Fixture f;
    SelectionSetsContainer target(nullptr, "t", "T");
    auto* renamed = f.owner.createSelectionSet(&target, "kept", "Renamed by the user");
    registerSourceNameProperty(f.project);
    f.project.repository().setProperty(renamed->id(),
        std::make_unique<model::PropertyString>(
            "L2", model::findPropertyType(stringKey(sourceNamePropertyName()))));
    copyContainerStructure(f.context, &f.project.root(), &target, true, {});
    QCOMPARE(describe(target), QStringLiteral("[Renamed by the user: ->s1] [L1: ->w1 ->w2]"));
    target.deleteAllChildren();
}

void TestSmartSetUpdate::progressLinesCountTheSets()
{
    Fixture f;
    const QList<SmartSetContainer*> sets = { f.smartSet("a"), f.smartSet("b"), f.smartSet("c") };
    updateAllSmartSets(f.context);
    QCOMPARE(f.progress.lines.first(), QStringLiteral("Updating SmartSet 1 / 3 ... "));
    QVERIFY(f.progress.lines.contains(QStringLiteral("Updating SmartSet 3 / 3 ... ")));
    QVERIFY(f.answers.told.isEmpty());
}

void TestSmartSetUpdate::noSmartSetsTellsTheUser()
{
    Fixture f;
    auto* plain = f.owner.createSelectionSet(&f.owner.root, "p", "Plain");
    updateAllSmartSets(f.context);
    QCOMPARE(f.answers.told, QStringList({ "Update SmartSets: No SmartSets found!" }));
    QVERIFY(f.progress.lines.isEmpty());
    QCOMPARE(plain->name(), QStringLiteral("Plain"));
}

void TestSmartSetUpdate::updateStampsTheSet()
{
    Fixture f;
    SmartSetContainer* smart = f.smartSet();
    const QDateTime created = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    smart->setCreated(created);
    smart->setUpdated(created);
    updateSmartSet(*smart, f.context);
    QCOMPARE(smart->created(), created);
    QVERIFY(smart->updated() > created);
}

void TestSmartSetUpdate::addingSkipsReferencedElementsAndPlainContainers()
{
    Fixture f;
    auto* set = f.owner.createSelectionSet(&f.owner.root, "a", "A");
    auto* other = f.owner.createSelectionSet(&f.owner.root, "b", "B");
    auto* plain = new GeometricContainer(&f.project.root(), "plain", "plain");
    FixedChooser chooser({ set, other });
    QSet<model::IContainer*> chosen;
    addToSelectionSets(f.context, chooser, { f.elements["w1"], plain }, chosen);
    addToSelectionSets(f.context, chooser, { f.elements["w1"], f.elements["s1"] }, chosen);
    QVERIFY(chooser.done);
    QCOMPARE(describe(*set), QStringLiteral("->w1 ->s1"));
    QCOMPARE(describe(*other), QStringLiteral("->w1 ->s1"));
}

void TestSmartSetUpdate::removingIgnoresUnreferencedElements()
{
    Fixture f;
    auto* set = f.owner.createSelectionSet(&f.owner.root, "a", "A");
    FixedChooser chooser({ set });
    QSet<model::IContainer*> chosen;
    addToSelectionSets(f.context, chooser, { f.elements["w1"], f.elements["w2"] }, chosen);
    removeFromSelectionSets(f.context, chooser, { f.elements["w2"], f.elements["s1"] }, chosen);
    QCOMPARE(describe(*set), QStringLiteral("->w1"));
}

void TestSmartSetUpdate::smartSetFromFilterHoldsTheCurrentFilters()
{
    Fixture f;
    f.project.filterModel().setFilterList({ model::FilterPattern("Slab", stringKey("Type")) });
    SmartSetContainer* smart = createSmartSetFromFilter(f.context);
    QVERIFY(smart);
    QCOMPARE(smart->name(), QStringLiteral("newSmartSet"));
    QCOMPARE(smart->rules().size(), size_t(1));
    QCOMPARE(smart->rules()[0]->description(), QStringLiteral("Filter Rule: [Type 'Slab']"));
    QCOMPARE(describe(*smart), QStringLiteral("[L2: ->s1]"));
}

void TestSmartSetUpdate::findSelectionSetSearchesDepthFirst()
{
    Fixture f;
    auto* outer = f.owner.createSelectionSet(&f.owner.root, "outer", "Outer");
    auto* inner = f.owner.createSmartSet(outer, "inner", "Inner");
    f.owner.createSelectionSet(&f.owner.root, "second", "Second");
    QCOMPARE(findSelectionSet(&f.owner.root, "inner"), inner);
    QCOMPARE(findSelectionSet(&f.owner.root, "outer"), outer);
    QCOMPARE(findSelectionSet(&f.owner.root, "nothing"), nullptr);
}

QTEST_MAIN(TestSmartSetUpdate)
#include "tst_smartSetUpdate.moc"
