// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace xqtgl {

/// What the 3D view asks the user when a viewpoint is saved: the new viewpoint's name and what
/// is stored with it, and whether an existing viewpoint of that name is overwritten. The GUI
/// answers with its dialog and a message box; tests answer with fixed replies.
class IViewpointQuestions
{
public:
    /// The choices of a new viewpoint; the view fills in the proposal, the answer replaces it.
    struct NewViewpoint
    {
        QString name;
        bool saveVisible = true;
        bool saveSelected = false;
        /// Whether the dimensioning choice is offered at all (the measure tool holds items).
        bool offerDimensioning = false;
        bool saveDimensioning = false;
    };

    virtual ~IViewpointQuestions() = default;

    /// Asks for the new viewpoint's choices, starting from the proposal; false when cancelled.
    virtual bool askNewViewpoint(QWidget* parent, NewViewpoint& choice) = 0;
    /// A Yes/No question, Yes the default; true for any answer but No.
    virtual bool askOverwrite(QWidget* parent, const QString& title, const QString& text) = 0;
};

} // namespace xqtgl
