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

void ObjectCheckResult::clearErrorLog()
{
    for (int i = m_messages.size() - 1; i >= 0; --i) {
        if (m_messages.at(i).error)
            m_messages.removeAt(i);
    }
}

} // namespace domainQA
