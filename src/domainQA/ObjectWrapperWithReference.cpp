// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainQA/ObjectWrapperWithReference.h"

#include "domainQA/ObjectCheckResult.h"

namespace domainQA {

ObjectWrapperWithReference::ObjectWrapperWithReference(QObject* parent, ObjectCheckResult* result)
    : model::ObjectWrapper(parent, result)
    , m_result(result)
{ }

QString ObjectWrapperWithReference::refID() const
{
    return m_result ? m_result->checkedElementId() : QString();
}

} // namespace domainQA
