// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgress.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace testSupport {

/// A progress sink that writes down what it is told, in order: the fractions, the log lines and
/// the status lines, which also reach the log as they do in a sink without a status line of its
/// own. Error lines reach the log unchanged. It answers that the user cancelled once canceled is
/// set.
class RecordingProgress : public basic::IProgress
{
public:
    void setProgress(double fraction) override { fractions.append(fraction); }
    void message(const QString& line) override { lines.append(line); }
    void statusMessage(const QString& line) override
    {
        statusLines.append(line);
        basic::IProgress::statusMessage(line);
    }
    void setMessageContext(const QString& text) override { context = text; }
    QString messageContext() const override { return context; }
    bool isCanceled() const override { return canceled; }

    QList<double> fractions;
    QStringList lines;
    QStringList statusLines;
    QString context;
    bool canceled = false;
};

/// A recording sink that answers that the user cancelled from the moment it is told the given
/// log line on.
class CancellingProgress : public RecordingProgress
{
public:
    explicit CancellingProgress(const QString& line)
        : m_line(line)
    { }
    void message(const QString& line) override
    {
        RecordingProgress::message(line);
        if (line == m_line)
            canceled = true;
    }

private:
    QString m_line;
};

} // namespace testSupport
