// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>

namespace domainBim {

/// The geometric quantities that the geometry data provider computes once per element and then
/// reads back: one table per quantity, keyed by the address of the element (a surface, a line
/// element or a composite container). Each value is stored with the stamp of the geometry it was
/// computed from; a value whose stamp no longer matches counts as missing, so a changed mesh or
/// a new element at a freed address is measured afresh. GUI thread only.
class GeometryValueCaches
{
public:
    /// The numeric quantities. The three six-value families of the oriented-box faces each
    /// take six consecutive tables: LH max, LH min, HW max, HW min, LW max, LW min.
    enum Quantity {
        Volume,
        Area,
        TopArea,
        BaseArea,
        TopContactArea,
        BaseContactArea,
        TopPartMax,
        TopPartMin,
        BasePartMax,
        BasePartMin,
        PartAreaMax,
        PartAreaMin,
        CentroidX,
        CentroidY,
        CentroidZ,
        LinesLength,
        ObbFaceArea,
        ObbFacePartArea = ObbFaceArea + 6,
        ObbFaceContactArea = ObbFacePartArea + 6,
        QuantityCount = ObbFaceContactArea + 6
    };
    /// The text quantities.
    enum TextQuantity { VolumeInterval, PartAreaList, TextQuantityCount };

    /// The stored value of the element when it was computed from the geometry of that stamp.
    bool find(Quantity quantity, const void* element, std::uint64_t stamp, double* value) const;
    bool find(TextQuantity quantity, const void* element, std::uint64_t stamp, QString* text) const;
    /// Stores (or replaces) the element's value.
    void store(Quantity quantity, const void* element, std::uint64_t stamp, double value);
    void store(
        TextQuantity quantity, const void* element, std::uint64_t stamp, const QString& text);
    /// Whether a value of the element is stored, current or not.
    bool contains(Quantity quantity, const void* element) const;
    bool contains(TextQuantity quantity, const void* element) const;
    /// Drops every value of the element.
    void forget(const void* element);
    /// Drops every value.
    void clear();

private:
    template <typename T> struct Entry
    {
        std::uint64_t stamp;
        T value;
    };

    std::array<QHash<const void*, Entry<double>>, QuantityCount> m_values;
    std::array<QHash<const void*, Entry<QString>>, TextQuantityCount> m_texts;
};

} // namespace domainBim
