// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ISerializable.h"

namespace domainGeometry3D {

/// The options by which a grouping of elements into selection sets chooses its elements and
/// forms its groups: whether parts, composite parts and openings take part themselves, how many
/// grouping properties may be used before the user is asked, and the width of the intervals of
/// numeric values. Smart sets keep one and hand it to every rule; scripts pass it as a map.
class GroupByPropertyListConfig : public basic::ISerializable
{
public:
    /// Keys "maxItems", "considerCompositeParts", "considerParts", "considerOpenings" and
    /// "intervalSize", each unless excluded.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Takes each of the five keys the map holds and leaves the others; true when at least one
    /// was there.
    bool read(const QVariantMap& map) override;

    bool operator==(const GroupByPropertyListConfig& other) const;
    bool operator!=(const GroupByPropertyListConfig& other) const { return !(*this == other); }

    /// Above this number of grouping properties the user is asked first; 0 never asks.
    int maxItems = 0;
    /// The parts of a composite element take part themselves; else the composite stands for them.
    bool considerCompositeParts = true;
    /// Parts take part themselves; else the element that owns them stands for them.
    bool considerParts = true;
    bool considerOpenings = true;
    /// Width of the intervals numeric values are grouped in; 0 or less groups by exact value.
    double intervalSize = 0.5;
};

} // namespace domainGeometry3D
