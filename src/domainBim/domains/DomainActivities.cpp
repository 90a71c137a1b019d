// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainActivities.h"

#include "basic/identifiers.h"
#include "basic/strings.h"
#include "domainActivities/ActivityProject.h"
#include "domainActivities/Task.h"
#include "domainActivities/TaskModel.h"
#include "domainBim/documents/Document.h"
#include "domainBim/documents/DocumentModel.h"
#include "domainBim/project/BimProject.h"
#include "domainBim/project/modelFileNames.h"
#include "domainBim/providers/domainDataProviders.h"

#include <QDateTime>

namespace domainBim {

DomainActivities::DomainActivities(BimProject* project)
    : DomainBase(project)
    , m_domainProject(std::make_unique<domainActivities::ActivityProject>(project))
    , m_provider(std::make_unique<DataProviderActivities>())
{
    bindDataProvider(*m_provider);
}

DomainActivities::~DomainActivities() = default;

int DomainActivities::domainType() const { return model::DomainActivities; }

void DomainActivities::clear() { clearDomainProject(); }

model::IProject* DomainActivities::domainProject() const { return m_domainProject.get(); }

DataProviderBase* DomainActivities::dataProvider() const { return m_provider.get(); }

model::IModel* DomainActivities::createModel(const QString& name)
{
    return createTaskModel(name, QString());
}

domainActivities::TaskModel* DomainActivities::createTaskModel(
    const QString& name, const QString& modelId)
{
    auto* model = new domainActivities::TaskModel(
        modelId.isEmpty() ? basic::createUuidString() : modelId, QString());
    if (!name.isEmpty())
        model->rootTask()->setName(name);
    model::MetaData& metaData = model->metaData();
    const QDateTime now = QDateTime::currentDateTime();
    const QString user = basic::userName();
    metaData.setProjectFileName(
        freeModelFileName(*project(), model->id(), QStringLiteral(".modTS.tsxml")));
    metaData.setExportFileName(QString());
    metaData.setExportCreated(now);
    metaData.setImported(now);
    metaData.setExportCreatedBy(user);
    metaData.setImportedBy(user);
    metaData.setSourceApp(QStringLiteral("ORVANE QZ"));
    metaData.setSourceFormat(QStringLiteral("tsxml"));
    m_domainProject->addModel(model);
    project()->documentModel()->addDocument(new Document(Document::KindSchedule, model));
    logModelCreated("DomainActivities", *model);
    return model;
}

} // namespace domainBim
