// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/SimpleProject.h"

#include "model/links/ObjectToObjectSet.h"

namespace model {

SimpleProject::SimpleProject(int domainType, IGlobalProject* globalProject,
    const QString& providerName, const DomainTexts& texts, QObject* parent)
    : IProject(domainType, globalProject, new ObjectToObjectSet, parent)
    , m_providerName(providerName)
    , m_texts(texts)
    , m_hierarchy(std::make_unique<IObjectHierarchy>(this, &m_root, texts.id))
{
    setDomainTexts();
}

SimpleProject::~SimpleProject()
{
    // The tree model reads the root while it goes.
    m_hierarchy.reset();
}

IContainer* SimpleProject::createContainer(IObject* object, const QString& name)
{
    Q_UNUSED(object)
    Q_UNUSED(name)
    return nullptr;
}

void SimpleProject::setDomainTexts() { mutableDomainTexts() = m_texts; }

} // namespace model
