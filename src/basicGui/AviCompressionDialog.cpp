// SPDX-License-Identifier: GPL-3.0-or-later
#include "basicGui/AviCompressionDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace basicGui {

namespace {

const int handlerRole = Qt::UserRole;
const int hasQualityRole = Qt::UserRole + 1;

} // namespace

AviCompressionDialog::AviCompressionDialog(QWidget* parent)
    : QDialog(parent)
    , m_compressor(new QComboBox(this))
    , m_quality(new QSpinBox(this))
{
    setWindowTitle(tr("Video Compression"));
    for (const basic::Avi::Compressor& compressor : basic::Avi::compressors()) {
        m_compressor->addItem(compressor.name);
        const int row = m_compressor->count() - 1;
        m_compressor->setItemData(row, compressor.handler, handlerRole);
        m_compressor->setItemData(row, compressor.hasQuality, hasQualityRole);
    }
    m_quality->setRange(0, 100);
    m_quality->setSuffix(QStringLiteral(" %"));
    m_quality->setValue(basic::Avi::CompressionOptions().quality);

    auto* form = new QFormLayout;
    form->addRow(tr("Compressor:"), m_compressor);
    form->addRow(tr("Quality:"), m_quality);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(m_compressor, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &AviCompressionDialog::updateQuality);
    updateQuality();
}

bool AviCompressionDialog::chooseCompression(basic::Avi::CompressionOptions& options)
{
    setOptions(options);
    if (exec() != QDialog::Accepted)
        return false;
    options = this->options();
    return true;
}

void AviCompressionDialog::setOptions(const basic::Avi::CompressionOptions& options)
{
    const QByteArray handler
        = options.handler.isEmpty() ? basic::Avi::uncompressedHandler : options.handler;
    const int row = m_compressor->findData(handler, handlerRole);
    m_compressor->setCurrentIndex(row >= 0 ? row : 0);
    m_quality->setValue(options.quality);
}

basic::Avi::CompressionOptions AviCompressionDialog::options() const
{
    basic::Avi::CompressionOptions options;
    options.handler = m_compressor->currentData(handlerRole).toByteArray();
    options.quality = m_quality->value();
    return options;
}

void AviCompressionDialog::updateQuality()
{
    m_quality->setEnabled(m_compressor->currentData(hasQualityRole).toBool());
}

} // namespace basicGui
