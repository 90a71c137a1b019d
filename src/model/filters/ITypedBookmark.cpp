// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/ITypedBookmark.h"

namespace model {

QString bookmarkTypeIconPath(int bookmarkType)
{
    switch (bookmarkType) {
    case BookmarkUser:
        return QStringLiteral(":/user/Resources/user/user_16x16.png");
    case BookmarkGlobal:
        return QStringLiteral(":/user/Resources/user/users_16x16.png");
    default:
        return QString();
    }
}

} // namespace model
