// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCoreGui/CommentWidget.h"

#include "basicGui/formHelpers.h"

#include "orvaneCore/NavigatorProject.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvaneCoreGui {

CommentWidget::CommentWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("CommentWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* toolBar = basicGui::namedFrame("frameToolBar", this);
    auto* toolBarLayout = new QHBoxLayout(toolBar);
    toolBarLayout->setContentsMargins(2, 0, 2, 0);
    toolBarLayout->addWidget(basicGui::namedToolButton(
        "toolButtonCollapse", tr("..."), tr("Show or hide the notes"), toolBar));
    toolBarLayout->addWidget(basicGui::separatorLine("lineToolBarA", toolBar));
    toolBarLayout->addWidget(
        basicGui::namedToolButton("toolButtonAddDocument", tr("+"), tr("Add Note"), toolBar));
    toolBarLayout->addWidget(basicGui::namedToolButton(
        "toolButtonSetTextEditEditable", tr("Edit"), tr("Edit the note"), toolBar));
    toolBarLayout->addWidget(basicGui::separatorLine("lineToolBarB", toolBar));
    toolBarLayout->addWidget(basicGui::namedToolButton(
        "toolButtonInsert", tr("Insert"), tr("Insert a picture"), toolBar));
    toolBarLayout->addWidget(
        basicGui::namedToolButton("toolButtonTools", tr("Tools"), tr("Text formatting"), toolBar));
    toolBarLayout->addStretch(1);
    layout->addWidget(toolBar);

    auto* link = basicGui::namedFrame("frameLink", this);
    layout->addWidget(link);

    m_documents = new QListWidget(this);
    m_documents->setObjectName(QStringLiteral("listWidgetDocuments"));
    layout->addWidget(m_documents);
    m_editor = new QTextEdit(this);
    m_editor->setObjectName(QStringLiteral("textEdit"));
    m_editor->setReadOnly(true);
    layout->addWidget(m_editor, 1);
}

void CommentWidget::setProject(orvaneCore::NavigatorProject* project) { m_project = project; }

void CommentWidget::hideDocumentList() { m_documents->hide(); }

void CommentWidget::showDocumentList() { m_documents->show(); }

orvaneCore::NavigatorProject* CommentWidget::project() const { return m_project; }

} // namespace orvaneCoreGui
