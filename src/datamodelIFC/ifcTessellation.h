// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/engine.h"

#include <array>
#include <cstdint>

namespace basic {
class IProgressDelegate;
}

namespace datamodelIFC {

class Factory;
class IfcObject;
struct IfcImportContext;

// The tessellation of the import's object records: vertices in file coordinates and face
// records grouped by material, with the materials made from the colours the engine reports.

/// Coordinates beyond this (in any axis) make the import move every object by one common
/// offset before the engine hands out single-precision vertices.
constexpr double farCoordinate = 100000.0;

/// The common offset of one import's vertices while the engine delivers them, and whether the
/// first object with geometry has decided it yet.
struct IfcVertexOffset
{
    bool decided = false;
    std::array<double, 3> offset { 0.0, 0.0, 0.0 };
};

/// Fills the object's vertices (file coordinates) and face records; an object without geometry
/// keeps both empty.
void createGeometry(ifcengine::SdaiModel model, IfcObject& object, std::int64_t bytesPerVertex,
    Factory* factory, const IfcImportContext& context, IfcVertexOffset& offset);
/// Tessellates every object of the context in order, reporting i / n before object i; returns
/// false when the user cancelled (before the next object).
bool createGeometries(ifcengine::SdaiModel model, Factory* factory, IfcImportContext& context,
    basic::IProgressDelegate& progress);

} // namespace datamodelIFC
