// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace basic {

/// Result of an operation that can fail: a negative code is a failure, 0 means nothing was
/// reported (the cleared state), a positive code is success (1 done, 2 done with a remark).
/// Failures are returned in it, never thrown across components.
class ErrorCode
{
public:
    /// The code of an operation that was done.
    static constexpr int successCode = 1;

    ErrorCode() = default;
    ErrorCode(int code, const QString& message)
        : code(code)
        , m_message(message)
    { }
    virtual ~ErrorCode() = default;
    ErrorCode(const ErrorCode&) = default;
    ErrorCode& operator=(const ErrorCode&) = default;

    /// Back to the state after default construction: code 0 and no message.
    virtual void clear();
    /// A copy of the message text.
    virtual QString message() const;
    void setMessage(const QString& message) { m_message = message; }

    /// A result with the success code and the message (empty, or "OK" where an operation says
    /// so).
    static ErrorCode success(const QString& message = QString())
    {
        return ErrorCode(successCode, message);
    }

    bool failed() const { return code < 0; }
    bool succeeded() const { return code > 0; }

    int code = 0;

protected:
    QString m_message;
};

} // namespace basic
