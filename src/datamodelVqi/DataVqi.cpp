// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/DataVqi.h"

#include "datamodelVqi/FactoryBase.h"
#include "datamodelVqi/VqiPropertySectionReader.h"
#include "datamodelVqi/VqiBinaryReader.h"
#include "datamodelVqi/VqiObjectSectionReader.h"
#include "datamodelVqi/modelStream.h"
#include "datamodelVqi/vqiXmlNames.h"

#include "domainBim/project/BimProject.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "model/xml/modelXmlNames.h"
#include "model/xml/repositoryXml.h"
#include "model/xml/xmlReading.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QtDebug>

namespace datamodelVqi {

namespace {

/// The custom reader error that marks a cancelled import.
const QString abortedError = QStringLiteral("Aborted");
constexpr double rotationTolerance = 1e-6;

vmp::aMatrix identityRotation()
{
    geometry3D::STR identity;
    identity.reset();
    return identity.rotation;
}

} // namespace

QString fileIdSuffix(const QString& fileName)
{
    const QByteArray digest = QCryptographicHash::hash(
        QFileInfo(fileName).completeBaseName().toLatin1(), QCryptographicHash::Md5)
                                  .toHex();
    return QLatin1Char('-') + QString::fromLatin1(digest) + QLatin1String("0vq0");
}

DataVqi::DataVqi(model::IGlobalProject* project, domainGeometry3D::Project* geometryProject)
    : IObjectProvider(geometryProject)
    , m_project(project)
    , m_rotation(identityRotation())
{ }

DataVqi::~DataVqi() = default;

QString DataVqi::filePrefix() const
{
    return QStringLiteral("[%1] ").arg(
        m_fileName.mid(m_fileName.lastIndexOf(QLatin1Char('/')) + 1));
}

basic::ErrorCode DataVqi::importFile(
    FactoryBase* factory, const QString& fileName, basic::IProgress* progress)
{
    basic::ProgressScope scope(*this, progress);
    m_skippedIds.clear();
    m_factory = factory;
    setFactory(factory);
    if (factory)
        factory->setProvider(this);
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (factory && suffix == xml::fileSuffix)
        importFileVQIXML(fileName);
    if (factory)
        factory->setProvider(nullptr);
    return m_result;
}

bool DataVqi::importFileVQIXML(const QString& fileName)
{
    if (!m_factory)
        return false;
    if (!QFileInfo::exists(fileName)) {
        const QString text = tr("File [%1] does not exist.").arg(fileName);
        error(text);
        m_result = basic::ErrorCode(-1, text);
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString text = tr("Could not open file [%1] for reading.").arg(fileName);
        error(text);
        m_result = basic::ErrorCode(-1, text);
        return false;
    }
    m_fileName = fileName;
    m_fileSize = file.size();
    message(filePrefix() + tr("Reading VQI file ..."));
    const qint64 step = 1 + m_fileSize / 10000;

    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (isCanceled()) {
            reader.raiseError(abortedError);
            break;
        }
        reader.readNext();
        if (reader.isStartElement()) {
            const qint32 offset = qint32(reader.characterOffset());
            if (m_fileSize > 0 && offset % step == 0)
                setProgress(double(offset) / double(m_fileSize));
            const QStringRef name = reader.qualifiedName();
            if (name == xml::objects) {
                readContext(reader);
            } else if (name == xml::idMapping) {
                readIdMapping(reader);
            } else if (name == model::xml::propertySection) {
                VqiPropertySectionReader(this).readPropertySection(
                    reader, model::xmlAttribute(reader, model::xml::version));
            } else if (name == xml::objectSection || name == xml::extendedObjectSection
                || name == xml::objectDataSection) {
                domainGeometry3D::Project* geometry = geometryProject();
                VqiObjectSectionReader(*this, geometry ? geometry->defaultModel() : nullptr)
                    .readSection(reader);
            } else if (name == xml::content || name == xml::topologySection) {
                // The table of contents serves nothing; the sections are read by their own
                // readers where the program has them, and passed over otherwise.
                reader.skipCurrentElement();
            }
        } else if (reader.isEndElement() && reader.qualifiedName() == xml::objects) {
            message(tr("Finishing model ..."));
            m_factory->finishModel();
        }
    }
    file.close();

    if (reader.hasError()) {
        if (reader.error() == QXmlStreamReader::CustomError
            && reader.errorString() == abortedError) {
            const QString text = tr("Import aborted!");
            message(text);
            m_result = basic::ErrorCode(0, text);
            return false;
        }
        qDebug("<%s> ERROR: XML parse error in file [%s], %s, line %ld, column %ld, char offset "
               "%ld!",
            Q_FUNC_INFO, qPrintable(fileName), qPrintable(reader.errorString()),
            long(reader.lineNumber()), long(reader.columnNumber()), long(reader.characterOffset()));
        error(tr("ERROR: File could not be parsed correctly!"));
    }

    if (domainGeometry3D::Model* model = m_factory->model()) {
        model->metaData().setExportFileName(fileName);
        m_factory->resolveOpeningsAndParts();
        m_factory->resolveProxyReferences();
        setProgress(1.0);
        message(tr("Ok"));
        m_result = basic::ErrorCode(1, QStringLiteral("OK"));
        return true;
    }
    const QString text = tr("ERROR: No Model!");
    error(text);
    m_result = basic::ErrorCode(-1, text);
    return false;
}

basic::ErrorCode DataVqi::importBinaryFile(
    FactoryBase* factory, const QString& fileName, basic::IProgress* progress)
{
    basic::ProgressScope scope(*this, progress);
    m_factory = factory;
    setFactory(factory);
    m_fileName = fileName;
    if (!factory)
        return m_result;
    message(tr("Reading vqi binary file ..."));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString text = tr("Could not open file [%1].").arg(fileName);
        error(text);
        m_result = basic::ErrorCode(-1, text);
        return m_result;
    }
    m_fileSize = file.size();
    QByteArray bytes = uncompressedModelBytes(file.readAll());
    file.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    factory->setProvider(this);
    m_result = VqiBinaryReader(*this, *factory).read(stream);
    factory->setProvider(nullptr);
    return m_result;
}

void DataVqi::readIdMapping(QXmlStreamReader& reader)
{
    model::IdReplacementMap& map = idReplacementMap();
    QStringList keys;
    int status = 0;
    model::readIdMapping(reader, map, &status, &keys);
    if (status < 1)
        error(tr("Error (%1) reading id mapping!").arg(status));

    // File order decides which key keeps a shared target, so that every import of the file
    // gives the same objects the same IDs; a numbered target that the file already maps to is
    // passed over, so that no two keys end up with one ID.
    QSet<QString> targets;
    for (const QString& target : qAsConst(map.ids))
        targets.insert(target);
    QSet<QString> keysMet;
    QSet<QString> targetsMet;
    QHash<QString, int> numbers;
    int changed = 0;
    for (const QString& key : qAsConst(keys)) {
        if (keysMet.contains(key))
            continue;
        keysMet.insert(key);
        const QString target = map.ids.value(key);
        if (!targetsMet.contains(target)) {
            targetsMet.insert(target);
            continue;
        }
        int& number = numbers[target];
        QString numbered;
        do {
            numbered = target + QLatin1Char(':') + QString::number(++number);
        } while (targets.contains(numbered));
        targets.insert(numbered);
        map.replace(key, numbered);
        ++changed;
    }
    if (changed > 0)
        error(tr("Warning: %1 ID duplicates found and fixed!").arg(changed));
}

void DataVqi::readContext(QXmlStreamReader& reader)
{
    message(filePrefix() + tr("Reading context ..."));
    const QXmlStreamAttributes attributes = reader.attributes();
    const auto text
        = [&attributes](QLatin1String name) { return attributes.value(name).toString(); };
    QString projectId = text(xml::projectId);
    if (!(projectId.contains(QLatin1Char('[')) && projectId.contains(QLatin1Char(']'))))
        projectId += QStringLiteral(" [%1]").arg(QFileInfo(m_fileName).fileName());

    m_factory->beginModel();
    model::MetaData& data = m_factory->model()->metaData();
    data.setSourceApp(text(xml::sourceApp));
    data.setSourceFormat(text(xml::sourceFormat));
    data.setSourceFileName(text(xml::sourceFileName));
    data.setSourceModelID(projectId);
    data.setExportCreatedBy(text(xml::createdBy));
    data.setExportCreated(QDateTime::fromString(text(xml::created), Qt::ISODate));
    data.setExportFormatName(xml::fileSuffix);
    data.setExportFormatVersion(text(xml::vqiVersion));
    data.setImported(QDateTime::currentDateTime());
    data.setImportedBy(m_factory->options().userName);
}

domainBim::BimProject* DataVqi::bimProject() const
{
    return dynamic_cast<domainBim::BimProject*>(m_project);
}

void DataVqi::selectRootTransformation(domainGeometry3D::GeometricContainer* root)
{
    const auto it = m_rootTransformations.constFind(root);
    if (it == m_rootTransformations.cend()) {
        m_translation = geometry3D::Point(0.0, 0.0, 0.0);
        m_hasTranslation = false;
        m_rotation = identityRotation();
        m_hasRotation = false;
        return;
    }
    m_translation = it->translation;
    m_hasTranslation = m_translation.length() > 0.0;
    m_rotation = it->rotation;
    m_hasRotation = !m_rotation.isIdentity(rotationTolerance);
}

domainGeometry3D::GeometricContainer* DataVqi::rootContainerOf(
    const model::IContainerObject* object) const
{
    return m_rootOfObject.value(object);
}

void DataVqi::setRootTransformation(
    domainGeometry3D::GeometricContainer* root, const geometry3D::STR& transformation)
{
    m_rootTransformations.insert(root, transformation);
}

void DataVqi::setRootContainerOf(
    const model::IContainerObject* object, domainGeometry3D::GeometricContainer* root)
{
    m_rootOfObject.insert(object, root);
}

} // namespace datamodelVqi
