// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/FactoryBase.h"

#include "model/objects/Element.h"

namespace datamodelVqi {

FactoryBase::FactoryBase() = default;

FactoryBase::~FactoryBase() = default;

model::Element* FactoryBase::findObject(const QString& id) const { return m_objects.value(id); }

bool FactoryBase::hasObject(const QString& id) const { return m_objects.contains(id); }

void FactoryBase::registerObject(model::Element* object)
{
    if (object)
        m_objects.insert(object->id(), object);
}

void FactoryBase::forgetObject(const model::Element* object)
{
    if (object && m_objects.value(object->id()) == object)
        m_objects.remove(object->id());
}

} // namespace datamodelVqi
