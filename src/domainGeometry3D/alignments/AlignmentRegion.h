// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/RangeD.h"
#include "model/objects/IObject.h"

#include <QColor>
#include <QString>
#include <QVector>

#include <cstdint>

namespace domainGeometry3D {

/// A named band beside or on an alignment over one or more station ranges: a lateral offset
/// from the axis (positive to the right of the direction of travel), a width centred on that
/// offset, a height offset, a colour and one number that scripts read. The 3D view paints each
/// range as a coloured band with the name at its start (ObjectAlignment draws it).
///
/// The ranges stay sorted by minimum, then maximum; after addRange no two overlap by more than
/// a point, while ranges that only touch stay apart. The region also keeps the render-store
/// chunks its alignment drew for it, so they can be removed before the next drawing; it never
/// touches the render store itself. A region belongs to one alignment.
class AlignmentRegion : public model::IObject
{
public:
    /// Light grey, width 1, no offsets, value 0, no ranges.
    AlignmentRegion() = default;
    explicit AlignmentRegion(const QString& id);
    /// Copies every field and the band chunk; the copy names no label chunks.
    AlignmentRegion(const AlignmentRegion& other);
    AlignmentRegion& operator=(const AlignmentRegion&) = delete;
    ~AlignmentRegion() override;

    const QString& id() const override { return m_id; }
    const QString& name() const override { return m_name; }
    void setName(const QString& name) override { m_name = name; }
    /// The geometry domain.
    int domainType() const override;

    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    double offset() const { return m_offset; }
    void setOffset(double offset) { m_offset = offset; }
    double offsetZ() const { return m_offsetZ; }
    void setOffsetZ(double offsetZ) { m_offsetZ = offsetZ; }
    double width() const { return m_width; }
    void setWidth(double width) { m_width = width; }
    double value() const { return m_value; }
    void setValue(double value) { m_value = value; }

    /// The station ranges, ascending by minimum, then maximum.
    const QVector<basic::RangeD>& ranges() const { return m_ranges; }
    /// Adds the range between a and b (in either order), merged with the stored ranges it
    /// overlaps by more than a point; nothing when it lies inside a stored range or has a NaN
    /// bound. Nothing is drawn.
    void addRange(double a, double b);
    /// Cuts the range between a and b out of the stored ranges: ranges inside it go, ranges
    /// around it split in two (a part of length 0 stays), ranges overlapping one end are
    /// shortened; ranges that only touch it stay. Nothing for a NaN bound. Nothing is drawn.
    void removeRange(double a, double b);
    /// Empties the range list; returns how many ranges there were.
    int clearRanges();

    /// The render-store chunk of the band; 0 for none. Kept by the owning alignment.
    std::uint32_t bandChunk() const { return m_bandChunk; }
    void setBandChunk(std::uint32_t chunk) { m_bandChunk = chunk; }
    /// The label chunks drawn for the ranges, in range order at the time of drawing (0 for a
    /// range without label). Kept by the owning alignment.
    const QVector<std::uint32_t>& labelChunks() const { return m_labelChunks; }
    void setLabelChunks(const QVector<std::uint32_t>& chunks) { m_labelChunks = chunks; }

private:
    void sortRanges();

    QString m_id;
    QString m_name;
    QColor m_color { Qt::lightGray };
    double m_offset = 0.0;
    double m_offsetZ = 0.0;
    double m_width = 1.0;
    double m_value = 0.0;
    QVector<basic::RangeD> m_ranges;
    std::uint32_t m_bandChunk = 0;
    QVector<std::uint32_t> m_labelChunks;
};

} // namespace domainGeometry3D
