// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/view/xQGLLocation.h"

namespace xqtgl {

xQGLLocation::xQGLLocation(QObject* parent)
    : QObject(parent)
{ }

xQGLLocation::~xQGLLocation() = default;

} // namespace xqtgl
