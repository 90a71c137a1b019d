// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainGeometry.h"

#include "basic/identifiers.h"
#include "basic/strings.h"
#include "domainBim/documents/Document.h"
#include "domainBim/documents/DocumentModel.h"
#include "domainBim/project/ApplicationConfig.h"
#include "domainBim/project/BimProject.h"
#include "domainBim/project/modelFileNames.h"
#include "domainBim/providers/DataProviderGeometry.h"
#include "domainBim/providers/DataProviderMaterial.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "model/objects/IContainer.h"
#include "model/project/IObjectHierarchy.h"
#include "model/values/PropertyAccessRights.h"
#include "model/values/domains.h"

#include <QDateTime>

namespace domainBim {

namespace {

/// What a geometry model's file name ends in for the storage format.
QString geometryModelExtension(const ApplicationConfig* config)
{
    const int format = config ? config->storageFormat() : ApplicationConfig::storageFormatXml;
    if (format == ApplicationConfig::storageFormatBinary)
        return QStringLiteral("vqb");
    if (format == ApplicationConfig::storageFormatVq2)
        return QStringLiteral("vq2");
    return QStringLiteral("vqixml");
}

} // namespace

DomainGeometry::DomainGeometry(BimProject* project)
    : DomainBase(project)
    , m_domainProject(std::make_unique<domainGeometry3D::Project>(project))
    , m_provider(std::make_unique<DataProviderGeometry>())
    , m_materialProvider(std::make_unique<DataProviderMaterial>(project))
{
    bindDataProvider(*m_provider);
    m_domainProject->addPropertyProvider(m_materialProvider.get(), false);
}

DomainGeometry::~DomainGeometry() = default;

int DomainGeometry::domainType() const { return model::DomainGeometry; }

void DomainGeometry::clear() { clearDomainProject(); }

model::IProject* DomainGeometry::domainProject() const { return m_domainProject.get(); }

DataProviderBase* DomainGeometry::dataProvider() const { return m_provider.get(); }

domainGeometry3D::Model* DomainGeometry::createModel(const QString& name)
{
    return createGeometryModel(name, false);
}

domainGeometry3D::Model* DomainGeometry::createGeometryModel(
    const QString& name, bool withContainer, const QString& modelId, const QString& containerId)
{
    auto* model
        = new domainGeometry3D::Model(modelId.isEmpty() ? basic::createUuidString() : modelId);
    model->setName(name);
    if (withContainer) {
        auto* container = new domainGeometry3D::GeometricContainer(model->rootContainer(),
            containerId.isEmpty() ? basic::createUuidString() : containerId, name);
        model->repository().addElement(container);
    }

    model::MetaData metaData = model->metaData();
    const QDateTime now = QDateTime::currentDateTime();
    const QString user = basic::userName();
    metaData.setProjectFileName(freeModelFileName(*project(), model->id(),
        QStringLiteral(".modGEO.") + geometryModelExtension(project()->applicationConfig())));
    metaData.setExportFileName(QStringLiteral("CREATED_BY_ORVANE"));
    metaData.setExportCreated(now);
    metaData.setImported(now);
    metaData.setExportCreatedBy(user);
    metaData.setImportedBy(user);
    metaData.markUpdated();
    model->metaData() = metaData;

    project()->documentModel()->addDocument(new Document(Document::KindGeometry, model));
    m_domainProject->startHierarchyReset();
    m_domainProject->addGeometryModel(model);
    m_domainProject->finishHierarchyReset();
    logModelCreated("DomainGeometry", *model);
    return model;
}

domainGeometry3D::GeometricContainer* DomainGeometry::findContainer(
    const QString& modelName, const QString& containerName) const
{
    domainGeometry3D::Model* model = m_domainProject->geometryModelByName(modelName);
    return model ? model->rootContainerByName(containerName) : nullptr;
}

domainGeometry3D::GeometricContainer* DomainGeometry::getOrCreateContainer(
    const QString& modelName, const QString& containerName, int& code)
{
    domainGeometry3D::Model* model = m_domainProject->geometryModelByName(modelName);
    if (!model)
        model = createGeometryModel(modelName, false);
    if (domainGeometry3D::GeometricContainer* found = model->rootContainerByName(containerName)) {
        code = 1;
        return found;
    }
    if (!model::hasWriteRight(model->defaultAccessRight())) {
        code = -1;
        return nullptr;
    }
    auto* container = new domainGeometry3D::GeometricContainer(
        model->rootContainer(), basic::createUuidString(), containerName);
    model->repository().addElement(container);
    model->metaData().markUpdated();
    refreshHierarchy();
    return container;
}

QString DomainGeometry::createSubContainer(
    const QString& parentId, const QString& name, bool notify, const QString& containerId)
{
    return createElement(ElementKind::Container, parentId, name, notify, containerId);
}

QString DomainGeometry::createProxy(const QString& parentId, const QString& name, bool notify)
{
    return createElement(ElementKind::Proxy, parentId, name, notify, QString());
}

QString DomainGeometry::createGenericElement(
    const QString& parentId, const QString& name, bool notify)
{
    return createElement(ElementKind::Generic, parentId, name, notify, QString());
}

QString DomainGeometry::createElement(
    ElementKind kind, const QString& parentId, const QString& name, bool notify, const QString& id)
{
    model::Element* parent = m_domainProject->findElement(parentId);
    if (!parent)
        return QStringLiteral("-1");
    auto* container = kind == ElementKind::Generic
        ? dynamic_cast<model::IContainer*>(parent)
        : dynamic_cast<domainGeometry3D::GeometricContainer*>(parent);
    if (!container)
        return QStringLiteral("-2");
    domainGeometry3D::Model* model = m_domainProject->findGeometryModelOfElement(parent);
    if (!model || !model::hasWriteRight(model->defaultAccessRight()))
        return QString();
    // Proxies and generic elements belong inside a model's containers, not on its root.
    if (kind != ElementKind::Container && parent == model->rootElement())
        return QString();
    const QString newId = id.isEmpty() ? basic::createUuidString() : id;
    model::Element* element = nullptr;
    if (kind == ElementKind::Container)
        element = new domainGeometry3D::GeometricContainer(container, newId, name);
    else if (kind == ElementKind::Proxy)
        element = new domainGeometry3D::GeometricProxy(container, newId, name);
    else
        element = new domainGeometry3D::GenericElement(container, newId, name);
    model->repository().addElement(element);
    model->metaData().markUpdated();
    if (notify)
        refreshHierarchy();
    return newId;
}

void DomainGeometry::refreshHierarchy()
{
    m_domainProject->startHierarchyReset();
    m_domainProject->finishHierarchyReset();
}

} // namespace domainBim
