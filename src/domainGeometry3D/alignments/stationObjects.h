// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace domainGeometry3D {

class Model;
class ObjectAlignment;

/// Makes the structure of an alignment read from a model file visible as ordinary objects of the
/// model: below the alignment a station point where each segment begins and one after the last
/// segment (":P0", ":P1", ... named "Station" and the chainage), and one alignment per segment
/// (":L0", ":L1", ... named after the segment kind), each with the alignment's material,
/// registered in the model's repository and carrying its station, length and radius values as
/// "Alignment:..." properties in metres. Then every point object lying directly beside the
/// alignment in its parent container leaves the model and is deleted with its values.
///
/// Nothing for null, for an alignment shown on its own (version 1), or without a model.
void explodeAlignment(ObjectAlignment* alignment, Model* model);

} // namespace domainGeometry3D
