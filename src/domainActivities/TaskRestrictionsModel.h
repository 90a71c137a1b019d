// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace domainActivities {

/// The project's table of the restrictions tasks carry; the activities project owns one, and
/// the process-components project reads it.
class TaskRestrictionsModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

} // namespace domainActivities
