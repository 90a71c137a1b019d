// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/SimpleProject.h"

#include <memory>

namespace domainActivities {

class TaskRestrictionsModel;
class TaskVisualisationModel;

/// The domain project of the activities domain: it holds the project's task models (time
/// schedules) and the project-wide tables of how tasks are shown in the 4D simulation and which
/// restrictions tasks carry. GUI thread only.
class ActivityProject : public model::SimpleProject
{
    Q_OBJECT

public:
    explicit ActivityProject(model::IGlobalProject* globalProject, QObject* parent = nullptr);
    ~ActivityProject() override;

    TaskVisualisationModel* taskVisualisationModel() const { return m_visualisation.get(); }
    TaskRestrictionsModel* taskRestrictionsModel() const { return m_restrictions.get(); }

private:
    std::unique_ptr<TaskVisualisationModel> m_visualisation;
    std::unique_ptr<TaskRestrictionsModel> m_restrictions;
};

} // namespace domainActivities
