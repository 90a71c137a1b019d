// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xqtgl/view/IViewpointQuestions.h"

namespace xqtglGui {

/// Answers the 3D view's viewpoint questions with the create-viewpoint dialog and a message box.
class ViewpointDialogQuestions : public xqtgl::IViewpointQuestions
{
public:
    /// Shows the dialog modally with title and system menu; false when it was rejected.
    bool askNewViewpoint(QWidget* parent, NewViewpoint& choice) override;
    /// A question box with Yes (the default) and No.
    bool askOverwrite(QWidget* parent, const QString& title, const QString& text) override;
};

} // namespace xqtglGui
