// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHashFunctions>
#include <QMetaType>

namespace geometry3D {

/// The number of a face, polygon or line within its element, as a value of its own kind, so that
/// the numbers a picking or measuring result carries cannot be mixed up with one another or with
/// plain counts. The default value -1 means none.
template <typename Kind> class MeshIndex
{
public:
    constexpr MeshIndex() = default;
    constexpr explicit MeshIndex(int value)
        : m_value(value)
    { }

    constexpr int value() const { return m_value; }
    /// Names an item: not negative.
    constexpr bool isValid() const { return m_value >= 0; }

    constexpr bool operator==(MeshIndex other) const { return m_value == other.m_value; }
    constexpr bool operator!=(MeshIndex other) const { return m_value != other.m_value; }
    constexpr bool operator<(MeshIndex other) const { return m_value < other.m_value; }

private:
    int m_value = -1;
};

template <typename Kind> inline uint qHash(MeshIndex<Kind> index, uint seed = 0)
{
    return ::qHash(index.value(), seed);
}

struct FaceKind;
struct PolygonKind;
struct LineKind;

/// A face of a surface: a position in its face list.
using FaceIndex = MeshIndex<FaceKind>;
/// A polygon of a surface: a position in its polygon list.
using PolygonIndex = MeshIndex<PolygonKind>;
/// A line of a line element, or a display edge of a surface.
using LineIndex = MeshIndex<LineKind>;

} // namespace geometry3D

Q_DECLARE_METATYPE(geometry3D::FaceIndex)
Q_DECLARE_METATYPE(geometry3D::PolygonIndex)
Q_DECLARE_METATYPE(geometry3D::LineIndex)
