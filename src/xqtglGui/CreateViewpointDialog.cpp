// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtglGui/CreateViewpointDialog.h"

#include "ui_CreateViewpointDialog.h"

namespace xqtglGui {

CreateViewpointDialog::CreateViewpointDialog(
    QWidget* parent, const Options& options, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_ui(std::make_unique<Ui::CreateViewpointDialog>())
{
    m_ui->setupUi(this);
    connect(
        m_ui->pushButtonOK, &QPushButton::clicked, this, &CreateViewpointDialog::onCreateViewpoint);
    connect(m_ui->pushButtonCancel, &QPushButton::clicked, this, &CreateViewpointDialog::onCancel);
    m_ui->checkBoxSaveSelected->setChecked(options.saveSelected);
    m_ui->checkBoxSaveVisible->setChecked(options.saveVisible);
    m_ui->frameSaveDimensions->setVisible(options.offerDimensioning);
    m_ui->checkBoxSaveDimensioning->setChecked(options.saveDimensioning);
}

CreateViewpointDialog::~CreateViewpointDialog() = default;

QString CreateViewpointDialog::name() const { return m_ui->lineEditName->text(); }

bool CreateViewpointDialog::saveVisible() const { return m_ui->checkBoxSaveVisible->isChecked(); }

bool CreateViewpointDialog::saveSelected() const { return m_ui->checkBoxSaveSelected->isChecked(); }

bool CreateViewpointDialog::saveDimensioning() const
{
    return m_ui->checkBoxSaveDimensioning->isChecked();
}

void CreateViewpointDialog::onCreateViewpoint() { accept(); }

void CreateViewpointDialog::onCancel() { reject(); }

} // namespace xqtglGui
