// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>

/// Keys of the camera's two key/value forms: the viewpoint form (write/read) and the projection
/// form used by the script interface (writeProjection/readProjection).
namespace xqtgl::cameraKeys {

inline constexpr QLatin1String far("far");
inline constexpr QLatin1String near("near");
inline constexpr QLatin1String angle("angle");
inline constexpr QLatin1String orthoHeight("orthoH");
inline constexpr QLatin1String projection("pro");
inline constexpr QLatin1String eye("eye");
inline constexpr QLatin1String poi("poi");
inline constexpr QLatin1String up("up");

// Projection form.
inline constexpr QLatin1String projectionKind("projection");
inline constexpr QLatin1String projectionOrthoHeight("orthoHeight");
inline constexpr QLatin1String projectionAspectRatio("aspectRatio");

} // namespace xqtgl::cameraKeys

/// Keys of the light's key/value form.
namespace xqtgl::lightKeys {

inline constexpr QLatin1String glId("glID");
inline constexpr QLatin1String position("position");
inline constexpr QLatin1String direction("direction");
inline constexpr QLatin1String enabled("enabled");
inline constexpr QLatin1String diffuse("diffuse");
inline constexpr QLatin1String specular("specular");
inline constexpr QLatin1String ambient("ambient");
inline constexpr QLatin1String followsCamera("followsCamera");
inline constexpr QLatin1String red("r");
inline constexpr QLatin1String green("g");
inline constexpr QLatin1String blue("b");

} // namespace xqtgl::lightKeys
