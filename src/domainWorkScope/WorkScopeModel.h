// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repository/IModel.h"

#include <QObject>

namespace domainWorkScope {

class WorkScopeItem;

/// One bill of quantities of the work-scope domain: the model owns its root item (of type
/// ElementBoQ), below which the categories, items, sheets and rows hang, and keeps every
/// element registered by ID in its repository. The model's name is the root item's name. The
/// GAEB imports create it through their factory.
class WorkScopeModel : public QObject, public model::IModel
{
    Q_OBJECT

public:
    /// A model with a new UUID as ID and a root item with a new UUID named "newBoQModel"
    /// (translated, context "domainWorkScope::WorkScopeModel").
    explicit WorkScopeModel(QObject* parent = nullptr);
    /// A model with the ID whose root item has the given ID and name.
    WorkScopeModel(const QString& modelId, const QString& name, const QString& rootId,
        QObject* parent = nullptr);
    /// Unregisters the root item and deletes it with every element below it.
    ~WorkScopeModel() override;

    // As an object: the name is the root item's.

    const QString& name() const override;
    void setName(const QString& name) override;

    // As a property provider.

    void refresh() override { }
    /// "BoQ Model".
    QString providerName() const override;
    /// The bill-of-quantities properties of the elements are not declared yet.
    void registerPropertyTypes() override { }
    void releaseData() override { }

    // As a model.

    /// Empties the repository as the base does, then registers the root item again.
    void clearModel() override;
    /// The root item.
    model::IContainer* rootContainer() const override;
    model::Element* rootElement() const override;
    /// Takes a work-scope item as the new root: it leaves its parent, and the old root with
    /// every element below it is unregistered and deleted. Anything but an item, and the
    /// current root, change nothing.
    void setRootContainer(model::IContainer* root) override;

    WorkScopeItem* rootItem() const { return m_root; }

private:
    WorkScopeItem* m_root = nullptr;
};

} // namespace domainWorkScope
