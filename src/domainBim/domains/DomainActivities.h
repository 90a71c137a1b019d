// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/domains/DomainBase.h"

#include <memory>

namespace domainActivities {
class ActivityProject;
class TaskModel;
} // namespace domainActivities

namespace domainBim {

class DataProviderActivities;

/// The activities domain of the BIM project: its activities project with the schedules, its
/// data provider, and the creation of new schedules as documents of the project.
class DomainActivities : public DomainBase
{
public:
    explicit DomainActivities(BimProject* project);
    ~DomainActivities() override;

    int domainType() const override;
    void clear() override;
    model::IProject* domainProject() const override;
    DataProviderBase* dataProvider() const override;
    /// createTaskModel with the name and a new ID.
    model::IModel* createModel(const QString& name) override;
    /// A new schedule whose root task has the ID (a new one when empty) and, unless it is
    /// empty, the name; its project file name is the hashed model ID with ".modTS.tsxml". It is
    /// added to the activities project, entered in the document list (kind 5) and logged.
    domainActivities::TaskModel* createTaskModel(const QString& name, const QString& modelId);

    domainActivities::ActivityProject& activityProject() const { return *m_domainProject; }

private:
    std::unique_ptr<domainActivities::ActivityProject> m_domainProject;
    std::unique_ptr<DataProviderActivities> m_provider;
};

} // namespace domainBim
