// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/IdIndexMapper.h"

namespace model {

int IdIndexMapper::indexOf(const QString& id)
{
    auto found = m_table.find(id);
    if (found == m_table.end())
        found = m_table.insert(id, ++m_counter);
    return found.value();
}

int IdIndexMapper::find(const QString& id) const { return m_table.value(id, -1); }

QString IdIndexMapper::indexText(const QString& id) const
{
    const auto found = m_table.constFind(id);
    return found == m_table.constEnd() ? id : QString::number(found.value());
}

void IdIndexMapper::clear()
{
    m_table.clear();
    m_counter = 0;
}

} // namespace model
