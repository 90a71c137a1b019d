// SPDX-License-Identifier: GPL-3.0-or-later
#include "basicGui/MessageBoxQuestions.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace basicGui {

MessageBoxQuestions::MessageBoxQuestions(QWidget* parent)
    : m_parent(parent)
{ }

QString MessageBoxQuestions::saveFileName(
    const QString& title, const QString& proposedPath, const QString& filter)
{
    return QFileDialog::getSaveFileName(m_parent, title, proposedPath, filter);
}

void MessageBoxQuestions::information(const QString& title, const QString& text)
{
    QMessageBox::information(m_parent, title, text);
}

void MessageBoxQuestions::warning(const QString& title, const QString& text)
{
    QMessageBox::warning(m_parent, title, text);
}

void MessageBoxQuestions::critical(const QString& title, const QString& text)
{
    QMessageBox::critical(m_parent, title, text);
}

bool MessageBoxQuestions::askYesNo(const QString& title, const QString& text)
{
    return QMessageBox::question(
               m_parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        == QMessageBox::Yes;
}

int MessageBoxQuestions::question(
    const QString& title, const QString& text, int buttons, int defaultButton)
{
    return QMessageBox::question(m_parent, title, text, QMessageBox::StandardButtons(buttons),
        QMessageBox::StandardButton(defaultButton));
}

QString MessageBoxQuestions::openFileName(
    const QString& title, const QString& directory, const QString& filter)
{
    return QFileDialog::getOpenFileName(m_parent, title, directory, filter);
}

QString MessageBoxQuestions::existingDirectory(const QString& title, const QString& directory)
{
    return QFileDialog::getExistingDirectory(m_parent, title, directory);
}

QString MessageBoxQuestions::textInput(
    const QString& title, const QString& label, const QString& text, bool* accepted)
{
    return QInputDialog::getText(m_parent, title, label, QLineEdit::Normal, text, accepted);
}

} // namespace basicGui
