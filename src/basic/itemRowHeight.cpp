// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/itemRowHeight.h"

namespace basic {

namespace {

int rowHeight = 0;

} // namespace

int itemRowHeight() { return rowHeight; }

void setItemRowHeight(int pixels) { rowHeight = pixels; }

} // namespace basic
