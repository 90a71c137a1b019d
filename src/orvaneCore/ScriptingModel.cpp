// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/ScriptingModel.h"

#include "basic/files.h"
#include "basic/variantMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace orvaneCore {

namespace {

const QString listFileName = QStringLiteral("scriptFiles.xml");
const QString listRootElement = QStringLiteral("scriptFiles");
const QString listFileElement = QStringLiteral("file");
const QString scriptSuffix = QStringLiteral(".js");

} // namespace

ScriptingModel::ScriptingModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ScriptingModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_scripts.size();
}

QVariant ScriptingModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_scripts.size())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_scripts.at(index.row()).name;
    return QVariant();
}

void ScriptingModel::addScript(const ScriptEntry& script)
{
    beginInsertRows(QModelIndex(), m_scripts.size(), m_scripts.size());
    m_scripts.append(script);
    endInsertRows();
}

void ScriptingModel::removeScript(int row)
{
    if (row < 0 || row >= m_scripts.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_scripts.remove(row);
    endRemoveRows();
}

void ScriptingModel::clear()
{
    beginResetModel();
    m_scripts.clear();
    endResetModel();
}

QString ScriptingModel::cleanScriptName(const QString& name)
{
    QString cleaned = name;
    for (const QChar c : QStringLiteral("<>?\":|\\/*"))
        cleaned.remove(c);
    return cleaned;
}

bool ScriptingModel::writeScripts(const QString& folder) const
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        qWarning("%s", qPrintable(tr("Could not create directory [%1]").arg(dir.absolutePath())));
        return false;
    }
    bool ok = true;
    QSet<QString> used;
    QStringList written;
    for (const ScriptEntry& script : m_scripts) {
        const QString cleaned = cleanScriptName(script.name);
        QString name = cleaned;
        for (int counter = 1; used.contains(name); ++counter)
            name = cleaned + QStringLiteral("~(") + QString::number(counter) + QLatin1Char(')');
        used.insert(name);
        const QString fileName = name + scriptSuffix;
        const basic::ErrorCode result = basic::writeFileSafely(
            dir.filePath(fileName),
            [&script](QIODevice& file) {
                QTextStream stream(&file);
                stream.setCodec("UTF-8");
                stream << script.code;
                stream.flush();
                return stream.status() == QTextStream::Ok;
            },
            QIODevice::Text);
        if (result.succeeded())
            written.append(fileName);
        else
            ok = false;
    }
    const basic::ErrorCode listResult
        = basic::writeXmlFileSafely(dir.filePath(listFileName), [&written](QXmlStreamWriter& w) {
              w.writeStartElement(listRootElement);
              w.writeAttribute(QStringLiteral("xmlns:xsi"), basic::xsiNamespace());
              basic::writeSavedStamp(w);
              for (const QString& fileName : written)
                  w.writeTextElement(listFileElement, fileName);
              w.writeEndElement();
          });
    return ok && listResult.succeeded();
}

QStringList ScriptingModel::readScriptFileList(const QString& folder)
{
    QStringList names;
    QFile file(QDir(folder).filePath(listFileName));
    if (!file.open(QIODevice::ReadOnly))
        return names;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == listFileElement)
            names.append(reader.readElementText());
    }
    return names;
}

void ScriptingModel::readScripts(const QString& folder)
{
    beginResetModel();
    m_scripts.clear();
    const QDir dir(QDir(folder).absolutePath());
    for (const QString& name : readScriptFileList(folder)) {
        // Listed names come from a file; one that leads out of the folder is not read.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
            || name == QLatin1String("..") || name == QLatin1String("."))
            continue;
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        m_scripts.append({ QFileInfo(name).completeBaseName(), stream.readAll() });
    }
    endResetModel();
}

} // namespace orvaneCore
