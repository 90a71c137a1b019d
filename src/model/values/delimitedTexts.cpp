// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/values/delimitedTexts.h"

#include <QSet>

namespace model {

QStringList extractDelimitedTexts(const QString& text, const QString& open, const QString& close)
{
    QStringList result;
    if (open.isEmpty())
        return result;
    QSet<QString> seen;
    int from = 0;
    for (;;) {
        const int opening = text.indexOf(open, from);
        if (opening < 0)
            break;
        const int start = opening + open.size();
        const int closing = text.indexOf(close, start);
        if (closing < 0)
            break;
        const QString found = text.mid(start, closing - start);
        if (!seen.contains(found)) {
            seen.insert(found);
            result.append(found);
        }
        // The next search starts at the closing delimiter; it always lies beyond the opening
        // one, so the loop advances.
        from = closing;
    }
    return result;
}

} // namespace model
