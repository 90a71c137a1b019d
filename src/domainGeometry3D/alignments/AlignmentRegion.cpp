// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/alignments/AlignmentRegion.h"

#include "model/values/domains.h"

#include <algorithm>

namespace domainGeometry3D {

namespace {

/// The two ranges share more than a point.
bool overlapStrictly(const basic::RangeD& a, const basic::RangeD& b)
{
    return a.minimum < b.maximum && b.minimum < a.maximum;
}

} // namespace

AlignmentRegion::AlignmentRegion(const QString& id)
    : m_id(id)
{ }

// The chunks of the ranges' labels belong to the drawing of the original.
AlignmentRegion::AlignmentRegion(const AlignmentRegion& other)
    : model::IObject(other)
    , m_id(other.m_id)
    , m_name(other.m_name)
    , m_color(other.m_color)
    , m_offset(other.m_offset)
    , m_offsetZ(other.m_offsetZ)
    , m_width(other.m_width)
    , m_value(other.m_value)
    , m_ranges(other.m_ranges)
    , m_bandChunk(other.m_bandChunk)
{ }

AlignmentRegion::~AlignmentRegion() = default;

int AlignmentRegion::domainType() const { return model::DomainGeometry; }

void AlignmentRegion::addRange(double a, double b)
{
    const basic::RangeD range(a, b);
    if (!range.isValid())
        return;
    if (m_ranges.isEmpty()) {
        m_ranges.append(range);
        return;
    }
    for (const basic::RangeD& stored : qAsConst(m_ranges)) {
        if (stored.containsRange(range, false))
            return;
    }
    basic::RangeD merged = range;
    QVector<basic::RangeD> kept;
    kept.reserve(m_ranges.size() + 1);
    for (const basic::RangeD& stored : qAsConst(m_ranges)) {
        if (overlapStrictly(stored, range)) {
            merged.minimum = std::min(merged.minimum, stored.minimum);
            merged.maximum = std::max(merged.maximum, stored.maximum);
        } else {
            kept.append(stored);
        }
    }
    kept.append(merged);
    m_ranges = kept;
    sortRanges();
}

void AlignmentRegion::removeRange(double a, double b)
{
    const basic::RangeD cut(a, b);
    if (!cut.isValid())
        return;
    QVector<basic::RangeD> kept;
    QVector<basic::RangeD> parts;
    for (const basic::RangeD& stored : qAsConst(m_ranges)) {
        if (!overlapStrictly(stored, cut)) {
            kept.append(stored);
        } else if (cut.containsRange(stored, false)) {
            // Removed whole.
        } else if (stored.containsRange(cut, false)) {
            const basic::RangeD before(stored.minimum, cut.minimum);
            const basic::RangeD after(cut.maximum, stored.maximum);
            parts.append(before);
            parts.append(after);
        } else if (stored.minimum < cut.minimum) {
            parts.append(basic::RangeD(stored.minimum, cut.minimum));
        } else {
            parts.append(basic::RangeD(cut.maximum, stored.maximum));
        }
    }
    m_ranges = kept + parts;
    sortRanges();
}

int AlignmentRegion::clearRanges()
{
    const int count = m_ranges.size();
    m_ranges.clear();
    return count;
}

void AlignmentRegion::sortRanges() { std::stable_sort(m_ranges.begin(), m_ranges.end()); }

} // namespace domainGeometry3D
