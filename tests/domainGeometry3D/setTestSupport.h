// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/identifiers.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/sets/ISetFileOwner.h"
#include "domainGeometry3D/sets/SmartSetContainer.h"
#include "model/project/ISetChooser.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"

#include <QString>

/// A project stand-in for the set files and the grouping: a selection-set root, the elements
/// e1 to e4 and a set folder. New sets get a fresh ID and a default name when given none.
class FakeOwner : public domainGeometry3D::ISetFileOwner
{
public:
    explicit FakeOwner(const QString& folder)
        : m_folder(folder)
    {
        for (const char* id : { "e1", "e2", "e3", "e4" })
            new domainGeometry3D::GenericElement(
                &elements, QString::fromLatin1(id), QString::fromLatin1(id));
    }
    ~FakeOwner() override
    {
        root.deleteAllChildren();
        elements.deleteAllChildren();
    }

    QString setFolder() const override { return m_folder; }
    model::IContainer* setTreeRoot() const override
    {
        return const_cast<domainGeometry3D::SelectionSetsContainer*>(&root);
    }
    domainGeometry3D::SelectionSetsContainer* createSelectionSet(
        model::IContainer* parent, const QString& id, const QString& name) override
    {
        auto* set = new domainGeometry3D::SelectionSetsContainer(parent,
            id.isEmpty() ? basic::newUuidString() : id,
            name.isEmpty() ? QStringLiteral("newSelectionSet") : name);
        set->childrenChanged();
        return set;
    }
    domainGeometry3D::SmartSetContainer* createSmartSet(
        model::IContainer* parent, const QString& id, const QString& name) override
    {
        auto* set = new domainGeometry3D::SmartSetContainer(parent,
            id.isEmpty() ? basic::newUuidString() : id,
            name.isEmpty() ? QStringLiteral("newSmartSet") : name);
        set->childrenChanged();
        return set;
    }
    model::Element* elementById(const QString& id) const override
    {
        return const_cast<domainGeometry3D::SelectionSetsContainer&>(elements).findElement(id);
    }
    model::Element* element(const QString& id) const { return elementById(id); }

    void setFolder(const QString& folder) { m_folder = folder; }

    domainGeometry3D::SelectionSetsContainer root { nullptr, QStringLiteral("root"),
        QStringLiteral("root") };
    domainGeometry3D::SelectionSetsContainer elements { nullptr, QStringLiteral("elements"),
        QStringLiteral("e") };

private:
    QString m_folder;
};

/// A text property key.
inline model::PropertyTypeKey stringKey(const QString& name)
{
    return model::PropertyTypeKey(name, model::DataTypeString);
}

/// The first sub-set of the set with the name, or null.
inline domainGeometry3D::SelectionSetsContainer* childSet(
    const model::IContainer& set, const QString& name)
{
    for (model::IContainerObject* child : set.children()) {
        auto* subSet = dynamic_cast<domainGeometry3D::SelectionSetsContainer*>(child);
        if (subSet && subSet->name() == name)
            return subSet;
    }
    return nullptr;
}

/// A set chooser that picks the sets it was given.
class FixedChooser : public model::ISetChooser
{
public:
    explicit FixedChooser(QSet<model::IContainer*> sets)
        : m_sets(std::move(sets))
    { }
    void chooseSets(const QList<model::Element*>&, QSet<model::IContainer*>& sets) override
    {
        sets = m_sets;
    }

private:
    QSet<model::IContainer*> m_sets;
};
