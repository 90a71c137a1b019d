// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtglGui/ViewpointDialogQuestions.h"

#include "xqtglGui/CreateViewpointDialog.h"

#include <QMessageBox>

namespace xqtglGui {

bool ViewpointDialogQuestions::askNewViewpoint(QWidget* parent, NewViewpoint& choice)
{
    CreateViewpointDialog::Options options;
    options.saveVisible = choice.saveVisible;
    options.saveSelected = choice.saveSelected;
    options.offerDimensioning = choice.offerDimensioning;
    options.saveDimensioning = choice.saveDimensioning;
    CreateViewpointDialog dialog(parent, options, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    if (dialog.exec() == 0)
        return false;
    choice.name = dialog.name();
    choice.saveVisible = dialog.saveVisible();
    choice.saveSelected = dialog.saveSelected();
    choice.saveDimensioning = dialog.saveDimensioning();
    return true;
}

bool ViewpointDialogQuestions::askOverwrite(
    QWidget* parent, const QString& title, const QString& text)
{
    return QMessageBox::question(
               parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        != QMessageBox::No;
}

} // namespace xqtglGui
