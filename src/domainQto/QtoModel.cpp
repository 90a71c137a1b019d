// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainQto/QtoModel.h"

#include "basic/identifiers.h"
#include "domainQto/QtoElements.h"

namespace domainQto {

QtoModel::QtoModel(const QString& id)
    : model::IModel(id.isEmpty() ? basic::createUuidString() : id)
    , m_root(new Container(nullptr, basic::createUuidString(), QString()))
    , m_storageType(1)
{
    repository().addElement(m_root);
}

QtoModel::QtoModel(const TvxCatalogIdentifier& identifier, int storageType)
    : model::IModel(identifier.key())
    , m_root(new Container(nullptr, identifier.key() + QStringLiteral("-oh"), identifier.name))
    , m_identifier(identifier)
    , m_storageType(storageType)
{
    repository().addElement(m_root);
}

QtoModel::~QtoModel()
{
    repository().removeElementById(m_root->id());
    m_root->deleteAllChildren();
    delete m_root;
}

const QString& QtoModel::name() const { return m_root->name(); }

void QtoModel::setName(const QString& name) { m_root->setName(name); }

void QtoModel::clearModel()
{
    m_root->deleteAllChildren();
    model::IModel::clearModel();
    repository().addElement(m_root);
}

model::IContainer* QtoModel::rootContainer() const { return m_root; }

model::Element* QtoModel::rootElement() const { return m_root; }

} // namespace domainQto
