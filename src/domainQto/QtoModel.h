// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainQto/TvxCatalogIdentifier.h"
#include "model/repository/IModel.h"

namespace domainQto {

class Container;

/// One quantity take-off model: a catalogue as a tree of containers and construction elements
/// below one root container. Storage types 0 and 1 keep the model in a model file of its own with
/// the project; 2 is a catalogue that is read again from the vendor's database.
class QtoModel : public model::IModel
{
public:
    static constexpr int storageCatalog = 2;

    /// A model with the ID (a new UUID when empty), storage type 1, and an unnamed root
    /// container.
    explicit QtoModel(const QString& id = QString());
    /// A model holding the catalogue: its ID is the identifier's key, its root container's ID
    /// the key followed by "-oh" and its name the identifier's name.
    QtoModel(const TvxCatalogIdentifier& identifier, int storageType);
    /// Deletes the root with everything below it.
    ~QtoModel() override;

    const QString& name() const override;
    void setName(const QString& name) override;
    void refresh() override { }
    QString providerName() const override { return QStringLiteral("QtoModel"); }
    void registerPropertyTypes() override { }
    void releaseData() override { }
    /// Deletes the elements below the root, empties the repository and registers the root again.
    void clearModel() override;
    model::IContainer* rootContainer() const override;
    model::Element* rootElement() const override;
    /// The root stays: it is made with the model.
    void setRootContainer(model::IContainer* root) override { Q_UNUSED(root) }

    Container* rootQtoContainer() const { return m_root; }
    const TvxCatalogIdentifier& identifier() const { return m_identifier; }
    void setIdentifier(const TvxCatalogIdentifier& identifier) { m_identifier = identifier; }
    int storageType() const { return m_storageType; }
    void setStorageType(int type) { m_storageType = type; }

private:
    Container* m_root;
    TvxCatalogIdentifier m_identifier;
    int m_storageType;
};

} // namespace domainQto
