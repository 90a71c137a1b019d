// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelIFC/ifcGeometryRecords.h"

#include "platform/ifcengine/engine.h"

#include <QString>

namespace geometry3D {
class Segment;
}
namespace domainGeometry3D {
class ObjectAlignment;
}

namespace datamodelIFC {

// The segments of an IFC alignment as the file gives them: the horizontal chain of lines,
// arcs, clothoids and transition curves, and the vertical profile. Radii are +infinity where a
// segment runs straight.

/// One segment of a horizontal alignment.
struct IfcHorizontalSegmentRecord
{
    /// The exact entity of its curve geometry.
    ifcengine::SdaiEntity curveEntity = 0;
    QString startTag;
    QString endTag;
    IfcCoordinates startPoint { 0.0, 0.0, 0.0 };
    /// As stored in the file.
    double startDirection = 0.0;
    double length = 0.0;
    double startRadius = 0.0;
    double endRadius = 0.0;
    bool startCounterClockwise = true;
    bool endCounterClockwise = true;
    double clothoidConstant = 0.0;
};

/// One segment of a vertical profile.
struct IfcVerticalSegmentRecord
{
    /// The segment's exact entity.
    ifcengine::SdaiEntity entity = 0;
    double startDistAlong = 0.0;
    double horizontalLength = 0.0;
    double startHeight = 0.0;
    double startGradient = 0.0;
    double radius = 0.0;
    double parabolaConstant = 0.0;
    bool isConvex = true;
};

IfcHorizontalSegmentRecord readHorizontalSegment(ifcengine::SdaiInstance segment);
IfcVerticalSegmentRecord readVerticalSegment(ifcengine::SdaiInstance segment);
/// The index-th segment of the alignment; null outside 0 .. count - 1.
const geometry3D::Segment* segmentAt(const domainGeometry3D::ObjectAlignment& alignment, int index);

} // namespace datamodelIFC
