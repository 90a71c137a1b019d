// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace domainActivities {

/// The project's table of how the elements linked to tasks are shown while the 4D simulation
/// runs; the activities project owns one, and the process-components project reads it.
class TaskVisualisationModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

} // namespace domainActivities
