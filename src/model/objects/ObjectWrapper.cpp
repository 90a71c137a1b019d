// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/ObjectWrapper.h"

#include "model/objects/IObject.h"

namespace model {

ObjectWrapper::ObjectWrapper(QObject* parent, IObject* object)
    : QObject(parent)
    , m_object(object)
{ }

QString ObjectWrapper::ID() const { return m_object ? m_object->id() : QString(); }

QString ObjectWrapper::name() const { return m_object ? m_object->name() : QString(); }

} // namespace model
