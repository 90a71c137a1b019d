// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/project/BimProject.h"

#include "domainActivities/ActivityProject.h"
#include "domainBim/documents/Document.h"
#include "domainBim/documents/DocumentModel.h"
#include "domainBim/domains/DomainActivities.h"
#include "domainBim/domains/DomainBoq.h"
#include "domainBim/domains/DomainBuildingStructure.h"
#include "domainBim/domains/DomainClashDetection.h"
#include "domainBim/domains/DomainDocuments.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/domains/DomainProcessComponents.h"
#include "domainBim/domains/DomainQA.h"
#include "domainBim/domains/DomainQto.h"
#include "domainBim/domains/DomainRdbms.h"
#include "domainBim/domains/DomainResources.h"
#include "domainBim/domains/DomainTypes.h"
#include "domainBim/project/ApplicationConfig.h"
#include "domainBim/project/AutomationProject.h"
#include "domainBim/project/Duvur4U.h"
#include "domainBim/providers/DataProviderBase.h"
#include "domainBim/providers/DataProviderREST.h"
#include "domainBuildingStructure/BuildingStructureProject.h"
#include "domainDB/DataBaseModel.h"
#include "domainGeometry3D/project/Project.h"
#include "domainProcessComponents/ProcessComponentProject.h"
#include "domainQA/AttributeCheckModel.h"
#include "domainRdbms/DataRDBMS.h"
#include "domainResources/ResourcesProject.h"
#include "model/filters/PropertyTypeModel_Model.h"
#include "model/links/LinkRuleModel.h"
#include "model/objects/Element.h"
#include "model/project/IProject.h"
#include "model/repository/IModel.h"
#include "model/values/IProperty.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include <QNetworkAccessManager>

namespace domainBim {

BimProject::BimProject(QObject* parent)
    : QObject(parent)
{
    m_tempValues.clear();
    m_propertyTypeModel = std::make_unique<model::PropertyTypeModel_Model>();
    m_documentModel = new DocumentModel(this);

    const auto addTypes = [this](DomainBase& domain) {
        m_propertyTypeModel->addPropertyTypeModel(&domain.domainProject()->propertyTypeModel());
    };
    m_geometry = std::make_unique<DomainGeometry>(this);
    addTypes(*m_geometry);
    m_activities = std::make_unique<DomainActivities>(this);
    addTypes(*m_activities);
    m_buildingStructure = std::make_unique<DomainBuildingStructure>(this);
    addTypes(*m_buildingStructure);
    m_boq = std::make_unique<DomainBoq>(this);
    addTypes(*m_boq);
    m_types = std::make_unique<DomainTypes>(this);
    addTypes(*m_types);
    m_processComponents = std::make_unique<DomainProcessComponents>(this);
    addTypes(*m_processComponents);
    domainActivities::ActivityProject& activityProject = m_activities->activityProject();
    m_processComponents->processComponentProject().setTaskVisualisationModel(
        activityProject.taskVisualisationModel());
    m_processComponents->processComponentProject().setTaskRestrictionsModel(
        activityProject.taskRestrictionsModel());
    m_documents = std::make_unique<DomainDocuments>(this);
    addTypes(*m_documents);
    m_qa = std::make_unique<DomainQA>(this);
    addTypes(*m_qa);
    m_clashDetection = std::make_unique<DomainClashDetection>(this);
    addTypes(*m_clashDetection);
    m_resources = std::make_unique<DomainResources>(this);
    addTypes(*m_resources);

    m_restProvider = new DataProviderREST(this, this);

    // The stores serve every domain but quantity take-off, in this order.
    const QList<DomainBase*> storeConsumers = { m_geometry.get(), m_activities.get(),
        m_buildingStructure.get(), m_documents.get(), m_boq.get(), m_qa.get(),
        m_processComponents.get(), m_types.get(), m_resources.get(), m_clashDetection.get() };
    m_rdbms = std::make_unique<DomainRdbms>(this);
    for (DomainBase* domain : storeConsumers)
        domain->domainProject()->addPropertyProvider(&m_rdbms->store(), false);
    m_propertyDatabase = std::make_unique<domainDB::DataBaseModel>(this);
    for (DomainBase* domain : storeConsumers) {
        if (domain == m_clashDetection.get())
            m_resources->resourcesProject().setDatabase(m_propertyDatabase.get());
        domain->domainProject()->addPropertyProvider(m_propertyDatabase.get(), false);
    }

    // Elements of the building models show the values linked to them in these domains.
    for (DomainBase* domain : { static_cast<DomainBase*>(m_activities.get()),
             static_cast<DomainBase*>(m_buildingStructure.get()),
             static_cast<DomainBase*>(m_boq.get()), static_cast<DomainBase*>(m_types.get()),
             static_cast<DomainBase*>(m_processComponents.get()),
             static_cast<DomainBase*>(m_documents.get()),
             static_cast<DomainBase*>(m_resources.get()) })
        geometryProject()->addPropertyProvider(domain->domainProject(), false);

    m_automationProject = std::make_unique<AutomationProject>(this);
    m_duvur4U = std::make_unique<Duvur4U>(this);
    m_attributeCheckModel = std::make_unique<domainQA::AttributeCheckModel>(
        QStringLiteral("Attribute Check"), geometryProject(), this, m_propertyDatabase.get());

    for (DomainBase* domain : storeConsumers)
        domain->domainProject()->addObserver(this);

    // A fresh project has no changed property types.
    model::clearAllChanged();
}

BimProject::~BimProject()
{
    m_propertyDatabase.reset();
    m_propertyTypeModel.reset();
    m_qto.reset();
    m_activities.reset();
    m_boq.reset();
    m_buildingStructure.reset();
    m_documents.reset();
    m_geometry.reset();
    m_rdbms.reset();
    m_qa.reset();
    m_types.reset();
    m_processComponents.reset();
    m_resources.reset();
    m_clashDetection.reset();
    m_duvur4U.reset();
    m_attributeCheckModel.reset();
    m_automationProject.reset();
    m_networkManager.reset();
}

void BimProject::setProjectInfo(const NavigatorProjectInfo& info)
{
    if (info == m_projectInfo)
        return;
    m_projectInfo = info;
    emit projectInfoChanged();
}

domainGeometry3D::Project* BimProject::geometryProject() const
{
    return m_geometry ? &m_geometry->geometryProject() : nullptr;
}

domainBuildingStructure::BuildingStructureProject* BimProject::buildingStructureProject() const
{
    return m_buildingStructure ? &m_buildingStructure->buildingStructureProject() : nullptr;
}

void BimProject::setApplicationConfig(ApplicationConfig* config)
{
    m_applicationConfig = config;
    if (!config || !config->isQtoEnabled() || m_qto)
        return;
    m_qto = std::make_unique<DomainQto>(this);
    m_propertyTypeModel->addPropertyTypeModel(&m_qto->domainProject()->propertyTypeModel());
}

QNetworkAccessManager* BimProject::networkAccessManager()
{
    if (!m_networkManager)
        m_networkManager = std::make_unique<QNetworkAccessManager>();
    return m_networkManager.get();
}

db::IDatabase* BimProject::activeDatabase() const
{
    if (m_propertyDatabase->isOpen())
        return m_propertyDatabase.get();
    if (m_rdbms->store().isOpen())
        return &m_rdbms->store();
    return nullptr;
}

QList<DomainBase*> BimProject::domainsInOrder() const
{
    const QList<DomainBase*> all = { m_geometry.get(), m_activities.get(), m_documents.get(),
        m_buildingStructure.get(), m_qto.get(), m_boq.get(), m_types.get(),
        m_processComponents.get(), m_resources.get(), m_qa.get(), m_clashDetection.get() };
    QList<DomainBase*> existing;
    for (DomainBase* domain : all) {
        if (domain)
            existing.append(domain);
    }
    return existing;
}

DomainBase* BimProject::domainObject(int domainType) const
{
    for (DomainBase* domain : domainsInOrder()) {
        if (domain->domainType() == domainType)
            return domain;
    }
    return nullptr;
}

QList<DataProviderBase*> BimProject::domainDataProviders(int domainMask) const
{
    QList<DataProviderBase*> providers;
    for (DomainBase* domain : domainsInOrder()) {
        if (model::flagsContainedIn(domain->domainType(), domainMask))
            providers.append(domain->dataProvider());
    }
    return providers;
}

void BimProject::domainProjects(QList<model::IProject*>& out, int domainMask) const
{
    for (DomainBase* domain : domainsInOrder()) {
        if (model::flagsContainedIn(domain->domainType(), domainMask))
            out.append(domain->domainProject());
    }
}

void BimProject::resetProject()
{
    model::IGlobalProject::resetProject();
    m_propertyTypeModel->bookmarks().clear();
    m_propertyTypeModel->setAllPropertyTypesActive(true);
    m_tempValues.clear();
    m_scriptsAllowed = false;
}

void BimProject::deleteObjects(const QList<model::IObject*>& objects,
    QSet<model::Element*>& removed, QHash<QString, QSet<model::IProperty*>>& removedValues,
    basic::IProgress* progress)
{
    QList<model::IProject*> projects;
    domainProjects(projects, model::DomainAll);
    for (model::IProject* project : qAsConst(projects))
        project->addRef();
    for (model::IProject* project : qAsConst(projects))
        project->deleteObjects(objects, removed, removedValues, progress);
    for (model::IProject* project : qAsConst(projects))
        project->release();
    notifyObservers(QList<model::Element*>(removed.cbegin(), removed.cend()));
}

void BimProject::removeElements(QList<model::Element*>& elements, bool flag)
{
    Q_UNUSED(flag)
    removeElements(elements, nullptr);
}

void BimProject::removeModel(model::IModel* model, bool flag)
{
    Q_UNUSED(flag)
    removeDomainModel(model);
}

void BimProject::beginHierarchyResets()
{
    QList<model::IProject*> projects;
    domainProjects(projects, model::DomainAll);
    for (model::IProject* project : qAsConst(projects))
        project->startHierarchyReset();
}

void BimProject::endHierarchyResets()
{
    QList<model::IProject*> projects;
    domainProjects(projects, model::DomainAll);
    for (model::IProject* project : qAsConst(projects))
        project->finishHierarchyReset();
}

void BimProject::pushProgress(basic::IProgress* sink)
{
    model::IGlobalProject::pushProgress(sink);
    for (DomainBase* domain :
        { static_cast<DomainBase*>(m_geometry.get()), static_cast<DomainBase*>(m_activities.get()),
            static_cast<DomainBase*>(m_resources.get()), static_cast<DomainBase*>(m_boq.get()),
            static_cast<DomainBase*>(m_types.get()), static_cast<DomainBase*>(m_documents.get()),
            static_cast<DomainBase*>(m_processComponents.get()),
            static_cast<DomainBase*>(m_buildingStructure.get()),
            static_cast<DomainBase*>(m_clashDetection.get()),
            static_cast<DomainBase*>(m_qa.get()) })
        domain->dataProvider()->pushProgress(sink);
    for (DomainBase* domain :
        { static_cast<DomainBase*>(m_geometry.get()), static_cast<DomainBase*>(m_activities.get()),
            static_cast<DomainBase*>(m_documents.get()), static_cast<DomainBase*>(m_boq.get()),
            static_cast<DomainBase*>(m_buildingStructure.get()),
            static_cast<DomainBase*>(m_processComponents.get()),
            static_cast<DomainBase*>(m_types.get()), static_cast<DomainBase*>(m_resources.get()),
            static_cast<DomainBase*>(m_clashDetection.get()),
            static_cast<DomainBase*>(m_qa.get()) })
        domain->domainProject()->linkRuleModel()->pushProgress(sink);
}

void BimProject::countChange()
{
    if (isObserving())
        m_projectInfo.setVersionNumber(m_projectInfo.versionNumber() + 1);
}

void BimProject::onProjectCleared(model::IProject* project)
{
    Q_UNUSED(project)
    countChange();
}

void BimProject::onModelAdded(model::IProject* project, model::IModel* model)
{
    Q_UNUSED(project)
    Q_UNUSED(model)
    countChange();
}

void BimProject::onModelRemoved(model::IProject* project, model::IModel* model)
{
    Q_UNUSED(project)
    Q_UNUSED(model)
    countChange();
}

void BimProject::onModelsAdded(model::IProject* project, const QSet<model::IModel*>& models)
{
    Q_UNUSED(project)
    Q_UNUSED(models)
    countChange();
}

void BimProject::onModelsRemoved(model::IProject* project, const QSet<model::IModel*>& models)
{
    Q_UNUSED(project)
    Q_UNUSED(models)
    countChange();
}

} // namespace domainBim
