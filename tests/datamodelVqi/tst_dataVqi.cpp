// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/DataVqi.h"
#include "datamodelVqi/FactoryBase.h"

#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "support/RecordingProgress.h"
#include "support/textFiles.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using datamodelVqi::DataVqi;

namespace {

/// A factory that deletes the model it made when the test ends.
class OwningFactory : public datamodelVqi::FactoryBase
{
public:
    ~OwningFactory() override { deleteModel(); }
};

/// One import of a file into a fresh factory, with what it logged.
struct Import
{
    OwningFactory factory;
    DataVqi reader { nullptr, nullptr };
    testSupport::RecordingProgress log;
    basic::ErrorCode result;

    void run(const QString& path) { result = reader.importFile(&factory, path, &log); }
};

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    testSupport::writeText(path, QString::fromUtf8(content));
    return path;
}

QByteArray objectsFile(const QByteArray& projectId, const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<objects xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:noNamespaceSchemaLocation=\"VQI-Objects.xsd\" projectID=\""
        + projectId
        + "\" createdBy=\"anna\" sourceApp=\"CAD\" sourceFormat=\"ifc\" "
          "created=\"2024-05-06T07:08:09\" vqiversion=\"1.7\" sourceFileName=\"house.ifc\">\n"
          "<content><section name=\"objectSection\"/></content>\n"
        + body + "</objects>\n";
}

} // namespace

/// The reading entry of VQI XML files: the frame of the file, its context, its ID mapping and how
/// an import ends.
class TestDataVqi : public QObject
{
    Q_OBJECT

private slots:
    void fileIdSuffixIsTheDigestOfTheBaseName_data();
    void fileIdSuffixIsTheDigestOfTheBaseName();
    void contextBecomesTheModelsMetadata_data();
    void contextBecomesTheModelsMetadata();
    void importEnds_data();
    void importEnds();
    void cancelEndsTheImport();
    void duplicateTargetsAreNumberedInFileOrder_data();
    void duplicateTargetsAreNumberedInFileOrder();
    void mappingCutOffKeepsItsEntries();
    void rootTransformationIsSelected();

private:
    QTemporaryDir m_dir;
};

void TestDataVqi::fileIdSuffixIsTheDigestOfTheBaseName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("folder and suffix dropped") << "C:/m/a.vqixml"
                                               << "-0cc175b9c0f1b6a831c399e2697726610vq0";
    QTest::newRow("only the last suffix dropped") << "/x/a.b.vqixml"
                                                  << "-e32b629f658481c8aa169aa08acc06250vq0";
    QTest::newRow("empty base name") << "/x/.vqixml"
                                     << "-d41d8cd98f00b204e9800998ecf8427e0vq0";
}

void TestDataVqi::fileIdSuffixIsTheDigestOfTheBaseName()
{
    QFETCH(QString, file);
    QFETCH(QString, suffix);
    QCOMPARE(datamodelVqi::fileIdSuffix(file), suffix);
}

void TestDataVqi::contextBecomesTheModelsMetadata_data()
{
    QTest::addColumn<QByteArray>("projectId");
    QTest::addColumn<QString>("sourceModelId");

    QTest::newRow("file name appended") << QByteArray("P1") << "P1 [a.vqixml]";
    QTest::newRow("bracketed part kept") << QByteArray("A [x]") << "A [x]";
}

void TestDataVqi::contextBecomesTheModelsMetadata()
{
    QFETCH(QByteArray, projectId);
    QFETCH(QString, sourceModelId);

    const QString path = writeFile(m_dir, "a.vqixml",
        objectsFile(projectId, "<IDMapping><ID k=\"a\" v=\"X\"/></IDMapping>\n"));
    Import import;
    import.factory.options().userName = "bob";
    import.run(path);

    QCOMPARE(import.result.code, 1);
    QCOMPARE(import.result.message(), QStringLiteral("OK"));
    QVERIFY(import.factory.model());
    const model::MetaData& data = import.factory.model()->metaData();
    QCOMPARE(data.sourceModelID(), sourceModelId);
    QCOMPARE(data.sourceApp(), QStringLiteral("CAD"));
    QCOMPARE(data.sourceFormat(), QStringLiteral("ifc"));
    QCOMPARE(data.sourceFileName(), QStringLiteral("house.ifc"));
    QCOMPARE(data.exportCreatedBy(), QStringLiteral("anna"));
    QCOMPARE(data.exportCreated(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    QCOMPARE(data.exportFormatName(), QStringLiteral("vqixml"));
    QCOMPARE(data.exportFormatVersion(), QStringLiteral("1.7"));
    QCOMPARE(data.importedBy(), QStringLiteral("bob"));
    QVERIFY(data.imported().isValid());
    QCOMPARE(data.exportFileName(), path);
    QCOMPARE(import.reader.idReplacementMap().ids.value("a"), QStringLiteral("X"));
    QVERIFY(import.log.lines.contains("[a.vqixml] Reading VQI file ..."));
    QVERIFY(import.log.lines.contains("Finishing model ..."));
    QCOMPARE(import.log.fractions.last(), 1.0);
    // The provider is the factory's only while the import runs.
    QCOMPARE(import.factory.provider(), nullptr);
}

void TestDataVqi::importEnds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    const QByteArray model = objectsFile("P", QByteArray());
    QTest::newRow("upper-case suffix is XML") << "b.VQIXML" << model << 1 << "OK";
    QTest::newRow("other suffix does nothing") << "c.txt" << model << 0 << "";
    QTest::newRow("no objects at all")
        << "d.vqixml" << QByteArray("<?xml version=\"1.0\"?><other><x/></other>") << -1
        << "ERROR: No Model!";
    QTest::newRow("cut off after the context still succeeds")
        << "e.vqixml" << QByteArray("<objects projectID=\"P\"><content><sec") << 1 << "OK";
    QTest::newRow("missing file") << "" << QByteArray() << -1 << "File [%1] does not exist.";
}

void TestDataVqi::importEnds()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, code);
    QFETCH(QString, message);

    const QString path
        = name.isEmpty() ? m_dir.filePath("missing.vqixml") : writeFile(m_dir, name, content);
    Import import;
    import.run(path);
    QCOMPARE(import.result.code, code);
    QCOMPARE(import.result.message(), message.contains("%1") ? message.arg(path) : message);
    QCOMPARE(import.factory.model() != nullptr, code > 0);
}

void TestDataVqi::cancelEndsTheImport()
{
    const QString path = writeFile(m_dir, "f.vqixml", objectsFile("P", QByteArray()));
    Import import;
    import.log.canceled = true;
    import.run(path);
    QCOMPARE(import.result.code, 0);
    QCOMPARE(import.result.message(), QStringLiteral("Import aborted!"));
    QVERIFY(import.log.lines.contains("Import aborted!"));
}

void TestDataVqi::duplicateTargetsAreNumberedInFileOrder_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<int>("fixed");

    QTest::newRow("three keys, one target")
        << QByteArray("<ID k=\"a\" v=\"X\"/><ID k=\"b\" v=\"X\"/><ID k=\"c\" v=\"X\"/>")
        << QStringList { "a", "b", "c" } << QStringList { "X", "X:1", "X:2" } << 2;
    QTest::newRow("file order, not key order")
        << QByteArray("<ID k=\"z\" v=\"X\"/><ID k=\"m\" v=\"X\"/><ID k=\"a\" v=\"X\"/>")
        << QStringList { "z", "m", "a" } << QStringList { "X", "X:1", "X:2" } << 2;
    QTest::newRow("a numbered target the file maps passed over")
        << QByteArray("<ID k=\"a\" v=\"X\"/><ID k=\"b\" v=\"X\"/><ID k=\"c\" v=\"X:1\"/>")
        << QStringList { "a", "b", "c" } << QStringList { "X", "X:2", "X:1" } << 1;
    QTest::newRow("no duplicates") << QByteArray("<ID k=\"a\" v=\"X\"/><ID k=\"b\" v=\"Y\"/>")
                                   << QStringList { "a", "b" } << QStringList { "X", "Y" } << 0;
}

void TestDataVqi::duplicateTargetsAreNumberedInFileOrder()
{
    QFETCH(QByteArray, entries);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, targets);
    QFETCH(int, fixed);

    const QString path = writeFile(
        m_dir, "g.vqixml", objectsFile("P", "<IDMapping>" + entries + "</IDMapping>\n"));
    Import import;
    import.run(path);
    QCOMPARE(import.result.code, 1);
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(import.reader.idReplacementMap().ids.value(keys.at(i)), targets.at(i));
    QCOMPARE(import.log.lines.contains(
                 QStringLiteral("Warning: %1 ID duplicates found and fixed!").arg(fixed)),
        fixed > 0);
}

void TestDataVqi::mappingCutOffKeepsItsEntries()
{
    const QString path = writeFile(m_dir, "h.vqixml",
        "<objects projectID=\"P\"><IDMapping><ID k=\"a\" v=\"X\"/><ID k=\"b\" v=\"Y\"/>");
    Import import;
    import.run(path);
    QVERIFY(import.log.lines.contains("Error (-1) reading id mapping!"));
    QCOMPARE(import.reader.idReplacementMap().ids.value("a"), QStringLiteral("X"));
    QCOMPARE(import.reader.idReplacementMap().ids.value("b"), QStringLiteral("Y"));
    QCOMPARE(import.result.code, 1);
}

void TestDataVqi::rootTransformationIsSelected()
{
    DataVqi reader(nullptr, nullptr);
    domainGeometry3D::GeometricContainer moved(nullptr, "m", "Moved");
    domainGeometry3D::GeometricContainer plain(nullptr, "p", "Plain");
    geometry3D::STR transformation;
    transformation.reset();
    transformation.translation = geometry3D::Point(1, 2, 3);
    // A quarter turn about the vertical axis.
    transformation.rotation(0, 0) = 0.0;
    transformation.rotation(0, 1) = 1.0;
    transformation.rotation(1, 0) = -1.0;
    transformation.rotation(1, 1) = 0.0;
    reader.setRootTransformation(&moved, transformation);

    reader.selectRootTransformation(&moved);
    QVERIFY(reader.hasTranslation());
    QCOMPARE(reader.translation().y, 2.0);
    QVERIFY(reader.hasRotation());
    reader.selectRootTransformation(&plain);
    QVERIFY(!reader.hasTranslation());
    QVERIFY(!reader.hasRotation());
    QCOMPARE(reader.translation().x, 0.0);
    QVERIFY(reader.rotation().isIdentity(0.0));
}

QTEST_MAIN(TestDataVqi)
#include "tst_dataVqi.moc"
