// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Singleton.h"

namespace domainGeometry3D {

/// The process-wide scene graph of the geometry project, through which elements read the view
/// settings their render data depends on: the length of the normal lines of surfaces and the size
/// of the station labels of alignments. Elements read both every time they rebuild that data, so
/// a changed setting shows with the next rebuild. The geometry project creates and installs the
/// one instance; while none is installed, elements use the default values. GUI thread only.
class SceneGraph : public basic::Singleton<SceneGraph>
{
public:
    static constexpr double defaultNormalsLength = 1.0;
    static constexpr double defaultStationLabelSize = 2.0;

    SceneGraph() = default;
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    /// The length of the line drawn along each triangle normal, in model units.
    double normalsLength() const { return m_normalsLength; }
    void setNormalsLength(double length) { m_normalsLength = length; }
    /// The size factor of station labels.
    double stationLabelSize() const { return m_stationLabelSize; }
    void setStationLabelSize(double size) { m_stationLabelSize = size; }

    /// The installed instance's normal-line length, else the default.
    static double currentNormalsLength();
    /// The installed instance's station-label size, else the default.
    static double currentStationLabelSize();

private:
    double m_normalsLength = defaultNormalsLength;
    double m_stationLabelSize = defaultStationLabelSize;
};

} // namespace domainGeometry3D
