// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/imports/ImportFactory.h"

namespace domainActivities {
class TaskModel;
}

namespace domainBim {

/// The base of the factory through which a schedule reader builds its task model: it creates
/// and names the model and turns the reader's property records into values stored in it. The
/// project hands in the activities domain as owner, which the base only keeps for the readers.
class FactoryActivities : public ImportFactory<domainActivities::TaskModel>
{
public:
    explicit FactoryActivities(void* owner = nullptr);
    virtual ~FactoryActivities();

    /// Creates the task model with the options' modelId as ID (a new UUID when it is empty, so
    /// the model ID is "model-" and that UUID) and keeps it as the factory's model; the options'
    /// modelName, unless empty, names the root task.
    virtual domainActivities::TaskModel* createModel();
    /// Stores the record's value in the factory's model under the record's element ID, its type
    /// registered for the activities domain (see storeImportedProperty). The stored value, or
    /// null without a model and for a data type that cannot be resolved.
    virtual model::IProperty* createProperty(const model::vqiPropertyData& record);

    void* owner() const { return m_owner; }

private:
    void* m_owner = nullptr;
};

} // namespace domainBim
