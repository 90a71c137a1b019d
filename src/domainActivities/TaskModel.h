// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repository/IModel.h"

namespace domainActivities {

class Task;

/// One time schedule of the activities domain: an imported schedule file or a schedule built by
/// hand. The model owns its root task, whose sub-tasks are the schedule's tasks, and keeps every
/// task registered by ID in its repository. The model's name is the root task's name. Schedule
/// importers create it through their factory.
class TaskModel : public model::IModel
{
public:
    /// The model's ID is "model-" followed by the given ID, also for an empty one. The root task
    /// takes the ID and the name, an empty name becoming "newTaskModel" (translated, context
    /// "TaskModel"); with an empty ID the root task gets a new UUID and an empty name instead.
    /// The root task is automatically planned and registered in the repository.
    TaskModel(const QString& id, const QString& name);
    /// Unregisters the root task and deletes it with every task below it.
    ~TaskModel() override;

    // As an object: the name is the root task's.

    const QString& name() const override;
    void setName(const QString& name) override;

    // As a property provider.

    void refresh() override { }
    /// "Task Model".
    QString providerName() const override;
    /// The task model declares no property types of its own yet.
    void registerPropertyTypes() override { }
    void releaseData() override { }
    /// 0 for every property: task values are set through the activities project.
    int setPropertyValue(
        const QString& objectId, const QString& name, int dataType, const QVariant& value) override;

    // As a model.

    /// Empties the repository as the base does, then registers the root task again.
    void clearModel() override;
    /// The root task.
    model::IContainer* rootContainer() const override;
    model::Element* rootElement() const override;
    /// Takes a task as the new root: it leaves its parent, the old root task is unregistered
    /// and deleted (its sub-tasks are left alone), and the new root is made automatically
    /// planned and registered. Anything but a task, and the current root, change nothing.
    void setRootContainer(model::IContainer* root) override;

    Task* rootTask() const { return m_root; }

private:
    Task* m_root = nullptr;
};

} // namespace domainActivities
