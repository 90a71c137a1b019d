// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "model/objects/IPropertyProvider.h"

#include <memory>

namespace model {
class IProject;
}

namespace domainBim {

class BimProject;

/// The provider of the material of each geometric element as eleven read-only properties
/// ("vqMaterial..."): transparency, ambient and diffuse colour as text and per component, and
/// the material's name and ID. It keeps no values: each is read from the element's material when
/// asked, and elements without a material have none. Ranked right after the data providers. A
/// returned value stays the provider's and is valid until its next call of property. The project
/// is not owned. GUI thread only.
class DataProviderMaterial : public model::IPropertyProvider, public basic::IProgressDelegate
{
public:
    /// Registers the eleven types.
    explicit DataProviderMaterial(BimProject* project);
    ~DataProviderMaterial() override;

    BimProject* project() const { return m_project; }

    void refresh() override { }
    QString providerName() const override;
    int priority() const override;
    /// The material value of a geometry-domain object; null for other objects, for elements
    /// without a material and for any other name or data type.
    model::IProperty* property(model::IContainerObject* object, const QString& name, int dataType,
        bool inherit, bool* inherited) override;
    /// -1 (read only) for the provider's types; 0 for any other.
    int setPropertyValue(
        const QString& objectId, const QString& name, int dataType, const QVariant& value) override;
    /// The eleven types when the mask shares a domain with the geometry domain; else none.
    void collectPropertyTypes(int domainMask, QHash<QString, model::PropertyTypeKey>& out) override;
    int domainType() const override;
    int supportedDomains() const override;
    /// Refused (-1) for the provider's types, 0 otherwise; nothing is removed.
    qint8 removePropertyType(
        const model::PropertyTypeKey& key, int domainMask, int* removedCount) override;
    void registerPropertyTypes() override;
    void releaseData() override { }
    /// collectPropertyTypes with the mask's geometry domain only; the filter is not used.
    void collectPropertyTypesFiltered(const QString& filter, int domainMask,
        QHash<QString, model::PropertyTypeKey>& out) override;

    /// Whether the geometry project's type table has the type (key text) active; false without
    /// a project.
    bool isPropertyTypeActive(const QString& keyText) const;
    /// The geometry domain's project; null without a BIM project.
    model::IProject* domainProject() const;

private:
    BimProject* m_project;
    std::unique_ptr<model::IProperty> m_lastValue;
};

} // namespace domainBim
