// SPDX-License-Identifier: GPL-3.0-or-later
#include "../model/objectTreeFixture.h"

#include "domainGeometry3D/info/QuickInfoModel.h"

#include "basic/IUserQuestions.h"
#include "support/textFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using domainGeometry3D::QuickInfoModel;
using domainGeometry3D::QuickInfoRule;
using domainGeometry3D::QuickInfoRuleGroup;
using model::IContainerObject;

namespace {

using testSupport::readText;
using testSupport::writeText;

std::unique_ptr<QuickInfoRuleGroup> group(const QString& name, const QList<QuickInfoRule>& rules)
{
    auto g = std::make_unique<QuickInfoRuleGroup>();
    g->name = name;
    for (const QuickInfoRule& rule : rules)
        g->rules.push_back(std::make_unique<QuickInfoRule>(rule));
    return g;
}

QuickInfoRule labelRule(const QString& pattern, const QString& quickInfo)
{
    return QuickInfoRule { treeFixture::labelKey.name(), model::DataTypeString, pattern,
        quickInfo };
}

/// Answers the file question with a fixed path and records the notices.
class FixedQuestions : public basic::IUserQuestions
{
public:
    QString saveFileName(const QString&, const QString& proposed, const QString& filter) override
    {
        proposedPaths << proposed;
        filters << filter;
        return answer;
    }
    void information(const QString& title, const QString& text) override
    {
        notices << title + ": " + text;
    }
    void warning(const QString& title, const QString& text) override
    {
        warnings << title + ": " + text;
    }

    QString answer;
    QStringList proposedPaths;
    QStringList filters;
    QStringList notices;
    QStringList warnings;
};

/// Labels: W1 and W2 "Wall", W3 "Slab"; the template "WallInfo" is listed.
struct QuickInfoFixture : treeFixture::Fixture
{
    QuickInfoFixture()
    {
        set(first, w1, treeFixture::labelKey, "Wall", false);
        set(first, w2, treeFixture::labelKey, "Wall", false);
        set(first, w3, treeFixture::labelKey, "Slab", false);
        info.setProject(&project);
        writeText(dir.filePath("walls.quickinfo.xml"),
            "<tooltip name=\"WallInfo\" id=\"w\"><template><![CDATA[<b>WALL</b>]]></template>"
            "</tooltip>");
        writeText(dir.filePath("empty.quickinfo.xml"),
            "<tooltip name=\"Empty\" id=\"e\"><template/></tooltip>");
        info.load(QDir(dir.path()));
    }

    QString html(const QList<model::Element*>& elements)
    {
        QList<IContainerObject*> objects;
        for (model::Element* element : elements)
            objects << element;
        return info.propertiesTableHtml(objects, "#111111", "#222222");
    }
    QString defaultTable(const QList<model::Element*>& elements)
    {
        model::ObjectInfoModel plain;
        plain.setProject(&project);
        QList<IContainerObject*> objects;
        for (model::Element* element : elements)
            objects << element;
        return plain.propertiesTableHtml(objects, "#111111", "#222222");
    }

    QTemporaryDir dir;
    QuickInfoModel info;
};

} // namespace

/// The quick info of the geometry domain: choosing the template by rules and its files.
class TestQuickInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void choiceOfTheText_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("quickInfo");
        QTest::addColumn<bool>("withW3");
        QTest::addColumn<bool>("withHtmlTemplate");
        QTest::addColumn<QString>("expected");
        QTest::newRow("W* over two walls") << "W*"
                                           << "WallInfo" << false << true << "rule";
        QTest::newRow("wall and slab, HTML template") << "W*"
                                                      << "WallInfo" << true << true << "html";
        QTest::newRow("wall and slab, default table") << "W*"
                                                      << "WallInfo" << true << false << "table";
        QTest::newRow("case-sensitive pattern") << "wall"
                                                << "WallInfo" << false << true << "html";
        QTest::newRow("unlisted template") << "W*"
                                           << "Other" << false << true << "html";
        QTest::newRow("template without text") << "W*"
                                               << "Empty" << false << false << "table";
    }

    void choiceOfTheText()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, quickInfo);
        QFETCH(bool, withW3);
        QFETCH(bool, withHtmlTemplate);
        QFETCH(QString, expected);
        QuickInfoFixture f;
        f.info.appendRuleGroup(group("g", { labelRule(pattern, quickInfo) }));
        if (withHtmlTemplate)
            f.info.setHtmlTemplate("<i>project [[Label##xs:string]]</i>");
        QList<model::Element*> elements { f.w1, f.w2 };
        if (withW3)
            elements << f.w3;
        const QString html = f.html(elements);
        if (expected == "rule")
            QCOMPARE(html, QString("<b>WALL</b>"));
        else if (expected == "html")
            QVERIFY2(html.startsWith("<i>project "), qPrintable(html));
        else
            QCOMPARE(html, f.defaultTable(elements));
    }

    void missingPropertyFailsOnlyThatRule()
    {
        QuickInfoFixture f;
        // Door has neither Label nor Height: no rule matches.
        QuickInfoRule height { treeFixture::heightKey.name(), model::DataTypeDouble, "*",
            "WallInfo" };
        f.info.appendRuleGroup(group("g", { labelRule("*", "Other"), height }));
        QCOMPARE(QuickInfoModel::selectTemplateName(
                     *f.info.ruleGroups().front(), { f.w1, f.door }, &f.project),
            QString());
        // Wall and Slab fail the first rule; both have the Height 3, so the second matches.
        QCOMPARE(QuickInfoModel::selectTemplateName(
                     *f.info.ruleGroups().front(), { f.w1, f.w3 }, &f.project),
            QString("WallInfo"));
        auto second = group("h", { labelRule("Nothing", "Other"), height });
        QCOMPARE(
            QuickInfoModel::selectTemplateName(*second, { f.w1 }, &f.project), QString("WallInfo"));
        QCOMPARE(QuickInfoModel::selectTemplateName(*second, {}, &f.project), QString());
    }

    void onlyTheFirstGroupCounts()
    {
        QuickInfoFixture f;
        f.info.appendRuleGroup(group("first", { labelRule("Nothing", "WallInfo") }));
        f.info.appendRuleGroup(group("second", { labelRule("W*", "WallInfo") }));
        f.info.setHtmlTemplate("<i>project</i>");
        QCOMPARE(f.html({ f.w1, f.w2 }), QString("<i>project</i>"));
    }

    void rulesFileRoundTrips()
    {
        QuickInfoFixture f;
        f.info.appendRuleGroup(group("first",
            { labelRule("W*", "WallInfo"),
                QuickInfoRule { "Area", model::DataTypeDouble, "1?", "Other" } }));
        f.info.appendRuleGroup(group("second", {}));
        QVERIFY(f.info.writeRules(f.dir.path()).succeeded());
        const QString text = readText(f.dir.filePath("QuickInfo.rules.xml"));
        QVERIFY(text.contains(
            "<quickInfoRules xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
            "  <ruleGroup name=\"first\">\n"
            "    <rule propName=\"Label\" propDt=\"xs:string\" pattern=\"W*\" "
            "quickInfo=\"WallInfo\"/>\n"));

        QuickInfoModel again;
        again.readRules(f.dir.path());
        QCOMPARE(int(again.ruleGroups().size()), 2);
        const QuickInfoRuleGroup& first = *again.ruleGroups().front();
        QCOMPARE(first.name, QString("first"));
        QCOMPARE(int(first.rules.size()), 2);
        QCOMPARE(first.rules.at(1)->propName, QString("Area"));
        QCOMPARE(first.rules.at(1)->propDt, int(model::DataTypeDouble));
        QCOMPARE(first.rules.at(1)->pattern, QString("1?"));
        QCOMPARE(first.rules.at(1)->quickInfo, QString("Other"));
        QVERIFY(again.ruleGroups().back()->rules.empty());
    }

    void ruleBeforeAnyGroupIsDropped()
    {
        QTemporaryDir dir;
        writeText(dir.filePath("QuickInfo.rules.xml"),
            "<quickInfoRules><rule propName=\"a\" propDt=\"nonsense\"/><ruleGroup name=\"g\">"
            "<rule propName=\"b\" propDt=\"nonsense\"/></ruleGroup></quickInfoRules>");
        QuickInfoModel info;
        info.readRules(dir.path());
        QCOMPARE(int(info.ruleGroups().size()), 1);
        QCOMPARE(int(info.ruleGroups().front()->rules.size()), 1);
        QCOMPARE(info.ruleGroups().front()->rules.front()->propName, QString("b"));
        QCOMPARE(info.ruleGroups().front()->rules.front()->propDt, 0);
    }

    void activePropertiesTemplateListsSortedKeys()
    {
        const QString html
            = QuickInfoModel::activePropertiesHtml({ "Area##xs:double", "Name##xs:string" });
        QCOMPARE(html,
            QString("<font color=\"#ffffff\"><table cellpadding=\"2\" width=\"100%\">"
                    "<tr><td>Area</td><td>[[Area##xs:double]]</td></tr>"
                    "<tr bgcolor=\"#555555\"><td>Name</td><td>[[Name##xs:string]]</td></tr>"
                    "</table></font>"));
    }

    void savingActivePropertiesToTheProjectTemplate()
    {
        QuickInfoFixture f;
        QTemporaryDir projectDir;
        f.global.directory = projectDir.path();
        f.global.name = "p";
        FixedQuestions questions;
        f.info.setQuestions(&questions);
        const QString target = projectDir.filePath("p.templates/QuickInfo.html");
        questions.answer = target;
        f.info.saveActivePropertiesAsHtmlTemplate();
        QCOMPARE(questions.proposedPaths, QStringList({ target }));
        QCOMPARE(questions.filters, QStringList({ "QuickInfo Template (*.html)" }));
        QCOMPARE(questions.notices.size(), 1);
        const QString written = readText(target);
        QVERIFY(written.contains("<tr><td>Area</td><td>[[Area##xs:double]]</td></tr>"
                                 "<tr bgcolor=\"#555555\"><td>Height</td>"));
        QCOMPARE(f.info.htmlTemplate(), written);

        // Another file leaves the project template as it is.
        questions.answer = projectDir.filePath("other.html");
        f.info.setHtmlTemplate("kept");
        f.info.saveActivePropertiesAsHtmlTemplate();
        QCOMPARE(f.info.htmlTemplate(), QString("kept"));
        QCOMPARE(readText(projectDir.filePath("other.html")), written);
    }

    void savingWithoutAProjectFolderWarns()
    {
        QuickInfoFixture f;
        FixedQuestions questions;
        f.info.setQuestions(&questions);
        questions.answer = f.dir.filePath("x.html");
        f.info.saveActivePropertiesAsHtmlTemplate();
        QCOMPARE(questions.warnings,
            QStringList({ "Save Template: Before saving a template the project must be saved "
                          "first." }));
        QVERIFY(questions.proposedPaths.isEmpty());
        QVERIFY(!QFile::exists(f.dir.filePath("x.html")));
    }

    void emptyHtmlTemplateLeavesTheFileAlone()
    {
        QuickInfoModel info;
        QTemporaryDir dir;
        writeText(dir.filePath("QuickInfo.html"), "earlier");
        QVERIFY(!info.saveItems(dir.path()).failed());
        QCOMPARE(readText(dir.filePath("QuickInfo.html")), QString("earlier"));
    }

    void htmlTemplateKeepsNonAsciiText()
    {
        QuickInfoModel info;
        QTemporaryDir dir;
        const QString text = QString::fromUtf8("<b>Wände · Öffnungen €</b>");
        info.setHtmlTemplate(text);
        QVERIFY(info.saveItems(dir.path()).succeeded());
        QCOMPARE(QFile(dir.filePath("QuickInfo.html")).size(), qint64(text.toUtf8().size()));
        QuickInfoModel again;
        again.load(QDir(dir.path()));
        QCOMPARE(again.htmlTemplate(), text);
    }

    void failedSaveIsReported()
    {
        QuickInfoModel info;
        QTemporaryDir dir;
        info.setHtmlTemplate("<b>x</b>");
        writeText(dir.filePath("blocker"), "a file, not a folder");
        QVERIFY(info.saveItems(dir.filePath("blocker")).failed());
        QVERIFY(info.writeHtmlFile(dir.filePath("blocker/QuickInfo.html"), "x", false).failed());
    }

    void clearRemovesTemplatesAndRules()
    {
        QuickInfoFixture f;
        f.info.appendRuleGroup(group("g", { labelRule("W*", "WallInfo") }));
        QVERIFY(!f.info.itemNames().isEmpty());
        f.info.clear();
        QVERIFY(f.info.itemNames().isEmpty());
        QVERIFY(f.info.ruleGroups().empty());
        QCOMPARE(f.info.activeIndex(), -1);
    }
};

QTEST_MAIN(TestQuickInfo)
#include "tst_quickInfo.moc"
