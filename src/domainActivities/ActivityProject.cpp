// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainActivities/ActivityProject.h"

#include "domainActivities/TaskRestrictionsModel.h"
#include "domainActivities/TaskVisualisationModel.h"
#include "model/values/domains.h"

namespace domainActivities {

namespace {

model::DomainTexts activityTexts()
{
    model::DomainTexts texts;
    texts.id = QStringLiteral("domainActivities");
    texts.domainName = QStringLiteral("Activities");
    texts.itemName = QStringLiteral("Task");
    texts.itemsName = QStringLiteral("Tasks");
    texts.itemsNameDative = QStringLiteral("Tasks");
    return texts;
}

} // namespace

ActivityProject::ActivityProject(model::IGlobalProject* globalProject, QObject* parent)
    : model::SimpleProject(model::DomainActivities, globalProject,
        QStringLiteral("Activities Project"), activityTexts(), parent)
    , m_visualisation(std::make_unique<TaskVisualisationModel>())
    , m_restrictions(std::make_unique<TaskRestrictionsModel>())
{ }

ActivityProject::~ActivityProject() = default;

} // namespace domainActivities
