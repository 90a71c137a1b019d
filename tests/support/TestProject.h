// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/links/ObjectToObjectSet.h"
#include "model/objects/Container.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>

namespace testSupport {

/// An object tree model that shows nothing; the project code only uses its root and resets.
class TestHierarchy : public model::IObjectHierarchy
{
public:
    using model::IObjectHierarchy::IObjectHierarchy;
    QModelIndex index(int, int, const QModelIndex&) const override { return QModelIndex(); }
    QModelIndex parent(const QModelIndex&) const override { return QModelIndex(); }
    int rowCount(const QModelIndex&) const override { return 0; }
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }
};

/// A domain project with one object tree whose root is a plain container and no containers of
/// its own.
class TestProject : public model::IProject
{
public:
    explicit TestProject(int domain, model::IGlobalProject* global = nullptr)
        : model::IProject(domain, global, new model::ObjectToObjectSet)
        , m_hierarchy(this, &m_root, QStringLiteral("tree"))
    { }

    model::IObjectHierarchy* objectHierarchy() const override
    {
        return const_cast<TestHierarchy*>(&m_hierarchy);
    }
    model::IObjectHierarchy* secondObjectHierarchy() const override { return nullptr; }
    model::IContainer* createContainer(model::IObject*, const QString&) override { return nullptr; }
    void setDomainTexts() override { }

    void refresh() override { }
    QString providerName() const override { return QStringLiteral("TestProject"); }

    model::Container& root() { return m_root; }
    TestHierarchy& hierarchy() { return m_hierarchy; }

private:
    model::Container m_root;
    TestHierarchy m_hierarchy;
};

} // namespace testSupport
