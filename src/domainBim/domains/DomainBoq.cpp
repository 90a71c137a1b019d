// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainBoq.h"

#include "basic/identifiers.h"
#include "basic/strings.h"
#include "domainBim/documents/Document.h"
#include "domainBim/documents/DocumentModel.h"
#include "domainBim/project/BimProject.h"
#include "domainBim/providers/domainDataProviders.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainWorkScope/WorkScopeItem.h"
#include "domainWorkScope/WorkScopeModel.h"
#include "domainWorkScope/WorkScopeProject.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/objects/IContainer.h"

#include <QDateTime>

namespace domainBim {

DomainBoq::DomainBoq(BimProject* project)
    : DomainBase(project)
    , m_domainProject(
          std::make_unique<domainWorkScope::WorkScopeProject>(project, project->geometryProject()))
    , m_provider(std::make_unique<DataProviderBoq>())
{
    bindDataProvider(*m_provider);
}

DomainBoq::~DomainBoq() = default;

int DomainBoq::domainType() const { return model::DomainBoq; }

void DomainBoq::clear() { clearDomainProject(); }

model::IProject* DomainBoq::domainProject() const { return m_domainProject.get(); }

DataProviderBase* DomainBoq::dataProvider() const { return m_provider.get(); }

model::IModel* DomainBoq::createModel(const QString& name)
{
    model::IModel* model = addNewModel(m_domainProject->createModel(), name);
    if (!model)
        return nullptr;
    model->metaData().markUpdated();
    project()->documentModel()->addDocument(new Document(Document::KindBillOfQuantities, model));
    logModelCreated("DomainBoq", *model);
    return model;
}

void DomainBoq::createWorkScopeItems(
    model::IContainer* container, domainWorkScope::WorkScopeItem* parent)
{
    if (!container || !parent)
        return;
    const QDateTime time = QDateTime::currentDateTime();
    const QString user = basic::userName();
    model::IPropertyProvider* geometry = project()->geometryProject();
    m_domainProject->addRef();
    geometry->addRef();
    createItemsBelow(container, parent, user, time);
    geometry->release();
    m_domainProject->release();
}

void DomainBoq::createItemsBelow(model::IContainer* container,
    domainWorkScope::WorkScopeItem* parent, const QString& user, const QDateTime& time)
{
    for (int i = 0; i < container->count(); ++i) {
        model::IContainerObject* child = container->childAt(i);
        if (auto* sub = dynamic_cast<domainGeometry3D::GeometricContainer*>(child)) {
            domainWorkScope::WorkScopeItem* item = m_domainProject->createItem(
                parent, domainWorkScope::ElementCategory, basic::createUuidString(), sub->name());
            if (!item)
                continue;
            createItemsBelow(sub, item, user, time);
            item->setElementTypeCode(item->count() == 0 ? domainWorkScope::ElementItem
                                                        : domainWorkScope::ElementCategory);
        } else if (model::IObject* object = child ? child->object() : nullptr) {
            m_domainProject->linkSet()->addLink(parent, object, user, time);
        }
    }
}

} // namespace domainBim
