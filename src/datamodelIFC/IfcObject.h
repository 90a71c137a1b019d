// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelIFC/ifcAlignments.h"
#include "datamodelIFC/ifcGeometryRecords.h"
#include "datamodelIFC/ifcStyles.h"

#include "platform/ifcengine/engine.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <vector>

namespace domainGeometry3D {
class Material;
}

namespace datamodelIFC {

/// The tessellated faces of one material: indices into the object's vertices, as points, as
/// pairs for lines and as triples for triangles.
struct IfcFaceRecord
{
    QVector<std::int32_t> points;
    QVector<std::int32_t> lines;
    QVector<std::int32_t> triangles;
};

/// The attribute names of an entity with the kind each reads as, in schema order.
using IfcEntityArguments = QList<QPair<QString, int>>;

/// What the import knows of one product or space boundary of the file before it makes an
/// element of it: identity, styles, texts, grid axes, alignment segments, placement and its
/// tessellation in file units with the faces grouped by material. The import context owns the
/// objects; they live for one import.
class IfcObject
{
public:
    /// The face record of the material (null included), made empty on first use; records keep
    /// the order in which their materials were first met.
    IfcFaceRecord& faceRecord(domainGeometry3D::Material* material);
    /// With trianglesOnly, more than one record with triangles; else more than one record.
    bool hasSeveralFaceRecords(bool trianglesOnly) const;
    /// The records whose triangle list is not empty.
    int faceRecordCountWithTriangles() const;
    /// At least one face record.
    bool hasGeometry() const { return !faces.isEmpty(); }

    ifcengine::SdaiInstance instance = 0;
    /// The entity it was collected under (its exact type).
    ifcengine::SdaiEntity entity = 0;
    QString globalId;
    /// The Name without surrounding blanks.
    QString name;
    /// The entity's name in schema spelling ("IfcWall").
    QString typeName;
    /// Circle segmentation for its tessellation.
    std::int64_t segments = 36;
    IfcStyleRecord styles;
    IfcEntityArguments attributes;
    QList<IfcTextRecord> texts;
    QList<IfcGridAxisRecord> gridU;
    QList<IfcGridAxisRecord> gridV;
    QList<IfcGridAxisRecord> gridW;
    double startDistAlong = 0.0;
    QList<IfcHorizontalSegmentRecord> horizontalSegments;
    QList<IfcVerticalSegmentRecord> verticalSegments;
    /// Set once an element was made for it.
    bool created = false;
    /// x, y, z of every vertex, in file units.
    std::vector<double> vertices;
    /// Face records by material, in the order the materials were first met.
    QVector<QPair<domainGeometry3D::Material*, IfcFaceRecord>> faces;
    /// The instance's placement matrix as rows (x axis, y axis, z axis, origin).
    std::array<double, 16> placement { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
};

} // namespace datamodelIFC
