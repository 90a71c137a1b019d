// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repository/IModel.h"

namespace model {

class Container;

/// A model whose root is a plain container, registered in its repository; the model's name is
/// the root's. The domains whose elements are not built yet keep their models in this form.
class SimpleModel : public IModel
{
public:
    /// A model with the ID (a new UUID when empty) whose root gets a new UUID and the name.
    SimpleModel(const QString& id, const QString& providerName, const QString& name = QString());
    /// Unregisters the root and deletes it with everything below it.
    ~SimpleModel() override;

    const QString& name() const override;
    void setName(const QString& name) override;

    void refresh() override { }
    QString providerName() const override { return m_providerName; }
    void registerPropertyTypes() override { }
    void releaseData() override { }

    /// Empties the repository as the base does, then registers the root again.
    void clearModel() override;
    IContainer* rootContainer() const override;
    Element* rootElement() const override;
    /// The root stays: a simple model has no other kind of root to take.
    void setRootContainer(IContainer* root) override { Q_UNUSED(root) }

protected:
    /// A model with the ID (a new UUID when empty) that takes over the root.
    SimpleModel(const QString& id, const QString& providerName, Container* root);

private:
    QString m_providerName;
    Container* m_root;
};

} // namespace model
