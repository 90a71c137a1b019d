// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/objects/IObserver.h"

#include <QSet>

namespace model {

class IModel;
class IProject;

/// Told by a project about its models: cleared, single models added or removed, and the sets of
/// models added or removed while the project held its notices.
class IProjectObserver : public IObserver
{
public:
    virtual void onProjectCleared(IProject* project) = 0;
    virtual void onModelAdded(IProject* project, IModel* model) = 0;
    virtual void onModelRemoved(IProject* project, IModel* model) = 0;
    virtual void onModelsAdded(IProject* project, const QSet<IModel*>& models) = 0;
    virtual void onModelsRemoved(IProject* project, const QSet<IModel*>& models) = 0;
};

} // namespace model
