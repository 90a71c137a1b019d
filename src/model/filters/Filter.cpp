// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/Filter.h"

#include "model/filters/FilterItem.h"
#include "model/filters/FilterMatcher.h"
#include "model/objects/IContainerObject.h"
#include "model/values/dataTypes.h"
#include "model/values/modelKeys.h"

#include "basic/strings.h"

namespace model {

namespace {

const QString skippedWord = QStringLiteral("#");
const QStringList operatorWords = { QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("!"),
    QStringLiteral(">="), QStringLiteral("<=") };

} // namespace

Filter::Filter(const QString& pattern, const PropertyTypeKey& key, bool checkInh)
    : pattern(pattern)
    , key(key)
    , checkInh(checkInh)
{ }

FilterItemList Filter::createFilterItems(QStringList& words, int& kind) const
{
    words = basic::splitQuoted(pattern, QLatin1Char(' '));

    const int dataType = key.dataType();
    if (key.name() == objectNamePropertyName || pattern.contains(QLatin1Char('*'))
        || dataType == DataTypeString || dataType == DataTypeBool || dataType == DataTypeURI)
        kind = KindText;
    else if (isNumericDataType(dataType))
        kind = KindNumber;
    else if (dataType == DataTypeDate || dataType == DataTypeDateTime)
        kind = KindDateTime;
    else if (dataType == DataTypeID || dataType == DataTypeIDREF)
        kind = KindId;

    QStringList itemTexts;
    for (int i = 0; i < words.size(); ++i) {
        const QString& word = words.at(i);
        if (word == skippedWord)
            continue;
        if (operatorWords.contains(word)) {
            // An operator standing alone belongs to the word after it; at the end it makes an
            // item of the empty text.
            itemTexts.append(i + 1 < words.size() ? word + words.at(i + 1) : QString());
            ++i;
            continue;
        }
        itemTexts.append(word);
    }

    FilterItemList items;
    for (const QString& text : qAsConst(itemTexts)) {
        switch (kind) {
        case KindText:
            items.push_back(std::make_unique<FilterItemString>(text));
            break;
        case KindNumber:
            items.push_back(std::make_unique<FilterItemDouble>(text));
            break;
        case KindDateTime:
            items.push_back(std::make_unique<FilterItemDateTime>(text));
            break;
        case KindId:
            items.push_back(std::make_unique<FilterItemID>(text));
            break;
        default:
            return items;
        }
    }
    return items;
}

QSet<IContainerObject*> Filter::filterElements(const QSet<IContainerObject*>& candidates,
    const Filter& filter, IProject* project, double tolerance)
{
    const FilterMatcher matcher(filter, project, tolerance);
    QSet<IContainerObject*> result;
    for (IContainerObject* entry : candidates) {
        if (entry && matcher.matches(entry->object()))
            result.insert(entry);
    }
    return result;
}

QString describeFilterList(const QList<Filter>& filters, int maxLength)
{
    QStringList parts;
    for (const Filter& filter : filters)
        parts.append(QStringLiteral("[%1][%2]").arg(filter.key.name(), filter.pattern));
    const QString text = parts.join(QStringLiteral(" & "));
    if (text.size() <= maxLength)
        return text;
    return QStringLiteral("...") + text.right(90);
}

} // namespace model
