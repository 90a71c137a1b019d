// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace basic {
class IProgressDelegate;
}

namespace domainBim {

/// The script object "console" of the automation and result-script engines: lets a script
/// write to its host's progress sink. The delegate is not owned; without a sink the text is
/// dropped.
class Console : public QObject
{
    Q_OBJECT

public:
    explicit Console(basic::IProgressDelegate* delegate, QObject* parent = nullptr);

public slots:
    /// A status line.
    void log(const QString& msg);
    /// An error line.
    void error(const QString& msg);
    /// A log line.
    void append(const QString& msg);

private:
    basic::IProgressDelegate* m_delegate;
};

} // namespace domainBim
