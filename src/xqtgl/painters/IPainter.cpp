// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/painters/IPainter.h"

namespace xqtgl {

IPainter::~IPainter() = default;

int IPainter::mouseMoved(int& result, int, int, int, int, int, bool, bool)
{
    result = 1;
    return 0;
}

int IPainter::mouseClicked(int& result, int, int, int, int, int, bool, bool)
{
    result = 1;
    return 0;
}

} // namespace xqtgl
