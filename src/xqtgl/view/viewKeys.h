// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/latin1.h"

#include <QLatin1String>

/// Keys of the clipping options' key/value form (also the attribute names of the viewpoint XML).
namespace xqtgl::clippingKeys {

inline constexpr QLatin1String drawEdges = basic::latin1("drawEdges");
inline constexpr QLatin1String edgeColor = basic::latin1("edgeColor");
inline constexpr QLatin1String edgeWidth = basic::latin1("edgeWidth");
inline constexpr QLatin1String drawFaces = basic::latin1("drawFaces");
inline constexpr QLatin1String fillColorMode = basic::latin1("fillColorMode");
inline constexpr QLatin1String fillOpaqueOnly = basic::latin1("fillOpaqueOnly");
inline constexpr QLatin1String fillColor = basic::latin1("fillColor");
/// Older form of fillOpaqueOnly: 0 for opaque only, anything else for all objects.
inline constexpr QLatin1String fillMode = basic::latin1("fillMode");

} // namespace xqtgl::clippingKeys

/// Keys of a viewpoint status entry's key/value form.
namespace xqtgl::statusKeys {

inline constexpr QLatin1String verbalStatus = basic::latin1("VerbalStatus");
inline constexpr QLatin1String bcfStatus = basic::latin1("BcfStatus");
inline constexpr QLatin1String assigned = basic::latin1("Assigned");
inline constexpr QLatin1String assignedBy = basic::latin1("AssignedBy");
inline constexpr QLatin1String comment = basic::latin1("Comment");
inline constexpr QLatin1String id = basic::latin1("ID");
inline constexpr QLatin1String assignedTo = basic::latin1("AssignedTo");

} // namespace xqtgl::statusKeys

/// Element names of a BCF markup comment, in schema order.
namespace xqtgl::bcfCommentNames {

inline constexpr QLatin1String verbalStatus = basic::latin1("VerbalStatus");
inline constexpr QLatin1String status = basic::latin1("Status");
inline constexpr QLatin1String guid = basic::latin1("Guid");
inline constexpr QLatin1String date = basic::latin1("Date");
inline constexpr QLatin1String author = basic::latin1("Author");
inline constexpr QLatin1String comment = basic::latin1("Comment");
inline constexpr QLatin1String topic = basic::latin1("Topic");
inline constexpr QLatin1String viewpoint = basic::latin1("Viewpoint");

} // namespace xqtgl::bcfCommentNames

/// Keys of the visualisation options' key/value form, which scripts read and write.
namespace xqtgl::viewOptionKeys {

inline constexpr QLatin1String drawOrigin = basic::latin1("drawOrigin");
inline constexpr QLatin1String drawOverlayOrigin = basic::latin1("drawOverlayOrigin");
inline constexpr QLatin1String drawGrid = basic::latin1("drawGrid");
inline constexpr QLatin1String gridDistanceFine = basic::latin1("gridDistanceFine");
inline constexpr QLatin1String gridDistanceBold = basic::latin1("gridDistanceBold");
inline constexpr QLatin1String drawBoundingBox = basic::latin1("drawBoundingBox");
inline constexpr QLatin1String showFramerate = basic::latin1("showFramerate");
inline constexpr QLatin1String enableFastPaint = basic::latin1("enableFastPaint");
inline constexpr QLatin1String lineStepFastPaint = basic::latin1("lineStepFastPaint");
inline constexpr QLatin1String walkSpeed = basic::latin1("walkSpeed");
inline constexpr QLatin1String decimalPlaces = basic::latin1("decimalPlaces");
inline constexpr QLatin1String bgColor = basic::latin1("bgColor");
inline constexpr QLatin1String lineStep = basic::latin1("lineStep");
inline constexpr QLatin1String drawNorthArrow = basic::latin1("drawNorthArrow");
inline constexpr QLatin1String northArrowPos = basic::latin1("northArrowPos");

} // namespace xqtgl::viewOptionKeys
