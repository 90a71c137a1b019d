// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/geometry/Mesh.h"

namespace ifcengine {

/// Keeps the part of the mesh on the side of the plane (through point) that normal points to,
/// the plane itself included. When the mesh is closed the cut is closed again by caps lying
/// in the plane, so the result is closed too. Returns false when nothing is kept.
bool clipByPlane(const Mesh& in, const Vec3& point, const Vec3& normal, Mesh* out);

} // namespace ifcengine
