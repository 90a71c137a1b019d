// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/TessellatedPolygon.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace geometry3D {

/// One face of a surface as a triangle set: its corners, the triangles over them, the boundary
/// edges of the triangle set and a cached planarity verdict. Measuring tools take its area and
/// perimeter; building-structure elements and clash results store it as a "geo3dFace" element.
class Face : public TessellatedPolygon
{
public:
    /// Planarity verdict cached by isPlanar().
    enum PlanarState {
        PlanarUnknown = 0,
        Planar = 1,
        NotPlanar = 2,
    };

    /// Copies the points and keeps the triangles whose three indices are different and in range.
    /// The boundary edges and the planarity verdict of earlier geometry are dropped.
    void setGeometry(const QVector<Point>& points, const QVector<TriangleIndex>& triangles);
    /// Rebuilds the boundary edges: the directed triangle edges whose opposite edge no other
    /// triangle holds, in no particular order.
    void computeBoundaryEdges();
    /// Whether all triangle normals are parallel to their mean within about two degrees (either
    /// facing); computed once and cached. False without triangles. Triangles of no area have no
    /// direction and are not counted.
    bool isPlanar();
    /// The outline's planarity test of the polygon value.
    using TessellatedPolygon::isPlanar;
    PlanarState planarState() const { return m_planarState; }
    /// Takes a verdict known from elsewhere, which isPlanar then answers without computing.
    void setPlanarState(PlanarState state) { m_planarState = state; }
    /// Sum of the lengths of the boundary edges.
    double boundaryLength() const;

    /// Writes a "geo3dFace" element with one "geo3dPoint" per point (with its index) and one
    /// "geo3dTriangle" per triangle; always true.
    bool writeXml(QXmlStreamWriter& writer) const;
    /// Reads the "geo3dFace" element the reader is on. Status 1 when read; -1, with the face
    /// unchanged, when the document ended first. Points are numbered in document order; triangles
    /// that repeat an index or point beyond the points are dropped.
    void readXml(int& status, QXmlStreamReader& reader);

    /// Boundary edges (from, to), filled by computeBoundaryEdges().
    QVector<IndexEdge> edges;

private:
    PlanarState m_planarState = PlanarUnknown;
};

} // namespace geometry3D
