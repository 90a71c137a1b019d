// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainWorkScope/WorkScopeProject.h"

#include "basic/identifiers.h"
#include "domainWorkScope/WorkScopeItem.h"
#include "domainWorkScope/WorkScopeModel.h"
#include "model/values/domains.h"

namespace domainWorkScope {

namespace {

model::DomainTexts projectTexts()
{
    model::DomainTexts texts;
    texts.id = QStringLiteral("domainWorkScope");
    texts.domainName = QStringLiteral("Bill of Quantities");
    texts.itemName = QStringLiteral("Item");
    texts.itemsName = QStringLiteral("Items");
    texts.itemsNameDative = QStringLiteral("Items");
    return texts;
}

} // namespace

WorkScopeProject::WorkScopeProject(model::IGlobalProject* globalProject,
    domainGeometry3D::Project* geometryProject, QObject* parent)
    : model::SimpleProject(model::DomainBoq, globalProject, QStringLiteral("Work Scope Project"),
        projectTexts(), parent)
    , m_geometryProject(geometryProject)
{ }

WorkScopeProject::~WorkScopeProject() = default;

WorkScopeModel* WorkScopeProject::createModel() const { return new WorkScopeModel(); }

WorkScopeItem* WorkScopeProject::createItem(
    WorkScopeItem* parent, int elementType, const QString& id, const QString& name)
{
    if (!parent)
        return nullptr;
    for (model::IModel* candidate : models()) {
        if (candidate->repository().findElement(parent->id()) != parent)
            continue;
        auto* item = new WorkScopeItem(
            parent, id.isEmpty() ? basic::createUuidString() : id, name, elementType);
        candidate->repository().addElement(item);
        return item;
    }
    return nullptr;
}

} // namespace domainWorkScope
