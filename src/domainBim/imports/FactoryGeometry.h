// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/imports/ImportFactory.h"

namespace domainGeometry3D {
class Model;
}

namespace domainBim {

/// The base of the factory through which a reader of a geometry format builds its model: it
/// creates and names the model, discards it when nobody takes it, and turns the reader's
/// property records into values stored in the model. The project copies the import options in
/// before the read, takes the model and copies the options back after it. Derived factories add
/// the creation of the format's containers and elements.
class FactoryGeometry : public ImportFactory<domainGeometry3D::Model>
{
public:
    FactoryGeometry();
    virtual ~FactoryGeometry();

    /// Creates the model and keeps it as the factory's model: with the options' modelId as ID
    /// (a generated one when it is empty) and named with the options' modelName unless that is
    /// empty.
    virtual domainGeometry3D::Model* createModel();
    /// Deletes the factory's model, when there is one, and forgets it.
    virtual void deleteModel();
    /// Stores the record's value in the factory's model under the record's element ID, its type
    /// registered for the geometry domain (see storeImportedProperty). The stored value, or null
    /// without a model and for a data type that cannot be resolved.
    virtual model::IProperty* createProperty(const model::vqiPropertyData& record);
};

} // namespace domainBim
