// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBimGui/SavingProgressDialog.h"

#include "ui_SavingProgressDialog.h"

#include <QCoreApplication>

namespace domainBimGui {

namespace {

const QString lineBreak = QStringLiteral("<br>");

} // namespace

SavingProgressDialog::SavingProgressDialog(QWidget* parent, Qt::WindowFlags flags)
    : ProgressDialogBase(parent, flags)
    , m_ui(std::make_unique<Ui::SavingProgressDialog>())
{
    m_ui->setupUi(this);
    m_ui->pushButtonClose->hide();
    watchLog(m_ui->textBrowser);
    m_ui->labelProgress->clear();
}

SavingProgressDialog::~SavingProgressDialog() = default;

void SavingProgressDialog::setTitle(const QString& title) { m_ui->labelTitle->setText(title); }

void SavingProgressDialog::addSavingStep(const QString& step)
{
    QString text;
    if (m_stepCount < 1) {
        text = QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\">");
    } else {
        // The messages of the previous step end in a line break the closed cell does not need.
        if (m_logHtml.endsWith(lineBreak, Qt::CaseInsensitive))
            m_logHtml.chop(lineBreak.size());
        m_logHtml += QStringLiteral("</td></tr>");
    }
    ++m_stepCount;
    text += QStringLiteral("<tr><td align=\"right\">%1. </td><td>%2").arg(m_stepCount).arg(step);
    message(text);
}

void SavingProgressDialog::endSavingSteps()
{
    m_stepCount = 0;
    m_logHtml += QStringLiteral("</table>");
}

void SavingProgressDialog::finish(int milliseconds)
{
    m_ui->labelProgress->hide();
    m_ui->pushButtonClose->show();
    scrollToEnd(m_ui->textBrowser);
    waitForClose(milliseconds);
}

void SavingProgressDialog::message(const QString& line)
{
    m_logHtml += messageContext() + line;
    m_ui->textBrowser->setHtml(m_logHtml);
    scrollToEnd(m_ui->textBrowser);
    QCoreApplication::processEvents();
}

void SavingProgressDialog::error(const QString& line)
{
    const QString context = messageContext();
    setMessageContext(QString());
    message(QStringLiteral("<font color=\"#ff0000\">") + line + QStringLiteral("</font><br>"));
    setMessageContext(context);
}

void SavingProgressDialog::statusMessage(const QString& line)
{
    m_ui->labelProgress->setText(line);
    QCoreApplication::processEvents();
}

} // namespace domainBimGui
