// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QString>

namespace model {

/// Type and lag of a link between two scheduled objects: finish-to-start and the like, with an
/// amount of time or a percentage.
class LagInfo
{
public:
    enum LinkType { LinkNone = 0, LinkFF = 1, LinkFS = 2, LinkSF = 3, LinkSS = 4 };
    enum Unit { Percent = 1, Minutes = 10, Hours = 11, Days = 12, Weeks = 13, Months = 14 };

    LagInfo() = default;
    LagInfo(int type, double value, int unit)
        : type(type)
        , value(value)
        , unit(unit)
    { }

    /// Exact comparison of type, value and unit (a NaN value never compares equal).
    bool operator==(const LagInfo& other) const;
    bool operator!=(const LagInfo& other) const { return !(*this == other); }

    /// The value in the target unit; percentages cannot be converted (code -1 from, -2 to), nor
    /// can units outside the table (-3).
    double convertTo(basic::ErrorCode& error, int targetUnit) const;
    /// "30 min SS", "2.5 d FS", or the link type alone for a lag of (almost) 0.
    QString toString() const;
    /// Reads value and unit from a short text: a number followed by one of the unit tokens "%",
    /// "min", "h", "d", "w", "mon" in any letter case ("2d", "-30 min", "50%"), or a number alone
    /// (days). The type stays. A text of any other form changes nothing and gives false.
    bool setFromText(const QString& text);

    int type = LinkNone;
    double value = 0.0;
    int unit = Minutes;
};

/// Reads link type and lag from a relation text "[lag]code reference" such as "2dFS12" and returns
/// the reference to the other object ("12") in its own letter case. The code (FS, FF, SF, SS, any
/// case) counts only at the start of the text or right after the lag, so references that contain
/// those letters stay whole. Without a code the type becomes FS, the lag stays and the whole
/// trimmed text is the reference.
QString parseLinkText(const QString& text, LagInfo& lag);

} // namespace model
