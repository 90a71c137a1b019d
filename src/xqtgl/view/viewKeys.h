// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>

/// Keys of the clipping options' key/value form (also the attribute names of the viewpoint XML).
namespace xqtgl::clippingKeys {

inline constexpr QLatin1String drawEdges("drawEdges");
inline constexpr QLatin1String edgeColor("edgeColor");
inline constexpr QLatin1String edgeWidth("edgeWidth");
inline constexpr QLatin1String drawFaces("drawFaces");
inline constexpr QLatin1String fillColorMode("fillColorMode");
inline constexpr QLatin1String fillOpaqueOnly("fillOpaqueOnly");
inline constexpr QLatin1String fillColor("fillColor");
/// Older form of fillOpaqueOnly: 0 for opaque only, anything else for all objects.
inline constexpr QLatin1String fillMode("fillMode");

} // namespace xqtgl::clippingKeys

/// Keys of a viewpoint status entry's key/value form.
namespace xqtgl::statusKeys {

inline constexpr QLatin1String verbalStatus("VerbalStatus");
inline constexpr QLatin1String bcfStatus("BcfStatus");
inline constexpr QLatin1String assigned("Assigned");
inline constexpr QLatin1String assignedBy("AssignedBy");
inline constexpr QLatin1String comment("Comment");
inline constexpr QLatin1String id("ID");
inline constexpr QLatin1String assignedTo("AssignedTo");

} // namespace xqtgl::statusKeys

/// Element names of a BCF markup comment, in schema order.
namespace xqtgl::bcfCommentNames {

inline constexpr QLatin1String verbalStatus("VerbalStatus");
inline constexpr QLatin1String status("Status");
inline constexpr QLatin1String guid("Guid");
inline constexpr QLatin1String date("Date");
inline constexpr QLatin1String author("Author");
inline constexpr QLatin1String comment("Comment");
inline constexpr QLatin1String topic("Topic");
inline constexpr QLatin1String viewpoint("Viewpoint");

} // namespace xqtgl::bcfCommentNames
