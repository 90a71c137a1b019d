// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "model/links/LinkRule.h"
#include "model/links/LinkRuleModel.h"
#include "model/project/IProject.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/xml/linkRuleXml.h"

#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace model;
using testSupport::Item;
using testSupport::TestProject;

namespace {

/// A project holding elements with the given IDs in its own repository.
struct Project
{
    explicit Project(const QStringList& ids)
        : project(DomainGeometry)
    {
        for (const QString& id : ids) {
            items.push_back(std::make_unique<Item>(&project.root(), id));
            project.repository().addElement(items.back().get());
        }
    }

    LinkRuleModel& rules() { return *project.linkRuleModel(); }

    TestProject project;
    std::vector<std::unique_ptr<Item>> items;
};

QString written(const std::function<void(QXmlStreamWriter&)>& write)
{
    QString text;
    QXmlStreamWriter writer(&text);
    write(writer);
    writer.writeEndDocument();
    return text;
}

void read(const QString& text, Project& target)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    readLinkRuleModel(reader, target.project, target.rules());
    QVERIFY(reader.isEndElement() || reader.atEnd());
}

} // namespace

/// Link rules and their element assignments as XML.
class TestLinkRuleXml : public QObject
{
    Q_OBJECT

private slots:
    void rulesAndAssignmentsRoundTrip();
    void ruleAttributes();
    void missingActiveMeansInactive();
    void assignmentsToMissingElementsAreDropped();
};

void TestLinkRuleXml::rulesAndAssignmentsRoundTrip()
{
    Project source({ "E1", "E2", "E3" });
    auto first = std::make_unique<LinkRule>(source.project.domainType(), "R1");
    first->setName("By code");
    first->setPropertyRight(PropertyTypeKey("Code", DataTypeString));
    first->setPropertyLeft(PropertyTypeKey("TaskCode", DataTypeString));
    auto second = std::make_unique<LinkRule>(source.project.domainType(), "R2");
    second->setName("By number");
    second->setActive(false);
    second->setPropertyRight(PropertyTypeKey("Number", DataTypeInt));
    second->setPropertyLeft(PropertyTypeKey("[[name]]-[[Level]]", DataTypeString));
    LinkRule* r1 = source.rules().addRule(std::move(first));
    LinkRule* r2 = source.rules().addRule(std::move(second));
    source.rules().setRuleOfElement(source.items[0].get(), r1, false);
    source.rules().setRuleOfElement(source.items[2].get(), r2, false);

    const QString text
        = written([&](QXmlStreamWriter& w) { writeLinkRuleModel(w, source.rules()); });

    Project target({ "E1", "E2", "E3" });
    read(text, target);
    const QList<LinkRule*> rules = target.rules().rules();
    QCOMPARE(rules.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const LinkRule* a = source.rules().rules()[i];
        const LinkRule* b = rules[i];
        QCOMPARE(b->id(), a->id());
        QCOMPARE(b->name(), a->name());
        QCOMPARE(b->isActive(), a->isActive());
        QCOMPARE(b->propertyRight(), a->propertyRight());
        QCOMPARE(b->propertyLeft(), a->propertyLeft());
        QCOMPARE(b->domainType(), target.project.domainType());
    }
    QCOMPARE(target.rules().assignments().size(), 2);
    QCOMPARE(target.rules().ruleOfElement(target.items[0].get(), false, nullptr), rules[0]);
    QCOMPARE(target.rules().ruleOfElement(target.items[1].get(), false, nullptr), nullptr);
    QCOMPARE(target.rules().ruleOfElement(target.items[2].get(), false, nullptr), rules[1]);
}

void TestLinkRuleXml::ruleAttributes()
{
    LinkRule rule(DomainActivities, "R7");
    rule.setName("Rule <7>");
    rule.setPropertyRight(PropertyTypeKey("GUID", DataTypeID));
    rule.setPropertyLeft(PropertyTypeKey("Ref", DataTypeIDREF));
    QCOMPARE(written([&](QXmlStreamWriter& w) { writeLinkRule(w, rule); }).trimmed(),
        QString("<lr ID=\"R7\" name=\"Rule &lt;7&gt;\" active=\"true\" cadPName=\"GUID\" "
                "cadPType=\"xs:ID\" taskPName=\"Ref\" taskPType=\"xs:IDREF\"/>"));
}

void TestLinkRuleXml::missingActiveMeansInactive()
{
    Project target({});
    read("<linkRuleModel><lrList><lr ID=\"A\" name=\"a\" cadPName=\"x\" cadPType=\"xs:string\" "
         "taskPName=\"y\" taskPType=\"xs:unknownType\"/><lr ID=\"B\" name=\"a\" active=\"TRUE\"/>"
         "</lrList></linkRuleModel>",
        target);
    const QList<LinkRule*> rules = target.rules().rules();
    QCOMPARE(rules.size(), 2);
    QVERIFY(!rules[0]->isActive());
    QCOMPARE(rules[0]->propertyLeft().dataType(), 0);
    QVERIFY(rules[1]->isActive());
    // Names are made unique by the model.
    QVERIFY(rules[1]->name() != rules[0]->name());
}

void TestLinkRuleXml::assignmentsToMissingElementsAreDropped()
{
    Project target({ "E1", "E2" });
    read("<linkRuleModel><lrList><lr ID=\"R\" name=\"r\" active=\"true\"/></lrList><lrMap>"
         "<lrMapItem k=\"E1\" v=\"R\"/><lrMapItem k=\"gone\" v=\"R\"/>"
         "<lrMapItem k=\"E2\" v=\"no rule\"/></lrMap></linkRuleModel><after/>",
        target);
    QCOMPARE(target.rules().assignments().size(), 1);
    QCOMPARE(
        target.rules().ruleOfElement(target.items[0].get(), false, nullptr)->id(), QString("R"));
}

QTEST_GUILESS_MAIN(TestLinkRuleXml)
#include "tst_linkRuleXml.moc"
