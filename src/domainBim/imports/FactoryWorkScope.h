// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/imports/ImportFactory.h"

#include <QHash>
#include <QString>

namespace domainWorkScope {
class WorkScopeModel;
}

namespace domainBim {

/// The factory through which the bill-of-quantities readers build a work-scope model: it creates
/// and names the model, discards it when nobody takes it, turns the reader's property records
/// into values stored in it, and collects the quantities the reader finds per object of the
/// building model, which the project writes into the bill-of-quantities project after taking
/// the model. The project hands in the bill-of-quantities project as owner, which the factory
/// only keeps for the readers.
class FactoryWorkScope : public ImportFactory<domainWorkScope::WorkScopeModel>
{
public:
    explicit FactoryWorkScope(void* owner = nullptr);
    virtual ~FactoryWorkScope();

    /// Creates the work-scope model and keeps it as the factory's model: a default model when
    /// the options' modelId is empty, else one with that ID whose root item is named "BOQ" and
    /// has a new UUID; named with the options' modelName unless that is empty.
    virtual domainWorkScope::WorkScopeModel* createModel();
    /// Deletes the factory's model, when there is one, and forgets it.
    virtual void deleteModel();
    /// Stores the record's value in the factory's model under the record's element ID, its type
    /// registered for the bill-of-quantities domain (see storeImportedProperty). The stored
    /// value, or null without a model and for a data type that cannot be resolved.
    virtual model::IProperty* createProperty(const model::vqiPropertyData& record);

    void* owner() const { return m_owner; }
    /// Quantities by object ID of the building model, filled by the readers.
    QHash<QString, double>& quantities() { return m_quantities; }
    const QHash<QString, double>& quantities() const { return m_quantities; }

private:
    void* m_owner = nullptr;
    QHash<QString, double> m_quantities;
};

} // namespace domainBim
