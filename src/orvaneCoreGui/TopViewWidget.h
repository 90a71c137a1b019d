// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

namespace orvaneCore {
class NavigatorProject;
}

namespace orvaneCoreGui {

/// The top-view panel: a header and a tool bar to create, delete and rename the project's top
/// views and to choose the height step; the plan itself is drawn below them. The host hides the
/// controls it does not offer by their object names.
class TopViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TopViewWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// The navigator project whose top views the panel shows (not owned).
    void setProject(orvaneCore::NavigatorProject* project);
    orvaneCore::NavigatorProject* project() const;

private:
    QPointer<orvaneCore::NavigatorProject> m_project;
};

} // namespace orvaneCoreGui
