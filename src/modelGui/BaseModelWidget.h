// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QFrame;
class QHBoxLayout;
class QTreeView;

namespace modelGui {

/// The common frame of the model panels: a title row, a tool strip (tools, filter, add/remove,
/// details and formula switches, expand/collapse) and the tree of the panel's model. Derived
/// panels add their own controls to the rows; hosts hide the controls they do not offer by
/// their object names.
class BaseModelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BaseModelWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    QTreeView* treeView() const { return m_treeView; }

    /// Whether the tree offers its context menu; on by default.
    void setContextMenusEnabled(bool enabled);
    bool contextMenusEnabled() const { return m_contextMenus; }

signals:
    /// The tree asked for its context menu while context menus are on.
    void contextMenuRequested(const QPoint& position);

protected:
    QFrame* titleFrame() const { return m_title; }
    QHBoxLayout* titleLayout() const;
    QHBoxLayout* toolLayout() const;

private:
    QFrame* m_title = nullptr;
    QFrame* m_toolBar = nullptr;
    QTreeView* m_treeView = nullptr;
    bool m_contextMenus = true;
};

} // namespace modelGui
