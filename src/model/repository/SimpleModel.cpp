// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/repository/SimpleModel.h"

#include "basic/identifiers.h"
#include "model/objects/Container.h"

namespace model {

SimpleModel::SimpleModel(const QString& id, const QString& providerName, const QString& name)
    : SimpleModel(id, providerName, new Container(nullptr, basic::createUuidString(), name))
{ }

SimpleModel::SimpleModel(const QString& id, const QString& providerName, Container* root)
    : IModel(id.isEmpty() ? basic::createUuidString() : id)
    , m_providerName(providerName)
    , m_root(root)
{
    repository().addElement(m_root);
}

SimpleModel::~SimpleModel()
{
    repository().removeElementById(m_root->id());
    m_root->deleteAllChildren();
    delete m_root;
}

const QString& SimpleModel::name() const { return m_root->name(); }

void SimpleModel::setName(const QString& name) { m_root->setName(name); }

void SimpleModel::clearModel()
{
    IModel::clearModel();
    repository().addElement(m_root);
}

IContainer* SimpleModel::rootContainer() const { return m_root; }

Element* SimpleModel::rootElement() const { return m_root; }

} // namespace model
