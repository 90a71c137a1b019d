// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/tools/ObjectDeleter.h"
#include "domainBim/tools/ObjectMerger.h"
#include "domainGeometry3D/containers/containerTraversal.h"
#include "model/values/PropertyTypeKey.h"

#include "../support/RecordingProgress.h"
#include "objectToolsFixture.h"

#include <QTest>
#include <QXmlStreamReader>

using domainBim::ObjectMerger;
using domainBim::ObjectSelector;

Q_DECLARE_METATYPE(QList<QList<domainBim::ObjectRule>>)

namespace {

domainBim::ObjectRule rule(const QString& name, int dataType, const QString& pattern)
{
    domainBim::ObjectRule made;
    made.pattern = model::FilterPattern(pattern, model::PropertyTypeKey(name, dataType));
    return made;
}

QList<model::Element*> elementsBelow(domainGeometry3D::GeometricContainer* container)
{
    QList<domainGeometry3D::GeometricElement*> found;
    domainGeometry3D::collectGeometricElements(container, found, 1, 0);
    return QList<model::Element*>(found.begin(), found.end());
}

} // namespace

class TestObjectTools : public QObject
{
    Q_OBJECT

private slots:
    void groupsSelectWhenAllTheirRulesMatch_data();
    void groupsSelectWhenAllTheirRulesMatch();
    void referencesExpandToTheElementsOwnValue_data();
    void referencesExpandToTheElementsOwnValue();
    void readingDropsIncompleteGroups();
    void twoSurfacesOfAContainerMergeIntoOne();
    void commonValuesSurviveTheMerge();
    void aSingleSurfaceReplacesItsCompositeContainer();
    void largeMergedSurfacesGetNoFacesOrEdges();
    void dwfSurfacesWithAGuidStayUnmerged();
    void handledSurfacesAreNotMergedAgain();
    void theDeleterRemovesTheSelectedElements();
};

void TestObjectTools::groupsSelectWhenAllTheirRulesMatch_data()
{
    QTest::addColumn<QList<QList<domainBim::ObjectRule>>>("groups");
    QTest::addColumn<bool>("selected");

    const auto wall = rule("Category", model::DataTypeString, "Wall*");
    const auto slab = rule("Category", model::DataTypeString, "Slab");
    const auto missing = rule("FireRating", model::DataTypeString, "*");
    QTest::newRow("a group without rules selects nothing")
        << QList<QList<domainBim::ObjectRule>> { {} } << false;
    QTest::newRow("one matching rule") << QList<QList<domainBim::ObjectRule>> { { wall } } << true;
    QTest::newRow("a rule that does not match")
        << QList<QList<domainBim::ObjectRule>> { { slab } } << false;
    QTest::newRow("a missing property fails its group")
        << QList<QList<domainBim::ObjectRule>> { { wall, missing } } << false;
    QTest::newRow("groups are alternatives")
        << QList<QList<domainBim::ObjectRule>> { { wall, missing }, { slab }, { wall } } << true;
}

void TestObjectTools::groupsSelectWhenAllTheirRulesMatch()
{
    QFETCH(QList<QList<domainBim::ObjectRule>>, groups);
    QFETCH(bool, selected);

    testSupport::ObjectToolsFixture fixture;
    auto* surface = fixture.addSquare("s", 0);
    fixture.store("s", "Category", model::DataTypeString, "WallStandardCase");

    domainBim::ObjectDeleter tool(fixture.project.geometryProject());
    for (const auto& rules : groups)
        tool.addRuleGroup({ "g", rules });
    tool.setElements({ surface });
    QCOMPARE(tool.selectByRules().contains(surface), selected);
}

void TestObjectTools::referencesExpandToTheElementsOwnValue_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("match");

    QTest::newRow("text: the element's own material")
        << int(model::DataTypeString) << "[[Material]]" << int(ObjectSelector::Matches);
    QTest::newRow("text: the reference inside a word")
        << int(model::DataTypeString) << "[[Material]]-*" << int(ObjectSelector::NoMatch);
    QTest::newRow("double: the reference becomes empty")
        << int(model::DataTypeDouble) << "[[Material]]" << int(ObjectSelector::NoMatch);
    QTest::newRow("double: what remains still compares")
        << int(model::DataTypeDouble) << "[[Material]]*" << int(ObjectSelector::Matches);
    QTest::newRow("a missing referred value fails the rule")
        << int(model::DataTypeString) << "[[Colour]]" << int(ObjectSelector::NoMatch);
}

void TestObjectTools::referencesExpandToTheElementsOwnValue()
{
    QFETCH(int, dataType);
    QFETCH(QString, pattern);
    QFETCH(int, match);

    testSupport::ObjectToolsFixture fixture;
    auto* surface = fixture.addSquare("s", 0);
    fixture.store("s", "Material", model::DataTypeString, "Concrete");
    fixture.store("s", "Finish", model::DataTypeString, "Concrete");
    fixture.store("s", "Material", model::DataTypeDouble, 2.5);
    fixture.store("s", "Finish", model::DataTypeDouble, 2.5);

    domainBim::ObjectDeleter tool(fixture.project.geometryProject());
    const domainBim::ObjectRule checked = rule("Finish", dataType, pattern);
    QCOMPARE(int(tool.matchRule(surface, checked)), match);
    // The rule keeps its pattern for the next element.
    QCOMPARE(checked.pattern.pattern, pattern);
}

void TestObjectTools::readingDropsIncompleteGroups()
{
    QXmlStreamReader reader(
        QStringLiteral("<merge keepCommonProps=' TRUE '>"
                       "<rulegroup name='complete'><rule pname='Layer' pdatatype='xs:string' "
                       "pattern='A*'/></rulegroup>"
                       "<rulegroup name='no pattern'><rule pname='Layer' pdatatype='xs:string'/>"
                       "<rule pname='Kind' pdatatype='xs:string' pattern='x'/></rulegroup>"
                       "<rulegroup name='unknown type'><rule pname='Layer' pdatatype='xs:nothing' "
                       "pattern='B'/></rulegroup>"
                       "</merge>"));
    reader.readNextStartElement();

    ObjectMerger merger(nullptr);
    QVERIFY(!merger.readXml(reader));
    QVERIFY(merger.keepCommonProps());
    QVERIFY(!merger.replaceContainer());
    QVERIFY(!merger.skipClosed());
    QCOMPARE(merger.ruleGroups().size(), 2);
    QCOMPARE(merger.ruleGroups().at(0).name, QStringLiteral("complete"));
    QCOMPARE(merger.ruleGroups().at(1).rules.first().pattern.key.dataType(), 0);
    QVERIFY(reader.isEndElement());
    QCOMPARE(reader.name(), QLatin1String("merge"));
}

void TestObjectTools::twoSurfacesOfAContainerMergeIntoOne()
{
    testSupport::ObjectToolsFixture fixture;
    auto* part = fixture.addContainer("P");
    fixture.addSquare("a", 0, part);
    fixture.addSquare("b", 1, part);
    fixture.addSquare("lonely", 2);

    testSupport::RecordingProgress progress;
    ObjectMerger merger(fixture.project.geometryProject());
    merger.pushProgress(&progress);
    merger.setModel(fixture.model);
    merger.setElements(elementsBelow(fixture.container));
    QSet<model::Element*> handled;
    QVERIFY(merger.run(false, handled));

    QCOMPARE(part->count(), 1);
    auto* merged = dynamic_cast<domainGeometry3D::Surface*>(part->childAt(0));
    QVERIFY(merged);
    QCOMPARE(merged->id(), QStringLiteral("P-:-merged"));
    QCOMPARE(merged->triangleCount(), 4);
    QVERIFY(merged->faceCount() > 0);
    QVERIFY(handled.contains(merged));
    QCOMPARE(fixture.model->repository().findElement("P-:-merged"), merged);
    QVERIFY(!fixture.model->repository().findElement("a"));
    QCOMPARE(fixture.modelValue("P-:-merged", "vqMergedIDs", model::DataTypeString).toString(),
        QStringLiteral("a;b"));
    // A single surface stays as it is without replaceContainer.
    QVERIFY(fixture.model->repository().findElement("lonely"));
    QVERIFY(progress.lines.contains("3 objects in 2 containers to go ..."));
    QVERIFY(progress.lines.contains("1 objects merged."));
}

void TestObjectTools::commonValuesSurviveTheMerge()
{
    testSupport::ObjectToolsFixture fixture;
    fixture.addSquare("a", 0);
    fixture.addSquare("b", 1);
    fixture.store("a", "Storey", model::DataTypeString, "EG");
    fixture.store("b", "Storey", model::DataTypeString, "EG");
    fixture.store("a", "Layer", model::DataTypeString, "A1");
    fixture.store("b", "Layer", model::DataTypeString, "A2");
    fixture.store("a", "Only", model::DataTypeString, "x");

    ObjectMerger merger(fixture.project.geometryProject());
    merger.setKeepCommonProps(true);
    merger.setModel(fixture.model);
    merger.setElements(elementsBelow(fixture.container));
    QSet<model::Element*> handled;
    QVERIFY(merger.run(false, handled));

    const QString id = fixture.container->id() + "-:-merged";
    QCOMPARE(
        fixture.modelValue(id, "Storey", model::DataTypeString).toString(), QStringLiteral("EG"));
    QVERIFY(!fixture.modelValue(id, "Layer", model::DataTypeString).isValid());
    QVERIFY(!fixture.modelValue(id, "Only", model::DataTypeString).isValid());
}

void TestObjectTools::aSingleSurfaceReplacesItsCompositeContainer()
{
    testSupport::ObjectToolsFixture fixture;
    fixture.addSquare("first", 5);
    auto* composite = fixture.addContainer("K", nullptr, true);
    composite->setName("Door");
    auto* plain = fixture.addContainer("L");
    auto* surface = fixture.addSquare("s", 0, composite);
    auto* kept = fixture.addSquare("t", 0, plain);
    fixture.store("s", "Colour", model::DataTypeString, "red");

    ObjectMerger merger(fixture.project.geometryProject());
    merger.setReplaceContainer(true);
    merger.setModel(fixture.model);
    merger.setElements({ surface, kept });
    QSet<model::Element*> handled;
    QVERIFY(merger.run(false, handled));

    QCOMPARE(surface->id(), QStringLiteral("K"));
    QCOMPARE(surface->name(), QStringLiteral("Door"));
    QCOMPARE(surface->parent(), fixture.container);
    QCOMPARE(fixture.container->indexOf(surface), 1);
    QCOMPARE(fixture.model->repository().findElement("K"), surface);
    QVERIFY(!fixture.model->repository().findElement("s"));
    QCOMPARE(
        fixture.modelValue("K", "Colour", model::DataTypeString).toString(), QStringLiteral("red"));
    // A plain container keeps its only surface.
    QCOMPARE(kept->parent(), plain);
    QCOMPARE(kept->id(), QStringLiteral("t"));
}

void TestObjectTools::largeMergedSurfacesGetNoFacesOrEdges()
{
    testSupport::ObjectToolsFixture fixture;
    fixture.addStrip("a", 2500, 0);
    fixture.addStrip("b", 2500, 5);

    ObjectMerger merger(fixture.project.geometryProject());
    merger.setModel(fixture.model);
    merger.setElements(elementsBelow(fixture.container));
    QSet<model::Element*> handled;
    QVERIFY(merger.run(false, handled));

    auto* merged = dynamic_cast<domainGeometry3D::Surface*>(
        fixture.model->repository().findElement(fixture.container->id() + "-:-merged"));
    QVERIFY(merged);
    QCOMPARE(merged->triangleCount(), 10000);
    QCOMPARE(merged->faceCount(), 0);
    QCOMPARE(merged->edgeCount(), 0);
    QVERIFY(!merged->edgesEnabled());
}

void TestObjectTools::dwfSurfacesWithAGuidStayUnmerged()
{
    testSupport::ObjectToolsFixture fixture;
    fixture.store(fixture.container->id(), "ImportFileName", model::DataTypeString, "Plan.DWFx");
    fixture.addSquare("a", 0);
    fixture.addSquare("b", 1);
    fixture.addSquare("c", 2);
    fixture.store("a", "Guid", model::DataTypeID, "3x7");

    ObjectMerger merger(fixture.project.geometryProject());
    merger.setModel(fixture.model);
    merger.setElements(elementsBelow(fixture.container));
    QSet<model::Element*> handled;
    QVERIFY(merger.run(false, handled));

    QVERIFY(fixture.model->repository().findElement("a"));
    QVERIFY(!fixture.model->repository().findElement("b"));
    QCOMPARE(
        fixture
            .modelValue(fixture.container->id() + "-:-merged", "vqMergedIDs", model::DataTypeString)
            .toString(),
        QStringLiteral("b;c"));
}

void TestObjectTools::handledSurfacesAreNotMergedAgain()
{
    testSupport::ObjectToolsFixture fixture;
    auto* a = fixture.addSquare("a", 0);
    auto* b = fixture.addSquare("b", 1);

    testSupport::RecordingProgress progress;
    ObjectMerger merger(fixture.project.geometryProject());
    merger.pushProgress(&progress);
    merger.setModel(fixture.model);
    merger.setElements({ a, b });
    QSet<model::Element*> handled { a, b };
    QVERIFY(!merger.run(false, handled));
    QVERIFY(progress.lines.contains("Empty object list."));
    QCOMPARE(fixture.container->count(), 2);
}

void TestObjectTools::theDeleterRemovesTheSelectedElements()
{
    testSupport::ObjectToolsFixture fixture;
    fixture.addSquare("a", 0);
    fixture.addSquare("b", 1);
    fixture.store("a", "Layer", model::DataTypeString, "Hidden");
    fixture.store("b", "Layer", model::DataTypeString, "Visible");

    testSupport::RecordingProgress progress;
    domainBim::ObjectDeleter deleter(fixture.project.geometryProject());
    deleter.pushProgress(&progress);
    deleter.addRuleGroup({ "hidden", { rule("Layer", model::DataTypeString, "Hid*") } });
    deleter.setModel(fixture.model);
    deleter.setElements(elementsBelow(fixture.container));
    QSet<model::Element*> handled;
    QVERIFY(deleter.run(true, handled));
    QVERIFY(!fixture.geometry()->findElement("a"));
    QVERIFY(fixture.geometry()->findElement("b"));
    QVERIFY(progress.lines.contains("1 objects deleted."));

    deleter.setElements(elementsBelow(fixture.container));
    QVERIFY(!deleter.run(true, handled));
    QVERIFY(progress.lines.contains("No object matches rules."));
}

QTEST_MAIN(TestObjectTools)
#include "tst_objectTools.moc"
