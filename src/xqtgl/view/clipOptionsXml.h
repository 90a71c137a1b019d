// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QXmlStreamReader;
class QXmlStreamWriter;

namespace xqtgl {

class ClippingOptions;

/// Writes the options as one empty "clipoptions" element: the flags, the edge width, the fill
/// colour mode and the two colours as "#rrggbbaa".
void writeClipOptionsElement(const ClippingOptions& options, QXmlStreamWriter& writer);
/// Reads the "clipoptions" element the reader stands on into the options, up to its end: each
/// attribute present is applied; an edge width of 0 or less is ignored, and the older "fillMode"
/// gives way to "fillOpaqueOnly".
void readClipOptionsElement(ClippingOptions& options, QXmlStreamReader& reader);

} // namespace xqtgl
