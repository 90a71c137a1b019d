// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/documents/Document.h"

#include "basic/ErrorCode.h"
#include "basic/strings.h"
#include "domainActivities/Task.h"
#include "domainActivities/TaskModel.h"
#include "model/repository/IModel.h"

#include <QDateTime>
#include <QFileInfo>

namespace domainBim {

Document::Document(int kind, model::IModel* model)
    : m_kind(kind)
    , m_model(model)
{ }

model::MetaData* Document::metaData() { return m_model ? &m_model->metaData() : &m_ownMetaData; }

const model::MetaData* Document::metaData() const
{
    return m_model ? &m_model->metaData() : &m_ownMetaData;
}

QString Document::displayName() const { return m_model ? m_model->name() : QString(); }

QString Document::modelId() const
{
    if (!m_model)
        return QString();
    if (auto* schedule = dynamic_cast<domainActivities::TaskModel*>(m_model))
        return schedule->rootTask()->id();
    return m_model->id();
}

model::MetaData Document::applyMetaData(basic::ErrorCode& code)
{
    code.clear();
    if (m_model) {
        m_model->metaData() = m_ownMetaData;
        code.code = 1;
    }
    return m_ownMetaData;
}

void Document::redirectFile(const QString& path)
{
    model::MetaData* data = metaData();
    data->setExportFileName(QFileInfo(path).absoluteFilePath());
    if (!m_model && isDatabaseFileName(path)) {
        data->setImported(QDateTime::currentDateTime());
        data->setProjectFileName(QString());
    } else {
        data->setImported(QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
    }
    data->setImportedBy(basic::userName());
}

bool isDatabaseFileName(const QString& fileName)
{
    return fileName.toLower().endsWith(QStringLiteral(".db"));
}

} // namespace domainBim
