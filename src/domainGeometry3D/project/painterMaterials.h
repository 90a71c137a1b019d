// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

namespace domainGeometry3DGL {
class PainterOptions;
}

namespace domainGeometry3D {

class Material;

/// Colours the material-table records of the scene graph from the painter options, for what
/// changed from the old options: the selection colour (surface, line, point and cloud records),
/// the lock colour (the same four), the edge colour, and the edge width of the edge, composite
/// edge and selected edge records (1 for a width that is not above 0). Only red, green, blue and
/// the widths change; the selected record of other version tags keeps its colour. Nothing
/// without a material table.
void applyPainterColours(const domainGeometry3DGL::PainterOptions& old,
    const domainGeometry3DGL::PainterOptions& options);
/// Gives the alignment record of every material the width.
void setAlignmentWidths(const QList<Material*>& materials, int width);

} // namespace domainGeometry3D
