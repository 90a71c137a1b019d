// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainResources.h"
#include "domainBim/persistence/sideFiles.h"
#include "domainBim/project/CalculationConfig.h"
#include "domainBim/project/Duvur4U.h"
#include "domainBim/providers/DataProviderBase.h"
#include "domainGeometry3D/project/Project.h"
#include "model/filters/FilterBookmarkModel.h"
#include "model/project/FilterModel.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"
#include "xqtgl/overlays/OverlayPainterOptions.h"

#include "bimTestProject.h"
#include "support/textFiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using testSupport::readText;

/// The project "House" of the user anna in a temporary folder F.
class HouseProject : public testSupport::TestBimProject
{
public:
    QString projectName() const override { return QStringLiteral("House"); }
    QString projectUser() const override { return user; }

    QString user = QStringLiteral("anna");
};

/// Saved filters of both kinds on the geometry project.
void addFilters(HouseProject& project)
{
    model::FilterBookmarkModel& bookmarks = project.geometryProject()->filterModel().bookmarks();
    bookmarks.addBookmark("mine", 1, {});
    bookmarks.addBookmark("shared", 2, {});
}

} // namespace

/// The side files of a project: where the session, global and programs folders lie, and what
/// the configuration, tooltip and property-type files hold.
class TestSideFiles : public QObject
{
    Q_OBJECT

private slots:
    void filtersGoToTheSessionAndGlobalFolders();
    void sessionFolderStaysInsideTheProjectFolder_data();
    void sessionFolderStaysInsideTheProjectFolder();
    void failedFilterWriteIsReported();
    void programsFileOfAProvider();
    void programsFileNames_data();
    void programsFileNames();
    void tooltipOptions();
    void calculationConfiguration();
    void calculationConfigurationSignalsChanges();
    void propertyTypesKeepTheirUpdatedMark();
    void failedPropertyTypesWriteKeepsTheChanges();
};

void TestSideFiles::filtersGoToTheSessionAndGlobalFolders()
{
    QTemporaryDir folder;
    HouseProject project;
    addFilters(project);
    const QString f = folder.path();
    QCOMPARE(
        domainBim::writeSessionFilters(*project.geometryProject(), f, "bkmGEOFilter.xml").code, 1);
    QCOMPARE(
        domainBim::writeGlobalFilters(*project.geometryProject(), f, "bkmGEOFilter.xml").code, 1);
    const QString session = readText(f + "/House.session.anna/bkmGEOFilter.xml");
    const QString global = readText(f + "/House.global/bkmGEOFilter.xml");
    QVERIFY(session.contains("\"mine\""));
    QVERIFY(!session.contains("\"shared\""));
    QVERIFY(global.contains("\"shared\""));
    QVERIFY(!global.contains("\"mine\""));
}

void TestSideFiles::sessionFolderStaysInsideTheProjectFolder_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("folderName");
    QTest::newRow("plain") << "anna"
                           << "House.session.anna";
    QTest::newRow("dotted") << "anna.b"
                            << "House.session.anna.b";
    QTest::newRow("parent folder") << ".."
                                   << "House.session.__";
    QTest::newRow("climbing out") << "../../etc"
                                  << "House.session.______etc";
    QTest::newRow("backslashes") << "dom\\anna"
                                 << "House.session.dom_anna";
}

void TestSideFiles::sessionFolderStaysInsideTheProjectFolder()
{
    QFETCH(QString, user);
    QFETCH(QString, folderName);
    QTemporaryDir folder;
    HouseProject project;
    project.user = user;
    addFilters(project);
    QCOMPARE(
        domainBim::sessionFolder(folder.path(), "House", user), folder.path() + "/" + folderName);
    QCOMPARE(domainBim::writeSessionFilters(
                 *project.geometryProject(), folder.path(), "bkmGEOFilter.xml")
                 .code,
        1);
    QVERIFY(QFile::exists(folder.path() + "/" + folderName + "/bkmGEOFilter.xml"));
}

void TestSideFiles::failedFilterWriteIsReported()
{
    QTemporaryDir folder;
    HouseProject project;
    addFilters(project);
    // A file where the global folder should be.
    QFile blocker(folder.path() + "/House.global");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const basic::ErrorCode written = domainBim::writeGlobalFilters(
        *project.geometryProject(), folder.path(), "bkmGEOFilter.xml");
    QVERIFY(written.failed());
    QVERIFY(!written.message().isEmpty());

    // A folder where the file should be.
    QVERIFY(QDir(folder.path()).mkpath("House.session.anna/bkmGEOFilter.xml"));
    QVERIFY(domainBim::writeSessionFilters(
        *project.geometryProject(), folder.path(), "bkmGEOFilter.xml")
                .failed());
}

void TestSideFiles::programsFileOfAProvider()
{
    QTemporaryDir folder;
    HouseProject project;
    domainBim::DataProviderBase* provider = project.resources()->dataProvider();
    provider->codes().addPropertyScript("Rate", model::DataTypeDouble, "", "1", "", true);
    QCOMPARE(domainBim::writePropertyProgramsFile(provider, folder.path()).code, 1);
    QVERIFY(readText(folder.path() + "/House.prgs/prgRES.prg.xml").contains("pName=\"Rate\""));

    QTemporaryDir empty;
    const basic::ErrorCode none = domainBim::writePropertyProgramsFile(nullptr, empty.path());
    QCOMPARE(none.code, 0);
    QVERIFY(none.message().isEmpty());
    QVERIFY(QDir(empty.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void TestSideFiles::programsFileNames_data()
{
    QTest::addColumn<int>("domain");
    QTest::addColumn<QString>("name");
    const QList<QPair<int, QString>> names = { { 1, "PS" }, { 2, "ACTIVITIES" }, { 4, "DOC" },
        { 8, "BS" }, { 16, "QA" }, { 32, "BOQ" }, { 64, "QTO" }, { 128, "PC" }, { 256, "CD" },
        { 512, "TYP" }, { 1024, "RES" } };
    for (const auto& entry : names)
        QTest::newRow(qPrintable(entry.second))
            << entry.first << QStringLiteral("prg%1.prg.xml").arg(entry.second);
    QTest::newRow("no domain") << 0 << QString();
    QTest::newRow("two domains") << 3 << QString();
    QTest::newRow("all domains") << int(model::DomainAll) << QString();
}

void TestSideFiles::programsFileNames()
{
    QFETCH(int, domain);
    QFETCH(QString, name);
    QCOMPARE(domainBim::propertyProgramsFileName(domain), name);
}

void TestSideFiles::tooltipOptions()
{
    QTemporaryDir folder;
    xqtgl::OverlayPainterOptions options;
    options.setMaxItems(10);
    options.setBorderWidthSelected(2);
    options.setWidthThumbs(64);
    const QString path = folder.filePath(domainBim::geometryTooltipFileName);
    int result = 7;
    domainBim::writeTooltipOptions(result, domainBim::geometryTooltipRoot, options, path);
    QCOMPARE(result, 7);
    const QString text = readText(path);
    QVERIFY(text.contains("<domainGeometry xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                          "\n  <tooltipPainter>\n    <maxItems v=\"10\"/>\n"
                          "    <borderWidthSelected v=\"2\"/>\n    <widthThumbs v=\"64\"/>\n"
                          "  </tooltipPainter>\n</domainGeometry>"));

    domainBim::writeTooltipOptions(
        result, domainBim::geometryTooltipRoot, options, folder.filePath("missing/cfgGEO.xml"));
    QCOMPARE(result, -1);
}

void TestSideFiles::calculationConfiguration()
{
    QTemporaryDir folder;
    HouseProject project;
    domainBim::CalculationConfig& config = project.duvur4U()->calculationConfig();
    config.setProcessComponentRootId("PC-1");
    config.setBuildingStructureRootId("BS-2");
    config.setCalendarId("CAL-3");
    const QString path = folder.filePath(domainBim::duvur4UConfigFileName);
    int result = 0;
    domainBim::writeDuvur4UConfig(result, config, path);
    QCOMPARE(result, 0);
    QXmlStreamReader reader(readText(path));
    QStringList seen;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == QLatin1String("cfg")) {
            QVERIFY(!attributes.value("user").isEmpty());
            QVERIFY(
                QDateTime::fromString(attributes.value("date").toString(), Qt::ISODate).isValid());
            seen << "cfg";
        } else {
            const QString value = attributes.hasAttribute("ID") ? attributes.value("ID").toString()
                                                                : attributes.value("v").toString();
            seen << reader.name().toString() + "=" + value;
        }
    }
    QCOMPARE(seen, QStringList({ "cfg", "pcRoot=PC-1", "bsRoot=BS-2", "calID=CAL-3" }));

    domainBim::writeDuvur4UConfig(result, config, folder.filePath("missing/cfgDuvur4U.xml"));
    QCOMPARE(result, -1);
}

void TestSideFiles::calculationConfigurationSignalsChanges()
{
    domainBim::CalculationConfig config;
    QVERIFY(config.processComponentRootId().isEmpty());
    QSignalSpy changes(&config, &domainBim::CalculationConfig::changed);
    config.setCalendarId("C");
    config.setCalendarId("C");
    QCOMPARE(changes.size(), 1);
    domainBim::CalculationConfig copy(config);
    QCOMPARE(copy.calendarId(), QStringLiteral("C"));
    config = copy;
    QCOMPARE(changes.size(), 1);
    copy.setBuildingStructureRootId("B");
    copy.setProcessComponentRootId("P");
    config = copy;
    QCOMPARE(changes.size(), 2);
    QCOMPARE(config.buildingStructureRootId(), QStringLiteral("B"));
}

void TestSideFiles::propertyTypesKeepTheirUpdatedMark()
{
    QTemporaryDir folder;
    const QString path
        = folder.filePath(QStringLiteral("House") + domainBim::propertyTypesFileSuffix);
    int result = 0;
    domainBim::writePropertyTypes(result, path);
    QCOMPARE(result, 1);

    model::PropertyType* edited = model::registerPropertyType(
        "Fire rating", model::DataTypeString, model::DomainGeometry, "min", false);
    edited->setDisplayName("Rating");
    model::PropertyType* customised = model::registerPropertyType(
        "Acoustics", model::DataTypeDouble, model::DomainGeometry, "dB", true);
    customised->setDisplayName("Sound");
    customised->markUpdated();
    model::registerPropertyType("Plain", model::DataTypeString, model::DomainGeometry, "", true);

    const QString editedLine
        = "<pt key=\"Fire rating##xs:string\" displayName=\"Rating\" uom=\"min\" inh=\"false\"/>";
    const QString customisedLine
        = "<pt key=\"Acoustics##xs:double\" displayName=\"Sound\" uom=\"dB\" inh=\"true\"/>";
    domainBim::writePropertyTypes(result, path);
    QString text = readText(path);
    QVERIFY(text.contains(editedLine));
    QVERIFY(text.contains(customisedLine));
    QVERIFY(!text.contains("Plain##"));
    QVERIFY(!edited->isChanged());
    QVERIFY(customised->isUpdated());

    // The next save writes the customised type again, and only it.
    domainBim::writePropertyTypes(result, path);
    text = readText(path);
    QVERIFY(!text.contains(editedLine));
    QVERIFY(text.contains(customisedLine));
}

void TestSideFiles::failedPropertyTypesWriteKeepsTheChanges()
{
    QTemporaryDir folder;
    model::PropertyType* edited = model::registerPropertyType(
        "Finish", model::DataTypeString, model::DomainGeometry, "", false);
    edited->setDisplayName("Surface finish");
    int result = 0;
    domainBim::writePropertyTypes(result, folder.filePath("missing/House.ptype.xml"));
    QCOMPARE(result, -1);
    QVERIFY(edited->isChanged());
}

QTEST_MAIN(TestSideFiles)
#include "tst_sideFiles.moc"
