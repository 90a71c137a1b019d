// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Email.h"

#include <QPointer>
#include <QWidget>

class QFrame;
class QItemSelectionModel;
class QModelIndex;
class QTableView;

namespace model {
class IGlobalProject;
}
namespace xqtgl {
class xQGLView;
class xQGLWidget;
class xQGLViewModel;
} // namespace xqtgl

namespace xqtglGui {

/// The panel that lists the viewpoints of the 3D view's viewpoint model: a header, the table
/// and below it a collapsible frame for the viewpoint status editor, then the tool bar. A double
/// click on a row shows its viewpoint in the view. The host hides or moves parts through the
/// frame accessors.
class xQGLViewListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit xQGLViewListWidget(
        model::IGlobalProject* project, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Shows the view's viewpoint model (when it has one) in the table; not owned.
    void setGlWidget(xqtgl::xQGLWidget* view);
    xqtgl::xQGLViewModel* viewpointModel() const;
    QItemSelectionModel* selectionModel() const;
    /// The viewpoint of the selected row when exactly one row is selected, else null.
    xqtgl::xQGLView* currentViewpoint() const;

    /// Sends viewpoints by e-mail; the host configures the mail program and message.
    basic::Email& mailSender() { return m_mailSender; }

    QTableView* getTableView() const { return tableView; }
    QFrame* getFrameHeader() const { return frameHeader; }
    QFrame* getFrameBCFButton() const { return frameBCFButton; }
    /// The collapsible frame below the table; hidden at start.
    QFrame* getFrameViewpoint() const { return frameViewpoint; }

public slots:
    void showViewpoint(const QModelIndex& index);
    /// Shows the collapsible frame when hidden, else hides it.
    void showHideViewpointFrame();

private:
    model::IGlobalProject* project;
    QPointer<xqtgl::xQGLWidget> view;
    QFrame* frameHeader = nullptr;
    QTableView* tableView = nullptr;
    QFrame* frameViewpoint = nullptr;
    QFrame* frameBCFButton = nullptr;
    basic::Email m_mailSender;
};

} // namespace xqtglGui
