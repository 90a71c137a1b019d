// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/WorkingPlaneOptions.h"

namespace xqtgl {

WorkingPlaneOptions::WorkingPlaneOptions(QObject* parent)
    : QObject(parent)
{ }

} // namespace xqtgl
