// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/redlining/redliningResources.h"

#include <QtGlobal>

// Resources compiled into a static library must be registered by name, outside any namespace.
static void registerRedliningResources() { Q_INIT_RESOURCE(redlining); }

namespace xqtgl {

void initRedliningResources()
{
    static const bool done = [] {
        registerRedliningResources();
        return true;
    }();
    Q_UNUSED(done)
}

} // namespace xqtgl
