// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>

namespace model {

/// Gives object IDs (often long GUID texts) short running numbers from 1 in the order they are
/// first met, so writers can refer to objects by number and readers can map numbers back.
class IdIndexMapper
{
public:
    /// The ID's number; an unknown ID gets the next number.
    int indexOf(const QString& id);
    /// The ID's number, or -1 when it has none (nothing is numbered).
    int find(const QString& id) const;
    /// The number in decimal when the ID has one, else the ID itself.
    QString indexText(const QString& id) const;
    void clear();
    /// Numbers the objects' IDs afresh in list order; an ID met twice keeps its first number.
    template <typename ObjectList> void rebuild(const ObjectList& objects)
    {
        clear();
        for (const auto* object : objects)
            indexOf(object->id());
    }

    const QMap<QString, int>& table() const { return m_table; }
    int count() const { return m_counter; }

private:
    int m_counter = 0;
    QMap<QString, int> m_table;
};

} // namespace model
