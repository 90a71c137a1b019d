// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBimGui/ProgressDialogBase.h"

#include <QEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

namespace domainBimGui {

ProgressDialogBase::ProgressDialogBase(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{ }

ProgressDialogBase::~ProgressDialogBase() = default;

void ProgressDialogBase::closeIfNotClicked()
{
    if (!m_clicked)
        accept();
}

void ProgressDialogBase::watchLog(QTextBrowser* log)
{
    m_watched = { log, log->viewport(), log->verticalScrollBar() };
    for (QObject* object : qAsConst(m_watched))
        object->installEventFilter(this);
}

void ProgressDialogBase::scrollToEnd(QTextBrowser* log)
{
    QScrollBar* bar = log->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void ProgressDialogBase::waitForClose(int milliseconds)
{
    if (milliseconds > 0)
        QTimer::singleShot(milliseconds, this, &ProgressDialogBase::closeIfNotClicked);
    exec();
}

bool ProgressDialogBase::eventFilter(QObject* watched, QEvent* event)
{
    if (m_watched.contains(watched)
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel))
        m_clicked = true;
    return QDialog::eventFilter(watched, event);
}

} // namespace domainBimGui
