// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVq2/DataVq2.h"

#include "datamodelVq2/Factory.h"
#include "datamodelVq2/Vq2Reader.h"
#include "datamodelVq2/vq2Format.h"

#include "basic/ErrorCode.h"
#include "basic/variantMap.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QtDebug>

namespace datamodelVq2 {

DataVq2::DataVq2(domainGeometry3D::Project* project)
    : datamodelVqi::IObjectProvider(project)
{ }

DataVq2::~DataVq2() = default;

void DataVq2::importFile(
    basic::ErrorCode& result, Factory* factory, const QString& fileName, basic::IProgress* progress)
{
    const basic::ProgressScope sinkScope(*this, progress);
    m_factory = factory;
    m_fileName = fileName;
    if (factory)
        factory->setObjectProvider(this);
    message(tr("Reading VQ2 file [%1] ...").arg(fileName));
    QCoreApplication::processEvents();

    bool read = false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        result = basic::ErrorCode(-1, tr("Could not open file [%1]").arg(fileName));
        error(result.message());
    } else {
        Vq2Reader reader(geometryProject());
        reader.setFileName(fileName);
        QByteArray bytes = file.readAll();
        if (bytes.isEmpty() && file.size() > 0) {
            QDataStream stream(&file);
            read = reader.read(factory, stream, progress);
        } else {
            bytes = uncompressedModelBytes(bytes);
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            QDataStream stream(&buffer);
            read = reader.read(factory, stream, progress);
        }
        file.close();

        if (isCanceled()) {
            result = basic::ErrorCode(0, tr("Aborted"));
        } else if (read) {
            factory->resolveProxyReferences();
            factory->resolveContainerReferences();
            message(tr("File [%1] opened.").arg(fileName));
            result = basic::ErrorCode(1, QString());
        } else {
            result = basic::ErrorCode(-2, tr("Failed to read file [%1].").arg(fileName));
            error(result.message());
        }
    }
    // The factory outlives this entry; it must not call back into it afterwards.
    if (factory)
        factory->setObjectProvider(nullptr);
    m_factory = nullptr;
    m_fileName.clear();
}

bool DataVq2::readTransformation(const QString& fileName, double& x, double& y, double& z)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug("<%s> ERROR: Unable to open file [%s]!", Q_FUNC_INFO, qPrintable(fileName));
        return false;
    }
    QByteArray bytes = uncompressedModelBytes(file.readAll());
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    setUpStream(stream);
    qint32 marker = 0;
    stream >> marker;
    if (stream.status() != QDataStream::Ok || marker != headerMarker)
        return false;
    QString sourceModelId, author, source, block;
    stream >> sourceModelId >> author >> source >> block;
    if (stream.status() != QDataStream::Ok)
        return false;
    x = 0.0;
    y = 0.0;
    z = 0.0;
    if (block.startsWith(jsonPrefix)) {
        const QVariantMap map = basic::jsonToVariantMap(block.mid(jsonPrefix.size()));
        x = map.value(translationXKey).toDouble();
        y = map.value(translationYKey).toDouble();
        z = map.value(translationZKey).toDouble();
    }
    return true;
}

} // namespace datamodelVq2
