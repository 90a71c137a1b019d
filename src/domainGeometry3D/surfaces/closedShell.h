// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"
#include "geometry/geometry3D/TriangleIndex.h"

#include <QString>
#include <QVector>

#include <vector>

// Whether a triangle mesh encloses a volume, told from its topology alone: every directed edge
// AB must meet a counterpart BA. Volumes, inclusion clashes, merging and cutting rely on it.
namespace domainGeometry3D {

/// Result codes of the closed-shell check; a mesh counts as closed for ShellCodeClosed and, when
/// the check answers true, for ShellCodeEdgesTwice.
enum ClosedShellCode {
    ShellCodeClosed = 1,
    /// Unmatched edges that only run along straight seams, or that occur an even number of times
    /// in the same direction.
    ShellCodeEdgesTwice = -1,
    ShellCodeUnmatchedEdge = -2,
    ShellCodeMissingPoint = -3,
    ShellCodeNoTriangles = -4,
    ShellCodeRepeatedCorner = -5,
};

/// Checks the triangles over the points (vertices identified by index) and sets the code.
/// Unmatched edges that form collinear triples AC, CB, BA (within 1e-5) are where one side of a
/// seam has a vertex on the other side's edge: they do not open the shell. True when closed.
bool computeClosedShell(const std::vector<geometry3D::Point>& points,
    const QVector<geometry3D::TriangleIndex>& triangles, int& code);

/// The translated explanation of a code; "Undefined Error" for a code the check never gives.
QString closedShellMessage(int code);

} // namespace domainGeometry3D
