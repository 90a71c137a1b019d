// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainResources.h"
#include "domainBim/providers/DataProviderBase.h"
#include "domainBim/providers/PropertyCode.h"
#include "domainBim/providers/PropertyCodeModel.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"

#include "bimTestProject.h"
#include "support/RecordingProgress.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using domainBim::PropertyCode;
using testSupport::TestBimProject;

namespace {

/// A provider whose log goes to a recording sink, and a folder for files.
struct Fixture
{
    Fixture()
        : provider(project.resources()->dataProvider())
    {
        provider->pushProgress(&log);
    }
    ~Fixture() { provider->popProgress(); }

    domainBim::PropertyCodeModel& codes() { return provider->codes(); }
    QString path(const QString& name) const { return folder.filePath(name); }

    TestBimProject project;
    domainBim::DataProviderBase* provider;
    testSupport::RecordingProgress log;
    QTemporaryDir folder;
};

QString dataFile(const QString& name) { return QStringLiteral(ZELTA_TEST_DATA "/") + name; }

} // namespace

/// The property programs file: what a round trip keeps, the older element form, and how
/// missing, damaged and unwritable files end.
class TestPropertyProgramsFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEverything();
    void emptyTableRoundTrips();
    void readingTwiceGivesCopies();
    void unregisteredTypeIsWrittenWithoutItsDetails();
    void olderElementForm();
    void damagedFileKeepsWhatWasRead();
    void missingFileIsQuiet();
    void unwritableFile_data();
    void unwritableFile();
};

void TestPropertyProgramsFile::roundTripKeepsEverything()
{
    const QString file = [] {
        Fixture writer;
        domainBim::PropertyCodeModel& codes = writer.codes();
        codes.addPropertyScript("Weight", model::DataTypeDouble, "Dead weight",
            "var a = [[1]]; a[0][0] > 0 ? 'x]]>y' : ''", "kg", false);
        codes.codeAt(0)->setFgColorCode("'red'");
        codes.codeAt(0)->setBgColorCode("'#00ff00'\r\n// end");
        codes.addPropertyScript("Label", model::DataTypeString, "", "orvaneThis.name()", "", true);
        model::findPropertyTypeByName("Label", model::DataTypeString)->setInheritable(false);
        const QString path = writer.path("prgRES.prg.xml");
        if (writer.provider->exportPropertyPrograms(path).code != 1)
            return QString();
        QFile written(path);
        written.open(QIODevice::ReadOnly);
        return QString::fromUtf8(written.readAll());
    }();
    QVERIFY(file.contains("<PropertyProgramList xmlns:xsi=\"http://www.w3.org/2001/"
                          "XMLSchema-instance\" user=\""));
    QVERIFY(file.contains(
        "<propertyScript pName=\"Weight\" pType=\"xs:double\" pDisplayName=\"Dead weight\" "
        "c=\"false\" uom=\"kg\" isInh=\"true\">"));

    Fixture reader;
    const QString path = reader.path("copy.prg.xml");
    {
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(file.toUtf8());
    }
    // Earlier codes stay and the read ones are added after them.
    reader.codes().addPropertyScript("Existing", model::DataTypeString, "", "1", "", true);
    const basic::ErrorCode read = reader.provider->importPropertyPrograms(path);
    QCOMPARE(read.code, 1);
    QVERIFY(read.message().isEmpty());
    QCOMPARE(reader.log.lines.last(),
        QStringLiteral("DataProvider: Property Programs imported from file [%1].").arg(path));
    QCOMPARE(reader.codes().rowCount(), 3);

    const PropertyCode* weight = reader.codes().codeAt(1);
    QCOMPARE(weight->key(), model::PropertyTypeKey("Weight", model::DataTypeDouble));
    QVERIFY(!weight->caching());
    QCOMPARE(weight->valueCode(), QStringLiteral("var a = [[1]]; a[0][0] > 0 ? 'x]]>y' : ''"));
    QCOMPARE(weight->fgColorCode(), QStringLiteral("'red'"));
    QCOMPARE(weight->bgColorCode(), QStringLiteral("'#00ff00'\n// end"));
    const model::PropertyType* weightType = model::findPropertyType(weight->key());
    QCOMPARE(weightType->displayName(), QStringLiteral("Dead weight"));
    QCOMPARE(weightType->unit(), QStringLiteral("kg"));
    QVERIFY(weightType->isInheritable());

    const PropertyCode* label = reader.codes().codeAt(2);
    QCOMPARE(label->key(), model::PropertyTypeKey("Label", model::DataTypeString));
    QVERIFY(label->caching());
    QCOMPARE(label->valueCode(), QStringLiteral("orvaneThis.name()"));
    QVERIFY(label->fgColorProgram().isNull());
    QVERIFY(!model::findPropertyType(label->key())->isInheritable());
}

void TestPropertyProgramsFile::emptyTableRoundTrips()
{
    Fixture fixture;
    const QString path = fixture.path("empty.prg.xml");
    QCOMPARE(fixture.provider->exportPropertyPrograms(path).code, 1);
    QCOMPARE(fixture.log.lines.last(),
        QStringLiteral("Property Programs written to file [%1].").arg(path));
    QCOMPARE(fixture.provider->importPropertyPrograms(path).code, 1);
    QCOMPARE(fixture.codes().rowCount(), 0);
}

void TestPropertyProgramsFile::readingTwiceGivesCopies()
{
    Fixture fixture;
    fixture.codes().addPropertyScript("Twice", model::DataTypeLong, "", "2", "", true);
    const QString path = fixture.path("twice.prg.xml");
    QCOMPARE(fixture.provider->exportPropertyPrograms(path).code, 1);
    fixture.codes().clear();
    QCOMPARE(fixture.provider->importPropertyPrograms(path).code, 1);
    QCOMPARE(fixture.provider->importPropertyPrograms(path).code, 1);
    QCOMPARE(fixture.codes().rowCount(), 2);
    QCOMPARE(fixture.codes().codeAt(0)->key().name(), QStringLiteral("Twice"));
    QCOMPARE(fixture.codes().codeAt(1)->key().name(), QStringLiteral("Twice~(2)"));
    QCOMPARE(fixture.codes().codeAt(1)->valueCode(), QStringLiteral("2"));
}

void TestPropertyProgramsFile::unregisteredTypeIsWrittenWithoutItsDetails()
{
    Fixture fixture;
    fixture.codes().addPropertyScript("Lost", model::DataTypeString, "Lost one", "1", "m", true);
    fixture.codes().codeAt(0)->setKey(model::PropertyTypeKey("Unlisted", model::DataTypeLong));
    const QString path = fixture.path("unlisted.prg.xml");
    QCOMPARE(fixture.provider->exportPropertyPrograms(path).code, 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains(
        "<propertyScript pName=\"Unlisted\" pType=\"xs:long\" pDisplayName=\"\" c=\"true\" "
        "uom=\"\" isInh=\"\">"));
    fixture.codes().clear();
    QCOMPARE(fixture.provider->importPropertyPrograms(path).code, 1);
    QVERIFY(!model::findPropertyTypeByName("Unlisted", model::DataTypeLong)->isInheritable());
}

void TestPropertyProgramsFile::olderElementForm()
{
    Fixture fixture;
    QCOMPARE(fixture.provider->importPropertyPrograms(dataFile("legacyPrograms.prg.xml")).code, 1);
    QCOMPARE(fixture.codes().rowCount(), 2);
    const PropertyCode* old = fixture.codes().codeAt(0);
    QCOMPARE(old->key(), model::PropertyTypeKey("OldArea", model::DataTypeDouble));
    QCOMPARE(old->valueCode(), QStringLiteral("orvaneThis.name().length"));
    QVERIFY(old->fgColorProgram().isNull());
    QVERIFY(old->bgColorProgram().isNull());
    QVERIFY(!old->caching());
    const model::PropertyType* type = model::findPropertyType(old->key());
    QCOMPARE(type->displayName(), QStringLiteral("Old area"));
    QVERIFY(type->isInheritable());

    const PropertyCode* plain = fixture.codes().codeAt(1);
    QCOMPARE(plain->valueCode(), QStringLiteral("'plain'"));
    QVERIFY(plain->caching());
    QVERIFY(plain->fgColorCode().isEmpty());
    QVERIFY(!model::findPropertyType(plain->key())->isInheritable());
}

void TestPropertyProgramsFile::damagedFileKeepsWhatWasRead()
{
    Fixture fixture;
    fixture.codes().addPropertyScript("Before", model::DataTypeString, "", "1", "", true);
    const basic::ErrorCode read
        = fixture.provider->importPropertyPrograms(dataFile("truncatedPrograms.prg.xml"));
    QCOMPARE(read.code, -6);
    QVERIFY(fixture.log.lines.isEmpty());
    QCOMPARE(fixture.codes().rowCount(), 2);
    QCOMPARE(fixture.codes().codeAt(0)->key().name(), QStringLiteral("Before"));
    QCOMPARE(fixture.codes().codeAt(1)->key().name(), QStringLiteral("Complete"));
    QCOMPARE(fixture.codes().codeAt(1)->valueCode(), QStringLiteral("'whole'"));
}

void TestPropertyProgramsFile::missingFileIsQuiet()
{
    Fixture fixture;
    QCOMPARE(fixture.provider->importPropertyPrograms(fixture.path("none.prg.xml")).code, -1);
    QVERIFY(fixture.log.lines.isEmpty());
}

void TestPropertyProgramsFile::unwritableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("line");
    QTest::newRow("empty name") << "" << -2 << "Export Property Programs: File name is empty!";
    QTest::newRow("missing folder")
        << "missing/prgRES.prg.xml" << -1 << "Export Property Programs: Could not open file [%1]!";
}

void TestPropertyProgramsFile::unwritableFile()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(QString, line);
    Fixture fixture;
    fixture.codes().addPropertyScript("Any", model::DataTypeString, "", "1", "", true);
    const QString path = name.isEmpty() ? name : fixture.path(name);
    const basic::ErrorCode written = fixture.provider->exportPropertyPrograms(path);
    QCOMPARE(written.code, code);
    QVERIFY(written.message().isEmpty());
    QCOMPARE(fixture.log.lines, QStringList { line.arg(path) });
    QVERIFY(!QFile::exists(fixture.path("missing")));
}

QTEST_MAIN(TestPropertyProgramsFile)
#include "tst_propertyProgramsFile.moc"
