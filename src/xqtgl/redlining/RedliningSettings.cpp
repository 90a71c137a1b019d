// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/redlining/RedliningSettings.h"

namespace xqtgl {

RedliningSettings::RedliningSettings()
    : pen(Qt::red, 5.0)
{ }

bool RedliningSettings::operator==(const RedliningSettings& other) const
{
    return pen == other.pen && brush == other.brush && itemType == other.itemType;
}

} // namespace xqtgl
