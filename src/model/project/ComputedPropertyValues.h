// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <utility>

namespace model {

class IProperty;

/// The value objects in which a project hands out the values it computes rather than stores
/// (link counts, link creators and editors): one per object and property, so a value handed out
/// stays that object's value when other objects are asked; asking for the same object and
/// property again brings it up to date. Values are made of the registered type of their name and
/// data type, and nothing is registered here. They live until the project forgets their object.
class ComputedPropertyValues
{
public:
    ComputedPropertyValues();
    ~ComputedPropertyValues();
    ComputedPropertyValues(const ComputedPropertyValues&) = delete;
    ComputedPropertyValues& operator=(const ComputedPropertyValues&) = delete;

    /// The object's value object of the property, holding the value; null when no type of that
    /// name and data type is registered.
    IProperty* hold(
        const QString& objectId, const QString& name, int dataType, const QVariant& value);
    /// Deletes the object's values.
    void forget(const QString& objectId);
    /// Deletes every value.
    void clear();

private:
    /// By object ID, then key text.
    std::map<std::pair<QString, QString>, std::unique_ptr<IProperty>> m_values;
};

} // namespace model
