// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/Container.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"

#include <memory>

namespace model {

/// A domain project with one object tree over a plain container, its own link set and no
/// containers of its own kind. The domains whose elements are not built yet keep their project
/// in this form; the provider name and the domain words are given to the constructor.
class SimpleProject : public IProject
{
    Q_OBJECT

public:
    SimpleProject(int domainType, IGlobalProject* globalProject, const QString& providerName,
        const DomainTexts& texts, QObject* parent = nullptr);
    ~SimpleProject() override;

    IObjectHierarchy* objectHierarchy() const override { return m_hierarchy.get(); }
    IObjectHierarchy* secondObjectHierarchy() const override { return nullptr; }
    IContainer* createContainer(IObject* object, const QString& name) override;
    void setDomainTexts() override;
    void refresh() override { }
    QString providerName() const override { return m_providerName; }

private:
    QString m_providerName;
    DomainTexts m_texts;
    Container m_root;
    std::unique_ptr<IObjectHierarchy> m_hierarchy;
};

} // namespace model
