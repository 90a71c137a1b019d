// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QFile>

#include <algorithm>
#include <new>

#include <sys/resource.h>
#include <unistd.h>

// Helpers of the tests of binary element bodies: streams of the model files' version, and a
// limit on the memory a reader may take while it reads untrusted counts.

/// The bytes that `write(stream)` puts into a stream of the model files' version.
template <typename Write> QByteArray bodyBytes(Write write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    write(stream);
    return bytes;
}

/// What `read(stream)` answers on a stream of the model files' version over the bytes.
template <typename Read> bool readBody(const QByteArray& bytes, Read read)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_8);
    return read(stream);
}

/// Lowers the address space this process may take to what it uses now plus some headroom, for
/// the lifetime of the object: a reader that trusts a huge count then fails to allocate (an
/// exception the test catches) instead of taking the machine's memory. A test checks ok() first.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(rlim_t headroom)
    {
        const rlim_t used = usedBytes();
        if (used == 0 || getrlimit(RLIMIT_AS, &m_old) != 0)
            return;
        rlimit limit = m_old;
        limit.rlim_cur = m_old.rlim_max == RLIM_INFINITY
            ? used + headroom
            : std::min(used + headroom, m_old.rlim_max);
        m_ok = setrlimit(RLIMIT_AS, &limit) == 0;
    }
    ~AddressSpaceLimit()
    {
        if (m_ok)
            setrlimit(RLIMIT_AS, &m_old);
    }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

    bool ok() const { return m_ok; }

private:
    /// The process's current virtual size; 0 when it cannot be read.
    static rlim_t usedBytes()
    {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return 0;
        const QList<QByteArray> fields = statm.readAll().split(' ');
        bool ok = false;
        const qulonglong pages = fields.value(0).toULongLong(&ok);
        return ok ? rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) : 0;
    }

    rlimit m_old {};
    bool m_ok = false;
};

/// Runs the read under an address-space limit of 64 MiB headroom; false (and a failed check of
/// the test) when the limit could not be set or the reader tried to allocate beyond it.
template <typename Read> bool readsWithinMemory(Read read, bool& answer)
{
    AddressSpaceLimit limit(64u << 20);
    if (!limit.ok())
        return false;
    try {
        answer = read();
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}
