// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QReadWriteLock>

namespace domainGeometry3D {

/// The cut-face painter's holder of the section records last computed by the clipping tool's
/// worker thread (one record per cut surface and plane; the record type belongs to the tool). The
/// list arrives on the GUI thread as a copy carried by a queued signal and shares its records
/// with the sender's copy until either changes it. The holder lives and is used on the GUI thread
/// only; its lock serves callers that read the list from elsewhere.
template <typename Record> class ThreadSafeClippingDataList
{
public:
    using ClippingDataList = QList<Record>;

    ThreadSafeClippingDataList() = default;
    ThreadSafeClippingDataList(const ThreadSafeClippingDataList&) = delete;
    ThreadSafeClippingDataList& operator=(const ThreadSafeClippingDataList&) = delete;
    /// Deletes the records from the last to the first when no other copy of the list shares
    /// them; a copy that still does keeps them.
    virtual ~ThreadSafeClippingDataList()
    {
        if (!list.isDetached())
            return;
        while (!list.isEmpty())
            list.removeLast();
    }

    ClippingDataList list;
    QReadWriteLock lock;
};

} // namespace domainGeometry3D
