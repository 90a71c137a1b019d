// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "support/RecordingProgress.h"

#include "basic/Version.h"

#include "model/objects/HierarchyProxy.h"
#include "model/objects/HierarchyProxyContainer.h"
#include "model/project/IGlobalProject.h"
#include "model/project/ILinkHandler.h"
#include "model/values/PropertyRecord.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/modelKeys.h"
#include "model/values/propertyTypeRegistry.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace model;
using testSupport::Group;
using testSupport::Item;
using testSupport::TestGlobalProject;
using testSupport::TestProject;

namespace {

/// A proxy that tells when it is deleted.
class CountedProxy : public HierarchyProxy
{
public:
    using HierarchyProxy::HierarchyProxy;
    ~CountedProxy() override { ++deleted; }
    static inline int deleted = 0;
};

/// Answers a fixed value and writes down the links it was offered.
class Handler : public ILinkHandler
{
public:
    explicit Handler(int answer = 0)
        : answer(answer)
    { }
    int handleLink(const QVariantMap& link) override
    {
        offered << link.value(linkUrlKey).toString();
        if (onHandle)
            onHandle();
        return answer;
    }

    int answer;
    QStringList offered;
    std::function<void()> onHandle;
};

/// The application's way of opening a link: the handlers first, the project itself only when
/// none of them took the link.
QString openLink(IGlobalProject& project, const QString& url)
{
    switch (project.dispatchLink(QVariantMap { { linkUrlKey, url } })) {
    case 1:
        return QStringLiteral("handled");
    case -1:
        return QStringLiteral("failed");
    default:
        return QStringLiteral("opened by the project");
    }
}

void addProperty(IGlobalProject& project, const QString& name, int dataType, const QVariant& value)
{
    project.projectProperties().addRecord(
        std::make_unique<PropertyRecord>(name, dataType, DomainAll, value, QString()));
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

/// The global project interface: project information, folders, templates, the log, link
/// handlers and removing objects from the whole project.
class TestGlobalProjectInterface : public QObject
{
    Q_OBJECT

private slots:
    void registersObjectAndProjectTypes();
    void projectInfoKeysWithoutOwnProperties();
    void projectInfoKeysWithOwnProperties();
    void fixedInformation_data();
    void fixedInformation();
    void valuesStayValidAfterLaterCalls();
    void otherDataTypeNeverGivesTheFixedValue();
    void projectInfoTexts();
    void clearingProjectInfo();
    void applicationVersionIsTheProgramsByDefault();
    void subFoldersOfAProjectWithoutFile_data();
    void subFoldersOfAProjectWithoutFile();
    void subFoldersAreCreated();
    void subFolderThatCannotBeCreated();
    void templatesFromTheProjectFolderFirst();
    void templatesStayInsideTheirFolder_data();
    void templatesStayInsideTheirFolder();
    void pathsRememberedByKey();
    void mailSettingsAreCopied();
    void linkHandlersAreRegisteredOnce();
    void linksAreOfferedToHandlersFirst_data();
    void linksAreOfferedToHandlersFirst();
    void handlerMayUnregisterWhileHandling();
    void domainProjectsOfAMask();
    void selectedElementsOfTheMasksProjects();
    void findElementAnswersTheProjectToo();
    void removingAContainerWithTwoChildren();
    void removingReferencesDeletesThem();
    void deletingElementsTakesThemOutOfEveryProject();
};

void TestGlobalProjectInterface::registersObjectAndProjectTypes()
{
    TestGlobalProject project;
    const PropertyType* name = findPropertyTypeByName("_OBJECT_NAME_", DataTypeString);
    const PropertyType* id = findPropertyTypeByName("_OBJECT_ID_", DataTypeID);
    QVERIFY(name && id);
    QCOMPARE(name->displayText(), QString("Name"));
    QCOMPARE(id->displayText(), QString("ID"));
    QVERIFY(!name->isChanged());
    QVERIFY(!id->isChanged());
    QCOMPARE(name->domains(), int(DomainAll));
    QVERIFY(!name->isInheritable());
    QVERIFY(findPropertyTypeByName("VariantNumber", DataTypeLong));
    QVERIFY(findPropertyTypeByName("ProjectDirectory", DataTypeString));
}

void TestGlobalProjectInterface::projectInfoKeysWithoutOwnProperties()
{
    TestGlobalProject project;
    const QList<PropertyTypeKey> keys = project.projectInfoKeys();
    QCOMPARE(keys.size(), 8);
    QCOMPARE(keys.first(), PropertyTypeKey("ID", DataTypeID));
    QCOMPARE(keys.count(PropertyTypeKey("VariantNumber", DataTypeLong)), 1);
    QCOMPARE(keys.last(), PropertyTypeKey("ProjectName", DataTypeString));
}

void TestGlobalProjectInterface::projectInfoKeysWithOwnProperties()
{
    TestGlobalProject project;
    addProperty(project, "Client", DataTypeString, "ACME");
    addProperty(project, "Budget", DataTypeDouble, 1e6);
    const QList<PropertyTypeKey> keys = project.projectInfoKeys();
    QCOMPARE(keys.size(), 10);
    QVERIFY(keys.mid(8).contains(PropertyTypeKey("Budget", DataTypeDouble)));
    QVERIFY(keys.mid(8).contains(PropertyTypeKey("Client", DataTypeString)));
}

void TestGlobalProjectInterface::fixedInformation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("ID") << "ID" << int(DataTypeID) << QVariant("P-1");
    QTest::newRow("variant") << "VariantNumber" << int(DataTypeLong) << QVariant(qlonglong(3));
    QTest::newRow("short") << "ShortDescription" << int(DataTypeString) << QVariant("Short");
    QTest::newRow("long") << "LongDescription" << int(DataTypeString) << QVariant("");
    QTest::newRow("code") << "NumberCode" << int(DataTypeString) << QVariant("");
    QTest::newRow("directory") << "ProjectDirectory" << int(DataTypeString) << QVariant("/p");
    QTest::newRow("user") << "ProjectUser" << int(DataTypeString) << QVariant("tester");
    QTest::newRow("name") << "ProjectName" << int(DataTypeString) << QVariant("Tower");
}

void TestGlobalProjectInterface::fixedInformation()
{
    QFETCH(QString, name);
    QFETCH(int, dataType);
    QFETCH(QVariant, expected);
    TestGlobalProject project;
    project.directory = "/p";
    project.name = "Tower";
    const std::unique_ptr<IProperty> value = project.projectInfo(name, dataType);
    QVERIFY(value);
    QCOMPARE(value->dataType(), dataType);
    QCOMPARE(value->value(), expected);
}

void TestGlobalProjectInterface::valuesStayValidAfterLaterCalls()
{
    TestGlobalProject project;
    project.name = "Tower";
    addProperty(project, "Client", DataTypeString, "ACME");
    std::unique_ptr<IProperty> id = project.projectInfo("ID", DataTypeID);
    std::unique_ptr<IProperty> client = project.projectInfo("Client", DataTypeString);
    std::unique_ptr<IProperty> name = project.projectInfo("ProjectName", DataTypeString);
    project.projectInfo("VariantNumber", DataTypeLong);
    project.projectInfoText("ID");
    QCOMPARE(id->value().toString(), QString("P-1"));
    QCOMPARE(client->value().toString(), QString("ACME"));
    QCOMPARE(name->value().toString(), QString("Tower"));
    // The caller's copy is its own: the table's record keeps its value.
    client->setValue(QString("Other"));
    QCOMPARE(project.projectProperties().value("Client", DataTypeString)->value().toString(),
        QString("ACME"));
}

void TestGlobalProjectInterface::otherDataTypeNeverGivesTheFixedValue()
{
    TestGlobalProject project;
    QCOMPARE(project.projectInfo("ShortDescription", DataTypeInt), nullptr);
    // Registered, but the project has no such property.
    registerPropertyType("ShortDescription", DataTypeInt, DomainAll, QString(), false);
    QCOMPARE(project.projectInfo("ShortDescription", DataTypeInt), nullptr);
    addProperty(project, "ShortDescription", DataTypeInt, 17);
    const std::unique_ptr<IProperty> value = project.projectInfo("ShortDescription", DataTypeInt);
    QVERIFY(value);
    QCOMPARE(value->value().toInt(), 17);
    QCOMPARE(project.projectInfo("ID", DataTypeString), nullptr);
    QCOMPARE(project.projectInfo("Nothing", DataTypeString), nullptr);
}

void TestGlobalProjectInterface::projectInfoTexts()
{
    TestGlobalProject project;
    project.name = "Tower";
    addProperty(project, "Client", DataTypeString, "ACME");
    addProperty(project, "Floors", DataTypeLong, 12);
    QCOMPARE(project.projectInfoText("ID"), QString("P-1"));
    QCOMPARE(project.projectInfoText("ProjectName"), QString("Tower"));
    QCOMPARE(project.projectInfoText("Client"), QString("ACME"));
    // Asked as text only.
    QCOMPARE(project.projectInfoText("VariantNumber"), QString());
    QCOMPARE(project.projectInfoText("Floors"), QString());
    QCOMPARE(project.projectInfoText("NoSuchKey"), QString());
}

void TestGlobalProjectInterface::clearingProjectInfo()
{
    TestGlobalProject project;
    addProperty(project, "Client", DataTypeString, "ACME");
    const QDateTime before = QDateTime::currentDateTime();
    project.addProjectLogEntry("File added: [a.ifc]");
    QCOMPARE(project.projectLog().size(), 1);
    QCOMPARE(project.projectLog().first().text, QString("File added: [a.ifc]"));
    QVERIFY(project.projectLog().first().time >= before);
    project.clearProjectInfo();
    QVERIFY(project.projectLog().isEmpty());
    QCOMPARE(project.projectProperties().rowCount(), 0);
    QCOMPARE(project.projectInfoKeys().size(), 8);
}

void TestGlobalProjectInterface::applicationVersionIsTheProgramsByDefault()
{
    const TestGlobalProject project;
    const basic::Version version = basic::programVersion();
    QCOMPARE(project.applicationVersion(false), version.toString(false));
    QCOMPARE(project.applicationVersion(true), version.toString(true));
    QCOMPARE(project.applicationVersion(false).count(QLatin1Char('.')), 2);
}

void TestGlobalProjectInterface::subFoldersOfAProjectWithoutFile_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("name");
    QTest::newRow("no directory") << ""
                                  << "Tower";
    QTest::newRow("no name") << "dir"
                             << "";
}

void TestGlobalProjectInterface::subFoldersOfAProjectWithoutFile()
{
    QFETCH(QString, directory);
    QFETCH(QString, name);
    QTemporaryDir temp;
    TestGlobalProject project;
    project.directory = directory.isEmpty() ? QString() : temp.path();
    project.name = name;
    QCOMPARE(project.viewpointsFolder(), QString());
    QCOMPARE(project.templatesFolder(), QString());
    QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestGlobalProjectInterface::subFoldersAreCreated()
{
    QTemporaryDir temp;
    TestGlobalProject project;
    project.directory = temp.path() + "/nested/deeper";
    project.name = "Tower";
    const QList<QPair<QString, QString>> folders {
        { project.viewpointsFolder(), ".viewpoints" },
        { project.texturesFolder(), ".textures" },
        { project.automationFolder(), ".automation" },
        { project.messagesFolder(), ".messages" },
        { project.scriptsFolder(), ".scripts" },
        { project.templatesFolder(), ".templates" },
    };
    for (const auto& folder : folders) {
        QCOMPARE(folder.first, project.directory + "/Tower" + folder.second);
        QVERIFY(QFileInfo(folder.first).isDir());
    }
    // An existing folder is simply returned.
    QCOMPARE(project.scriptsFolder(), project.directory + "/Tower.scripts");
}

void TestGlobalProjectInterface::subFolderThatCannotBeCreated()
{
    QTemporaryDir temp;
    writeFile(temp.filePath("Tower.messages"), "a file, not a folder");
    TestGlobalProject project;
    project.directory = temp.path();
    project.name = "Tower";
    QCOMPARE(project.messagesFolder(), QString());
}

void TestGlobalProjectInterface::templatesFromTheProjectFolderFirst()
{
    QTemporaryDir temp;
    TestGlobalProject project;
    project.directory = temp.path();
    project.name = "Tower";
    QTextDocument document;

    // Nothing in the project yet: the embedded template.
    QCOMPARE(project.loadTemplate("report.html", &document).trimmed(),
        QString("<html><body>embedded report</body></html>"));
    QCOMPARE(document.metaInformation(QTextDocument::DocumentUrl),
        QString("qrc:/templates/Resources/templates/report.html"));

    const QString own = temp.filePath("Tower.templates/report.html");
    writeFile(own, "<p>project report \xc3\xa4</p>");
    QCOMPARE(project.loadTemplate("report.html", &document),
        QString::fromUtf8("<p>project report \xc3\xa4</p>"));
    QCOMPARE(
        document.metaInformation(QTextDocument::DocumentUrl), QUrl::fromLocalFile(own).toString());

    QCOMPARE(project.loadTemplate("missing.html", nullptr), QString());
}

void TestGlobalProjectInterface::templatesStayInsideTheirFolder_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("parent") << "../secret.txt";
    QTest::newRow("deeper parent") << "sub/../../secret.txt";
    QTest::newRow("backslash parent") << "..\\secret.txt";
    QTest::newRow("absolute") << "SECRET_ABSOLUTE";
    QTest::newRow("empty") << "";
}

void TestGlobalProjectInterface::templatesStayInsideTheirFolder()
{
    QFETCH(QString, fileName);
    QTemporaryDir temp;
    writeFile(temp.filePath("secret.txt"), "secret");
    writeFile(temp.filePath("Tower.templates/sub/inner.html"), "inner");
    TestGlobalProject project;
    project.directory = temp.path();
    project.name = "Tower";
    if (fileName == "SECRET_ABSOLUTE")
        fileName = temp.filePath("secret.txt");
    QTextDocument document;
    QCOMPARE(project.loadTemplate(fileName, &document), QString());
    QVERIFY(document.metaInformation(QTextDocument::DocumentUrl).isEmpty());
    // Sub-folders of the templates folder are fine.
    QCOMPARE(project.loadTemplate("sub/inner.html", nullptr), QString("inner"));
}

void TestGlobalProjectInterface::pathsRememberedByKey()
{
    TestGlobalProject project;
    project.directory = "/projects/tower";
    QCOMPARE(project.defaultPath(), QString("/projects/tower"));
    QCOMPARE(project.path("viewpoints"), QString("/projects/tower"));
    project.setPath("/exports", "viewpoints");
    project.setPath("/elsewhere");
    QCOMPARE(project.path("viewpoints"), QString("/exports"));
    QCOMPARE(project.path("global"), QString("/elsewhere"));
    QCOMPARE(project.path("bcf"), QString("/projects/tower"));
    project.directory.clear();
    QCOMPARE(
        project.path("bcf"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void TestGlobalProjectInterface::mailSettingsAreCopied()
{
    TestGlobalProject project;
    basic::Email settings;
    settings.setProgram("mailer");
    settings.setArguments({ "-s", "$SUBJECT" });
    project.setEmail(settings);
    basic::Email copy = project.email();
    copy.setMessage("a@example.com", "Notes", "body");
    QCOMPARE(copy.program(), QString("mailer"));
    QCOMPARE(copy.arguments(), (QStringList { "-s", "$SUBJECT" }));
    QVERIFY(project.email().subject().isEmpty());
}

void TestGlobalProjectInterface::linkHandlersAreRegisteredOnce()
{
    Handler handler; // outlives the project: the project must not delete it
    {
        TestGlobalProject project;
        project.addLinkHandler(&handler);
        project.addLinkHandler(&handler);
        project.addLinkHandler(nullptr);
        QCOMPARE(project.linkHandlers().size(), 1);
        QVERIFY(project.removeLinkHandler(&handler));
        QVERIFY(!project.removeLinkHandler(&handler));
        project.addLinkHandler(&handler);
    }
}

void TestGlobalProjectInterface::linksAreOfferedToHandlersFirst_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("askedAtLeast");
    QTest::newRow("no handler") << QList<int> {} << "opened by the project" << 0;
    QTest::newRow("none takes it") << QList<int> { 0, 2 } << "opened by the project" << 2;
    QTest::newRow("one opens it") << QList<int> { 0, 1 } << "handled" << 1;
    QTest::newRow("one fails") << QList<int> { -1, 0 } << "failed" << 1;
}

void TestGlobalProjectInterface::linksAreOfferedToHandlersFirst()
{
    QFETCH(QList<int>, answers);
    QFETCH(QString, outcome);
    QFETCH(int, askedAtLeast);
    TestGlobalProject project;
    std::vector<std::unique_ptr<Handler>> handlers;
    for (int answer : answers) {
        handlers.push_back(std::make_unique<Handler>(answer));
        project.addLinkHandler(handlers.back().get());
    }
    QCOMPARE(openLink(project, "https://docs.example/plan.pdf"), outcome);
    int asked = 0;
    int deciding = 0;
    for (const auto& handler : handlers) {
        if (handler->offered.isEmpty())
            continue;
        QCOMPARE(handler->offered, QStringList { "https://docs.example/plan.pdf" });
        ++asked;
        if (handler->answer == 1 || handler->answer == -1)
            ++deciding;
    }
    // Handlers answering anything else do not end the search; the first 1 or -1 does.
    QVERIFY(asked >= askedAtLeast);
    QCOMPARE(deciding, outcome == "opened by the project" ? 0 : 1);
}

void TestGlobalProjectInterface::handlerMayUnregisterWhileHandling()
{
    TestGlobalProject project;
    Handler first(0), second(0);
    project.addLinkHandler(&first);
    project.addLinkHandler(&second);
    // Whichever is asked first takes both out of the project.
    const auto unregisterBoth = [&] {
        project.removeLinkHandler(&first);
        project.removeLinkHandler(&second);
    };
    first.onHandle = unregisterBoth;
    second.onHandle = unregisterBoth;
    QCOMPARE(project.dispatchLink({ { linkUrlKey, "x" } }), 0);
    QCOMPARE(first.offered.size() + second.offered.size(), 1);
    QVERIFY(project.linkHandlers().isEmpty());
}

void TestGlobalProjectInterface::domainProjectsOfAMask()
{
    TestGlobalProject global;
    TestProject geometry(DomainGeometry), tasks(DomainActivities), checks(DomainQa);
    global.projects = { &geometry, &tasks, &checks };
    QList<IProject*> found;
    global.domainProjects(found, DomainGeometry | DomainQa);
    QCOMPARE(found, (QList<IProject*> { &geometry, &checks }));
    found.clear();
    global.domainProjects(found, DomainAll);
    QCOMPARE(found.size(), 3);
}

void TestGlobalProjectInterface::selectedElementsOfTheMasksProjects()
{
    TestGlobalProject global;
    TestProject geometry(DomainGeometry), tasks(DomainActivities), checks(DomainQa);
    global.projects = { &tasks, &geometry, &checks };
    Item a(&geometry.root(), "A"), b(&geometry.root(), "B");
    Group group(&geometry.root(), "G");
    Item c(&group, "C");
    Item t(&tasks.root(), "T");
    Item q(&checks.root(), "Q");
    // A reference to A in the tasks tree does not list A twice.
    HierarchyProxy reference(&tasks.root());
    reference.setTarget(&a);
    for (Element* element : QList<Element*> { &a, &group, &c })
        geometry.setElementSelected(element, true);
    tasks.setElementSelected(&t, true);
    checks.setElementSelected(&q, true);

    // Project by project in the order the global project lists them, each in tree order.
    QCOMPARE(global.selectedElements(DomainGeometry | DomainActivities),
        (QList<Element*> { &t, &a, &group, &c }));
    QCOMPARE(global.selectedElements(DomainQa), QList<Element*> { &q });
    QVERIFY(global.selectedElements(DomainDocuments).isEmpty());
    QCOMPARE(global.selectedElements(DomainAll).size(), 5);
}

void TestGlobalProjectInterface::findElementAnswersTheProjectToo()
{
    TestGlobalProject global;
    TestProject geometry(DomainGeometry), tasks(DomainActivities);
    global.projects = { &geometry, &tasks };
    Item wall(&geometry.root(), "X"), task(&tasks.root(), "X"), only(&tasks.root(), "T");
    geometry.repository().addElement(&wall);
    tasks.repository().addElement(&task);
    tasks.repository().addElement(&only);

    IProject* project = nullptr;
    QCOMPARE(global.findElement("X", DomainAll, &project), &wall);
    QCOMPARE(project, &geometry);
    QCOMPARE(global.findElement("X", DomainActivities, &project), &task);
    QCOMPARE(project, &tasks);
    QCOMPARE(global.findElement("T", DomainAll), &only);
    project = &geometry;
    QCOMPARE(global.findElement("T", DomainGeometry, &project), nullptr);
    QCOMPARE(project, nullptr);
    QCOMPARE(global.findElement("none", DomainAll, &project), nullptr);
    QCOMPARE(project, nullptr);
}

void TestGlobalProjectInterface::removingAContainerWithTwoChildren()
{
    TestGlobalProject project;
    Group root(nullptr, "root");
    Group storey(&root, "storey");
    Item wall(&storey, "wall"), door(&storey, "door");
    Item other(&root, "other");

    QSet<IContainerObject*> objects { &storey };
    QCOMPARE(project.removeObjects(objects), 0);
    QCOMPARE(project.events, (QStringList { "begin", "end" }));
    QCOMPARE(storey.parent(), nullptr);
    QCOMPARE(wall.parent(), nullptr);
    QCOMPARE(door.parent(), nullptr);
    QCOMPARE(root.count(), 1);
    QCOMPARE(other.parent(), static_cast<IContainer*>(&root));
    QCOMPARE(QSet<Element*>(project.received.begin(), project.received.end()),
        (QSet<Element*> { &storey, &wall, &door }));
    // The application project left all three in its list, so they come back in the set.
    QCOMPARE(objects, (QSet<IContainerObject*> { &storey, &wall, &door }));

    // Elements the application project took out of its list are counted and leave the set.
    Group hall(&root, "hall");
    Item column(&hall, "column");
    project.handled = { &hall, &column };
    objects = { &hall };
    QCOMPARE(project.removeObjects(objects), 2);
    QVERIFY(objects.isEmpty());
}

void TestGlobalProjectInterface::removingReferencesDeletesThem()
{
    TestGlobalProject project;
    Group root(nullptr, "root");
    Item target(nullptr, "target");
    IContainer folder; // neither element nor reference: it stays in the set
    folder.moveTo(&root);
    CountedProxy::deleted = 0;
    auto* group = new HierarchyProxyContainer(&folder);
    auto* first = new CountedProxy(group);
    auto* second = new CountedProxy(&root);
    first->setTarget(&target);
    second->setTarget(&target);

    QSet<IContainerObject*> objects { &folder, second };
    QCOMPARE(project.removeObjects(objects), 3);
    QCOMPARE(CountedProxy::deleted, 2);
    QCOMPARE(root.count(), 0);
    QCOMPARE(folder.count(), 0);
    QCOMPARE(objects, QSet<IContainerObject*> { &folder });
    QVERIFY(project.received.isEmpty());
}

namespace {

/// Elements that count their destructions, to show what deleteElements deletes.
class CountedItem : public Item
{
public:
    using Item::Item;
    ~CountedItem() override { deleted << id(); }
    static inline QStringList deleted;
};

class CountedGroup : public Group
{
public:
    using Group::Group;
    ~CountedGroup() override { CountedItem::deleted << id(); }
};

} // namespace

void TestGlobalProjectInterface::deletingElementsTakesThemOutOfEveryProject()
{
    TestGlobalProject global;
    TestProject project(1, &global);
    global.projects << &project;
    testSupport::TestModel model("m");
    project.addModel(&model);
    CountedItem::deleted.clear();

    auto* storey = new CountedGroup(model.root(), "storey");
    auto* wall = new CountedItem(storey, "wall");
    auto* door = new CountedItem(storey, "door");
    auto* lone = new CountedItem(model.root(), "lone");
    for (Element* element : std::initializer_list<Element*> { storey, wall, door, lone })
        model.repository().addElement(element);
    const PropertyType* comment
        = registerPropertyType("Comment", DataTypeString, 1, QString(), false);
    model.repository().setProperty(
        "wall", std::make_unique<testSupport::TrackedString>("x", comment));
    const int valuesBefore = testSupport::TrackedString::destroyed;

    testSupport::RecordingProgress progress;
    // A container goes with everything below it; a listed element counts once.
    global.deleteElements({ storey, door }, &progress);

    CountedItem::deleted.sort();
    QCOMPARE(CountedItem::deleted, QStringList({ "door", "storey", "wall" }));
    QCOMPARE(testSupport::TrackedString::destroyed, valuesBefore + 1);
    QVERIFY(!model.repository().findElement("wall"));
    QCOMPARE(model.repository().findElement("lone"), static_cast<Element*>(lone));
    QCOMPARE(model.root()->count(), 1);
    QCOMPARE(lone->parent(), static_cast<IContainer*>(model.root()));
    QCOMPARE(progress.lines.first(), QStringLiteral("Remove elements ..."));
    QVERIFY(progress.lines.contains(QStringLiteral("Delete elements ...")));
    QCOMPARE(progress.lines.last(), QStringLiteral("Elements deleted."));

    // Without a sink nothing is told; an element that no project holds is left alone.
    CountedItem stray(nullptr, "stray");
    global.deleteElements({ &stray, nullptr }, nullptr);
    QCOMPARE(CountedItem::deleted.size(), 3);

    // A model's root stands for what lies below it and stays with its model.
    global.deleteElements({ model.root() }, nullptr);
    QCOMPARE(CountedItem::deleted.size(), 4);
    QCOMPARE(CountedItem::deleted.last(), QStringLiteral("lone"));
    QCOMPARE(model.root()->count(), 0);
    project.removeModel(&model);
}

QTEST_GUILESS_MAIN(TestGlobalProjectInterface)
#include "tst_globalProject.moc"
