// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/latin1.h"

#include <QLatin1String>

/// Keys of the camera's two key/value forms: the viewpoint form (write/read) and the projection
/// form used by the script interface (writeProjection/readProjection).
namespace xqtgl::cameraKeys {

inline constexpr QLatin1String far = basic::latin1("far");
inline constexpr QLatin1String near = basic::latin1("near");
inline constexpr QLatin1String angle = basic::latin1("angle");
inline constexpr QLatin1String orthoHeight = basic::latin1("orthoH");
inline constexpr QLatin1String projection = basic::latin1("pro");
inline constexpr QLatin1String eye = basic::latin1("eye");
inline constexpr QLatin1String poi = basic::latin1("poi");
inline constexpr QLatin1String up = basic::latin1("up");

// Projection form.
inline constexpr QLatin1String projectionKind = basic::latin1("projection");
inline constexpr QLatin1String projectionOrthoHeight = basic::latin1("orthoHeight");
inline constexpr QLatin1String projectionAspectRatio = basic::latin1("aspectRatio");

} // namespace xqtgl::cameraKeys

/// Keys of the light's key/value form.
namespace xqtgl::lightKeys {

inline constexpr QLatin1String glId = basic::latin1("glID");
inline constexpr QLatin1String position = basic::latin1("position");
inline constexpr QLatin1String direction = basic::latin1("direction");
inline constexpr QLatin1String enabled = basic::latin1("enabled");
inline constexpr QLatin1String diffuse = basic::latin1("diffuse");
inline constexpr QLatin1String specular = basic::latin1("specular");
inline constexpr QLatin1String ambient = basic::latin1("ambient");
inline constexpr QLatin1String followsCamera = basic::latin1("followsCamera");
inline constexpr QLatin1String red = basic::latin1("r");
inline constexpr QLatin1String green = basic::latin1("g");
inline constexpr QLatin1String blue = basic::latin1("b");

} // namespace xqtgl::lightKeys
