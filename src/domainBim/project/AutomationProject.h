// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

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

private:
    BimProject* m_project;
};

} // namespace domainBim
