// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Avi.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

namespace basicGui {

/// Dialog in which the user picks how a recorded video is compressed, among the compressions the
/// video writer supports, with the JPEG quality where it applies. The video writer asks it through
/// its chooser interface before the first frame.
class AviCompressionDialog : public QDialog, public basic::Avi::ICompressionChooser
{
    Q_OBJECT

public:
    explicit AviCompressionDialog(QWidget* parent = nullptr);

    /// Shows the dialog preset from options; on OK stores the choice in options.
    bool chooseCompression(basic::Avi::CompressionOptions& options) override;

    void setOptions(const basic::Avi::CompressionOptions& options);
    basic::Avi::CompressionOptions options() const;

private:
    void updateQuality();

    QComboBox* m_compressor;
    QSpinBox* m_quality;
};

} // namespace basicGui
