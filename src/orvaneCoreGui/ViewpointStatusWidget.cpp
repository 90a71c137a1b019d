// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCoreGui/ViewpointStatusWidget.h"

#include "basicGui/formHelpers.h"

#include "xqtglGui/xQGLViewListWidget.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvaneCoreGui {

ViewpointStatusWidget::ViewpointStatusWidget(
    xqtglGui::xQGLViewListWidget* list, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_list(list)
{
    setObjectName(QStringLiteral("ViewpointStatusWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("textBrowser"));
    layout->addWidget(m_browser, 1);
    auto* buttons = basicGui::namedFrame("frame_4", this);
    buttons->setMinimumHeight(36);
    auto* buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(2, 0, 2, 0);
    QToolButton* add = basicGui::namedToolButton(
        "toolButtonAddComment", tr("Add Comment"), tr("Add Comment to current viewpoint"), buttons);
    buttonsLayout->addWidget(add);
    buttonsLayout->addStretch(1);
    layout->addWidget(buttons);

    m_addComment = basicGui::namedFrame("frameAddComment", this);
    auto* form = new QGridLayout(m_addComment);
    form->addWidget(new QLabel(tr("Comment"), m_addComment), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* comment = new QTextEdit(m_addComment);
    comment->setObjectName(QStringLiteral("textEdit"));
    form->addWidget(comment, 0, 1);
    form->addWidget(new QLabel(tr("Verbal Status"), m_addComment), 1, 0);
    auto* verbal = new QComboBox(m_addComment);
    verbal->setObjectName(QStringLiteral("comboBoxStatus"));
    verbal->setEditable(true);
    form->addWidget(verbal, 1, 1);
    form->addWidget(new QLabel(tr("Status"), m_addComment), 2, 0);
    m_bcfStatus = new QComboBox(m_addComment);
    m_bcfStatus->setObjectName(QStringLiteral("comboBoxBcfStatus"));
    // The item index is the status type a submitted comment gets.
    m_bcfStatus->addItems({ tr("Unknown"), tr("Error"), tr("Warning"), tr("Info") });
    form->addWidget(m_bcfStatus, 2, 1);
    form->addWidget(new QLabel(tr("Assign to"), m_addComment), 3, 0);
    auto* assignee = new QComboBox(m_addComment);
    assignee->setObjectName(QStringLiteral("comboBoxAssignTo"));
    assignee->setEditable(true);
    form->addWidget(assignee, 3, 1);
    auto* cancel = new QPushButton(tr("Cancel"), m_addComment);
    cancel->setObjectName(QStringLiteral("Cancel"));
    form->addWidget(cancel, 4, 1, Qt::AlignRight);
    m_addComment->hide();
    layout->addWidget(m_addComment);

    connect(add, &QToolButton::clicked, this, &ViewpointStatusWidget::onAddComment);
    connect(cancel, &QPushButton::clicked, this, &ViewpointStatusWidget::onCancel);
}

void ViewpointStatusWidget::onAddComment()
{
    if (m_list && m_list->currentViewpoint())
        m_addComment->show();
}

void ViewpointStatusWidget::onCancel() { m_addComment->hide(); }

} // namespace orvaneCoreGui
