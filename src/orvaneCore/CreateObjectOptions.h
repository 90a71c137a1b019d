// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvaneCore {

/// The options of the create-object tool, application-wide and kept with each project: the kind
/// of object made and its scale.
struct CreateObjectOptions
{
    int type = 0;
    double scale = 0.2;
};

/// The application's current options. GUI thread only.
CreateObjectOptions& createObjectOptions();

} // namespace orvaneCore
