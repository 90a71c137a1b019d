// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBimGui/ExportingDialog.h"

#include "ui_ExportingDialog.h"

#include <QCoreApplication>

namespace domainBimGui {

ExportingDialog::ExportingDialog(QWidget* parent, Qt::WindowFlags flags)
    : ProgressDialogBase(parent, flags)
    , m_ui(std::make_unique<Ui::ExportingDialog>())
{
    m_ui->setupUi(this);
    connect(
        m_ui->pushButtonClose, &QPushButton::clicked, this, &ExportingDialog::onButtonCloseClicked);
    watchLog(m_ui->textBrowser);
    m_ui->labelProgress->clear();
}

ExportingDialog::~ExportingDialog() = default;

void ExportingDialog::setAbortable(bool abortable)
{
    m_abortable = abortable;
    if (abortable) {
        m_ui->pushButtonClose->setText(tr("Abort"));
        m_ui->pushButtonClose->setIcon(
            QIcon(QStringLiteral(":/addremove/Resources/addremove/delete_red_16x16.png")));
    } else {
        m_ui->pushButtonClose->hide();
    }
}

void ExportingDialog::finish(int milliseconds)
{
    m_ui->pushButtonClose->setText(tr("Close"));
    m_ui->pushButtonClose->setIcon(QIcon());
    m_ui->pushButtonClose->show();
    scrollToEnd(m_ui->textBrowser);
    waitForClose(milliseconds);
}

void ExportingDialog::onButtonCloseClicked()
{
    if (m_ui->pushButtonClose->text() == tr("Abort")) {
        m_abortRequested = true;
        error(tr("Abort request by user, please wait ..."));
    } else {
        accept();
    }
}

void ExportingDialog::setProgress(double fraction)
{
    m_ui->progressBar->setValue(int(fraction * 100));
    QCoreApplication::processEvents();
}

void ExportingDialog::message(const QString& line)
{
    m_ui->textBrowser->append(line);
    QCoreApplication::processEvents();
}

void ExportingDialog::error(const QString& line)
{
    m_ui->textBrowser->append(
        QStringLiteral("<font color=\"#ff0000\">") + line + QStringLiteral("</font>"));
    QCoreApplication::processEvents();
}

void ExportingDialog::statusMessage(const QString& line)
{
    m_ui->labelProgress->setText(line);
    QCoreApplication::processEvents();
}

} // namespace domainBimGui
