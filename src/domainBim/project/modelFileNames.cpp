// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/project/modelFileNames.h"

#include "domainBim/documents/Document.h"
#include "domainBim/documents/DocumentModel.h"
#include "domainBim/project/BimProject.h"
#include "geometry/numerics/numericHelpers.h"
#include "model/project/IProject.h"
#include "model/repository/IModel.h"
#include "model/values/domains.h"

#include <QSet>

namespace domainBim {

namespace {

const unsigned int hashNameCount = 65536;

/// The file names in use by the models (but the one left out) and the document entries.
QSet<QString> usedModelFileNames(
    const BimProject& project, const model::IModel* leftOut = nullptr)
{
    QSet<QString> used;
    QList<model::IProject*> projects;
    project.domainProjects(projects, model::DomainAll);
    for (const model::IProject* domainProject : qAsConst(projects)) {
        for (const model::IModel* model : domainProject->models()) {
            if (model != leftOut)
                used.insert(model->metaData().projectFileName());
        }
    }
    for (const Document* document : project.documentModel()->documents()) {
        if (document->model() != leftOut)
            used.insert(document->metaData()->projectFileName());
    }
    return used;
}

QString freeName(const QSet<QString>& used, const QString& modelId, const QString& suffix)
{
    const unsigned int hash = numerics::stringHash16(modelId);
    for (unsigned int step = 0; step < hashNameCount; ++step) {
        const QString name = QString::number((hash + step) % hashNameCount) + suffix;
        if (!used.contains(name))
            return name;
    }
    return QString::number(hash) + suffix;
}

} // namespace

QString freeModelFileName(const BimProject& project, const QString& modelId, const QString& suffix)
{
    return freeName(usedModelFileNames(project), modelId, suffix);
}

QString savedModelFileName(
    const BimProject& project, const model::IModel& model, const QString& suffix)
{
    const QSet<QString> used = usedModelFileNames(project, &model);
    const QString current = model.metaData().projectFileName();
    if (current.endsWith(suffix) && current.size() > suffix.size() && !used.contains(current))
        return current;
    return freeName(used, model.id(), suffix);
}

} // namespace domainBim
