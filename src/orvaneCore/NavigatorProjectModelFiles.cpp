// SPDX-License-Identifier: GPL-3.0-or-later
// The model files that the project keeps in its folder: naming, writing and reading them.
#include "orvaneCore/NavigatorProject.h"
#include "orvaneCore/modelFileNames.h"

#include "basic/IProgress.h"
#include "basic/files.h"
#include "basic/strings.h"
#include "datamodelVqi/DataVqi.h"
#include "domainActivities/ActivityProject.h"
#include "domainActivities/TaskModel.h"
#include "domainBim/documents/Document.h"
#include "domainBim/domains/DomainActivities.h"
#include "domainBim/documents/DocumentModel.h"
#include "domainBim/imports/ImportOptions.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "model/project/IProject.h"
#include "model/values/domains.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamWriter>

namespace orvaneCore {

namespace {

const QString northArrowContainerId = QStringLiteral("RC1");
constexpr int storeLinkKind = 3;

// The recorded transformations of the model's root containers, taken out of the geometry so
// that a model file holds it untransformed.
QHash<domainGeometry3D::GeometricContainer*, geometry3D::STR> resetTransformations(
    domainGeometry3D::Model& model, const QList<domainGeometry3D::GeometricContainer*>& containers)
{
    QHash<domainGeometry3D::GeometricContainer*, geometry3D::STR> taken;
    for (domainGeometry3D::GeometricContainer* container : containers) {
        if (!container || !model.hasContainerTransformation(container))
            continue;
        taken.insert(container, model.containerTransformation(container));
        model.resetContainerTransformation(container);
    }
    return taken;
}

void applyTransformations(domainGeometry3D::Model& model,
    const QHash<domainGeometry3D::GeometricContainer*, geometry3D::STR>& transformations)
{
    for (auto it = transformations.cbegin(); it != transformations.cend(); ++it)
        model.transformContainer(it.key(), it.value());
}

// Writes one XML document through a safe write, indented as all of the project's XML files.
basic::ErrorCode writeXmlFile(
    const QString& path, const std::function<bool(QXmlStreamWriter& writer)>& writeXml)
{
    return basic::writeFileSafely(
        path,
        [&](QIODevice& file) {
            QXmlStreamWriter writer(&file);
            writer.setAutoFormatting(true);
            writer.setAutoFormattingIndent(2);
            return writeXml(writer) && !writer.hasError();
        },
        QIODevice::Text);
}

basic::ErrorCode writeXmlModelFile(const QString& path, domainGeometry3D::Model* model,
    const ModelFileFormats::XmlWriter& writeXml, basic::IProgress* progress)
{
    return writeXmlFile(
        path, [&](QXmlStreamWriter& writer) { return writeXml(model, writer, progress); });
}

// A model name in a log line, cut to 50 characters.
QString shortModelName(const QString& name)
{
    return name.size() > 50 ? name.left(50) + QStringLiteral("...") : name;
}

} // namespace

ProjectFileNames NavigatorProject::fileNamesOutside(int domain) const
{
    ProjectFileNames used;
    // The project model file and the files of the other domains' models are not free.
    if (!projectName().isEmpty())
        used.insert(projectName() + QStringLiteral(".orvane.vqixml"));
    QList<model::IProject*> projects;
    domainProjects(projects, model::DomainAll & ~domain);
    for (const model::IProject* project : qAsConst(projects)) {
        for (const model::IModel* other : project->models())
            used.insert(other->metaData().projectFileName());
    }
    return used;
}

void NavigatorProject::assignModelFileNames()
{
    ProjectFileNames used = fileNamesOutside(model::DomainGeometry);
    const QList<domainGeometry3D::Model*> models = geometryProject()->geometryModels();
    const bool storeConnected = false;
    const int format = appConfig().modelFileFormat;
    for (domainGeometry3D::Model* model : models)
        assignModelFileName(model->metaData(), false, format, storeConnected, used);
}

int NavigatorProject::writeModelFile(domainGeometry3D::Model* model, const QString& folder, int index)
{
    if (!model || folder.isEmpty())
        return 0;
    model::MetaData& metaData = model->metaData();
    const QString path = folder + QLatin1Char('/') + metaData.projectFileName();
    basic::IProgress* sink = progress();
    if (sink)
        sink->setMessageContext(QStringLiteral("(%1/%2) ")
                                    .arg(index + 1)
                                    .arg(geometryProject()->geometryModels().size()));
    const bool changed = metaData.isChanged();
    QHash<domainGeometry3D::GeometricContainer*, geometry3D::STR> transformations;
    if (changed) {
        reportMessage(tr("Reset transformations."));
        transformations = resetTransformations(*model, model->rootContainers());
    }

    int result = 2;
    QString line;
    if (metaData.projectLinkKind() == storeLinkKind) {
        // The relational store does not take models in this version: the model stays changed
        // and naming gives it a file at the next save.
        line = tr("Writing Model [%1] to DB").arg(shortModelName(metaData.projectFileName())) + QStringLiteral(" ... ");
        result = -1;
    } else {
        line = tr("Writing Model [%1]").arg(metaData.projectFileName()) + QLatin1Char(' ');
        if (changed) {
            const QString suffix = QFileInfo(path).suffix();
            bool written = false;
            if (suffix == QLatin1String("vqixml")) {
                int code = 0;
                writeModelToVqixml(model, path, code);
                written = code > 0;
            } else if (suffix == QLatin1String("vqb")) {
                written = writeModelToVq(model, path, domainBim::ApplicationConfig::storageFormatBinary);
            } else {
                written = writeModelToVq(model, path, domainBim::ApplicationConfig::storageFormatVq2);
            }
            result = written ? 1 : -1;
            if (written) {
                metaData.setProjectFileName(QFileInfo(path).fileName());
                metaData.resetChangeState();
            }
        }
    }
    reportWriteStatus(line, result);

    if (changed) {
        reportMessage(tr("Set transformation."));
        applyTransformations(*model, transformations);
    }
    if (sink)
        sink->setMessageContext(QString());
    return result;
}

bool NavigatorProject::writeModelToVq(
    domainGeometry3D::Model* model, const QString& fileName, int format)
{
    const ModelFileFormats::BinaryWriter& write
        = format == domainBim::ApplicationConfig::storageFormatBinary
        ? m_modelFileFormats.writeVqb
        : m_modelFileFormats.writeVq2;
    if (!write || !model) {
        reportError(tr("No writer for the model file [%1].").arg(fileName));
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    basic::IProgress* sink = progress();
    const int level = appConfig().modelFileCompression;
    basic::ErrorCode result;
    if (level != 0) {
        QByteArray buffer;
        buffer.reserve(10000);
        {
            QBuffer device(&buffer);
            device.open(QIODevice::WriteOnly);
            QDataStream stream(&device);
            stream.setVersion(QDataStream::Qt_4_8);
            if (!write(model, stream, sink) || stream.status() != QDataStream::Ok) {
                reportError(tr("Model file [%1] could not be written.").arg(fileName));
                return false;
            }
        }
        result = basic::writeFileSafely(fileName, qCompress(buffer, qBound(-1, level, 9)));
    } else {
        result = basic::writeFileSafely(fileName, [&](QIODevice& file) {
            QDataStream stream(&file);
            stream.setVersion(QDataStream::Qt_4_8);
            return write(model, stream, sink) && stream.status() == QDataStream::Ok;
        });
    }
    if (result.failed()) {
        reportError(result.message());
        return false;
    }
    reportMessage(tr("File '%1' exported (%2 sec)")
                      .arg(fileName)
                      .arg(QString::number(timer.elapsed() / 1000.0, 'g', 6)));
    return true;
}

void NavigatorProject::writeModelToVqixml(
    domainGeometry3D::Model* model, const QString& fileName, int& errCode)
{
    errCode = -1;
    if (!m_modelFileFormats.writeVqiXml || !model) {
        reportError(tr("No writer for the model file [%1].").arg(fileName));
        return;
    }
    const basic::ErrorCode result
        = writeXmlModelFile(fileName, model, m_modelFileFormats.writeVqiXml, progress());
    if (result.failed()) {
        reportError(result.message());
        return;
    }
    errCode = 1;
}

domainGeometry3D::Model* NavigatorProject::loadModelFile(
    basic::ErrorCode& error, const QString& folder, domainBim::Document* document)
{
    if (!document)
        return nullptr;
    const QString name = document->metaData()->projectFileName();
    const QString suffix = QFileInfo(name).suffix();
    const QString path = folder + QLatin1Char('/') + name;
    const ModelFileFormats::Reader* read = nullptr;
    bool missingIsError = true;
    if (suffix == QLatin1String("vqixml")) {
        read = &m_modelFileFormats.readVqiXml;
    } else if (suffix == QLatin1String("vq2")) {
        read = &m_modelFileFormats.readVq2;
    } else if (suffix == QLatin1String("vqb")) {
        read = &m_modelFileFormats.readVqb;
        missingIsError = false;
    } else {
        // Point-cloud files and models kept in the relational store have no reader here.
        return nullptr;
    }
    if (!QFileInfo::exists(path)) {
        if (missingIsError)
            error = basic::ErrorCode(-1, tr("File does not exist."));
        return nullptr;
    }
    error.clear();
    if (!*read) {
        error = basic::ErrorCode(-1, tr("No reader for the model file [%1].").arg(path));
        return nullptr;
    }
    domainBim::ImportOptions options;
    options.modelId = document->storedModelId();
    options.modelName = document->storedModelName();
    std::unique_ptr<domainGeometry3D::Model> model = (*read)(error, path, options, progress());
    if (!model)
        return nullptr;
    domainGeometry3D::Model* loaded = model.get();
    finishModelLoad(std::move(model), path, document);
    return loaded;
}

void NavigatorProject::finishModelLoad(std::unique_ptr<domainGeometry3D::Model> model,
    const QString& path, domainBim::Document* document)
{
    if (!model || !document)
        return;
    basic::IProgress* sink = progress();
    if (sink)
        sink->setBusy(true);
    domainGeometry3D::Model* loaded = model.release();
    document->setKind(domainBim::Document::KindGeometry);
    document->setModel(loaded);
    if (!documentModel()->documents().contains(document))
        documentModel()->addDocument(document);
    document->ownMetaData() = loaded->metaData();
    reportMessage(tr("Adding model to project structure and painter ..."));
    geometryProject()->addGeometryModel(loaded);

    if (!document->containerTransforms.isEmpty()) {
        reportMessage(tr("Applying transformations ..."));
        const QFileInfo info(path);
        // The VQI XML reader gives root container IDs a file-derived suffix.
        const QString idSuffix = datamodelVqi::fileIdSuffix(path);
        for (auto it = document->containerTransforms.cbegin();
             it != document->containerTransforms.cend(); ++it) {
            domainGeometry3D::GeometricContainer* container = loaded->rootContainerById(it.key());
            if (!container && info.suffix().toLower() == QLatin1String("vqixml"))
                container = loaded->rootContainerById(it.key() + idSuffix);
            if (!container)
                continue;
            loaded->transformContainer(container, it.value());
            reportMessage(tr("Transformation applied."));
        }
    }
    if (sink)
        sink->setBusy(false);
}

domainGeometry3D::Model* NavigatorProject::createDefaultModel(basic::ErrorCode& error,
    const QString& path, const QString& modelId, const QString& modelName)
{
    error.clear();
    const QFileInfo info(path);
    if (!info.exists()) {
        error = basic::ErrorCode(-1, tr("File does not exist."));
        return nullptr;
    }
    domainBim::ImportOptions options;
    if (!modelId.isEmpty())
        options.modelId = modelId;
    options.modelName = modelName.isEmpty()
        ? QStringLiteral("Default Model [") + info.fileName() + QLatin1Char(']')
        : modelName;
    const QString suffix = info.suffix().toLower();
    const ModelFileFormats::Reader& read = suffix == QLatin1String("csv")
        ? m_modelFileFormats.readVqiCsv
        : m_modelFileFormats.readVqiXml;
    if (!read || (suffix != QLatin1String("csv") && suffix != QLatin1String("vqixml"))) {
        error = basic::ErrorCode(-1, tr("No reader for the model file [%1].").arg(path));
        return nullptr;
    }
    std::unique_ptr<domainGeometry3D::Model> model
        = read(error, info.absoluteFilePath(), options, nullptr);
    if (!model || !error.succeeded())
        return nullptr;
    model->metaData().setImportedBy(basic::userName());
    domainGeometry3D::Model* created = model.release();
    geometryProject()->setDefaultModel(created);
    return created;
}

int NavigatorProject::writeProjectModelFile(const QString& path)
{
    domainGeometry3D::Model* model = geometryProject()->defaultModel();
    if (!model)
        return 0;
    if (!m_modelFileFormats.writeVqiXml) {
        reportError(tr("No writer for the model file [%1].").arg(path));
        return -1;
    }
    // The north arrow is placed by the view options at every open; the file keeps it at home.
    const auto transformations = resetTransformations(
        *model, { model->rootContainerById(northArrowContainerId) });
    basic::IProgress* sink = progress();
    if (sink)
        sink->setMessageContext(tr("(Default model) "));
    const basic::ErrorCode result
        = writeXmlModelFile(path, model, m_modelFileFormats.writeVqiXml, sink);
    if (sink)
        sink->setMessageContext(QString());
    applyTransformations(*model, transformations);
    if (result.failed()) {
        reportError(result.message());
        return result.code;
    }
    return 1;
}

int NavigatorProject::reportWriteStatus(const QString& line, int result) const
{
    const QString mark = result == 1 ? tr("OK") : result == 2 ? tr("Up to date") : tr("ERRORS");
    if (result < 0)
        reportError(line + mark);
    else
        reportMessage(line + mark);
    return result;
}

void NavigatorProject::assignScheduleFileNames()
{
    if (!activities())
        return;
    const QList<model::IModel*> schedules = activities()->activityProject().models();
    ProjectFileNames used = fileNamesOutside(model::DomainActivities);
    const bool storeConnected = false;
    for (model::IModel* schedule : schedules) {
        model::MetaData& metaData = schedule->metaData();
        const QString current = metaData.projectFileName();
        const QString base = QFileInfo(current.isEmpty() ? metaData.exportFileName() : current)
                                 .completeBaseName();
        QString suffix = QStringLiteral("tsxml");
        if (metaData.projectLinkKind() == storeLinkKind) {
            if (storeConnected)
                suffix = QStringLiteral("tsdb");
            else
                metaData.setProjectModelRecID(QString());
        }
        // Two schedules of one base name (Plan.xml and Plan.mpp) must not share a file; their
        // relations files take the base names of theirs and so stay apart as well.
        metaData.setProjectFileName(used.take(base, QLatin1Char('.') + suffix));
    }
}

int NavigatorProject::writeScheduleModelFile(
    domainActivities::TaskModel* model, const QString& folder)
{
    if (!model || folder.isEmpty())
        return 0;
    model::MetaData& metaData = model->metaData();
    if (metaData.projectLinkKind() == storeLinkKind) {
        // The relational store does not take schedules in this version; the schedule stays
        // changed and gets a file once the store is gone at the next naming.
        return reportWriteStatus(
            tr("Writing Model [%1] to DB").arg(shortModelName(metaData.projectFileName()))
                + QStringLiteral(" ... "),
            -1);
    }
    const domainBim::Document* document = documentModel()->documentForModel(model);
    const QString fileName = document && document->metaData()
        ? document->metaData()->projectFileName()
        : metaData.projectFileName();
    const QString line = tr("Writing Schedule [%1]").arg(fileName) + QLatin1Char(' ');
    if (!metaData.isChanged())
        return reportWriteStatus(line, 2);
    if (!m_modelFileFormats.writeSchedule) {
        reportError(tr("No writer for the schedule file [%1].").arg(fileName));
        return reportWriteStatus(line, -1);
    }
    const basic::ErrorCode written
        = writeXmlFile(folder + QLatin1Char('/') + fileName, [&](QXmlStreamWriter& writer) {
              return m_modelFileFormats.writeSchedule(model, writer, progress());
          });
    if (written.failed()) {
        reportError(written.message());
        return reportWriteStatus(line, -1);
    }
    metaData.resetChangeState();
    return reportWriteStatus(line, 1);
}

int NavigatorProject::writeScheduleRelations(
    domainActivities::TaskModel* model, const QString& folder)
{
    if (!model || folder.isEmpty())
        return 0;
    const domainBim::Document* document = documentModel()->documentForModel(model);
    const QString fileName = document && document->metaData()
        ? document->metaData()->projectFileName()
        : model->metaData().projectFileName();
    const QString name = QFileInfo(fileName).completeBaseName() + QStringLiteral(".tsmap");
    const QString line = tr("Writing Relations [%1]").arg(name) + QLatin1Char(' ');
    if (!m_modelFileFormats.writeActivityMapping) {
        reportError(tr("No writer for the schedule file [%1].").arg(name));
        return reportWriteStatus(line, -1);
    }
    const basic::ErrorCode written
        = writeXmlFile(folder + QLatin1Char('/') + name, [&](QXmlStreamWriter& writer) {
              return m_modelFileFormats.writeActivityMapping(model, writer, progress());
          });
    if (written.failed())
        reportError(written.message());
    return reportWriteStatus(line, written.failed() ? -1 : 1);
}

int NavigatorProject::writeObjectRelations(const QString& path)
{
    if (!m_modelFileFormats.writeObjectRelations) {
        reportError(tr("No writer for the relations file [%1].").arg(path));
        return -1;
    }
    const basic::ErrorCode written = writeXmlFile(path, [&](QXmlStreamWriter& writer) {
        return m_modelFileFormats.writeObjectRelations(writer, progress());
    });
    if (written.failed()) {
        reportError(written.message());
        return -1;
    }
    // Without a connected relational store the file holds all relations.
    return 1;
}

} // namespace orvaneCore
