// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/painters/xQGLPainter.h"

#include "basic/identifiers.h"
#include "model/values/domains.h"

namespace xqtgl {

xQGLPainter::xQGLPainter()
    : m_id(basic::newUuidString())
    , m_name(QStringLiteral("xQGLPainter"))
{ }

xQGLPainter::~xQGLPainter() = default;

int xQGLPainter::domainType() const { return model::DomainGeometry; }

} // namespace xqtgl
