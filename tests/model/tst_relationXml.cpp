// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "model/links/LinkGroup.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/objects/IdReplacementMap.h"
#include "model/project/IProject.h"
#include "model/values/domains.h"
#include "model/xml/relationXml.h"

#include "basic/strings.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace model;
using testSupport::Item;
using testSupport::TestProject;

namespace {

/// A project whose tree holds elements with the given IDs.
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

    Item* operator[](const QString& id) { return static_cast<Item*>(project.findElement(id)); }
    ObjectToObjectSet& links() { return *project.linkSet(); }

    TestProject project;
    std::vector<std::unique_ptr<Item>> items;
};

QString written(Project& source, const QSet<QString>& ids = {}, bool unresolved = false)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writeRelationSection(writer, source.project, ids, unresolved);
    return text;
}

void read(const QString& text, Project& project, Project& partner, bool keepUnresolved = false)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    int result = 0;
    readRelationSection(
        reader, project.project, partner.project, IdReplacementMap(), &result, keepUnresolved);
    QCOMPARE(result, 1);
}

QSet<QString> targetsOf(Project& project, const QString& source, const QString& user)
{
    const LinkGroup* group = project.links().linkGroup(project[source], user);
    return group ? group->objectIds() : QSet<QString>();
}

const QDateTime created(QDate(2023, 4, 5), QTime(6, 7, 8));
const QDateTime updated(QDate(2023, 5, 6), QTime(7, 8, 9));

} // namespace

/// The relation section: links between a project's objects and a partner's, with their users
/// and times.
class TestRelationXml : public QObject
{
    Q_OBJECT

private slots:
    void linksUsersAndTimesRoundTrip();
    void missingStampsAreFilledIn();
    void extraSpacesBetweenReferences();
    void blankElementMapsArePassedOver();
    void unresolvedLinksAreKeptAndWrittenBack();
    void onlyChosenSourcesAreWritten();
    void brokenDocumentStillEndsTheTransaction();
    void sectionsOfOtherNumberingsAreMapped();
};

void TestRelationXml::linksUsersAndTimesRoundTrip()
{
    Project tasks({ "T1", "T2", "T3" });
    Project model({ "A", "B", "C" });
    tasks.links().addLinks(tasks["T1"], { model["A"], model["B"] }, "U", created);
    tasks.links().addLink(tasks["T1"], model["C"], "V", created.addDays(1));
    tasks.links().addLink(tasks["T2"], model["C"], "U", created);
    LinkGroup* changed = tasks.links().linkGroup(tasks["T2"], "U");
    changed->setUpdated(updated);
    changed->setUpdatedBy("W");
    // addLinks stamped the group of T1 with its second link; a group never changed has no stamp.
    tasks.links().linkGroup(tasks["T1"], "U")->setUpdated(QDateTime());
    tasks.links().linkGroup(tasks["T1"], "U")->setUpdatedBy(QString());

    const QString text = written(tasks);
    QVERIFY(text.contains("<relation name=\"default\">"));
    QCOMPARE(text.count("<eMap "), 3);
    QCOMPARE(text.count("<ID "), 5);

    Project tasks2({ "T1", "T2", "T3" });
    Project model2({ "A", "B", "C" });
    QSignalSpy finished(&tasks2.links(), &ObjectToObjectSet::transactionFinished);
    read(text, tasks2, model2);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(targetsOf(tasks2, "T1", "U"), (QSet<QString> { "A", "B" }));
    QCOMPARE(targetsOf(tasks2, "T1", "V"), QSet<QString> { "C" });
    QCOMPARE(targetsOf(tasks2, "T2", "U"), QSet<QString> { "C" });
    QVERIFY(!tasks2.links().linkGroupsOf(tasks2["T3"]));
    for (const QString source : { "T1", "T2" }) {
        for (const LinkGroup* original : *tasks.links().linkGroupsOf(tasks[source])) {
            const LinkGroup* read = tasks2.links().linkGroup(tasks2[source], original->createdBy());
            QVERIFY(read);
            QCOMPARE(read->created(), original->created());
            QCOMPARE(read->updated(), original->updated());
            QCOMPARE(read->updatedBy(), original->updatedBy());
        }
    }
    QCOMPARE(tasks2.links().countLinkedItems(model2["C"]), 2);
}

void TestRelationXml::missingStampsAreFilledIn()
{
    Project tasks({ "T" });
    Project model({ "A" });
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    read("<relationSection><relation name=\"any\"><eMap refID=\"T\">A</eMap></relation>"
         "</relationSection>",
        tasks, model);
    const LinkGroup* group = tasks.links().linkGroup(tasks["T"], basic::userName());
    QVERIFY(group);
    QVERIFY(group->created() >= before);
    QVERIFY(group->created() <= QDateTime::currentDateTime());
    QCOMPARE(group->objectIds(), QSet<QString> { "A" });
}

void TestRelationXml::extraSpacesBetweenReferences()
{
    Project tasks({ "T" });
    Project model({ "A", "B" });
    read("<relationSection><IDMapping><ID k=\"1\" v=\"T\"/><ID k=\"2\" v=\"A\"/>"
         "<ID k=\"3\" v=\"B\"/></IDMapping><relation name=\"default\">"
         "<eMap refID=\"1\" createdBy=\"U\">2  3 </eMap></relation></relationSection>",
        tasks, model);
    QCOMPARE(targetsOf(tasks, "T", "U"), (QSet<QString> { "A", "B" }));
}

void TestRelationXml::blankElementMapsArePassedOver()
{
    Project tasks({ "T1", "T2" });
    Project model({ "A", "B" });
    read("<relationSection><relation name=\"default\">"
         "<eMap refID=\"T1\" createdBy=\"U\">A</eMap>"
         "<eMap refID=\"T1\" createdBy=\"X\"> </eMap>"
         "<eMap refID=\"T2\" createdBy=\"U\"/>"
         "<eMap refID=\"T2\" createdBy=\"U\">B</eMap>"
         "</relation></relationSection>",
        tasks, model);
    QCOMPARE(targetsOf(tasks, "T1", "U"), QSet<QString> { "A" });
    QCOMPARE(targetsOf(tasks, "T2", "U"), QSet<QString> { "B" });
    QVERIFY(!tasks.links().linkGroup(tasks["T1"], "X"));
}

void TestRelationXml::unresolvedLinksAreKeptAndWrittenBack()
{
    Project tasks({ "T" });
    Project model({ "A" });
    const QString file = "<relationSection><relation name=\"default\">"
                         "<eMap refID=\"GONE\" createdBy=\"U\">A MISSING</eMap>"
                         "<eMap refID=\"T\" createdBy=\"U\">A LOST</eMap>"
                         "</relation></relationSection>";
    read(file, tasks, model, true);
    QCOMPARE(tasks.links().unresolvedLinks().value("GONE"), (QSet<QString> { "A", "MISSING" }));
    QCOMPARE(tasks.links().unresolvedLinks().value("T"), QSet<QString> { "LOST" });
    QCOMPARE(targetsOf(tasks, "T", "U"), QSet<QString> { "A" });

    // Without keeping, nothing unresolved stays.
    Project other({ "T" });
    read(file, other, model, false);
    QVERIFY(other.links().unresolvedLinks().isEmpty());

    // Written back (through the new numbering) and read again, the same IDs come back.
    const QString text = written(tasks, {}, true);
    QVERIFY(!text.contains(">A MISSING<"));
    Project again({ "T" });
    Project model2({ "A" });
    read(text, again, model2, true);
    QCOMPARE(again.links().unresolvedLinks().value("GONE"), (QSet<QString> { "A", "MISSING" }));
    QCOMPARE(again.links().unresolvedLinks().value("T"), QSet<QString> { "LOST" });
    QCOMPARE(targetsOf(again, "T", "U"), QSet<QString> { "A" });
    QVERIFY(!written(tasks, {}, false).contains("MISSING"));
}

void TestRelationXml::onlyChosenSourcesAreWritten()
{
    Project tasks({ "T1", "T2" });
    Project model({ "A", "B" });
    tasks.links().addLink(tasks["T1"], model["A"], "U", created);
    tasks.links().addLink(tasks["T2"], model["B"], "U", created);
    const QString text = written(tasks, { "T2" });
    QCOMPARE(text.count("<eMap "), 1);
    QVERIFY(!text.contains("v=\"A\""));
    QVERIFY(text.contains("v=\"B\""));
}

void TestRelationXml::brokenDocumentStillEndsTheTransaction()
{
    Project tasks({ "T" });
    Project model({ "A" });
    QSignalSpy finished(&tasks.links(), &ObjectToObjectSet::transactionFinished);
    read("<relationSection><relation name=\"default\"><eMap refID=\"T\" createdBy=\"U\">A</eMap>",
        tasks, model);
    QCOMPARE(tasks.links().transactionDepth(), 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(targetsOf(tasks, "T", "U"), QSet<QString> { "A" });
}

void TestRelationXml::sectionsOfOtherNumberingsAreMapped()
{
    // The file numbers T as 1; the caller's own map says that the file's T is now T-new.
    Project tasks({ "T-new" });
    Project model({ "A" });
    QXmlStreamReader reader("<relationSection><IDMapping><ID k=\"1\" v=\"T\"/></IDMapping>"
                            "<relation><eMap refID=\"1\" createdBy=\"U\">A</eMap></relation>"
                            "</relationSection>");
    reader.readNextStartElement();
    IdReplacementMap callerIds;
    callerIds.insert("T", "T-new");
    readRelationSection(reader, tasks.project, model.project, callerIds, nullptr, false);
    QCOMPARE(targetsOf(tasks, "T-new", "U"), QSet<QString> { "A" });
}

QTEST_GUILESS_MAIN(TestRelationXml)
#include "tst_relationXml.moc"
