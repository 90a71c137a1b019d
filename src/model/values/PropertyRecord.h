// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>

namespace model {

class IProperty;

/// One user-defined property of the project: a typed value with its unit (through the value's
/// registered type), a description, and who created and last changed it and when.
class PropertyRecord
{
public:
    /// Registers the type of (name, dataType) with the domain mask and unit, not inheritable,
    /// when it is not registered yet, and makes the value of that type. created is now.
    PropertyRecord(const QString& name, int dataType, int domainMask, const QVariant& value,
        const QString& unit);
    virtual ~PropertyRecord();
    PropertyRecord(const PropertyRecord&) = delete;
    PropertyRecord& operator=(const PropertyRecord&) = delete;

    /// The value object, owned by the record; null only for a data type without value class.
    IProperty* value() const { return m_value.get(); }
    /// Replaces the value object (a rename or retype makes one of another type).
    void setValue(std::unique_ptr<IProperty> value);
    /// The key text of the value's type; empty without a value.
    QString keyText() const;

    QDateTime created() const { return m_created; }
    void setCreated(const QDateTime& time) { m_created = time; }
    QString createdBy() const { return m_createdBy; }
    void setCreatedBy(const QString& user) { m_createdBy = user; }
    /// Null until the value, name, data type or description was first changed.
    QDateTime updated() const { return m_updated; }
    void setUpdated(const QDateTime& time) { m_updated = time; }
    QString updatedBy() const { return m_updatedBy; }
    void setUpdatedBy(const QString& user) { m_updatedBy = user; }
    QString desc() const { return m_desc; }
    void setDesc(const QString& text) { m_desc = text; }
    /// Records a change by the current user now.
    void stampUpdate();

private:
    std::unique_ptr<IProperty> m_value;
    QDateTime m_created;
    QString m_createdBy;
    QDateTime m_updated;
    QString m_updatedBy;
    QString m_desc;
};

} // namespace model
