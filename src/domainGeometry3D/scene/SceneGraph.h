// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Singleton.h"

#include <cstdint>
#include <vector>

namespace domainGeometry3D {

/// The process-wide scene graph of the geometry project, through which elements read the view
/// settings their render data depends on: the length of the normal lines of surfaces and the size
/// of the station labels of alignments. Elements read both every time they rebuild that data, so
/// a changed setting shows with the next rebuild. The geometry project creates and installs the
/// one instance; while none is installed, elements use the default values.
///
/// It keeps one entry per element it shows, numbered densely from 1 (0 means no entry), each with
/// a word of EntryFlag bits; the table grows as entries are added, up to entryCapacity. Every
/// operation on an entry number ignores an invalid one. GUI thread only.
class SceneGraph : public basic::Singleton<SceneGraph>
{
public:
    static constexpr double defaultNormalsLength = 1.0;
    static constexpr double defaultStationLabelSize = 2.0;
    /// The most entries the table holds.
    static constexpr std::uint32_t entryCapacity = 1u << 21;

    /// Bits of an entry's flag word.
    enum EntryFlag : std::uint32_t {
        /// The entry's own visibility switch.
        Shown = 0x1,
        /// At least one chunk of the entry is drawn.
        Drawn = 0x2,
        Selected = 0x4,
        /// Drawn as edges only.
        WireMode = 0x8,
        /// Cannot be selected, shown or hidden.
        Locked = 0x10,
        /// An entry of the project's default model: left alone by show, hide, select, lock and
        /// wire mode and drawn with its own materials.
        Fixed = 0x20,
        /// Counts for the scene box.
        HasGeometry = 0x40,
        /// Hidden with its whole version.
        VersionHidden = 0x80,
        /// The element's render data changed; the next update refreshes the entry.
        BoundsDirty = 0x100,
    };

    SceneGraph() = default;
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    /// The length of the line drawn along each triangle normal, in model units.
    double normalsLength() const { return m_normalsLength; }
    void setNormalsLength(double length) { m_normalsLength = length; }
    /// The size factor of station labels.
    double stationLabelSize() const { return m_stationLabelSize; }
    void setStationLabelSize(double size) { m_stationLabelSize = size; }

    /// The number of used entries; entries are numbered 1 to entryCount.
    std::uint32_t entryCount() const { return static_cast<std::uint32_t>(m_entryFlags.size()); }
    /// Not 0 and not above entryCount.
    bool isValidEntry(std::uint32_t entry) const { return entry != 0 && entry <= entryCount(); }
    /// Appends an entry with the flags and returns its number; 0, with nothing added, when the
    /// table is full.
    std::uint32_t appendEntry(std::uint32_t flags);
    /// The flag word of the entry; 0 for an invalid entry.
    std::uint32_t entryFlags(std::uint32_t entry) const;
    /// Sets Fixed on the entry and changes nothing else.
    void setFixed(std::uint32_t entry);
    /// Clears Fixed on the entry and changes nothing else.
    void clearFixed(std::uint32_t entry);

    /// The installed instance's normal-line length, else the default.
    static double currentNormalsLength();
    /// The installed instance's station-label size, else the default.
    static double currentStationLabelSize();

private:
    double m_normalsLength = defaultNormalsLength;
    double m_stationLabelSize = defaultStationLabelSize;
    /// Entry n uses word n - 1.
    std::vector<std::uint32_t> m_entryFlags;
};

} // namespace domainGeometry3D
