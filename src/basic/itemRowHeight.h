// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace basic {

/// The row height in pixels that every item view of the program takes, set once from the
/// configured application font size; 0 until then, which leaves the views' own defaults. Item
/// models give it as the height of their size hints and the editors of item views as their
/// least height. GUI thread only.
int itemRowHeight();
void setItemRowHeight(int pixels);

} // namespace basic
