// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class QFrame;
class QListWidget;
class QTextEdit;

namespace orvaneCore {
class NavigatorProject;
}

namespace orvaneCoreGui {

/// The notes panel: a tool bar, the list of the project's notes and the editor of the note
/// shown. The host hides the controls it does not offer by their object names.
class CommentWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CommentWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// The navigator project whose notes the panel shows (not owned).
    void setProject(orvaneCore::NavigatorProject* project);
    orvaneCore::NavigatorProject* project() const;

    QListWidget* documentList() const { return m_documents; }
    QTextEdit* editor() const { return m_editor; }

public slots:
    void hideDocumentList();
    void showDocumentList();

private:
    QPointer<orvaneCore::NavigatorProject> m_project;
    QListWidget* m_documents = nullptr;
    QTextEdit* m_editor = nullptr;
};

} // namespace orvaneCoreGui
