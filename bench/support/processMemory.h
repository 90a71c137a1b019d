// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The memory figures of the running process that the benchmarks print, read from /proc.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace benchSupport {

/// A "/proc/self/status" value in kB ("VmHWM:" the peak, "VmRSS:" the current size); 0 when
/// it cannot be read.
inline long statusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith(key))
            return line.mid(static_cast<int>(qstrlen(key))).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

/// Starts the peak ("VmHWM:") afresh from the current size.
inline void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace benchSupport
