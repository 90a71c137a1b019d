// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/CreateObjectOptions.h"

namespace orvaneCore {

CreateObjectOptions& createObjectOptions()
{
    static CreateObjectOptions options;
    return options;
}

} // namespace orvaneCore
