// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/IProjectObserver.h"

namespace orvaneCore {

class NavigatorProject;

/// Tells the project's automation runs about models added to or removed from any domain project,
/// while it is observing; the project switches it off while notifications are suspended.
class ProjectObserver : public model::IProjectObserver
{
public:
    /// Registers itself with every domain project of the project.
    explicit ProjectObserver(NavigatorProject* project);
    ~ProjectObserver() override;

    void onProjectCleared(model::IProject* project) override;
    void onModelAdded(model::IProject* project, model::IModel* model) override;
    void onModelRemoved(model::IProject* project, model::IModel* model) override;
    void onModelsAdded(model::IProject* project, const QSet<model::IModel*>& models) override;
    void onModelsRemoved(model::IProject* project, const QSet<model::IModel*>& models) override;

private:
    NavigatorProject* m_project;
};

} // namespace orvaneCore
