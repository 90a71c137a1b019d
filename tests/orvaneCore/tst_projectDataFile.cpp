// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/CreateObjectOptions.h"
#include "orvaneCore/NavigatorProject.h"
#include "orvaneCore/ProjectDataFile.h"

#include "basic/identifiers.h"
#include "basic/strings.h"
#include "db/ConnectionData.h"
#include "domainBim/documents/Document.h"
#include "domainBim/documents/DocumentModel.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/persistence/documentEntry.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "model/filters/Filter.h"
#include "model/values/dataTypes.h"
#include "xqtgl/camera/xQGLLight.h"

#include "support/secretStores.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

/// The project data file: what a written file brings back, how older and hand-written files
/// read, and that a broken file fails the read instead of losing documents.
class TestProjectDataFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void writtenFileReadsBack();
    void fileWithoutViewHasNoViewState();
    void documentEntryRoundTrip();
    void geometryModelTransformationsAreStored();
    void documentEntryReadingRules_data();
    void documentEntryReadingRules();
    void viewOptionsRoundTrip();
    void lightsRoundTrip();
    void readingRules_data();
    void readingRules();
    void emptyViewOptionsApplyOnlyAlwaysValues();
    void tenLightsFillEightSlots();
    void malformedFileFailsWithLine();
    void unreadableFileFails();
    void versionAndSummaryWithoutOpening();
    void uuidForms_data();
    void uuidForms();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString writeText(const QString& name, const QByteArray& text) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

QByteArray pfs(const QByteArray& body, const QByteArray& projectAttributes = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<project version=\"2.8.3\" "
        + projectAttributes + ">" + body + "</project>\n";
}

/// Reads the view options element of the text into fresh options.
void readViewText(const QByteArray& text, xqtgl::xQGLWidgetOptions& view,
    domainGeometry3DGL::PainterOptions& painter)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !(reader.isStartElement() && reader.name() == "visoptions"))
        reader.readNext();
    orvaneCore::readViewOptions(reader, view, painter);
}

QString lightText(const xqtgl::xQGLLight& light)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
        .arg(light.glID())
        .arg(light.isEnabled())
        .arg(light.followsCamera())
        .arg(light.position().x)
        .arg(light.position().y)
        .arg(light.position().z)
        .arg(light.ambient().name(), light.diffuse().name(), light.specular().name());
}

} // namespace

void TestProjectDataFile::initTestCase() { testSupport::installMemorySecretStore(); }

void TestProjectDataFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    orvaneCore::createObjectOptions() = orvaneCore::CreateObjectOptions();
}

QString TestProjectDataFile::writeText(const QString& name, const QByteArray& text) const
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text);
    return file.fileName();
}

void TestProjectDataFile::writtenFileReadsBack()
{
    orvaneCore::NavigatorProject source;
    orvaneCore::AppConfig config(QStringLiteral("orvaneZELTA"), QStringLiteral("ORVANE zelta"));
    config.versionMajor = 2;
    config.versionMinor = 8;
    config.versionPatch = 3;
    config.versionBuild = 214;
    source.setApplicationConfig(config);
    source.setActiveMatMapping(QStringLiteral("mapping A"));
    source.remoteData().url = QStringLiteral("https://remote.example.org/data");
    domainBim::NavigatorProjectInfo& info = source.projectInfo();
    info.setId(QStringLiteral("P-42"));
    const QUuid projectRec = QUuid::createUuid();
    info.setRecordIds(projectRec, QUuid(), 3, 17);
    info.setNumberCode(QStringLiteral("N-1"));
    info.setShortDescription(QStringLiteral("Short <b>& ]]> text"));
    info.setLongDescription(QStringLiteral("Long\ntext"));
    info.setKlovaUrl(QUrl(QStringLiteral("https://klova.example.org/p")));
    info.setKlovaUser(QStringLiteral("anna"));
    info.setKlovaPassword(QStringLiteral("Klova-Secret-9"));
    orvaneCore::createObjectOptions() = { 3, 0.35 };

    auto* database = new domainBim::Document(domainBim::Document::KindDatabase);
    database->ownMetaData().setExportFileName(QStringLiteral("/data/props.db"));
    database->ownMetaData().setProjectFileName(QStringLiteral("props.db"));
    source.documentModel()->addDocument(database);
    auto* plain = new domainBim::Document(domainBim::Document::KindNone);
    plain->ownMetaData().setExportFileName(QStringLiteral("/data/notes.pdf"));
    plain->ownMetaData().setImported(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    plain->ownMetaData().setImportedBy(QStringLiteral("bert"));
    source.documentModel()->addDocument(plain);

    QVERIFY(source.writeProjectDataFile(path("site.pfs"), orvaneCore::SavingOptions()) == 1);
    QFile file(path("site.pfs"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(!text.contains("Klova-Secret-9"));
    QVERIFY(text.contains("version=\"2.8.3\""));

    orvaneCore::NavigatorProject target;
    db::ConnectionData connection;
    basic::ErrorCode error;
    orvaneCore::createObjectOptions() = orvaneCore::CreateObjectOptions();
    const QList<domainBim::Document*> documents
        = target.readProjectDataFile(path("site.pfs"), connection, error);
    QVERIFY2(error.succeeded(), qPrintable(error.message()));
    QCOMPARE(documents.size(), 2);
    QCOMPARE(documents.at(0)->ownMetaData().exportFileName(), QStringLiteral("/data/props.db"));
    QCOMPARE(documents.at(0)->ownMetaData().projectFileName(), QStringLiteral("props.db"));
    QCOMPARE(documents.at(1)->ownMetaData().exportFileName(), QStringLiteral("/data/notes.pdf"));
    QCOMPARE(documents.at(1)->ownMetaData().imported(), plain->ownMetaData().imported());
    QCOMPARE(documents.at(1)->ownMetaData().importedBy(), QStringLiteral("bert"));
    QVERIFY(orvaneCore::containsDocumentFile(documents, QStringLiteral("props.db")));
    QVERIFY(!orvaneCore::containsDocumentFile(documents, QStringLiteral("Props.db")));
    qDeleteAll(documents);

    QCOMPARE(target.activeMatMapping(), QStringLiteral("mapping A"));
    QCOMPARE(target.remoteData().url, source.remoteData().url);
    const domainBim::NavigatorProjectInfo& read = target.projectInfo();
    QCOMPARE(read.id(), QStringLiteral("P-42"));
    QCOMPARE(read.projectRecId(), projectRec);
    QVERIFY(read.variantRecId().isNull());
    QCOMPARE(read.variantNumber(), 3);
    QCOMPARE(read.numberCode(), QStringLiteral("N-1"));
    QCOMPARE(read.shortDescription(), info.shortDescription());
    QCOMPARE(read.longDescription(), info.longDescription());
    QCOMPARE(read.klovaUrl(), info.klovaUrl());
    QCOMPARE(read.klovaUser(), QStringLiteral("anna"));
    QVERIFY(read.klovaPassword().isEmpty());
    QCOMPARE(read.savedWithVersion(), QStringLiteral("2.8.3"));
    QCOMPARE(read.savedBy(), basic::userName().section('#', 0, 0));
    QVERIFY(read.savedTimestamp().isValid());
    QCOMPARE(orvaneCore::createObjectOptions().type, 3);
    QCOMPARE(orvaneCore::createObjectOptions().scale, 0.35);
    QVERIFY(connection.dbName().isEmpty());
}

void TestProjectDataFile::fileWithoutViewHasNoViewState()
{
    orvaneCore::NavigatorProject source;
    QCOMPARE(source.writeProjectDataFile(path("a.pfs"), orvaneCore::SavingOptions()), 1);
    QFile file(path("a.pfs"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<animationlist/>"));
    QVERIFY(!text.contains("<visoptions"));
    QVERIFY(!text.contains("<lights"));
    QVERIFY(text.contains("<filterBML/>"));
    QVERIFY(text.contains("<createObjectOptions>"));

    orvaneCore::SavingOptions without;
    without.withDocuments = false;
    without.withProjectInfo = false;
    QCOMPARE(source.writeProjectDataFile(path("b.pfs"), without), 1);
    QFile other(path("b.pfs"));
    QVERIFY(other.open(QIODevice::ReadOnly));
    const QByteArray otherText = other.readAll();
    QVERIFY(!otherText.contains("<documentlist"));
    QVERIFY(!otherText.contains("<projectInfo"));
}

void TestProjectDataFile::documentEntryRoundTrip()
{
    domainBim::Document entry(domainBim::Document::KindGeometry);
    model::MetaData& metaData = entry.ownMetaData();
    metaData.setSourceModelID(QStringLiteral("SRC-1"));
    metaData.setExportFileName(QStringLiteral("/in/model.ifc"));
    metaData.setProjectFileName(QStringLiteral("abc.modGEO.vq2"));
    metaData.setSourceApp(QStringLiteral("Designer"));
    metaData.setSourceFormat(QStringLiteral("IFC4"));
    metaData.setSourceFileName(QStringLiteral("model.ifc"));
    metaData.setExportCreated(QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5)));
    metaData.setExportCreatedBy(QStringLiteral("carl"));
    metaData.setExportFormatName(QStringLiteral("IFC"));
    metaData.setExportFormatVersion(QStringLiteral("4"));
    domainBim::ImportOptions& options = entry.importOptions();
    options.idNamespace = QStringLiteral("ns");
    options.readEmptyProperties = true;
    options.scaleFactor = 0.001;
    options.readOpenings = false;
    options.replaceComposites = true;
    options.useTagAsId = true;
    options.modelingPrecision = 2.5e-6;
    options.shift = geometry3D::Point(512345.678901, 5401234.5678, 12.25);
    options.setRotationAngle(33.3);
    options.rotationPoint = geometry3D::Point(1.5, -2.5, 0.0);
    options.axisOrder = { { 1, 0, -3 } };
    options.mergeFacesMode = 2;
    options.levelOfDetail = 3;
    options.transparentColor = QColor(10, 20, 30);
    options.importAdditionalProperties = false;
    model::FilterBookmark bookmark { QString() };
    bookmark.setName(QStringLiteral("skip"));
    bookmark.filters().append(
        model::Filter(QStringLiteral("Wall*"), model::PropertyTypeKey(QStringLiteral("Type"), 2)));
    options.ignoreFilters.append(bookmark);
    geometry3D::STR str;
    str.reset();
    str.translation = geometry3D::Point(100.125, -7, 3);
    str.rotation(0, 1) = 0.25;
    entry.containerTransforms.insert(QStringLiteral("C-1"), str);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QXmlStreamWriter writer(&buffer);
        writer.writeStartDocument();
        domainBim::writeDocumentEntry(writer, entry, QStringLiteral("doc"));
        writer.writeEndDocument();
    }
    QXmlStreamReader reader(buffer.data());
    reader.readNextStartElement();
    std::unique_ptr<domainBim::Document> read(domainBim::readDocumentEntry(reader));
    QVERIFY(!reader.hasError());
    const model::MetaData& readMeta = read->ownMetaData();
    QCOMPARE(readMeta.sourceModelID(), QStringLiteral("SRC-1"));
    QCOMPARE(read->storedModelName(), QStringLiteral("SRC-1")); // no model attached
    QCOMPARE(readMeta.exportFileName(), metaData.exportFileName());
    QCOMPARE(readMeta.projectFileName(), metaData.projectFileName());
    QCOMPARE(readMeta.sourceApp(), QStringLiteral("Designer"));
    QCOMPARE(readMeta.sourceFormat(), QStringLiteral("IFC4"));
    QCOMPARE(readMeta.sourceFileName(), QStringLiteral("model.ifc"));
    QCOMPARE(readMeta.exportCreated(), metaData.exportCreated());
    QCOMPARE(readMeta.exportCreatedBy(), QStringLiteral("carl"));
    QCOMPARE(readMeta.exportFormatVersion(), QStringLiteral("4"));
    const domainBim::ImportOptions& readOptions = read->importOptions();
    QCOMPARE(readOptions.idNamespace, QStringLiteral("ns"));
    QVERIFY(readOptions.readEmptyProperties);
    QCOMPARE(readOptions.scaleFactor, 0.001);
    QVERIFY(!readOptions.readOpenings);
    QVERIFY(readOptions.replaceComposites);
    QVERIFY(readOptions.useTagAsId);
    QCOMPARE(readOptions.modelingPrecision, 2.5e-6);
    QCOMPARE(readOptions.shift.x, 512345.678901);
    QCOMPARE(readOptions.shift.y, 5401234.5678);
    QCOMPARE(readOptions.shift.z, 12.25);
    QCOMPARE(readOptions.rotationAngle(), 33.3);
    QCOMPARE(readOptions.rotationPoint.x, 1.5);
    QCOMPARE(readOptions.rotationPoint.y, -2.5);
    QCOMPARE(readOptions.axisOrder[2], -3);
    QCOMPARE(readOptions.mergeFacesMode, 2);
    QCOMPARE(readOptions.levelOfDetail, 3);
    QCOMPARE(readOptions.transparentColor, QColor(10, 20, 30));
    QVERIFY(!readOptions.importAdditionalProperties);
    QCOMPARE(readOptions.ignoreFilters.size(), 1);
    QCOMPARE(readOptions.ignoreFilters.first().name(), QStringLiteral("skip"));
    QCOMPARE(readOptions.ignoreFilters.first().filters().first().pattern, QStringLiteral("Wall*"));
    QCOMPARE(readOptions.ignoreFilters.first().filters().first().key.dataType(), 2);
    QVERIFY(read->containerTransforms.contains(QStringLiteral("C-1")));
    QCOMPARE(read->containerTransforms.value(QStringLiteral("C-1")).translation.x, 100.125);
    QCOMPARE(read->containerTransforms.value(QStringLiteral("C-1")).rotation(0, 1), 0.25);
    QCOMPARE(read->containerTransforms.value(QStringLiteral("C-1")).rotation(2, 2), 1.0);
}

void TestProjectDataFile::geometryModelTransformationsAreStored()
{
    orvaneCore::NavigatorProject project;
    domainGeometry3D::Model* model = project.geometry()->createGeometryModel("M", true);
    domainGeometry3D::GeometricContainer* container
        = project.geometry()->findContainer(QStringLiteral("M"), QStringLiteral("M"));
    QVERIFY(container);
    geometry3D::STR str;
    str.reset();
    str.translation = geometry3D::Point(-512000.5, 12.25, 0);
    model->transformContainer(container, str);
    domainBim::Document* entry = project.documentModel()->documentForModel(model);
    QVERIFY(entry);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QXmlStreamWriter writer(&buffer);
        domainBim::writeDocumentEntry(writer, *entry, QStringLiteral("document"));
    }
    QXmlStreamReader reader(buffer.data());
    reader.readNextStartElement();
    std::unique_ptr<domainBim::Document> read(domainBim::readDocumentEntry(reader));
    QCOMPARE(read->storedModelId(), model->id());
    QCOMPARE(read->storedModelName(), QStringLiteral("M"));
    QCOMPARE(read->containerTransforms.keys(), QStringList(container->id()));
    QCOMPARE(read->containerTransforms.value(container->id()).translation.x, -512000.5);
}

void TestProjectDataFile::documentEntryReadingRules_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("import offset of two numbers")
        << QByteArray("importT=\"1.5 2\"") << "shift 1.5 2 0";
    QTest::newRow("empty part counts") << QByteArray("importT=\"1  3\"") << "shift 1 0 3";
    QTest::newRow("two axis indices") << QByteArray("swapIdx=\"1 0\"") << "axes 1 0 2";
    QTest::newRow("one axis index") << QByteArray("swapIdx=\"2\"") << "axes 0 1 2";
    QTest::newRow("colour shift with runs of blanks")
        << QByteArray("colShift=\"4   5 6\"") << "colours 4 5 6";
    QTest::newRow("two colour numbers change nothing")
        << QByteArray("colShift=\"4 5\"") << "colours 0 0 0";
    QTest::newRow("tab separator") << QByteArray("sep=\"\\t\"") << "separator 9";
    QTest::newRow("old composite name read first")
        << QByteArray("rpc=\"1\" rplc=\"0\"") << "composites 0";
    QTest::newRow("old composite name alone") << QByteArray("rpc=\"1\"") << "composites 1";
    QTest::newRow("only nspc keeps scale") << QByteArray("nspc=\"x\"") << "scale 1";
}

void TestProjectDataFile::documentEntryReadingRules()
{
    QFETCH(QByteArray, attributes);
    QFETCH(QString, expected);
    QXmlStreamReader reader("<document><importMetaData " + attributes + "/></document>");
    reader.readNextStartElement();
    std::unique_ptr<domainBim::Document> entry(domainBim::readDocumentEntry(reader));
    const domainBim::ImportOptions& options = entry->importOptions();
    const QString kind = expected.section(' ', 0, 0);
    QString actual;
    if (kind == "shift")
        actual = QStringLiteral("shift %1 %2 %3")
                     .arg(options.shift.x)
                     .arg(options.shift.y)
                     .arg(options.shift.z);
    else if (kind == "axes")
        actual = QStringLiteral("axes %1 %2 %3")
                     .arg(options.axisOrder[0])
                     .arg(options.axisOrder[1])
                     .arg(options.axisOrder[2]);
    else if (kind == "colours")
        actual = QStringLiteral("colours %1 %2 %3")
                     .arg(options.colorShift[0])
                     .arg(options.colorShift[1])
                     .arg(options.colorShift[2]);
    else if (kind == "separator")
        actual = QStringLiteral("separator %1").arg(options.separator.unicode());
    else if (kind == "composites")
        actual = QStringLiteral("composites %1").arg(int(options.replaceComposites));
    else if (kind == "scale")
        actual = QStringLiteral("scale %1").arg(options.scaleFactor);
    QCOMPARE(actual, expected);
}

void TestProjectDataFile::viewOptionsRoundTrip()
{
    xqtgl::xQGLWidgetOptions view;
    domainGeometry3DGL::PainterOptions painter;
    view.setDrawGrid(false);
    view.setGridDistanceFine(0.123456789);
    view.setGridDistanceBold(12.5);
    view.setDecimalPlaces(4);
    view.setModelXYZ(true);
    view.setGlobalXYZ(false);
    view.setGpsXY(true);
    view.setAngles(true);
    view.setHorizontal(true);
    view.setEnableFastPaint(false);
    view.setDrawOrigin(false);
    view.setDrawOverlayOrigin(true);
    view.setShowFramerate(true);
    view.setDrawBoundingBox(true);
    view.setShadows(true);
    view.setDrawNorthArrow(true);
    view.setNorthArrowPos(geometry3D::Point(123456.7, 5432109.25, -3.5));
    view.setWalkSpeed(1.75);
    view.setLineStep(3);
    view.setLineStepFastPaint(7);
    view.setBgColor(basic::Color3(10, 20, 30));
    painter.drawSolid = false;
    painter.drawTextures = false;
    painter.drawWired = false;
    painter.edgesWidth = 4;
    painter.drawParts = false;
    painter.drawNegative = false;
    painter.drawComposites = false;
    painter.drawNormalVectors = true;
    painter.scaleFactorNormals = 2.75;
    painter.drawTesselation = true;
    painter.selectCompositeParts = false;
    painter.selectAllCompositeParts = true;
    painter.selectVisibleCompPartsOnly = false;
    painter.backfaceCulling = true;
    painter.cullSmallGeometry = false;
    painter.pixelThreshold = 25;
    painter.alignmentsWidth = 9;
    painter.alignmentsDrawLabels = false;
    painter.alignmentsLabelScaleFactor = 3.5;
    painter.alignmentsDrawConstructionLines = true;
    painter.alignmentsSelectSegments = true;
    painter.selectionColor = basic::Color3(1, 2, 3);
    painter.lockColor = basic::Color3(40, 50, 60);
    painter.edgesColor = basic::Color3(200, 100, 0);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QXmlStreamWriter writer(&buffer);
        orvaneCore::writeViewOptions(writer, view, painter);
    }
    QXmlStreamReader countReader(buffer.data());
    countReader.readNextStartElement();
    QCOMPARE(countReader.attributes().size(), 43);

    xqtgl::xQGLWidgetOptions readView;
    domainGeometry3DGL::PainterOptions readPainter;
    readViewText(buffer.data(), readView, readPainter);
    QVERIFY(readPainter == painter);
    QCOMPARE(readView.toVariantMap(), view.toVariantMap());
    QCOMPARE(readView.gpsXY(), true);
    QCOMPARE(readView.angles(), true);
    QCOMPARE(readView.shadows(), true);
    QCOMPARE(readView.northArrowPos().x, 123456.7);
    QCOMPARE(readView.gridDistanceFine(), 0.123456789);
}

void TestProjectDataFile::lightsRoundTrip()
{
    xqtgl::xQGLWidgetOptions view;
    for (int i = 0; i < 6; ++i) {
        xqtgl::xQGLLight light(0x4000 + i);
        light.setEnabled(i % 2 == 0);
        light.setFollowsCamera(i == 3);
        light.setPosition(geometry3D::Point(i + 0.5, -i, 2.0 * i));
        light.setAmbient(QColor(i, 2 * i, 3 * i));
        light.setDiffuse(QColor(100 + i, 0, 255));
        light.setSpecular(QColor(7, 8, 9 + i));
        view.setLight(i, light);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QXmlStreamWriter writer(&buffer);
        orvaneCore::writeLights(writer, view);
    }
    QCOMPARE(buffer.data().count("<light "), 6);
    QCOMPARE(buffer.data().count("follow="), 1);

    xqtgl::xQGLWidgetOptions read;
    QXmlStreamReader reader(buffer.data());
    reader.readNextStartElement();
    orvaneCore::readLights(reader, read);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(lightText(read.light(i)), lightText(view.light(i)));
}

void TestProjectDataFile::readingRules_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    QTest::newRow("hash in the user name")
        << pfs("", "saved=\"2024-01-02T03:04:05#user#with#hash\"") << "savedBy"
        << "user";
    QTest::newRow("unreadable saving time") << pfs("", "saved=\"yesterday#bert\"") << "savedTime"
                                            << "invalid";
    QTest::newRow("old variant number")
        << pfs("<projectInfo prjID=\"P\" prjVariant=\"3\" variantNumber=\"5\" versionNumber=\"9\" "
               "projectRecID=\"{8c1f4a3e-1b2c-4d5e-8f90-123456789abc}\"/>")
        << "record"
        << "3 null 0";
    QTest::newRow("record IDs without dashes")
        << pfs("<projectInfo prjID=\"P\" variantNumber=\"5\" versionNumber=\"9\" "
               "projectRecID=\"8C1F4A3E1B2C4D5E8F90123456789ABC\"/>")
        << "record"
        << "5 8c1f4a3e-1b2c-4d5e-8f90-123456789abc 9";
    QTest::newRow("long description with nested elements") << pfs(
        "<projectInfo prjID=\"P\"><lDesc>a<b>b</b>c</lDesc><thumb>QUJD</thumb>"
        "</projectInfo>") << "descriptions"
                                                           << "abc QUJD";
    QTest::newRow("database type 0 reads nothing")
        << pfs("<rdbms type=\"0\" db=\"x\"/>") << "connection"
        << " 0 0";
    QTest::newRow("database nested in an unknown element")
        << pfs("<unknown><rdbms type=\"3\" db=\"store\" srv=\"host\" user=\"u\"/></unknown>")
        << "connection"
        << "store 3 0";
    QTest::newRow("database port only when present")
        << pfs("<rdbms type=\"3\" db=\"d\" port=\"1433\"/>") << "connection"
        << "d 3 1433";
    QTest::newRow("empty create-object options keep the options")
        << pfs("<createObjectOptions/>") << "createObject"
        << "5 0.5";
    QTest::newRow("only a scale resets the type")
        << pfs("<createObjectOptions><scale>0.75</scale></createObjectOptions>") << "createObject"
        << "0 0.75";
    QTest::newRow("remote data, last wins")
        << pfs("<RemoteData><ORV Url=\"a\"/><ORV Url=\"b\"/></RemoteData>") << "remote"
        << "b";
    QTest::newRow("model and global coordinates off turn model coordinates on")
        << pfs("<visoptions modelXYZ=\"false\" globalXYZ=\"false\"/>") << "coordinates"
        << "1 0";
    QTest::newRow("global coordinates on keep model coordinates off")
        << pfs("<visoptions modelXYZ=\"false\" globalXYZ=\"true\"/>") << "coordinates"
        << "0 1";
    QTest::newRow("empty fast painting keeps it") << pfs("<visoptions eFP=\"\"/>") << "fastPaint"
                                                  << "1";
    QTest::newRow("fast painting 0 switches it off")
        << pfs("<visoptions eFP=\"0\"/>") << "fastPaint"
        << "0";
    QTest::newRow("lights nested in an unknown element")
        << pfs("<x><lights><light enabled=\"true\"/><light enabled=\"1\"/><light/></lights></x>")
        << "lights"
        << "1 1 0";
    QTest::newRow("legacy column lists and their bookmarks are passed over") << pfs(
        "<visiblecolumns><col v=\"a\"/></visiblecolumns><cBookmarkList><documentlist/>"
        "</cBookmarkList><visiblecolumnsListActivities/><cBookmarkListActivities>"
        "<RemoteData><ORV Url=\"hidden\"/></RemoteData></cBookmarkListActivities>"
        "<RemoteData><ORV Url=\"seen\"/></RemoteData>") << "remote"
                                                                             << "seen";
    QTest::newRow("older clip fill mode gives way, edge width 0 ignored")
        << pfs("<clipoptions fillMode=\"1\" fillOpaqueOnly=\"true\" edgeWidth=\"0\"/>") << "clip"
        << "1 2 255";
    QTest::newRow("older clip fill mode alone") << pfs("<clipoptions fillMode=\"1\"/>") << "clip"
                                                << "0 2 255";
    QTest::newRow("clip colour alpha")
        << pfs("<clipoptions fillColor=\"#01020305\" edgeWidth=\"4\"/>") << "clip"
        << "1 4 5";
    QTest::newRow("material mapping") << pfs("", "activeMatMapping=\"M1\"") << "mapping"
                                      << "M1";
}

void TestProjectDataFile::readingRules()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    orvaneCore::createObjectOptions() = { 5, 0.5 };
    orvaneCore::NavigatorProject project;
    db::ConnectionData connection;
    basic::ErrorCode error;
    qDeleteAll(project.readProjectDataFile(writeText("r.pfs", file), connection, error));
    QVERIFY2(error.succeeded(), qPrintable(error.message()));

    const domainBim::NavigatorProjectInfo& info = project.projectInfo();
    const xqtgl::xQGLWidgetOptions& view = project.viewOptions();
    QString actual;
    if (field == "savedBy")
        actual = info.savedBy();
    else if (field == "savedTime")
        actual = info.savedTimestamp().isValid() ? "valid" : "invalid";
    else if (field == "record")
        actual = QStringLiteral("%1 %2 %3")
                     .arg(info.variantNumber())
                     .arg(info.projectRecId().isNull()
                             ? QStringLiteral("null")
                             : info.projectRecId().toString(QUuid::WithoutBraces))
                     .arg(info.versionNumber());
    else if (field == "descriptions")
        actual = info.longDescription() + " " + info.thumbData();
    else if (field == "connection")
        actual = QStringLiteral("%1 %2 %3")
                     .arg(connection.dbName())
                     .arg(connection.dbType())
                     .arg(connection.port());
    else if (field == "createObject")
        actual = QStringLiteral("%1 %2")
                     .arg(orvaneCore::createObjectOptions().type)
                     .arg(orvaneCore::createObjectOptions().scale);
    else if (field == "remote")
        actual = project.remoteData().url;
    else if (field == "coordinates")
        actual = QStringLiteral("%1 %2").arg(view.modelXYZ()).arg(view.globalXYZ());
    else if (field == "fastPaint")
        actual = QString::number(view.enableFastPaint());
    else if (field == "lights")
        actual = QStringLiteral("%1 %2 %3")
                     .arg(view.light(0).isEnabled())
                     .arg(view.light(1).isEnabled())
                     .arg(view.light(2).isEnabled());
    else if (field == "clip")
        actual = QStringLiteral("%1 %2 %3")
                     .arg(project.clippingOptions().fillOpaqueOnly())
                     .arg(project.clippingOptions().edgeWidth())
                     .arg(project.clippingOptions().fillColor().alpha());
    else if (field == "mapping")
        actual = project.activeMatMapping();
    QCOMPARE(actual, expected);
}

void TestProjectDataFile::emptyViewOptionsApplyOnlyAlwaysValues()
{
    xqtgl::xQGLWidgetOptions view;
    view.setWalkSpeed(4.0);
    view.setDecimalPlaces(5);
    view.setLineStep(6);
    domainGeometry3DGL::PainterOptions painter;
    painter.pixelThreshold = 33;
    painter.alignmentsWidth = 8;
    readViewText("<visoptions/>", view, painter);
    QVERIFY(!view.drawGrid());
    QVERIFY(!view.drawOrigin());
    QCOMPARE(view.walkSpeed(), 0.0);
    QVERIFY(view.modelXYZ());
    QVERIFY(view.enableFastPaint());
    QCOMPARE(view.decimalPlaces(), 5);
    QCOMPARE(view.lineStep(), 6);
    QVERIFY(!painter.drawSolid);
    QCOMPARE(painter.edgesWidth, 0);
    QCOMPARE(painter.pixelThreshold, 33);
    QCOMPARE(painter.alignmentsWidth, 8);
    QVERIFY(painter.cullSmallGeometry);
}

void TestProjectDataFile::tenLightsFillEightSlots()
{
    QByteArray text = "<lights>";
    for (int i = 0; i < 10; ++i)
        text += "<light enabled=\"true\"><pos x=\"" + QByteArray::number(i) + "\"/></light>";
    text += "</lights>";
    xqtgl::xQGLWidgetOptions view;
    QXmlStreamReader reader(text);
    reader.readNextStartElement();
    orvaneCore::readLights(reader, view);
    for (int i = 0; i < xqtgl::xQGLWidgetOptions::lightCount; ++i) {
        QCOMPARE(view.light(i).glID(), 0x4000 + i);
        QCOMPARE(view.light(i).position().x, double(i));
        QVERIFY(view.light(i).isEnabled());
    }
}

void TestProjectDataFile::malformedFileFailsWithLine()
{
    const QString file = writeText("bad.pfs",
        "<?xml version=\"1.0\"?>\n<project>\n<documentlist>\n<document>\n"
        "<expFileName>a</expFileName></document>\n<document></wrong>\n</documentlist></project>");
    orvaneCore::NavigatorProject project;
    db::ConnectionData connection;
    basic::ErrorCode error;
    const QList<domainBim::Document*> documents
        = project.readProjectDataFile(file, connection, error);
    QVERIFY(documents.isEmpty());
    QVERIFY(error.failed());
    QVERIFY2(error.message().contains("at line 6"), qPrintable(error.message()));
    QVERIFY(error.message().contains(file));
}

void TestProjectDataFile::unreadableFileFails()
{
    orvaneCore::NavigatorProject project;
    project.setActiveMatMapping(QStringLiteral("kept"));
    db::ConnectionData connection;
    basic::ErrorCode error;
    QVERIFY(project.readProjectDataFile(path("none.pfs"), connection, error).isEmpty());
    QVERIFY(error.failed());
    QCOMPARE(error.message(), QStringLiteral("Could not open file [%1]").arg(path("none.pfs")));
    QCOMPARE(project.activeMatMapping(), QStringLiteral("kept"));
}

void TestProjectDataFile::versionAndSummaryWithoutOpening()
{
    const QString file = writeText("s.pfs",
        pfs("<documentlist><document><prfFileName>m.vq2</prfFileName></document></documentlist>"
            "<projectInfo prjID=\"S-1\"/><rdbms type=\"1\" db=\"f.db\"/>",
            "saved=\"2024-01-02T03:04:05#eva\""));
    QCOMPARE(orvaneCore::readProjectFileVersion(file), QStringLiteral("2.8.3"));
    QVERIFY(orvaneCore::readProjectFileVersion(path("none.pfs")).isEmpty());

    QList<domainBim::Document*> documents;
    domainBim::NavigatorProjectInfo info;
    db::ConnectionData connection;
    QCOMPARE(orvaneCore::readProjectSummary(file, documents, info, connection), 0);
    QCOMPARE(documents.size(), 1);
    QVERIFY(orvaneCore::containsDocumentFile(documents, QStringLiteral("m.vq2")));
    QCOMPARE(info.id(), QStringLiteral("S-1"));
    QCOMPARE(info.savedBy(), QStringLiteral("eva"));
    QCOMPARE(connection.dbName(), QStringLiteral("f.db"));
    qDeleteAll(documents);
    QCOMPARE(orvaneCore::readProjectSummary(path("none.pfs"), documents, info, connection), -1);
}

void TestProjectDataFile::uuidForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString uuid = QStringLiteral("8c1f4a3e-1b2c-4d5e-8f90-123456789abc");
    QTest::newRow("braced") << "{8C1F4A3E-1B2C-4D5E-8F90-123456789ABC}" << uuid;
    QTest::newRow("dashed") << "8c1f4a3e-1b2c-4d5e-8f90-123456789abc" << uuid;
    QTest::newRow("32 digits") << "8C1F4A3E1B2C4D5E8F90123456789ABC" << uuid;
    QTest::newRow("32 digits braced") << "{8C1F4A3E1B2C4D5E8F90123456789ABC}" << uuid;
    QTest::newRow("31 digits") << "8C1F4A3E1B2C4D5E8F90123456789AB" << QString();
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("no GUID") << "not a guid at all, not at all!!" << QString();
}

void TestProjectDataFile::uuidForms()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QUuid uuid = basic::uuidFromString(text);
    QCOMPARE(uuid.isNull() ? QString() : uuid.toString(QUuid::WithoutBraces), expected);
}

QTEST_MAIN(TestProjectDataFile)
#include "tst_projectDataFile.moc"
