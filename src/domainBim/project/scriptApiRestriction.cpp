// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/project/scriptApiRestriction.h"

namespace domainBim {

namespace {
bool restrictedFlag = false;
}

bool scriptApiRestricted() { return restrictedFlag; }

void setScriptApiRestricted(bool restricted) { restrictedFlag = restricted; }

} // namespace domainBim
