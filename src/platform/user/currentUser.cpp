// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user/currentUser.h"

#include <QByteArray>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace platform {

QString currentUserName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry {};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result
        && result->pw_name && *result->pw_name)
        return QString::fromLocal8Bit(result->pw_name);
    return QString::fromLocal8Bit(qgetenv("USER"));
}

} // namespace platform
