// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "model/links/LinkGroup.h"
#include "model/links/LinkRule.h"
#include "model/links/LinkRuleModel.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/values/propertyValueFactory.h"

#include "support/RecordingProgress.h"

#include <QSignalSpy>
#include <QtTest>

using namespace model;

namespace {

/// A task: an element of the activities domain.
class Task : public Element
{
public:
    Task(IContainer* parent, const QString& id)
        : Element(parent, id, id)
    { }
    int domainType() const override { return DomainActivities; }
};

/// A summary task that holds other tasks.
class TaskGroup : public Container
{
public:
    TaskGroup(IContainer* parent, const QString& id)
        : Container(parent, id, id)
    { }
    int domainType() const override { return DomainActivities; }
};

/// An element of a third domain.
class Document : public Element
{
public:
    Document(IContainer* parent, const QString& id)
        : Element(parent, id, id)
    { }
    int domainType() const override { return DomainDocuments; }
};

/// A project whose elements hang below its tree root and keep their values in its repository.
class LinkProject : public testSupport::TestProject
{
public:
    explicit LinkProject(int domain)
        : testSupport::TestProject(domain)
    { }

    template <class T> T* add(const QString& id, IContainer* parent = nullptr)
    {
        auto* element = new T(parent ? parent : &root(), id);
        repository().addElement(element);
        m_owned.emplace_back(element);
        return element;
    }

    void setValue(
        Element* element, const QString& name, const QVariant& value, int dataType = DataTypeString)
    {
        repository().setProperty(element->id(),
            std::unique_ptr<IProperty>(
                createPropertyValue(name, dataType, domainType(), QString(), false, value)));
    }

private:
    std::vector<std::unique_ptr<Element>> m_owned;
};

QStringList idsOf(const QSet<IObject*>& objects)
{
    QStringList ids;
    for (const IObject* object : objects)
        ids << object->id();
    ids.sort();
    return ids;
}

} // namespace

/// Links made by rules between a task project and a building-model project, and the rule
/// properties that the rule model provides.
class TestRuleBasedLinking : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linksByNormalisedValues();
    void patternsAndMissingValues();
    void emptyValuesNeverMatch();
    void formulasLinkByTheirResults();
    void onlyActiveUsedRulesLink();
    void rulesInheritedFromAncestors();
    void usersLinksSurviveRuleLinks();
    void visibleOnly();
    void withoutLinkedProjectNothingChanges();
    void providerNameAndDomains();
    void ruleProperty();
    void linkValueProperties();
    void heldValuesStayValid();
    void settingTheRuleProperty();
    void ruleTypesCannotBeRemoved();
    void collectedTypes();
    void notices();
    void readingVariantMaps();

private:
    LinkRule* addRule(
        const QString& name, const PropertyTypeKey& left, const PropertyTypeKey& right);
    QStringList linked(Element* task) const;

    std::unique_ptr<LinkProject> m_tasks;
    std::unique_ptr<LinkProject> m_cad;
    LinkRuleModel* m_rules = nullptr;
    std::unique_ptr<testSupport::RecordingProgress> m_progress;
};

void TestRuleBasedLinking::init()
{
    m_tasks = std::make_unique<LinkProject>(DomainActivities);
    m_cad = std::make_unique<LinkProject>(DomainGeometry);
    m_rules = m_tasks->linkRuleModel();
    m_rules->setLinkedProject(m_cad.get());
    m_progress = std::make_unique<testSupport::RecordingProgress>();
    m_rules->pushProgress(m_progress.get());
}

void TestRuleBasedLinking::cleanup()
{
    m_tasks.reset();
    m_cad.reset();
    m_progress.reset();
}

LinkRule* TestRuleBasedLinking::addRule(
    const QString& name, const PropertyTypeKey& left, const PropertyTypeKey& right)
{
    auto rule = std::make_unique<LinkRule>(DomainActivities, name + "-id");
    rule->setName(name);
    rule->setPropertyLeft(left);
    rule->setPropertyRight(right);
    return m_rules->addRule(std::move(rule));
}

QStringList TestRuleBasedLinking::linked(Element* task) const
{
    QSet<IObject*> objects;
    m_tasks->linkSet()->addLinkedObjects(task, objects);
    return idsOf(objects);
}

void TestRuleBasedLinking::linksByNormalisedValues()
{
    const PropertyTypeKey code("rbCode", DataTypeString);
    const PropertyTypeKey mark("rbMark", DataTypeString);
    LinkRule* rule = addRule("By code", code, mark);

    Task* a = m_tasks->add<Task>("A");
    Task* b = m_tasks->add<Task>("B");
    Task* c = m_tasks->add<Task>("C");
    m_tasks->setValue(a, "rbCode", "Level 01");
    m_tasks->setValue(b, "rbCode", "level 01");
    m_tasks->setValue(c, "rbCode", "Level-01");
    for (Element* task :
        { static_cast<Element*>(a), static_cast<Element*>(b), static_cast<Element*>(c) })
        m_rules->setRuleOfElement(task, rule, false);

    auto* wall = m_cad->add<testSupport::Item>("wall");
    auto* slab = m_cad->add<testSupport::Item>("slab");
    auto* door = m_cad->add<testSupport::Item>("door");
    m_cad->setValue(wall, "rbMark", "level01");
    m_cad->setValue(slab, "rbMark", "LEVEL 01");
    m_cad->setValue(door, "rbMark", "level 02");

    QCOMPARE(m_rules->linkValueLeft(a, nullptr), QString("level01"));
    QCOMPARE(m_rules->linkValueRight(slab, *rule), QString("level01"));

    QSignalSpy updated(m_rules, &LinkRuleModel::linkruleUpdated);
    QSignalSpy finished(m_tasks->linkSet(), &ObjectToObjectSet::transactionFinished);
    m_rules->updateRuleBasedLinks(false);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(finished.count(), 1);

    // Case and blanks do not matter; a hyphen does.
    QCOMPARE(linked(a), QStringList({ "slab", "wall" }));
    QCOMPARE(linked(b), QStringList({ "slab", "wall" }));
    QVERIFY(linked(c).isEmpty());
    const QString creator = m_rules->providerName();
    QVERIFY(m_tasks->linkSet()->linkGroup(a, creator));

    // Every pair counts.
    QCOMPARE(m_progress->lines.last(), QString("4 Objects linked to generic Items."));
    QCOMPARE(m_progress->statusLines,
        QStringList({ "Processing 3 generic Items ...", "Processing 3 Objects ..." }));
    QVERIFY(m_progress->fractions.contains(1.0));
    for (double fraction : m_progress->fractions)
        QVERIFY(fraction >= 0.0 && fraction <= 1.0);

    // Removing the rule links removes every one of them.
    m_rules->removeRuleBasedLinks();
    QVERIFY(linked(a).isEmpty());
    QVERIFY(linked(b).isEmpty());
    QCOMPARE(m_progress->lines.last(),
        QString("Links between Objects and generic Items created by '%1' have been removed.")
            .arg(creator));
}

void TestRuleBasedLinking::patternsAndMissingValues()
{
    LinkRule* rule = addRule("Pattern", PropertyTypeKey("Floor [[rbStorey]]", DataTypeString),
        PropertyTypeKey("[[NAME]]", DataTypeString));
    Task* a = m_tasks->add<Task>("A");
    Task* missing = m_tasks->add<Task>("M");
    m_tasks->setValue(a, "rbStorey", "Two");
    m_rules->setRuleOfElement(a, rule, false);
    m_rules->setRuleOfElement(missing, rule, false);
    m_cad->add<testSupport::Item>("FLOOR TWO");
    m_cad->add<testSupport::Item>("Floor [[???]]");

    QCOMPARE(m_rules->linkValueLeft(a, nullptr), QString("floortwo"));
    QCOMPARE(m_rules->linkValueLeft(missing, nullptr), QString("floor[[???]]"));
    m_rules->updateRuleBasedLinks(false);
    QCOMPARE(linked(a), QStringList({ "FLOOR TWO" }));
    QVERIFY(linked(missing).isEmpty());
    QCOMPARE(m_progress->lines.last(), QString("1 Objects linked to generic Items."));

    // A right property that names a property the object lacks is not linked either.
    rule->setPropertyRight(PropertyTypeKey("[[rbNone]]", DataTypeString));
    m_rules->updateRuleBasedLinks(false);
    QVERIFY(linked(a).isEmpty());
}

void TestRuleBasedLinking::emptyValuesNeverMatch()
{
    LinkRule* rule = addRule("Empty", PropertyTypeKey("rbEmpty", DataTypeString),
        PropertyTypeKey("rbEmpty", DataTypeString));
    Task* a = m_tasks->add<Task>("A");
    Task* b = m_tasks->add<Task>("B");
    m_tasks->setValue(b, "rbEmpty", " ");
    m_rules->setRuleOfElement(a, rule, false);
    m_rules->setRuleOfElement(b, rule, false);
    auto* wall = m_cad->add<testSupport::Item>("wall");
    m_cad->setValue(wall, "rbEmpty", "");
    m_cad->add<testSupport::Item>("slab");
    m_rules->updateRuleBasedLinks(false);
    QVERIFY(linked(a).isEmpty());
    QVERIFY(linked(b).isEmpty());
}

void TestRuleBasedLinking::formulasLinkByTheirResults()
{
    const PropertyTypeKey amount("rbAmount", DataTypeDouble);
    LinkRule* rule = addRule("By amount", amount, amount);
    auto* phase = m_tasks->add<TaskGroup>("Phase");
    Task* a = m_tasks->add<Task>("A", phase);
    Task* b = m_tasks->add<Task>("B", phase);
    m_tasks->setValue(a, "rbAmount", 2.5, DataTypeDouble);
    m_tasks->setValue(b, "rbAmount", 4.0, DataTypeDouble);
    m_tasks->setValue(phase, "rbAmount", "=SUM", DataTypeDouble);
    m_rules->setRuleOfElement(phase, rule, false);
    m_rules->setRuleOfElement(a, rule, false);

    auto* wall = m_cad->add<testSupport::Item>("wall");
    auto* slab = m_cad->add<testSupport::Item>("slab");
    m_cad->setValue(wall, "rbAmount", 6.5, DataTypeDouble);
    m_cad->setValue(slab, "rbAmount", 2.5, DataTypeDouble);

    QCOMPARE(m_rules->linkValueLeft(phase, nullptr), QString("6.5"));
    m_rules->updateRuleBasedLinks(false);
    QCOMPARE(linked(phase), QStringList({ "wall" }));
    QCOMPARE(linked(a), QStringList({ "slab" }));
    // B inherits the rule from the phase: its own 4 matches nothing.
    QVERIFY(linked(b).isEmpty());
}

void TestRuleBasedLinking::onlyActiveUsedRulesLink()
{
    const PropertyTypeKey code("rbCode", DataTypeString);
    LinkRule* used = addRule("Used", code, code);
    LinkRule* unused = addRule("Unused", code, code);
    Task* a = m_tasks->add<Task>("A");
    m_tasks->setValue(a, "rbCode", "x");
    auto* wall = m_cad->add<testSupport::Item>("wall");
    m_cad->setValue(wall, "rbCode", "x");

    // A rule that no element has links nothing.
    Q_UNUSED(unused)
    m_rules->updateRuleBasedLinks(false);
    QVERIFY(linked(a).isEmpty());

    m_rules->setRuleOfElement(a, used, false);
    m_rules->updateRuleBasedLinks(false);
    QCOMPARE(linked(a), QStringList({ "wall" }));

    // An inactive rule links nothing, and the links of earlier runs are gone.
    used->setActive(false);
    m_rules->updateRuleBasedLinks(false);
    QVERIFY(linked(a).isEmpty());
    QCOMPARE(m_progress->lines.last(), QString("0 Objects linked to generic Items."));
}

void TestRuleBasedLinking::rulesInheritedFromAncestors()
{
    const PropertyTypeKey code("rbCode", DataTypeString);
    LinkRule* byCode = addRule("By code", code, code);
    LinkRule* byName = addRule("By name", PropertyTypeKey("[[name]]", DataTypeString),
        PropertyTypeKey("[[name]]", DataTypeString));
    auto* phase = m_tasks->add<TaskGroup>("Phase");
    Task* inner = m_tasks->add<Task>("wall", phase);
    Task* own = m_tasks->add<Task>("slab", phase);
    m_tasks->setValue(inner, "rbCode", "c1");
    m_tasks->setValue(own, "rbCode", "c1");
    m_rules->setRuleOfElement(phase, byCode, false);
    m_rules->setRuleOfElement(own, byName, false);

    auto* wall = m_cad->add<testSupport::Item>("wall");
    auto* slab = m_cad->add<testSupport::Item>("slab");
    m_cad->setValue(wall, "rbCode", "c1");

    bool inherited = false;
    QCOMPARE(m_rules->linkValueLeft(inner, &inherited), QString("c1"));
    QVERIFY(inherited);
    QCOMPARE(m_rules->linkValueLeft(own, &inherited), QString("slab"));
    QVERIFY(!inherited);

    m_rules->updateRuleBasedLinks(false);
    // The inner task follows its summary's rule, the other its own.
    QCOMPARE(linked(inner), QStringList({ "wall" }));
    QCOMPARE(linked(own), QStringList({ "slab" }));
    QVERIFY(linked(phase).isEmpty());
    Q_UNUSED(slab)
}

void TestRuleBasedLinking::usersLinksSurviveRuleLinks()
{
    const PropertyTypeKey code("rbCode", DataTypeString);
    LinkRule* rule = addRule("By code", code, code);
    Task* a = m_tasks->add<Task>("A");
    m_tasks->setValue(a, "rbCode", "x");
    m_rules->setRuleOfElement(a, rule, false);
    auto* wall = m_cad->add<testSupport::Item>("wall");
    auto* slab = m_cad->add<testSupport::Item>("slab");
    auto* door = m_cad->add<testSupport::Item>("door");
    m_cad->setValue(wall, "rbCode", "x");
    m_cad->setValue(slab, "rbCode", "x");

    // A user linked a wall the rule matches too, and a door it does not.
    ObjectToObjectSet* links = m_tasks->linkSet();
    links->addLink(a, wall, "ann", QDateTime::currentDateTime());
    links->addLink(a, door, "ann", QDateTime::currentDateTime());

    m_rules->updateRuleBasedLinks(false);
    QCOMPARE(linked(a), QStringList({ "door", "slab", "wall" }));

    m_rules->removeRuleBasedLinks();
    QCOMPARE(linked(a), QStringList({ "door", "wall" }));
    QCOMPARE(links->linkGroup(a, "ann")->objectIds(), QSet<QString>({ "door", "wall" }));

    // An update replaces only the rule's own links as well.
    m_rules->updateRuleBasedLinks(false);
    m_rules->updateRuleBasedLinks(false);
    QCOMPARE(linked(a), QStringList({ "door", "slab", "wall" }));
}

void TestRuleBasedLinking::visibleOnly()
{
    const PropertyTypeKey code("rbCode", DataTypeString);
    LinkRule* rule = addRule("By code", code, code);
    Task* shown = m_tasks->add<Task>("shown");
    Task* hidden = m_tasks->add<Task>("hidden");
    for (Task* task : { shown, hidden }) {
        m_tasks->setValue(task, "rbCode", "x");
        m_rules->setRuleOfElement(task, rule, false);
    }
    auto* wall = m_cad->add<testSupport::Item>("wall");
    m_cad->setValue(wall, "rbCode", "x");
    m_rules->updateRuleBasedLinks(false);
    QCOMPARE(linked(hidden), QStringList({ "wall" }));

    // The hidden task keeps its link, though its value changed; right objects are taken from
    // the whole project, hidden or not.
    hidden->setVisible(false);
    wall->setVisible(false);
    m_tasks->setValue(hidden, "rbCode", "y");
    m_tasks->setValue(shown, "rbCode", "y");
    auto* slab = m_cad->add<testSupport::Item>("slab");
    m_cad->setValue(slab, "rbCode", "y");
    m_rules->updateRuleBasedLinks(true);
    QCOMPARE(linked(hidden), QStringList({ "wall" }));
    QCOMPARE(linked(shown), QStringList({ "slab" }));
    QCOMPARE(m_progress->lines.last(), QString("1 Objects linked to generic Items."));
}

void TestRuleBasedLinking::withoutLinkedProjectNothingChanges()
{
    const PropertyTypeKey code("rbCode", DataTypeString);
    LinkRule* rule = addRule("By code", code, code);
    Task* a = m_tasks->add<Task>("A");
    m_tasks->setValue(a, "rbCode", "x");
    m_rules->setRuleOfElement(a, rule, false);
    auto* wall = m_cad->add<testSupport::Item>("wall");
    m_tasks->linkSet()->addLink(a, wall, m_rules->providerName(), QDateTime::currentDateTime());

    m_rules->setLinkedProject(nullptr);
    QSignalSpy updated(m_rules, &LinkRuleModel::linkruleUpdated);
    m_rules->updateRuleBasedLinks(false);
    QCOMPARE(updated.count(), 0);
    QCOMPARE(linked(a), QStringList({ "wall" }));
    QVERIFY(m_rules->linkValueRight(wall, *rule).isEmpty());
    QVERIFY(!m_rules->property(a, "vqLinkRule", DataTypeString, true, nullptr));
}

void TestRuleBasedLinking::providerNameAndDomains()
{
    QCOMPARE(m_rules->providerName(),
        QStringLiteral("LinkRules (%1-%2)")
            .arg(domainTypesToString(DomainActivities), domainTypesToString(DomainGeometry)));
    QCOMPARE(m_rules->domainType(), int(DomainActivities | DomainGeometry));
    QCOMPARE(m_rules->supportedDomains(), int(DomainActivities | DomainGeometry));
    QCOMPARE(m_rules->priority(), 10);
    QVERIFY(ObjectToObjectSet::isLinkRuleCreator(m_rules->providerName()));
    m_rules->setLinkedProject(nullptr);
    QVERIFY(m_rules->providerName().endsWith("-###)"));
    QCOMPARE(m_rules->domainType(), int(DomainActivities));
}

void TestRuleBasedLinking::ruleProperty()
{
    LinkRule* rule = addRule("Floors", PropertyTypeKey("rbCode", DataTypeString),
        PropertyTypeKey("rbCode", DataTypeString));
    auto* phase = m_tasks->add<TaskGroup>("Phase");
    Task* inner = m_tasks->add<Task>("inner", phase);
    m_rules->setRuleOfElement(phase, rule, false);

    bool inherited = false;
    IProperty* value = m_rules->property(inner, "vqLinkRule", DataTypeString, true, &inherited);
    QVERIFY(value);
    QVERIFY(inherited);
    QCOMPARE(value->text(), QString("Floors"));
    QCOMPARE(value->backgroundColor(), QColor("#f1f8e9"));
    QCOMPARE(value->name(), QString("vqLinkRule"));
    QCOMPARE(value->dataType(), int(DataTypeString));
    QVERIFY(!m_rules->property(inner, "vqLinkRule", DataTypeString, false, &inherited));

    IProperty* own = m_rules->property(phase, "vqLinkRule", DataTypeString, true, &inherited);
    QVERIFY(own);
    QVERIFY(!inherited);
    QCOMPARE(own->backgroundColor(), QColor("#ccff90"));

    // The project consumes the rule properties and answers them, inherited ones too.
    QVERIFY(m_tasks->activeProviderList().contains(m_rules));
    QCOMPARE(m_tasks->property(inner, "vqLinkRule", DataTypeString, true, &inherited)->text(),
        QString("Floors"));

    // Objects of a third domain have no rule property.
    LinkProject documents(DomainDocuments);
    Document* document = documents.add<Document>("doc");
    QVERIFY(!m_rules->property(document, "vqLinkRule", DataTypeString, true, &inherited));
    QVERIFY(!m_rules->property(nullptr, "vqLinkRule", DataTypeString, true, &inherited));
}

void TestRuleBasedLinking::linkValueProperties()
{
    LinkRule* rule = addRule("Floors", PropertyTypeKey("rbCode", DataTypeString),
        PropertyTypeKey("rbMark", DataTypeString));
    Task* task = m_tasks->add<Task>("T");
    m_tasks->setValue(task, "rbCode", "Level 1");
    m_rules->setRuleOfElement(task, rule, false);
    auto* wall = m_cad->add<testSupport::Item>("wall");
    m_cad->setValue(wall, "rbMark", "Level 1");

    IProperty* left = m_rules->property(task, "vqLinkRuleValue", DataTypeString, false, nullptr);
    QVERIFY(left);
    QCOMPARE(left->text(), QString("level1"));
    QVERIFY(!left->backgroundColor().isValid());

    const QString name = m_rules->linkValuePropertyName(*rule);
    QCOMPARE(name, domainTypesToString(DomainActivities) + ":Floors-LinkValue");
    IProperty* right = m_rules->property(wall, name, DataTypeInt, false, nullptr);
    QVERIFY(right);
    QCOMPARE(right->text(), QString("level1"));
    QCOMPARE(right->textColor(), QColor(120, 120, 70));

    // Under the rule's former name there is no value after a rename.
    QVERIFY(m_rules->setData(m_rules->index(0, LinkRuleModel::ColumnName), "Storeys"));
    QVERIFY(!m_rules->property(wall, name, DataTypeString, false, nullptr));
    QVERIFY(m_rules->property(
        wall, m_rules->linkValuePropertyName(*rule), DataTypeString, false, nullptr));

    // A left property that asks for the left value itself gives none instead of looping.
    rule->setPropertyLeft(PropertyTypeKey("vqLinkRuleValue", DataTypeString));
    QVERIFY(m_rules->linkValueLeft(task, nullptr).isEmpty());
}

void TestRuleBasedLinking::heldValuesStayValid()
{
    LinkRule* floors = addRule("Floors", PropertyTypeKey("[[name]]", DataTypeString),
        PropertyTypeKey("[[name]]", DataTypeString));
    Task* a = m_tasks->add<Task>("A");
    Task* b = m_tasks->add<Task>("B");
    m_rules->setRuleOfElement(a, floors, false);
    m_rules->setRuleOfElement(b, floors, false);

    // A caller may hold two values at once.
    IProperty* first = m_rules->property(a, "vqLinkRuleValue", DataTypeString, false, nullptr);
    IProperty* second = m_rules->property(b, "vqLinkRuleValue", DataTypeString, false, nullptr);
    IProperty* rule = m_rules->property(a, "vqLinkRule", DataTypeString, false, nullptr);
    QVERIFY(first && second && rule);
    QCOMPARE(first->text(), QString("a"));
    QCOMPARE(second->text(), QString("b"));
    QCOMPARE(rule->text(), QString("Floors"));

    // Asking again updates the value in place.
    a->setName("A2");
    QCOMPARE(m_rules->property(a, "vqLinkRuleValue", DataTypeString, false, nullptr), first);
    QCOMPARE(first->text(), QString("a2"));
    QCOMPARE(second->text(), QString("b"));
}

void TestRuleBasedLinking::settingTheRuleProperty()
{
    LinkRule* floors = addRule("Floors", PropertyTypeKey("rbCode", DataTypeString),
        PropertyTypeKey("rbCode", DataTypeString));
    testSupport::TestModel model("m");
    m_tasks->addModel(&model);
    auto* task = new Task(model.root(), "T");
    model.repository().addElement(task);
    model.metaData().resetChangeState();
    QSignalSpy set(m_rules, &LinkRuleModel::linkruleSetToElement);
    QSignalSpy removed(m_rules, &LinkRuleModel::linkruleRemovedFromElement);

    QCOMPARE(m_rules->setPropertyValue("T", "vqLinkRule", DataTypeString, "Floors"), 1);
    QCOMPARE(m_rules->ruleOfElement(task, false, nullptr), floors);
    QCOMPARE(set.count(), 1);
    QCOMPARE(model.metaData().changeState(), 1);

    QCOMPARE(m_rules->setPropertyValue("T", "vqLinkRule", DataTypeString, "Walls"), -1);
    QCOMPARE(m_rules->ruleOfElement(task, false, nullptr), floors);
    QCOMPARE(m_rules->setPropertyValue("nobody", "vqLinkRule", DataTypeString, "Floors"), -1);
    QCOMPARE(m_rules->setPropertyValue("T", "vqLinkRuleValue", DataTypeString, "x"), -1);
    QCOMPARE(m_rules->setPropertyValue("T", "vqLinkRule", DataTypeInt, "Floors"), 0);
    QCOMPARE(m_rules->setPropertyValue("T", "Height", DataTypeString, "Floors"), 0);

    // An empty text removes the assignment, also when there is none.
    QCOMPARE(m_rules->setPropertyValue("T", "vqLinkRule", DataTypeString, ""), 1);
    QVERIFY(!m_rules->ruleOfElement(task, false, nullptr));
    QCOMPARE(m_rules->setPropertyValue("T", "vqLinkRule", DataTypeString, QString()), 1);
    QCOMPARE(removed.count(), 2);

    m_tasks->removeModel(&model);
    delete task;
}

void TestRuleBasedLinking::ruleTypesCannotBeRemoved()
{
    int removed = 7;
    QCOMPARE(int(m_rules->removePropertyType(
                 PropertyTypeKey("vqLinkRule", DataTypeString), 0xffffff, &removed)),
        -1);
    QCOMPARE(removed, 0);
    QCOMPARE(int(m_rules->removePropertyType(
                 PropertyTypeKey("vqLinkRuleValue", DataTypeInt), 1, nullptr)),
        -1);
    QCOMPARE(
        int(m_rules->removePropertyType(PropertyTypeKey("Height", DataTypeString), 1, nullptr)), 0);
}

void TestRuleBasedLinking::collectedTypes()
{
    LinkRule* rule = addRule("Floors", PropertyTypeKey("rbCode", DataTypeString),
        PropertyTypeKey("rbCode", DataTypeString));
    const QString valueName = m_rules->linkValuePropertyName(*rule);

    QHash<QString, PropertyTypeKey> tasksOnly;
    m_rules->collectPropertyTypes(DomainActivities, tasksOnly);
    QCOMPARE(QSet<QString>(tasksOnly.keyBegin(), tasksOnly.keyEnd()),
        QSet<QString>({ "vqLinkRule##xs:string", "vqLinkRuleValue##xs:string" }));

    QHash<QString, PropertyTypeKey> cadOnly;
    m_rules->collectPropertyTypes(DomainGeometry, cadOnly);
    const PropertyTypeKey valueKey(valueName, DataTypeString);
    QCOMPARE(cadOnly.keys(), QStringList({ valueKey.toString() }));
    const PropertyType* type = findPropertyType(valueKey);
    QVERIFY(type);
    QCOMPARE(type->domains() & DomainGeometry, int(DomainGeometry));
    QCOMPARE(m_rules->accessRight(valueKey), int(AccessRightRead));
    QCOMPARE(m_rules->accessRight(PropertyTypeKey("vqLinkRule", DataTypeString)),
        int(DefaultAccessRight));

    QHash<QString, PropertyTypeKey> filtered;
    m_rules->collectPropertyTypesFiltered("*", DomainGeometry | DomainQa, filtered);
    QCOMPARE(filtered.keys(), QStringList({ valueKey.toString() }));
}

void TestRuleBasedLinking::notices()
{
    testSupport::RecordingConsumer consumer;
    consumer.addPropertyProvider(m_rules, false);
    LinkRule* rule = addRule("Floors", PropertyTypeKey("rbCode", DataTypeString),
        PropertyTypeKey("rbCode", DataTypeString));
    QCOMPARE(consumer.typeUpdates.size(), 1);

    // Renaming announces types; a changed property or data type announces values; toggling
    // the active flag announces nothing.
    QVERIFY(m_rules->setData(m_rules->index(0, LinkRuleModel::ColumnName), "Storeys"));
    QCOMPARE(consumer.typeUpdates.size(), 2);
    QVERIFY(m_rules->setData(m_rules->index(0, LinkRuleModel::ColumnRightName), "rbMark"));
    QVERIFY(m_rules->setData(m_rules->index(0, LinkRuleModel::ColumnLeftType), "xs:int"));
    QCOMPARE(consumer.valueUpdates.size(), 2);
    QVERIFY(m_rules->setData(m_rules->index(0, 0), false, Qt::CheckStateRole));
    QVERIFY(!m_rules->setData(m_rules->index(0, LinkRuleModel::ColumnName), "Storeys"));
    QCOMPARE(consumer.typeUpdates.size(), 2);
    QCOMPARE(consumer.valueUpdates.size(), 2);
    QCOMPARE(consumer.providers.last(), m_rules->providerName());
    Q_UNUSED(rule)

    // Notices from elsewhere are passed on once per number.
    m_rules->onPropertyTypesChanged(4711, "elsewhere");
    m_rules->onPropertyTypesChanged(4711, "elsewhere again");
    m_rules->onPropertyValuesChanged(4712, {}, "elsewhere");
    m_rules->onPropertyValuesChanged(4712, {}, "elsewhere");
    QCOMPARE(consumer.typeUpdates.last(), 4711);
    QCOMPARE(consumer.typeUpdates.size(), 3);
    QCOMPARE(consumer.valueUpdates.last(), 4712);
    QCOMPARE(consumer.valueUpdates.size(), 3);
}

void TestRuleBasedLinking::readingVariantMaps()
{
    Task* task = m_tasks->add<Task>("T");
    const QVariantMap rule { { "ID", "r1" }, { "Name", "Floors" }, { "active", true },
        { "PropertyLeft", QVariantMap { { "Name", "rbCode" }, { "Datatype", "xs:string" } } } };
    const QVariantMap map { { "LinkRules", QVariantList { rule, rule } },
        { "Mapping",
            QVariantList { QVariantMap { { "ElemID", "T" }, { "RuleID", "r1" } },
                QVariantMap { { "ElemID", "gone" }, { "RuleID", "r1" } },
                QVariantMap { { "ElemID", "T" }, { "RuleID", "nothing" } } } } };
    QSignalSpy set(m_rules, &LinkRuleModel::linkruleSetToElement);
    QVERIFY(m_rules->readFromVariantMap(map));
    QCOMPARE(m_rules->rowCount(), 2);
    QCOMPARE(m_rules->ruleAt(1)->name(), QString("Floors~(2)"));
    QCOMPARE(m_rules->ruleAt(0)->domainType(), int(DomainActivities));
    QCOMPARE(m_rules->ruleOfElement(task, false, nullptr), m_rules->ruleAt(0));
    QCOMPARE(m_rules->assignments().size(), 1);
    QCOMPARE(set.count(), 0);

    QVERIFY(!m_rules->readFromVariantMap(QVariantMap { { "Other", 1 } }));
    QVERIFY(!m_rules->readFromVariantMap(QVariantMap { { "Mapping",
        QVariantList { QVariantMap { { "ElemID", "gone" }, { "RuleID", "r1" } } } } }));
}

QTEST_MAIN(TestRuleBasedLinking)
#include "tst_ruleBasedLinking.moc"
