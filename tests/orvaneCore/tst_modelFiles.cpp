// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/NavigatorProject.h"

#include "support/RecordingProgress.h"

#include "basic/strings.h"

#include "domainBim/documents/Document.h"
#include "domainBim/documents/DocumentModel.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/imports/ImportOptions.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/project/Project.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <QtTest>

/// The model files that the project writes into its folder and reads back at an open, with
/// fake format writers and readers.
class TestModelFiles : public QObject
{
    Q_OBJECT

private slots:
    void changedModelIsWrittenUntransformed_data();
    void changedModelIsWrittenUntransformed();
    void modelDoesNotTakeTheProjectModelFileName();
    void unchangedModelIsUpToDate();
    void failedWriteKeepsFileAndChangeState();
    void missingFiles_data();
    void missingFiles();
    void loadReappliesTransformations_data();
    void loadReappliesTransformations();
    void defaultModelFromFile();
    void defaultModelThroughVqiReader();
    void vqbFileLoadsThroughTheBinaryReader_data();
    void vqbFileLoadsThroughTheBinaryReader();
    void projectModelFileKeepsNorthArrowAtHome();
};

namespace {

geometry3D::STR moved(double x)
{
    geometry3D::STR t;
    t.reset();
    t.translation = geometry3D::Point(x, 0, 0);
    return t;
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A fake binary writer: the model ID and whether its first root container was transformed
// when the file was written.
struct RecordingWriter
{
    bool succeed = true;
    QList<bool> transformedAtWrite;
    bool operator()(domainGeometry3D::Model* model, QDataStream& stream, basic::IProgress*)
    {
        domainGeometry3D::GeometricContainer* root = model->rootContainers().value(0);
        transformedAtWrite.append(root && model->hasContainerTransformation(root));
        stream << model->id();
        return succeed;
    }
};

QByteArray writtenBytes(const QString& id)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << id;
    return bytes;
}

// A model read from a file: one root container of the given ID.
std::unique_ptr<domainGeometry3D::Model> modelWithContainer(
    const domainBim::ImportOptions& options, const QString& containerId)
{
    auto model = std::make_unique<domainGeometry3D::Model>(options.modelId);
    model->setName(options.modelName);
    auto* container = new domainGeometry3D::GeometricContainer(
        model->modelRoot(), containerId, containerId);
    model->repository().addElement(container);
    return model;
}

struct Fixture
{
    Fixture()
    {
        project.projectInfo().setFileName(dir.filePath(QStringLiteral("Tower.pfs")));
        project.pushProgress(&progress);
        model = project.geometry()->createGeometryModel(QStringLiteral("M"), true);
        container = model->rootContainers().first();
        model->transformContainer(container, moved(100.0));
        model->metaData().setExportFileName(QStringLiteral("/src/Tower.ifc"));
        model->metaData().setProjectFileName(QString());
        project.modelFileFormats().writeVq2 = std::ref(writer);
    }
    ~Fixture() { project.removeProgress(&progress); }

    QTemporaryDir dir;
    testSupport::RecordingProgress progress;
    orvaneCore::NavigatorProject project;
    RecordingWriter writer;
    domainGeometry3D::Model* model = nullptr;
    domainGeometry3D::GeometricContainer* container = nullptr;
};

orvaneCore::AppConfig configWith(const orvaneCore::AppConfig& base, int format, int compression)
{
    orvaneCore::AppConfig config = base;
    config.modelFileFormat = format;
    config.modelFileCompression = compression;
    return config;
}

} // namespace

void TestModelFiles::changedModelIsWrittenUntransformed_data()
{
    QTest::addColumn<int>("compression");
    QTest::newRow("compressed") << 5;
    QTest::newRow("uncompressed") << 0;
}

void TestModelFiles::changedModelIsWrittenUntransformed()
{
    QFETCH(int, compression);
    Fixture f;
    f.project.setApplicationConfig(configWith(f.project.appConfig(), 2, compression));
    f.project.assignModelFileNames();
    QCOMPARE(f.model->metaData().projectFileName(), QStringLiteral("Tower.orvane.vq2"));
    QVERIFY(f.model->metaData().isChanged());

    QCOMPARE(f.project.writeModelFile(f.model, f.dir.path(), 0), 1);
    QCOMPARE(f.writer.transformedAtWrite, QList<bool>({ false }));
    QVERIFY(f.model->hasContainerTransformation(f.container));
    QCOMPARE(f.model->containerTransformation(f.container).translation.x, 100.0);
    QVERIFY(!f.model->metaData().isChanged());
    const QByteArray expected = writtenBytes(f.model->id());
    const QByteArray content = fileContent(f.dir.filePath(QStringLiteral("Tower.orvane.vq2")));
    QCOMPARE(content, compression ? qCompress(expected, compression) : expected);
    QVERIFY(f.progress.lines.contains(QStringLiteral("Writing Model [Tower.orvane.vq2] OK")));
    QCOMPARE(f.progress.context, QString());
}

void TestModelFiles::modelDoesNotTakeTheProjectModelFileName()
{
    Fixture f;
    f.project.setApplicationConfig(configWith(f.project.appConfig(), 0, 5));
    f.project.assignModelFileNames();
    QCOMPARE(f.model->metaData().projectFileName(), QStringLiteral("Tower~1.orvane.vqixml"));
}

void TestModelFiles::unchangedModelIsUpToDate()
{
    Fixture f;
    f.project.assignModelFileNames();
    QCOMPARE(f.project.writeModelFile(f.model, f.dir.path(), 0), 1);
    f.progress.lines.clear();
    QCOMPARE(f.project.writeModelFile(f.model, f.dir.path(), 0), 2);
    QCOMPARE(f.writer.transformedAtWrite.size(), 1);
    QCOMPARE(f.progress.lines,
        QStringList({ "Writing Model [" + f.model->metaData().projectFileName() + "] Up to date" }));
    QCOMPARE(f.project.writeModelFile(nullptr, f.dir.path(), 0), 0);
    QCOMPARE(f.project.writeModelFile(f.model, QString(), 0), 0);
}

void TestModelFiles::failedWriteKeepsFileAndChangeState()
{
    Fixture f;
    f.project.assignModelFileNames();
    const QString path = f.dir.filePath(f.model->metaData().projectFileName());
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    f.writer.succeed = false;
    QCOMPARE(f.project.writeModelFile(f.model, f.dir.path(), 0), -1);
    QVERIFY(f.model->metaData().isChanged());
    QCOMPARE(fileContent(path), QByteArray("earlier"));
    QVERIFY(f.model->hasContainerTransformation(f.container));
    // Without a writer for the format nothing is claimed either.
    f.project.setApplicationConfig(configWith(f.project.appConfig(), 1, 5));
    f.project.assignModelFileNames();
    QCOMPARE(f.project.writeModelFile(f.model, f.dir.path(), 0), -1);
    QVERIFY(f.model->metaData().isChanged());
}

void TestModelFiles::missingFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("vqixml") << "a.orvane.vqixml" << -1 << "File does not exist.";
    QTest::newRow("vq2") << "a.orvane.vq2" << -1 << "File does not exist.";
    QTest::newRow("vqb untouched") << "a.orvane.vqb" << 7 << "before";
    QTest::newRow("other suffix untouched") << "a.orvane.VQ2" << 7 << "before";
}

void TestModelFiles::missingFiles()
{
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    orvaneCore::NavigatorProject project;
    domainBim::Document entry(domainBim::Document::KindGeometry);
    entry.ownMetaData().setProjectFileName(fileName);
    basic::ErrorCode error(7, QStringLiteral("before"));
    QVERIFY(!project.loadModelFile(error, dir.path(), &entry));
    QTEST(error.code, "code");
    QTEST(error.message(), "message");
}

void TestModelFiles::loadReappliesTransformations_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("fileIdSuffix");
    QTest::addColumn<bool>("applied");
    QTest::newRow("vq2, plain ID") << "Tower.orvane.vq2" << false << true;
    QTest::newRow("vqixml, file-derived ID") << "Tower.orvane.vqixml" << true << true;
    QTest::newRow("vq2 does not look for file-derived IDs") << "Tower.orvane.vq2" << true << false;
}

void TestModelFiles::loadReappliesTransformations()
{
    QFETCH(QString, fileName);
    QFETCH(bool, fileIdSuffix);
    QFETCH(bool, applied);
    QTemporaryDir dir;
    QFile file(dir.filePath(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString containerId = fileIdSuffix ? "C-1-"
            + QCryptographicHash::hash("Tower.orvane", QCryptographicHash::Md5).toHex() + "0vq0"
                                             : QStringLiteral("C-1");
    orvaneCore::NavigatorProject project;
    QString readPath;
    auto reader = [&](basic::ErrorCode& error, const QString& path,
                      const domainBim::ImportOptions& options, basic::IProgress*) {
        readPath = path;
        error = basic::ErrorCode::success();
        return modelWithContainer(options, containerId);
    };
    project.modelFileFormats().readVq2 = reader;
    project.modelFileFormats().readVqiXml = reader;
    auto* entry = new domainBim::Document(domainBim::Document::KindNone);
    entry->ownMetaData().setProjectFileName(fileName);
    entry->setStoredModelId(QStringLiteral("model-7"));
    entry->setStoredModelName(QStringLiteral("Tower"));
    entry->containerTransforms.insert(QStringLiteral("C-1"), moved(-42.5));

    basic::ErrorCode error;
    domainGeometry3D::Model* model = project.loadModelFile(error, dir.path(), entry);
    QVERIFY(model);
    QCOMPARE(readPath, dir.path() + "/" + fileName);
    QCOMPARE(model->id(), QStringLiteral("model-7"));
    QCOMPARE(entry->kind(), int(domainBim::Document::KindGeometry));
    QCOMPARE(entry->model(), model);
    QVERIFY(project.documentModel()->documents().contains(entry));
    QVERIFY(project.geometryProject()->geometryModels().contains(model));
    domainGeometry3D::GeometricContainer* container = model->rootContainerById(containerId);
    QCOMPARE(model->hasContainerTransformation(container), applied);
    if (applied)
        QCOMPARE(model->containerTransformation(container).translation.x, -42.5);
}

void TestModelFiles::defaultModelFromFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("material-colorscheme.vqixml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    orvaneCore::NavigatorProject project;
    bool fail = false;
    project.modelFileFormats().readVqiXml
        = [&fail](basic::ErrorCode& error, const QString&, const domainBim::ImportOptions& options,
              basic::IProgress*) -> std::unique_ptr<domainGeometry3D::Model> {
        if (fail) {
            error = basic::ErrorCode(-2, QStringLiteral("broken"));
            return nullptr;
        }
        error = basic::ErrorCode::success();
        return modelWithContainer(options, QStringLiteral("RC1"));
    };
    basic::ErrorCode error;
    domainGeometry3D::Model* model = project.createDefaultModel(error, path, QString(), QString());
    QVERIFY(model);
    QCOMPARE(model->name(), QStringLiteral("Default Model [material-colorscheme.vqixml]"));
    QCOMPARE(project.geometryProject()->defaultModel(), model);

    QVERIFY(!project.createDefaultModel(error, dir.filePath("none.vqixml"), QString(), "x"));
    QCOMPARE(error.code, -1);
    QCOMPARE(error.message(), QStringLiteral("File does not exist."));
    fail = true;
    QVERIFY(!project.createDefaultModel(error, path, QString(), QStringLiteral("x")));
    QCOMPARE(error.code, -2);
    QCOMPARE(project.geometryProject()->defaultModel(), model);
}

void TestModelFiles::defaultModelThroughVqiReader()
{
    orvaneCore::NavigatorProject project;
    basic::ErrorCode error;
    domainGeometry3D::Model* model = project.createDefaultModel(
        error, QFINDTESTDATA("data/material-colorscheme.vqixml"), QString(), QString());
    QVERIFY2(model, qPrintable(error.message()));
    QCOMPARE(model->name(), QStringLiteral("Default Model [material-colorscheme.vqixml]"));
    QCOMPARE(model->metaData().importedBy(), basic::userName());
    QCOMPARE(project.geometryProject()->defaultModel(), model);
}

void TestModelFiles::vqbFileLoadsThroughTheBinaryReader_data()
{
    QTest::addColumn<bool>("complete");
    QTest::newRow("complete") << true;
    QTest::newRow("cut off before the sets") << false;
}

void TestModelFiles::vqbFileLoadsThroughTheBinaryReader()
{
    QFETCH(bool, complete);
    QTemporaryDir dir;
    QFile file(dir.filePath("Tower.orvane.vqb"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    {
        // One root container, no materials, data or values.
        QDataStream s(&file);
        s.setVersion(QDataStream::Qt_4_8);
        s << qint32(1);
        for (int i = 0; i < 7; ++i)
            s << QString();
        s << qint32(2) << qint32(1) << QStringLiteral("C-1") << qint32(1);
        s << qint32(3) << qint32(0);
        s << qint32(4) << qint32(1) << qint32(0) << qint32(1) << QStringLiteral("Tower")
          << qint32(0);
        s << qint32(5) << qint32(0);
        s << qint32(6) << qint32(601) << qint32(0) << qint32(602) << qint32(0);
        if (complete)
            s << qint32(7);
    }
    file.close();
    orvaneCore::NavigatorProject project;
    domainBim::Document entry(domainBim::Document::KindGeometry);
    entry.ownMetaData().setProjectFileName(QStringLiteral("Tower.orvane.vqb"));
    entry.setStoredModelId(QStringLiteral("model-7"));

    basic::ErrorCode error;
    domainGeometry3D::Model* model = project.loadModelFile(error, dir.path(), &entry);
    // A cut-off file must not load as if complete: the next save would write the loss back.
    QCOMPARE(bool(model), complete);
    QCOMPARE(error.code > 0, complete);
    if (complete) {
        QCOMPARE(model->id(), QStringLiteral("model-7"));
        QVERIFY(model->rootContainerById(QStringLiteral("C-1")));
    } else {
        QVERIFY(error.message().contains(QLatin1String("sets")));
    }
}

void TestModelFiles::projectModelFileKeepsNorthArrowAtHome()
{
    QTemporaryDir dir;
    orvaneCore::NavigatorProject project;
    QCOMPARE(project.writeProjectModelFile(dir.filePath("Tower.orvane.vqixml")), 0);
    domainBim::ImportOptions options;
    options.modelId = QStringLiteral("default");
    auto model = modelWithContainer(options, QStringLiteral("RC1"));
    domainGeometry3D::GeometricContainer* arrow = model->rootContainerById(QStringLiteral("RC1"));
    project.geometryProject()->setDefaultModel(model.release());
    domainGeometry3D::Model* defaultModel = project.geometryProject()->defaultModel();
    defaultModel->transformContainer(arrow, moved(12.0));
    QList<bool> transformedAtWrite;
    project.modelFileFormats().writeVqiXml
        = [&](domainGeometry3D::Model* written, QXmlStreamWriter& writer, basic::IProgress*) {
              transformedAtWrite.append(written->hasContainerTransformation(arrow));
              writer.writeStartDocument();
              writer.writeEmptyElement(QStringLiteral("vqi"));
              writer.writeEndDocument();
              return true;
          };
    QCOMPARE(project.writeProjectModelFile(dir.filePath("Tower.orvane.vqixml")), 1);
    QCOMPARE(transformedAtWrite, QList<bool>({ false }));
    QCOMPARE(defaultModel->containerTransformation(arrow).translation.x, 12.0);
    QVERIFY(fileContent(dir.filePath("Tower.orvane.vqixml")).contains("<vqi/>"));
}

QTEST_MAIN(TestModelFiles)
#include "tst_modelFiles.moc"
