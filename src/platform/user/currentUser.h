// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform {

/// Login name of the user running the program: the passwd entry of the real user ID, or $USER
/// when there is none; empty when neither is known.
QString currentUserName();

} // namespace platform
