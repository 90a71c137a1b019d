// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/Container.h"

namespace domainActivities {

/// One activity of a time schedule, and at the same time the container of its sub-tasks: a task
/// model's root task holds the tasks read from one schedule. Here with its planning mode; the
/// dates, durations and numbers of a schedule join it with the activities domain.
class Task : public model::Container
{
public:
    /// Planning modes (mode()).
    enum Mode {
        /// The task's dates are the user's; a summary task keeps its own dates.
        ModeManual = 1,
        /// A summary task's dates follow its sub-tasks.
        ModeAutomatic = 2
    };

    /// A task with a new UUID as ID and an empty name, appended to the parent when one is given.
    explicit Task(model::IContainer* parent = nullptr);
    Task(model::IContainer* parent, const QString& id, const QString& name);

    /// The activities domain.
    int domainType() const override;

    /// ModeManual for a new task; any other value counts as undefined.
    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }

private:
    int m_mode = ModeManual;
};

} // namespace domainActivities
