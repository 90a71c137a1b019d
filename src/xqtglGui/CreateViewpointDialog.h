// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class CreateViewpointDialog;
}

namespace xqtglGui {

/// Asks for the name of a new viewpoint and what is stored with it: the visible and the selected
/// elements and, when the measure tool holds measurements, the dimensioning items.
class CreateViewpointDialog : public QDialog
{
    Q_OBJECT

public:
    /// The initial choices.
    struct Options
    {
        bool saveVisible = true;
        bool saveSelected = false;
        /// Whether the dimensioning row is shown at all.
        bool offerDimensioning = false;
        bool saveDimensioning = false;
    };

    CreateViewpointDialog(QWidget* parent, const Options& options, Qt::WindowFlags flags = {});
    ~CreateViewpointDialog() override;

    QString name() const;
    bool saveVisible() const;
    bool saveSelected() const;
    bool saveDimensioning() const;

public slots:
    void onCreateViewpoint();
    void onCancel();

private:
    std::unique_ptr<Ui::CreateViewpointDialog> m_ui;
};

} // namespace xqtglGui
