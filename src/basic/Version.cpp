// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/Version.h"

#include <QStringList>

namespace basic {

Version::Version(quint32 major, quint32 minor, quint32 patch, quint32 build)
    : m_parts { major, minor, patch, build }
{ }

Version::Version(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > 4)
        return;
    quint32 values[4] = { 0, 0, 0, 0 };
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        values[i] = parts[i].toUInt(&ok, 10);
        if (!ok)
            return;
    }
    for (int i = 0; i < 4; ++i)
        m_parts[i] = values[i];
}

bool Version::isValid() const { return m_parts[0] || m_parts[1] || m_parts[2] || m_parts[3]; }

QString Version::toString(bool withBuild) const
{
    QString text = QStringLiteral("%1.%2.%3").arg(m_parts[0]).arg(m_parts[1]).arg(m_parts[2]);
    if (withBuild)
        text += QStringLiteral(".%1").arg(m_parts[3]);
    return text;
}

bool Version::operator<(const Version& other) const
{
    for (int i = 0; i < 4; ++i) {
        if (m_parts[i] != other.m_parts[i])
            return m_parts[i] < other.m_parts[i];
    }
    return false;
}

bool Version::operator==(const Version& other) const
{
    for (int i = 0; i < 4; ++i) {
        if (m_parts[i] != other.m_parts[i])
            return false;
    }
    return true;
}

Version programVersion() { return Version(QStringLiteral(ZELTA_VERSION)); }

} // namespace basic
