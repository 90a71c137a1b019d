// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/imports/FactoryGeometry.h"

#include <QHash>
#include <QString>

namespace model {
class Element;
}

namespace datamodelVqi {

class IObjectProvider;

/// The base of the factory through which the VQI readers build a geometry model. It keeps every
/// object it made by ID, so that references read later in the file (proxy targets, openings,
/// parts) find them, and knows the object provider that drives the import.
///
/// The model belongs to whoever takes it; the factory holds plain pointers. GUI thread only.
class FactoryBase : public domainBim::FactoryGeometry
{
public:
    FactoryBase();
    ~FactoryBase() override;

    /// The object made under the ID; null when the factory made none.
    virtual model::Element* findObject(const QString& id) const;
    virtual bool hasObject(const QString& id) const;

    /// The provider that drives the import; not owned, may be null.
    IObjectProvider* provider() const { return m_provider; }
    void setProvider(IObjectProvider* provider) { m_provider = provider; }

protected:
    /// Enters the object under its ID, replacing an earlier one of the same ID; null is ignored.
    void registerObject(model::Element* object);
    /// Forgets the entry of the ID when it is this object.
    void forgetObject(const model::Element* object);

private:
    QHash<QString, model::Element*> m_objects;
    IObjectProvider* m_provider = nullptr;
};

} // namespace datamodelVqi
