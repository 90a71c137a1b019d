// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry of the quantity take-off's construction elements.
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/domains/DomainQto.h"
#include "domainBim/project/BimProject.h"
#include "domainBim/project/CoreAPI.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainQto/QtoElements.h"
#include "domainQto/QtoModel.h"
#include "domainQto/QtoProject.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

namespace domainBim {

namespace {

const QString qtoName = QStringLiteral("QTO");
const QString qtoPrefix = QStringLiteral("qto:");
const QString propertyValueFunction = QStringLiteral("PROPERTYVALUE");

/// Ends the geometry project's hierarchy reset on every way out.
class HierarchyReset
{
public:
    explicit HierarchyReset(domainGeometry3D::Project& project)
        : m_project(project)
    {
        m_project.startHierarchyReset();
    }
    ~HierarchyReset() { m_project.finishHierarchyReset(); }
    HierarchyReset(const HierarchyReset&) = delete;
    HierarchyReset& operator=(const HierarchyReset&) = delete;

private:
    domainGeometry3D::Project& m_project;
};

QString containerIdOf(const domainQto::ConstructionElement& element)
{
    return QString(element.id()).remove(qtoPrefix);
}

/// A text property of the QTO geometry, registered on first use.
void storeText(domainGeometry3D::Model& model, const QString& id, const QString& name,
    const QVariant& value, int dataType = model::DataTypeString)
{
    model.storePropertyValue(id, name, dataType, model::DomainGeometry, value, true, false);
}

/// The element and everything below it, parents before their children.
void collectSubtree(model::Element* element, QList<model::Element*>& out)
{
    out.append(element);
    auto* container = dynamic_cast<model::IContainer*>(element);
    if (!container)
        return;
    for (model::IContainerObject* child : container->children()) {
        if (auto* childElement = dynamic_cast<model::Element*>(child))
            collectSubtree(childElement, out);
    }
}

/// A part of the function text without blanks and quotes around it.
QString bareArgument(const QString& text)
{
    return text.trimmed().remove(QLatin1Char('"')).remove(QLatin1Char('\''));
}

} // namespace

domainQto::QtoModel* DomainQto::findQtoModelOfElement(
    const domainQto::ConstructionElement& element) const
{
    for (model::IModel* model : m_domainProject->models()) {
        if (model->repository().findElement(element.id()))
            return dynamic_cast<domainQto::QtoModel*>(model);
    }
    return nullptr;
}

domainGeometry3D::Model* DomainQto::findGeometryModelHolding(const QString& id) const
{
    for (domainGeometry3D::Model* model : project()->geometryProject()->geometryModels()) {
        if (model->repository().findElement(id))
            return model;
    }
    return nullptr;
}

domainGeometry3D::GeometricContainer* DomainQto::findQtoContainer() const
{
    return project()->geometry()->findContainer(qtoName, qtoName);
}

domainGeometry3D::GeometricContainer* DomainQto::findConstructionElementContainer(
    const domainQto::ConstructionElement& element) const
{
    domainGeometry3D::GeometricContainer* qtoContainer = findQtoContainer();
    if (!qtoContainer)
        return nullptr;
    // By the ID the container was made with: business keys need not be unique.
    auto* container = dynamic_cast<domainGeometry3D::GeometricContainer*>(
        project()->geometryProject()->findElement(containerIdOf(element)));
    return container && container->parent() == qtoContainer ? container : nullptr;
}

domainGeometry3D::GeometricProxy* DomainQto::findQtoProxy(
    const domainGeometry3D::GeometricElement& element,
    const domainQto::ConstructionElement& constructionElement) const
{
    domainGeometry3D::GeometricContainer* container
        = findConstructionElementContainer(constructionElement);
    if (!container)
        return nullptr;
    for (model::IContainerObject* child : container->children()) {
        if (child->object() == &element)
            return dynamic_cast<domainGeometry3D::GeometricProxy*>(child);
    }
    return nullptr;
}

void DomainQto::writeQtoVariableProperties(
    const QString& elementId, const QString& proxyId, const domainQto::VariableHeader& variable)
{
    domainGeometry3D::Model* model = findGeometryModelHolding(elementId);
    if (!model)
        return;
    storeText(*model, elementId, QStringLiteral("qto:Name"), variable.name);
    storeText(*model, elementId, QStringLiteral("qto:OrvaneFunction"), variable.orvaneFunction);
    if (!variable.orvaneFunction.contains(propertyValueFunction))
        return;
    QString arguments = variable.orvaneFunction;
    arguments.remove(propertyValueFunction + QLatin1Char('(')).remove(QLatin1Char(')'));
    QStringList parts = arguments.split(QLatin1Char(','));
    if (parts.size() != 2)
        parts = arguments.split(QLatin1Char(';'));
    if (parts.size() != 2)
        return;
    const QString name = bareArgument(parts.at(0));
    const QString dataType = bareArgument(parts.at(1));
    CoreAPI api(project());
    const QString value = api.getPropertyValueAsString(proxyId, name, dataType, true);
    storeText(*model, elementId, QStringLiteral("qto:Value"), value,
        model::dataTypeFromString(dataType));
}

bool DomainQto::createGeometryForConstructionElements(
    QSet<const domainQto::ConstructionElement*> ceSet,
    QSet<const domainGeometry3D::GeometricElement*> geSet, bool reevaluate)
{
    Q_UNUSED(reevaluate)
    if (ceSet.isEmpty() || geSet.isEmpty())
        return true;
    DomainGeometry& geometry = *project()->geometry();
    int code = 0;
    domainGeometry3D::GeometricContainer* qtoContainer
        = geometry.getOrCreateContainer(qtoName, qtoName, code);
    if (!qtoContainer)
        return false;
    domainGeometry3D::Project& geometryProject = geometry.geometryProject();
    HierarchyReset reset(geometryProject);
    for (const domainQto::ConstructionElement* ce : qAsConst(ceSet)) {
        domainGeometry3D::GeometricContainer* container = findConstructionElementContainer(*ce);
        if (!container) {
            const QString id
                = geometry.createSubContainer(qtoContainer->id(), ce->businessKey(), false,
                    containerIdOf(*ce));
            container = dynamic_cast<domainGeometry3D::GeometricContainer*>(
                geometryProject.findElement(id));
            if (!container)
                return false;
            if (domainGeometry3D::Model* model = findGeometryModelHolding(id)) {
                storeText(*model, id, QStringLiteral("qto:CeID"), ce->id());
                storeText(*model, id, QStringLiteral("qto:OriginCeID"), ce->originId());
                storeText(*model, id, QStringLiteral("qto:OriginCeBk"), ce->businessKey());
                storeText(*model, id, QStringLiteral("qto:OriginCeCatalogBk"), ce->originCatalogBk());
                if (const domainQto::QtoModel* qtoModel = findQtoModelOfElement(*ce)) {
                    const domainQto::TvxCatalogIdentifier& catalog = qtoModel->identifier();
                    storeText(*model, id, QStringLiteral("qto:OriginCeLicensee"),
                        catalog.licenseeBusinessKey);
                    storeText(*model, id, QStringLiteral("qto:OriginCeOrganization"),
                        catalog.organizationBusinessKey);
                    storeText(
                        *model, id, QStringLiteral("qto:CeCatalogBk"), catalog.catalogBusinessKey);
                }
            }
        }
        for (const domainGeometry3D::GeometricElement* ge : qAsConst(geSet)) {
            if (findQtoProxy(*ge, *ce))
                continue;
            const QString proxyId = geometry.createProxy(container->id(), ge->name(), false);
            auto* proxy = dynamic_cast<domainGeometry3D::GeometricProxy*>(
                geometryProject.findElement(proxyId));
            if (!proxy)
                continue;
            proxy->setTarget(const_cast<domainGeometry3D::GeometricElement*>(ge));
            for (const domainQto::VariableHeader& variable : ce->loadVariableHeaders()) {
                if (variable.orvaneFunction.isEmpty())
                    continue;
                const QString elementId
                    = geometry.createGenericElement(proxyId, variable.businessKey, false);
                if (geometryProject.findElement(elementId))
                    writeQtoVariableProperties(elementId, proxyId, variable);
            }
        }
    }
    return true;
}

void DomainQto::deleteGeometryForConstructionElements(
    QSet<const domainQto::ConstructionElement*> ceSet,
    QSet<const domainGeometry3D::GeometricElement*> geSet)
{
    QSet<domainGeometry3D::GeometricProxy*> proxies;
    for (const domainQto::ConstructionElement* ce : qAsConst(ceSet)) {
        for (const domainGeometry3D::GeometricElement* ge : qAsConst(geSet)) {
            if (domainGeometry3D::GeometricProxy* proxy = findQtoProxy(*ge, *ce))
                proxies.insert(proxy);
        }
    }
    if (proxies.isEmpty())
        return;
    HierarchyReset reset(project()->geometry()->geometryProject());
    QList<model::Element*> removed;
    for (domainGeometry3D::GeometricProxy* proxy : qAsConst(proxies))
        collectSubtree(proxy, removed);
    project()->removeElements(removed, nullptr);
    QList<model::Element*> empty;
    if (domainGeometry3D::GeometricContainer* qtoContainer = findQtoContainer()) {
        for (model::IContainerObject* child : qtoContainer->children()) {
            auto* container = dynamic_cast<domainGeometry3D::GeometricContainer*>(child);
            if (container && container->children().isEmpty())
                empty.append(container);
        }
    }
    if (!empty.isEmpty())
        project()->removeElements(empty, nullptr);
}

void DomainQto::deleteGeometryForAllConstructionElements()
{
    domainGeometry3D::GeometricContainer* qtoContainer = findQtoContainer();
    if (!qtoContainer)
        return;
    QList<model::Element*> removed;
    for (model::IContainerObject* child : qtoContainer->children()) {
        if (auto* element = dynamic_cast<model::Element*>(child))
            collectSubtree(element, removed);
    }
    if (!removed.isEmpty())
        project()->removeElements(removed, nullptr);
}

} // namespace domainBim
