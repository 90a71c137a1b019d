// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace basic {

/// Four-part version number (major.minor.patch.build) of the program and of stored files.
/// Valid when any part is not zero.
class Version
{
public:
    Version() = default;
    Version(quint32 major, quint32 minor, quint32 patch = 0, quint32 build = 0);
    /// Reads "1.2", "1.2.3" or "1.2.3.4"; more than four parts or a part that is no unsigned
    /// number leave 0.0.0.0.
    explicit Version(const QString& text);

    quint32 major() const { return m_parts[0]; }
    quint32 minor() const { return m_parts[1]; }
    quint32 patch() const { return m_parts[2]; }
    quint32 build() const { return m_parts[3]; }

    bool isValid() const;
    /// "4.2.1", or "4.2.1.7" with the build number.
    QString toString(bool withBuild = false) const;

    bool operator<(const Version& other) const;
    bool operator>(const Version& other) const { return other < *this; }
    bool operator>=(const Version& other) const { return !(*this < other); }
    bool operator<=(const Version& other) const { return !(other < *this); }
    bool operator==(const Version& other) const;
    bool operator!=(const Version& other) const { return !(*this == other); }

private:
    quint32 m_parts[4] = { 0, 0, 0, 0 };
};

/// The version of the running program, as the build gives it.
Version programVersion();

} // namespace basic
