// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/TableColumnsBookmark.h"

#include "model/values/PropertyTypeKey.h"

namespace model {

QString TableColumnsBookmark::columnsText() const
{
    QStringList names;
    names.reserve(m_columns.size());
    for (const QString& keyText : m_columns)
        names.append(propertyTypeKeyNamePart(keyText));
    return names.join(QLatin1Char('\n'));
}

} // namespace model
