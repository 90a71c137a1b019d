// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/providers/GeometryValueCaches.h"

namespace domainBim {

namespace {

template <typename Table, typename T>
bool findIn(const Table& table, const void* element, std::uint64_t stamp, T* value)
{
    const auto found = table.constFind(element);
    if (found == table.constEnd() || found->stamp != stamp)
        return false;
    if (value)
        *value = found->value;
    return true;
}

} // namespace

bool GeometryValueCaches::find(
    Quantity quantity, const void* element, std::uint64_t stamp, double* value) const
{
    return findIn(m_values[quantity], element, stamp, value);
}

bool GeometryValueCaches::find(
    TextQuantity quantity, const void* element, std::uint64_t stamp, QString* text) const
{
    return findIn(m_texts[quantity], element, stamp, text);
}

void GeometryValueCaches::store(
    Quantity quantity, const void* element, std::uint64_t stamp, double value)
{
    m_values[quantity].insert(element, { stamp, value });
}

void GeometryValueCaches::store(
    TextQuantity quantity, const void* element, std::uint64_t stamp, const QString& text)
{
    m_texts[quantity].insert(element, { stamp, text });
}

bool GeometryValueCaches::contains(Quantity quantity, const void* element) const
{
    return m_values[quantity].contains(element);
}

bool GeometryValueCaches::contains(TextQuantity quantity, const void* element) const
{
    return m_texts[quantity].contains(element);
}

void GeometryValueCaches::forget(const void* element)
{
    for (auto& table : m_values)
        table.remove(element);
    for (auto& table : m_texts)
        table.remove(element);
}

void GeometryValueCaches::clear()
{
    // Swapping with empty tables frees the memory, which clear() on a QHash may keep.
    for (auto& table : m_values)
        QHash<const void*, Entry<double>>().swap(table);
    for (auto& table : m_texts)
        QHash<const void*, Entry<QString>>().swap(table);
}

} // namespace domainBim
