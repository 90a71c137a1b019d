// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainQA/ObjectCheckResult.h"

namespace domainQA {

QString ObjectCheckResult::checkedElementId() const
{
    return m_checkedElement ? m_checkedElement->id() : m_checkedElementId;
}

void ObjectCheckResult::setCheckedElement(model::IObject* element)
{
    m_checkedElement = element;
    m_checkedElementId = element ? element->id() : QString();
}

} // namespace domainQA
