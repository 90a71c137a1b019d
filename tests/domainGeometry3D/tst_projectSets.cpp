// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/containerTraversal.h"
#include "domainGeometry3D/sets/SmartSetContainer.h"
#include "domainGeometry3D/sets/setFiles.h"
#include "domainGeometry3D/sets/smartSetRules.h"
#include "model/objects/HierarchyProxy.h"
#include "model/project/ISetChooser.h"

#include "projectTestSupport.h"

#include <QtTest>

using namespace domainGeometry3D;

namespace {

/// Picks the sets it was given.
class FixedChooser : public model::ISetChooser
{
public:
    explicit FixedChooser(QSet<model::IContainer*> sets)
        : m_sets(std::move(sets))
    { }
    void chooseSets(const QList<model::Element*>&, QSet<model::IContainer*>& sets) override
    {
        sets = m_sets;
    }

private:
    QSet<model::IContainer*> m_sets;
};

} // namespace

/// The selection sets of the geometry project.
class TestProjectSets : public QObject
{
    Q_OBJECT

private slots:
    void newSetsGetIdNameAndRegistration();
    void setFolderFollowsTheProject();
    void addingThroughTheDomainProject();
    void smartSetFromFilter();
};

void TestProjectSets::newSetsGetIdNameAndRegistration()
{
    ProjectFixture f;
    SelectionSetsContainer* set
        = f.project->createSelectionSet(f.project->selectionSetRoot(), QString(), QString());
    QCOMPARE(set->name(), QStringLiteral("newSelectionSet"));
    QCOMPARE(set->id().size(), 36);
    QCOMPARE(set->parent(), f.project->selectionSetRoot());
    QCOMPARE(set->changeState(), 2);
    QCOMPARE(f.project->repository().findElement(set->id()), set);
    SmartSetContainer* smart = f.project->createSmartSet(set, "s1", QString());
    QCOMPARE(smart->name(), QStringLiteral("newSmartSet"));
    QCOMPARE(f.project->findSelectionSet("s1"), smart);
    QCOMPARE(f.project->findSelectionSet("none"), nullptr);
}

void TestProjectSets::setFolderFollowsTheProject()
{
    ProjectFixture f;
    f.global.directory = "/data/projects";
    f.global.name = "Tower";
    QCOMPARE(f.project->setFolder(), QStringLiteral("/data/projects/Tower.set"));
}

void TestProjectSets::addingThroughTheDomainProject()
{
    ProjectFixture f;
    Model* model = f.modelWithBoxes("m1", { "a", "b" });
    f.project->addGeometryModel(model);
    SelectionSetsContainer* set
        = f.project->createSelectionSet(f.project->selectionSetRoot(), "set", "Set");
    FixedChooser chooser({ set });
    QSet<model::IContainer*> chosen;
    model::IProject* domain = f.project.get();
    const QList<model::Element*> elements = model->repository().elements();
    domain->addToSelectionSets(&chooser, elements, chosen);
    QVERIFY(chooser.done);
    const int added = set->children().size();
    QVERIFY(added >= 2);
    domain->addToSelectionSets(&chooser, elements, chosen);
    QCOMPARE(set->children().size(), added);
    domain->removeFromSelectionSets(&chooser, elements, chosen);
    QVERIFY(set->children().isEmpty());
}

void TestProjectSets::smartSetFromFilter()
{
    ProjectFixture f;
    Model* model = f.modelWithBoxes("m1", { "a", "b" });
    f.project->addGeometryModel(model);
    f.project->filterModel().setFilterList(
        { model::FilterPattern("a", model::PropertyTypeKey("_OBJECT_NAME_", 2)) });
    f.project->createSmartSetFromFilter();
    auto* smart = dynamic_cast<SmartSetContainer*>(f.project->selectionSetRoot()->childAt(0));
    QVERIFY(smart);
    QCOMPARE(smart->rules().size(), size_t(1));
    QSet<model::Element*> members;
    collectSetElements(smart, members);
    QCOMPARE(members.size(), 1);
    QCOMPARE((*members.begin())->name(), QStringLiteral("a"));
}

QTEST_MAIN(TestProjectSets)
#include "tst_projectSets.moc"
