// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace domainQA {

class ObjectCheckResult;

/// Stands for one check result in a check's rule script (as orvaneResult): the script reads and
/// sets the result's state and leaves messages on it. Created for one run; the result is not
/// owned and may be null, when every slot does nothing and answers empty.
class CheckResultWrapper : public QObject
{
    Q_OBJECT

public:
    CheckResultWrapper(QObject* parent, ObjectCheckResult* result);

public slots:
    void setCheckState(int state);
    int getCheckState() const;
    void addMessage(const QString& text);
    void addErrorMessage(const QString& text);
    /// The text of the newest message; empty when there is none.
    QString getLastMessageText() const;
    /// The newest message as {"text", "error"}; an empty map when there is none.
    QVariantMap getLastMessage() const;
    void removeLastMessage();
    /// Drops the error messages.
    void clearErrorLog();

private:
    ObjectCheckResult* m_result;
};

} // namespace domainQA
