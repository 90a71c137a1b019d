// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/project/NavigatorProjectInfo.h"
#include "domainBim/project/projectSignalRecords.h"
#include "model/objects/IElementRefObservable.h"
#include "model/project/IGlobalProject.h"
#include "model/project/IProjectObserver.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class QNetworkAccessManager;
class QTextStream;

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
class Filter;
class IObject;
class PropertyTypeModel_Model;
struct vqiPropertyData;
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
struct ImportOptionsProperties;
struct PropertyExportOptions;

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
    /// removeDomainModel.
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

    // Operations across the domains: lookups walk the domain projects of the mask in domain
    // order and the first that answers wins; they give null, 0 or an empty list when none does.

    /// The element of the ID in the first domain project of the mask that holds it; the mask
    /// then becomes that project's domain bit, and stays as it was when none holds it.
    model::Element* findObject(const QString& id, int& domainMask) const;
    /// The domain bit of the first domain project that holds the ID; 0 when none does.
    int domainTypeOfObject(const QString& id) const;
    /// findObject with the project that holds the element; both null when none does.
    QPair<model::Element*, model::IProject*> findObjectWithProject(
        const QString& id, int domainMask) const;
    /// The first project of the list that holds the ID.
    static model::Element* findObjectInProjects(
        const QList<model::IProject*>& projects, const QString& id);
    /// The elements of each domain project of the mask, project after project (the order
    /// within a project is not defined).
    QList<model::Element*> allElements(int domainMask) const;
    QList<model::Element*> unselectedElements(int domainMask) const;
    QList<model::Element*> visibleElements(int domainMask) const;
    /// The models of the domain projects of the mask, project after project.
    QList<model::IModel*> modelsOfDomains(int domainMask) const;
    /// The first model of any domain with the ID.
    model::IModel* modelById(const QString& id) const;
    /// The first model of any domain whose repository holds the element ID.
    model::IModel* modelContainingElement(const QString& elementId) const;
    QStringList modelIds(int domainMask) const;

    /// A new empty model of the domain under its translated default name ("newTaskModel",
    /// "newDocModel", ...); null for geometry, quantity take-off and combined masks.
    model::IModel* createDomainModel(int domainType);
    /// Removes the model from the project and deletes it: through its document entry when it
    /// has one; otherwise its elements, its root and, for a geometry model, its materials go
    /// first and the colour scheme in use is applied again. A model no domain project holds is
    /// left alone.
    void removeDomainModel(model::IModel* model);
    /// removeElements, telling the sink (when given) what it does.
    void removeElements(QList<model::Element*>& elements, basic::IProgress* progress);

    /// Appends to result the objects whose value of the pattern's property (or name, for
    /// "_OBJECT_NAME_") matches any of the pattern's values, as the first domain project of the
    /// mask that has a value reports it; inherit is passed to those lookups. Sends "Check %1 /
    /// %2" to the project's sink every 500 objects.
    virtual void checkAttributes(const model::Filter& pattern,
        const QList<model::IObject*>& objects, QList<model::IObject*>& result, bool inherit,
        int domainMask);

    // Scratch values of scripts, kept while the project is open.

    QVariant tempValue(const QString& key) const { return m_tempValues.value(key); }
    void setTempValue(const QString& key, const QVariant& value) { m_tempValues[key] = value; }
    void clearTempValues() { m_tempValues.clear(); }
    /// In ascending order.
    QStringList tempValueKeys() const { return m_tempValues.keys(); }

    // Property exchange: values from outside under an import policy, property list documents.

    /// Writes one imported value onto the element under the options' target and policy.
    bool setPropertyValueWithPolicy(model::Element* element, const QString& name, int dataType,
        const QString& unit, model::IProject* domainProject, const QVariant& value,
        const ImportOptionsProperties& options, QTextStream* log);
    /// Reads a property list document into the project; result 1 done, -3 a value could not
    /// be written, -4 aborted, -6 not a property list.
    void importPropertiesFromJson(int& result, const ImportOptionsProperties& options,
        const QVariantMap& document, basic::IProgress* progress, QTextStream* log);
    /// Applies one property read from a model file to the geometry element of its ID (or of
    /// the options' namespace and the ID); false, with a log line, when there is none.
    bool applyPropertyDefinition(const ImportOptionsProperties& options,
        const model::vqiPropertyData& definition, QTextStream* log);
    /// The elements and property types per domain bit that a property list export takes.
    void collectPropertyExportScope(const PropertyExportOptions& options,
        QHash<int, QSet<model::Element*>>& elements,
        QHash<int, QSet<model::PropertyTypeKey>>& types, basic::IProgress* progress);
    /// Writes the property list document of the scope into document and returns it; error
    /// becomes -4 when the sink aborts.
    QVariantMap& exportPropertiesToJson(QVariantMap& document, basic::ErrorCode& error,
        const QHash<int, QSet<model::Element*>>& elements,
        const QHash<int, QSet<model::PropertyTypeKey>>& types, const PropertyExportOptions& options,
        QTextStream* log, basic::IProgress* progress);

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
