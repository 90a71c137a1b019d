// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace model {

/// How the values of several objects are reduced to one value per property: which types take
/// part, how long texts may be, when numbers count as equal, and whether inherited values and
/// formulas are looked at.
struct CommonPropertiesOptions
{
    /// Skip the types that the project's property-type table marks as inactive.
    bool activeOnly = true;
    /// When above 0, texts are shortened in the middle to this length (at least 7).
    int maxTextLength = 0;
    /// Numeric ranges narrower than this count as one value.
    double tolerance = 0.001;
    /// Values missing on an object are looked up on its parents.
    bool includeInherited = true;
    /// Values whose text begins with "=" are replaced by their evaluated result.
    bool evaluateFormulas = false;
};

} // namespace model
