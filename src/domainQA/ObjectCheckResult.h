// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainQA/CheckBaseElement.h"

#include <QList>
#include <QString>

namespace domainQA {

/// The result of checking one object: a node of a check model that refers to the object it
/// checked. The reference is kept as an ID while the object is not loaded and as a pointer (not
/// owned) once it is resolved.
class ObjectCheckResult : public CheckBaseElement
{
public:
    using CheckBaseElement::CheckBaseElement;

    /// The checked object; null while it is not resolved.
    model::IObject* checkedElement() const { return m_checkedElement; }
    /// The checked object's ID while it is set, else the stored ID.
    QString checkedElementId() const;
    /// Stores the object and its ID (an empty ID for null).
    void setCheckedElement(model::IObject* element);

    /// The state the check gave the result (its scripts may change it).
    int checkState() const { return m_checkState; }
    void setCheckState(int state) { m_checkState = state; }
    /// Whether the last run of the check's rule script failed.
    bool scriptFailed() const { return m_scriptFailed; }
    void setScriptFailed(bool failed) { m_scriptFailed = failed; }
    /// The messages the check and its scripts left on the result, oldest first; error messages
    /// form the error log.
    struct Message
    {
        QString text;
        bool error = false;
    };
    const QList<Message>& messages() const { return m_messages; }
    void addMessage(const QString& text, bool error) { m_messages.append({ text, error }); }
    void removeLastMessage()
    {
        if (!m_messages.isEmpty())
            m_messages.removeLast();
    }
    /// Drops the error messages; the others stay.
    void clearErrorLog();

private:
    model::IObject* m_checkedElement = nullptr;
    QString m_checkedElementId;
    int m_checkState = 0;
    bool m_scriptFailed = false;
    QList<Message> m_messages;
};

} // namespace domainQA
