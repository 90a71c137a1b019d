// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/SimpleProject.h"

namespace domainActivities {
class TaskRestrictionsModel;
class TaskVisualisationModel;
} // namespace domainActivities

namespace domainGeometry3D {
class Project;
} // namespace domainGeometry3D

namespace domainProcessComponents {

class ProcessComponentModel;

/// The domain project of the process components: the building parts and work steps that schedules
/// are calculated over. It reads the task visualisation and restriction tables of the activities
/// project, which it does not own. GUI thread only.
class ProcessComponentProject : public model::SimpleProject
{
    Q_OBJECT

public:
    /// The further projects are not owned.
    ProcessComponentProject(model::IGlobalProject* globalProject,
        domainGeometry3D::Project* geometryProject, QObject* parent = nullptr);
    ~ProcessComponentProject() override;

    /// A new empty model with a new ID, not yet added; the caller owns it until it adds it.
    ProcessComponentModel* createModel() const;

    domainGeometry3D::Project* geometryProject() const { return m_geometryProject; }

    /// The activities project's tables, read by the schedule calculation; not owned.
    void setTaskVisualisationModel(domainActivities::TaskVisualisationModel* model)
    {
        m_taskVisualisation = model;
    }
    domainActivities::TaskVisualisationModel* taskVisualisationModel() const
    {
        return m_taskVisualisation;
    }
    void setTaskRestrictionsModel(domainActivities::TaskRestrictionsModel* model)
    {
        m_taskRestrictions = model;
    }
    domainActivities::TaskRestrictionsModel* taskRestrictionsModel() const
    {
        return m_taskRestrictions;
    }

private:
    domainActivities::TaskVisualisationModel* m_taskVisualisation = nullptr;
    domainActivities::TaskRestrictionsModel* m_taskRestrictions = nullptr;
    domainGeometry3D::Project* m_geometryProject;
};

} // namespace domainProcessComponents
