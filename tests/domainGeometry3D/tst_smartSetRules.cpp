// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/sets/GroupByPropertyListConfig.h"
#include "domainGeometry3D/sets/SmartSetContainer.h"
#include "domainGeometry3D/sets/ruleList.h"
#include "domainGeometry3D/sets/smartSetRules.h"
#include "model/objects/IdIndexMapper.h"
#include "model/objects/IdReplacementMap.h"
#include "model/values/dataTypes.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <memory>

using namespace domainGeometry3D;

Q_DECLARE_METATYPE(std::shared_ptr<domainGeometry3D::RuleBase>)

namespace {

model::PropertyTypeKey key(const QString& name, int type = model::DataTypeString)
{
    return model::PropertyTypeKey(name, type);
}

std::unique_ptr<RulePropertyList> propertyRule(const QList<model::PropertyTypeKey>& keys)
{
    auto rule = std::make_unique<RulePropertyList>();
    rule->setProperties(keys);
    return rule;
}

std::unique_ptr<RuleFilter> filterRule(const QList<model::FilterPattern>& filters)
{
    auto rule = std::make_unique<RuleFilter>();
    rule->setFilters(filters);
    return rule;
}

QString writtenRuleList(const model::IdIndexMapper& mapper, const QList<SmartSetContainer*>& sets)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartDocument();
    writeRuleList(writer, mapper, sets);
    writer.writeEndDocument();
    return text;
}

void readRules(const QString& text, const model::IdReplacementMap& ids,
    const QHash<QString, SmartSetContainer*>& sets)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !(reader.isStartElement() && reader.name() == "smRuleList"))
        reader.readNext();
    readRuleList(reader, ids, sets);
}

} // namespace

/// Smart sets' rules, their texts and the rule list of the set files.
class TestSmartSetRules : public QObject
{
    Q_OBJECT

private slots:
    void newSmartSetIsCreatedAndUpdatedNow();
    void groupConfigReadsOnlyPresentKeys_data();
    void groupConfigReadsOnlyPresentKeys();
    void groupConfigWriteLeavesOutExcludedKeys();
    void descriptions_data();
    void descriptions();
    void typeNames();
    void ruleListRoundTripsExceptActiveFlag();
    void ruleListWritesIndexTextsAndConfigAttributes();
    void ruleListDropsRulesOfUnknownSmartSets();
    void groupConfigAttributesAreOptional();
};

void TestSmartSetRules::newSmartSetIsCreatedAndUpdatedNow()
{
    const QDateTime before = QDateTime::currentDateTime();
    SmartSetContainer set(nullptr, QStringLiteral("s"), QStringLiteral("Smart"));
    QVERIFY(set.created() >= before);
    QCOMPARE(set.updated(), set.created());
    QVERIFY(set.rules().empty());
    QCOMPARE(set.groupConfig, GroupByPropertyListConfig());
    QCOMPARE(set.ownFile(), 0);
    QVERIFY(set.isSetContainer());
}

void TestSmartSetRules::groupConfigReadsOnlyPresentKeys_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("maxItems");
    QTest::addColumn<bool>("parts");
    QTest::addColumn<double>("interval");
    QTest::newRow("empty") << QVariantMap() << false << 0 << true << 0.5;
    QTest::newRow("interval only")
        << QVariantMap { { "intervalSize", 2.0 } } << true << 0 << true << 2.0;
    QTest::newRow("two keys") << QVariantMap { { "maxItems", 3 }, { "considerParts", false } }
                              << true << 3 << false << 0.5;
    QTest::newRow("unknown key") << QVariantMap { { "interval", 3.0 } } << false << 0 << true
                                 << 0.5;
}

void TestSmartSetRules::groupConfigReadsOnlyPresentKeys()
{
    QFETCH(QVariantMap, map);
    GroupByPropertyListConfig config;
    QTEST(config.read(map), "found");
    QTEST(config.maxItems, "maxItems");
    QTEST(config.considerParts, "parts");
    QTEST(config.intervalSize, "interval");
    QVERIFY(config.considerOpenings);
    QVERIFY(config.considerCompositeParts);
}

void TestSmartSetRules::groupConfigWriteLeavesOutExcludedKeys()
{
    GroupByPropertyListConfig config;
    config.maxItems = 4;
    config.considerOpenings = false;
    const QVariantMap all = config.write();
    QCOMPARE(all.size(), 5);
    QCOMPARE(all.value("maxItems").toInt(), 4);
    QCOMPARE(all.value("considerOpenings").toBool(), false);
    const QVariantMap some = config.write({ "maxItems", "intervalSize" });
    QCOMPARE(some.keys(),
        QStringList({ "considerCompositeParts", "considerOpenings", "considerParts" }));
    GroupByPropertyListConfig back;
    QVERIFY(back.read(all));
    QCOMPARE(back, config);
}

void TestSmartSetRules::descriptions_data()
{
    QTest::addColumn<std::shared_ptr<RuleBase>>("rule");
    QTest::addColumn<QString>("text");
    auto container = std::make_shared<RuleContainer>();
    container->containerId = QStringLiteral("c-17");
    QTest::newRow("container") << std::shared_ptr<RuleBase>(container) << "Linked Container: c-17";
    QTest::newRow("no keys") << std::shared_ptr<RuleBase>(propertyRule({})) << "Property List: ";
    QTest::newRow("two keys") << std::shared_ptr<RuleBase>(
        propertyRule({ key("Storey"), key("Width", model::DataTypeDouble) }))
                              << "Property List: Storey;Width";
    QTest::newRow("no filters") << std::shared_ptr<RuleBase>(filterRule({})) << "Filter Rule: ";
    QTest::newRow("two filters") << std::shared_ptr<RuleBase>(
        filterRule({ model::FilterPattern("Wall*", key("Type")),
            model::FilterPattern(">2", key("Width", model::DataTypeDouble)) }))
                                 << "Filter Rule: [Type 'Wall*'];[Width '>2']";
}

void TestSmartSetRules::descriptions()
{
    QFETCH(std::shared_ptr<RuleBase>, rule);
    QTEST(rule->description(), "text");
}

void TestSmartSetRules::typeNames()
{
    QCOMPARE(RuleContainer().typeName(), QStringLiteral("RuleContainer"));
    QCOMPARE(RulePropertyList().typeName(), QStringLiteral("RulePropertyList"));
    QCOMPARE(RuleFilter().typeName(), QStringLiteral("RuleFilter"));
}

void TestSmartSetRules::ruleListRoundTripsExceptActiveFlag()
{
    SmartSetContainer first(nullptr, QStringLiteral("id-a"), QStringLiteral("A"));
    first.groupConfig.maxItems = 2;
    first.groupConfig.considerParts = false;
    first.groupConfig.considerCompositeParts = false;
    first.groupConfig.considerOpenings = false;
    first.groupConfig.intervalSize = 1.25;
    first.appendRule(propertyRule({ key("Storey"), key("Width", model::DataTypeDouble) }));
    first.appendRule(filterRule({ model::FilterPattern("Wall*", key("Type"), false) }));
    SmartSetContainer second(nullptr, QStringLiteral("id-b"), QStringLiteral("B"));
    auto container = std::make_unique<RuleContainer>();
    container->containerId = QStringLiteral("raw-container-id");
    second.appendRule(std::move(container));

    model::IdIndexMapper mapper;
    mapper.indexOf(first.id());
    mapper.indexOf(second.id());
    const QString text = writtenRuleList(mapper, { &first, &second });

    model::IdReplacementMap ids;
    ids.insert(QStringLiteral("1"), first.id());
    ids.insert(QStringLiteral("2"), second.id());
    SmartSetContainer firstBack(nullptr, first.id(), QStringLiteral("A"));
    SmartSetContainer secondBack(nullptr, second.id(), QStringLiteral("B"));
    readRules(text, ids, { { first.id(), &firstBack }, { second.id(), &secondBack } });

    QCOMPARE(firstBack.groupConfig, first.groupConfig);
    QCOMPARE(firstBack.rules().size(), size_t(2));
    const auto* properties = dynamic_cast<RulePropertyList*>(firstBack.rules()[0].get());
    QVERIFY(properties);
    QCOMPARE(properties->properties,
        QList<model::PropertyTypeKey>({ key("Storey"), key("Width", model::DataTypeDouble) }));
    const auto* filters = dynamic_cast<RuleFilter*>(firstBack.rules()[1].get());
    QVERIFY(filters);
    QCOMPARE(filters->filters.size(), 1);
    QCOMPARE(filters->filters[0].pattern, QStringLiteral("Wall*"));
    QCOMPARE(filters->filters[0].key, key("Type"));
    QVERIFY(filters->filters[0].checkInh);
    QCOMPARE(secondBack.rules().size(), size_t(1));
    const auto* containerBack = dynamic_cast<RuleContainer*>(secondBack.rules()[0].get());
    QVERIFY(containerBack);
    QCOMPARE(containerBack->containerId, QStringLiteral("raw-container-id"));
    QCOMPARE(secondBack.groupConfig, GroupByPropertyListConfig());
}

void TestSmartSetRules::ruleListWritesIndexTextsAndConfigAttributes()
{
    SmartSetContainer set(nullptr, QStringLiteral("id-a"), QStringLiteral("A"));
    set.groupConfig.intervalSize = 0.5;
    set.appendRule(propertyRule({ key("Weird", 99) }));
    model::IdIndexMapper mapper;
    mapper.indexOf(QStringLiteral("other"));
    mapper.indexOf(set.id());
    const QString text = writtenRuleList(mapper, { &set });
    QVERIFY2(text.contains(QStringLiteral("<smRuleList><smartSet ID=\"2\"><groupConfig "
                                          "maxItems=\"0\" cutParts=\"true\" compositeParts="
                                          "\"true\" openings=\"true\" interval=\"0.500000\"/>"
                                          "<ruleItem type=\"proplist\"><prop name=\"Weird\" "
                                          "type=\"datatype_unknown\"/></ruleItem></smartSet>"
                                          "</smRuleList>")),
        qPrintable(text));
}

void TestSmartSetRules::ruleListDropsRulesOfUnknownSmartSets()
{
    SmartSetContainer set(nullptr, QStringLiteral("id-a"), QStringLiteral("A"));
    set.appendRule(propertyRule({ key("Storey") }));
    set.groupConfig.maxItems = 9;
    model::IdIndexMapper mapper;
    mapper.indexOf(set.id());
    const QString text = writtenRuleList(mapper, { &set });
    SmartSetContainer other(nullptr, QStringLiteral("id-other"), QStringLiteral("O"));
    readRules(text, model::IdReplacementMap(), { { other.id(), &other } });
    QVERIFY(other.rules().empty());
    QCOMPARE(other.groupConfig.maxItems, 0);
}

void TestSmartSetRules::groupConfigAttributesAreOptional()
{
    SmartSetContainer set(nullptr, QStringLiteral("s"), QStringLiteral("S"));
    readRules(QStringLiteral("<smRuleList><smartSet ID=\"s\"><groupConfig maxItems=\"x\" "
                             "openings=\"FALSE\" interval=\"wide\"/><ruleItem type=\"odd\"/>"
                             "<ruleItem type=\"filter\"><filter pName=\"Type\" pType=\"xs:string\" "
                             "pattern=\"Slab\"/></ruleItem></smartSet></smRuleList>"),
        model::IdReplacementMap(), { { set.id(), &set } });
    QCOMPARE(set.groupConfig.maxItems, 0);
    QCOMPARE(set.groupConfig.considerOpenings, false);
    QCOMPARE(set.groupConfig.considerParts, true);
    QCOMPARE(set.groupConfig.intervalSize, 0.5);
    QCOMPARE(set.rules().size(), size_t(1));
    QCOMPARE(set.rules()[0]->description(), QStringLiteral("Filter Rule: [Type 'Slab']"));
}

QTEST_GUILESS_MAIN(TestSmartSetRules)
#include "tst_smartSetRules.moc"
