// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QComboBox;
class QFrame;
class QTextBrowser;

namespace xqtglGui {
class xQGLViewListWidget;
}

namespace orvaneCoreGui {

/// The review panel of the viewpoint selected in the viewpoint list: the viewpoint's
/// properties and statuses, and a frame to add a comment with verbal status, status and
/// assignee. The frame opens only while exactly one viewpoint is selected.
class ViewpointStatusWidget : public QWidget
{
    Q_OBJECT

public:
    /// The list panel is not owned and must outlive this panel.
    explicit ViewpointStatusWidget(
        xqtglGui::xQGLViewListWidget* list, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    QComboBox* bcfStatusBox() const { return m_bcfStatus; }
    QFrame* addCommentFrame() const { return m_addComment; }

public slots:
    void onAddComment();
    void onCancel();

private:
    xqtglGui::xQGLViewListWidget* m_list;
    QTextBrowser* m_browser = nullptr;
    QFrame* m_addComment = nullptr;
    QComboBox* m_bcfStatus = nullptr;
};

} // namespace orvaneCoreGui
