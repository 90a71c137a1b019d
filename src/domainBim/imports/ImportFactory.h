// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/imports/ImportOptions.h"
#include "domainBim/imports/importedProperties.h"
#include "model/values/vqiPropertyData.h"

#include <memory>

namespace domainBim {

/// What every import factory holds: the model being built, which it hands over to whoever takes
/// it, and the options of the import, which the import dialogs edit here. A factory never
/// deletes a model in its destructor; the factories that can discard a model nobody took say so.
template <typename ModelType> class ImportFactory
{
public:
    ImportFactory(const ImportFactory&) = delete;
    ImportFactory& operator=(const ImportFactory&) = delete;

    /// The model being built; null before it is created and after it was taken or discarded.
    ModelType* model() const { return m_model; }
    /// Hands the model to the caller, which owns it from now on; the factory forgets it.
    std::unique_ptr<ModelType> takeModel()
    {
        std::unique_ptr<ModelType> taken(m_model);
        m_model = nullptr;
        return taken;
    }

    ImportOptions& options() { return m_options; }
    const ImportOptions& options() const { return m_options; }

protected:
    ImportFactory() = default;
    ~ImportFactory() = default;

    /// Makes the new model the factory's model; one created before and not taken is no longer
    /// the factory's.
    ModelType* keepModel(ModelType* model)
    {
        m_model = model;
        return model;
    }
    /// Deletes the factory's model, when there is one, and forgets it.
    void discardModel()
    {
        delete m_model;
        m_model = nullptr;
    }
    /// Stores the record's value in the factory's model under the record's element ID, its
    /// type registered for the domain (see storeImportedProperty).
    model::IProperty* storeProperty(int domain, const model::vqiPropertyData& record)
    {
        return storeImportedProperty(m_model, domain, record, record.elementId);
    }

private:
    ModelType* m_model = nullptr;
    ImportOptions m_options;
};

} // namespace domainBim
