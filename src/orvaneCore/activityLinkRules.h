// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace basic {
class IProgress;
}

namespace model {
class IProject;
}

namespace orvaneCore {

/// Reads the link rules that older projects kept in their activity visualisation file
/// (".vis.xml": "lrList" with "lr" rules, "lrMap" with "lrMapItem" assignments of rules to
/// activities) into the activities project's link-rule model. Assignments naming an activity or
/// rule that does not exist are passed over; a missing file reads nothing. The number of rules
/// read.
int readActivityLinkRules(const QString& path, model::IProject* activities, basic::IProgress* log);

} // namespace orvaneCore
