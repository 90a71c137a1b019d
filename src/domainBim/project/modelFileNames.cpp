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

QSet<QString> usedModelFileNames(const BimProject& project)
{
    QSet<QString> used;
    QList<model::IProject*> projects;
    project.domainProjects(projects, model::DomainAll);
    for (const model::IProject* domainProject : qAsConst(projects)) {
        for (const model::IModel* model : domainProject->models())
            used.insert(model->metaData().projectFileName());
    }
    for (const Document* document : project.documentModel()->documents())
        used.insert(document->metaData()->projectFileName());
    return used;
}

} // namespace

QString freeModelFileName(const BimProject& project, const QString& modelId, const QString& suffix)
{
    const QSet<QString> used = usedModelFileNames(project);
    const unsigned int hash = numerics::stringHash16(modelId);
    for (unsigned int step = 0; step < hashNameCount; ++step) {
        const QString name = QString::number((hash + step) % hashNameCount) + suffix;
        if (!used.contains(name))
            return name;
    }
    return QString::number(hash) + suffix;
}

} // namespace domainBim
