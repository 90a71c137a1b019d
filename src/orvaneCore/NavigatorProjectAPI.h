// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

namespace orvaneCore {

class NavigatorProject;

/// The object through which scripts and the remote-control link reach the navigator project.
/// Its script operations are added with the script engine; the project is not owned.
class NavigatorProjectAPI : public QObject
{
    Q_OBJECT

public:
    explicit NavigatorProjectAPI(NavigatorProject* project, QObject* parent = nullptr);
    ~NavigatorProjectAPI() override;

    NavigatorProject* project() const;

private:
    QPointer<NavigatorProject> m_project;
};

} // namespace orvaneCore
