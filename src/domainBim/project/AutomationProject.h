// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace model {
class IModel;
}

namespace domainBim {

class BimProject;

/// The automation runs of a BIM project, shown as a table by the automation panel. The project
/// is not owned.
class AutomationProject : public QObject
{
    Q_OBJECT

public:
    explicit AutomationProject(BimProject* project, QObject* parent = nullptr)
        : QObject(parent)
        , m_project(project)
    { }

    BimProject* project() const { return m_project; }

    /// Passes on that a model joined the project, for the runs that start on new models.
    void onModelAdded(model::IModel* model) { emit modelAdded(model); }
    /// Passes on that a model left the project.
    void onModelRemoved(model::IModel* model) { emit modelRemoved(model); }

signals:
    void modelAdded(model::IModel* model);
    void modelRemoved(model::IModel* model);

private:
    BimProject* m_project;
};

} // namespace domainBim
