// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/latin1.h"

#include <QLatin1String>

// The process-wide visualisation mode of the 3D view: 0 draws the scene as it is; other modes
// draw only the selected objects solid and the rest as edges. Scripts and panels set it; the
// geometry project hears of a change through basic::visualizationMessageService and reads the
// mode. GUI thread only.

namespace xqtgl {

/// The message that announces a changed mode.
inline constexpr QLatin1String visModeChangedMessage = basic::latin1("visModeChanged");

/// The current mode; 0 until it is set.
int visualisationMode();
/// Stores the mode and, when it differs from the stored one, posts visModeChangedMessage
/// through basic::visualizationMessageService.
void setVisualisationMode(int mode);

} // namespace xqtgl
