// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

#include <QColor>
#include <QHash>
#include <QPair>
#include <QScriptProgram>
#include <QString>
#include <QVariant>

namespace model {
class IObject;
}

namespace domainBim {

/// One script property type: the key of the property type it computes, the three programs that
/// compute an object's value, text colour and background colour, and their results per object.
/// Changing a program's text drops that program's results; changing the caching flag drops all
/// of them. Display name, unit and inheritance belong to the registered property type of the key.
class PropertyCode
{
public:
    /// A cached value: whether it came from the parent container, and the value (invalid: none).
    using CachedValue = QPair<bool, QVariant>;

    PropertyCode() = default;
    virtual ~PropertyCode() = default;

    const model::PropertyTypeKey& key() const { return m_key; }
    /// Replaces name and data type; the results stay.
    void setKey(const model::PropertyTypeKey& key) { m_key = key; }

    const QString& valueCode() const { return m_valueCode; }
    const QString& fgColorCode() const { return m_fgColorCode; }
    const QString& bgColorCode() const { return m_bgColorCode; }
    /// Null until the program is given a text.
    QScriptProgram valueProgram() const { return m_valueProgram; }
    QScriptProgram fgColorProgram() const { return m_fgColorProgram; }
    QScriptProgram bgColorProgram() const { return m_bgColorProgram; }
    /// A text that differs from the stored one replaces the program and drops its results only.
    void setValueCode(const QString& text);
    void setFgColorCode(const QString& text);
    void setBgColorCode(const QString& text);

    /// Whether results are remembered per object; true for a new code.
    bool caching() const { return m_caching; }
    /// A change drops all results.
    void setCaching(bool caching);
    /// Drops all results.
    void clearCaches();
    /// Drops the results of one object, which is going away.
    void forgetObject(const model::IObject* object);

    QHash<const model::IObject*, CachedValue>& valueCache() { return m_valueCache; }
    QHash<const model::IObject*, QColor>& fgColorCache() { return m_fgColorCache; }
    QHash<const model::IObject*, QColor>& bgColorCache() { return m_bgColorCache; }

private:
    QHash<const model::IObject*, CachedValue> m_valueCache;
    QHash<const model::IObject*, QColor> m_fgColorCache;
    QHash<const model::IObject*, QColor> m_bgColorCache;
    model::PropertyTypeKey m_key;
    bool m_caching = true;
    QString m_valueCode;
    QScriptProgram m_valueProgram;
    QString m_fgColorCode;
    QScriptProgram m_fgColorProgram;
    QString m_bgColorCode;
    QScriptProgram m_bgColorProgram;
};

} // namespace domainBim
