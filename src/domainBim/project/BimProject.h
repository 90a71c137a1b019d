// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/project/NavigatorProjectInfo.h"
#include "domainBim/project/projectSignalRecords.h"
#include "model/objects/IElementRefObservable.h"
#include "model/project/IGlobalProject.h"
#include "model/project/IProjectObserver.h"

#include <QList>
#include <QObject>
#include <QVariantMap>

#include <memory>

class QNetworkAccessManager;

namespace db {
class IDatabase;
}

namespace domainBuildingStructure {
class BuildingStructureProject;
}

namespace domainDB {
class DataBaseModel;
}

namespace domainGeometry3D {
class Project;
}

namespace domainQA {
class AttributeCheckModel;
}

namespace model {
class IObject;
class PropertyTypeModel_Model;
} // namespace model

namespace xqtgl {
class xQGLPainter;
}

namespace domainBim {

class ApplicationConfig;
class AutomationProject;
class DataProviderBase;
class DataProviderREST;
class Document;
class DocumentModel;
class DomainActivities;
class DomainBase;
class DomainBoq;
class DomainBuildingStructure;
class DomainClashDetection;
class DomainDocuments;
class DomainGeometry;
class DomainProcessComponents;
class DomainQA;
class DomainQto;
class DomainRdbms;
class DomainResources;
class DomainTypes;
class Duvur4U;

/// One whole BIM project in memory: one domain object per domain (geometry, activities,
/// building structure, bill of quantities, types, process components, documents, QA, clash
/// detection, resources, and quantity take-off when the configuration switches it on), each
/// owning its domain project and data provider; the project information; the document list of
/// the imported models; the property-type tree over all domains; the hosted-service provider;
/// the relational store and the property database; and the objects that serve automation, 4D
/// and attribute checks. Every walk over the domains follows one fixed order: geometry,
/// activities, documents, building structure, quantity take-off, bill of quantities, types,
/// process components, resources, QA, clash detection; the first domain that answers wins.
/// Every model-list change of any domain project counts up the project information's version
/// number. The application's one project derives from it and adds opening, saving and closing
/// and what stays abstract here. It lives as long as the application. GUI thread only.
class BimProject : public QObject,
                   public model::IGlobalProject,
                   public model::IElementRefObservable,
                   public model::IProjectObserver
{
    Q_OBJECT

public:
    explicit BimProject(QObject* parent = nullptr);
    ~BimProject() override;

    // The project's members.

    NavigatorProjectInfo& projectInfo() { return m_projectInfo; }
    const NavigatorProjectInfo& projectInfo() const { return m_projectInfo; }
    /// Replaces the record and emits projectInfoChanged, unless the record is equal to the held
    /// one (the version number is not compared).
    void setProjectInfo(const NavigatorProjectInfo& info);
    DocumentModel* documentModel() const { return m_documentModel; }
    model::PropertyTypeModel_Model* propertyTypeModel() const { return m_propertyTypeModel.get(); }
    DomainGeometry* geometry() const { return m_geometry.get(); }
    DomainActivities* activities() const { return m_activities.get(); }
    DomainBuildingStructure* buildingStructure() const { return m_buildingStructure.get(); }
    /// Null unless the configuration switched the quantity take-off on.
    DomainQto* qto() const { return m_qto.get(); }
    DomainBoq* boq() const { return m_boq.get(); }
    DomainDocuments* documents() const { return m_documents.get(); }
    DomainQA* qa() const { return m_qa.get(); }
    DomainTypes* types() const { return m_types.get(); }
    DomainProcessComponents* processComponents() const { return m_processComponents.get(); }
    DomainClashDetection* clashDetection() const { return m_clashDetection.get(); }
    DomainResources* resources() const { return m_resources.get(); }
    DomainRdbms* rdbms() const { return m_rdbms.get(); }
    /// The geometry domain's project.
    domainGeometry3D::Project* geometryProject() const;
    /// The building-structure domain's project.
    domainBuildingStructure::BuildingStructureProject* buildingStructureProject() const;
    AutomationProject* automationProject() const { return m_automationProject.get(); }
    Duvur4U* duvur4U() const { return m_duvur4U.get(); }
    domainQA::AttributeCheckModel* attributeCheckModel() const
    {
        return m_attributeCheckModel.get();
    }
    /// The automation API's object list (null when none) and its position (-1 before the first).
    QList<model::IObject*>* objectIterator() const { return m_objectIterator.get(); }
    int iteratorPosition() const { return m_iteratorPosition; }
    QVariantMap& tempValues() { return m_tempValues; }

    /// The application's configuration (not owned). When it switches the quantity take-off on,
    /// the quantity take-off domain is made (once) and its types join the property-type tree.
    void setApplicationConfig(ApplicationConfig* config);
    ApplicationConfig* applicationConfig() const { return m_applicationConfig; }

    // Scripts that came with the project.

    /// Whether the project's own programs (property programs and the like) may run. The
    /// application sets it once the user has allowed them for this project, or for a project
    /// the user creates; false until then and again after a reset.
    bool scriptsAllowed() const { return m_scriptsAllowed; }
    void setScriptsAllowed(bool allowed) { m_scriptsAllowed = allowed; }

    // Databases and network.

    /// The one network access manager of the project, made on the first call.
    QNetworkAccessManager* networkAccessManager();
    domainDB::DataBaseModel* propertyDatabase() const { return m_propertyDatabase.get(); }
    /// The property database when its connection is open, else the relational store when its
    /// connection is open, else null.
    db::IDatabase* activeDatabase() const;

    // The domains.

    /// The domain object of the domain bit; null for a domain the project does not have.
    DomainBase* domainObject(int domainType) const;
    /// The data providers of the existing domains whose bit is in the mask, in domain order.
    virtual QList<DataProviderBase*> domainDataProviders(int domainMask) const;
    /// The hosted-service provider.
    virtual DataProviderREST* dataProvider() const { return m_restProvider; }
    /// Removes a model or database entry from the project and disposes of the entry; the
    /// application's project implements it.
    virtual void removeModel(Document* document) = 0;

    // As the global project.

    /// The domain projects of the existing domains whose every bit lies in the mask, in domain
    /// order.
    void domainProjects(QList<model::IProject*>& out, int domainMask) const override;
    /// The interface's own reset, then the property-type bookmarks are cleared, every type of
    /// every domain is made active again, the temporary values go and scripts are no longer
    /// allowed.
    void resetProject() override;
    /// Takes the elements out of every domain project and deletes those some project held; the
    /// list keeps the others.
    void removeElements(QList<model::Element*>& elements, bool flag) override;
    /// Removes the model from the project and deletes it: through its document entry when it
    /// has one, else out of its domain project.
    void removeModel(model::IModel* model, bool flag) override;
    void beginHierarchyResets() override;
    void endHierarchyResets() override;

    /// Pushes the sink onto the project's own stack, the data providers' and those of the
    /// domain projects' link rules.
    void pushProgress(basic::IProgress* sink) override;

    /// Takes the objects out of every domain project (the removed elements and their values
    /// are handed to the caller) and tells the element-reference observers.
    void deleteObjects(const QList<model::IObject*>& objects, QSet<model::Element*>& removed,
        QHash<QString, QSet<model::IProperty*>>& removedValues, basic::IProgress* progress);

    // As the observer of every domain project: each notice counts up the version number.

    void onProjectCleared(model::IProject* project) override;
    void onModelAdded(model::IProject* project, model::IModel* model) override;
    void onModelRemoved(model::IProject* project, model::IModel* model) override;
    void onModelsAdded(model::IProject* project, const QSet<model::IModel*>& models) override;
    void onModelsRemoved(model::IProject* project, const QSet<model::IModel*>& models) override;

    using model::IElementRefObservable::addObserver;
    using model::IElementRefObservable::notifyObservers;
    using model::IElementRefObservable::observerCount;
    using model::IElementRefObservable::removeObserver;

signals:
    void projectInfoChanged();
    void projectAboutToBeOpened();
    void projectOpened(domainBim::ProjectOpenedInfo info);
    void projectAboutToBeClosed();
    void projectClosed(domainBim::ProjectClosedInfo info);
    void projectAboutToBeSaved();
    void projectSaved(domainBim::ProjectSavedInfo info);
    void projectAboutToBeCreated();
    void projectCreated(domainBim::ProjectOpenedInfo info);
    void painterAdded(xqtgl::xQGLPainter* painter);
    void painterRemoved(xqtgl::xQGLPainter* painter);

private:
    /// The existing domain objects in domain order.
    QList<DomainBase*> domainsInOrder() const;
    void countChange();

    std::unique_ptr<model::PropertyTypeModel_Model> m_propertyTypeModel;
    NavigatorProjectInfo m_projectInfo;
    std::unique_ptr<DomainGeometry> m_geometry;
    std::unique_ptr<DomainActivities> m_activities;
    std::unique_ptr<DomainBuildingStructure> m_buildingStructure;
    std::unique_ptr<DomainQto> m_qto;
    std::unique_ptr<DomainBoq> m_boq;
    std::unique_ptr<DomainDocuments> m_documents;
    std::unique_ptr<DomainQA> m_qa;
    std::unique_ptr<DomainTypes> m_types;
    std::unique_ptr<DomainProcessComponents> m_processComponents;
    std::unique_ptr<DomainClashDetection> m_clashDetection;
    std::unique_ptr<DomainResources> m_resources;
    std::unique_ptr<AutomationProject> m_automationProject;
    std::unique_ptr<domainDB::DataBaseModel> m_propertyDatabase;
    std::unique_ptr<DomainRdbms> m_rdbms;
    /// A Qt child of the project.
    DataProviderREST* m_restProvider = nullptr;
    std::unique_ptr<QNetworkAccessManager> m_networkManager;
    /// A Qt child of the project.
    DocumentModel* m_documentModel = nullptr;
    ApplicationConfig* m_applicationConfig = nullptr;
    std::unique_ptr<QList<model::IObject*>> m_objectIterator;
    int m_iteratorPosition = -1;
    std::unique_ptr<Duvur4U> m_duvur4U;
    std::unique_ptr<domainQA::AttributeCheckModel> m_attributeCheckModel;
    QVariantMap m_tempValues;
    bool m_scriptsAllowed = false;
};

} // namespace domainBim
