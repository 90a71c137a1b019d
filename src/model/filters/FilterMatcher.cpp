// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/FilterMatcher.h"

#include "model/filters/filterMatching.h"
#include "model/objects/IObject.h"
#include "model/project/IProject.h"
#include "model/project/ProjectFormulas.h"
#include "model/values/modelKeys.h"

#include <QDateTime>

namespace model {

FilterMatcher::FilterMatcher(const Filter& filter, IProject* project, double tolerance)
    : m_filter(filter)
    , m_project(project)
    , m_tolerance(tolerance)
{
    QStringList words;
    m_items = m_filter.createFilterItems(words, m_kind);
    m_useName = m_kind == Filter::KindText && m_filter.key.name() == objectNamePropertyName;
}

bool FilterMatcher::hasKind() const
{
    return m_kind >= Filter::KindText && m_kind <= Filter::KindId;
}

QVariant FilterMatcher::valueOf(IObject* object) const
{
    if (!m_project)
        return QVariant();
    return m_project->evaluatedPropertyValue(object, m_filter.key, true, m_filter.checkInh, nullptr,
        false, ProjectFormulas::wholeAggregateFormulas());
}

bool FilterMatcher::matches(IObject* object, QHash<QString, bool>* textResults) const
{
    if (!object || !hasKind())
        return false;
    switch (m_kind) {
    case Filter::KindText: {
        const QString text = m_useName ? object->name() : valueOf(object).toString();
        if (!textResults)
            return matchesAnyStringFilter(text, m_items);
        const auto known = textResults->constFind(text);
        if (known != textResults->constEnd())
            return known.value();
        const bool result = matchesAnyStringFilter(text, m_items);
        textResults->insert(text, result);
        return result;
    }
    case Filter::KindId:
        return matchesAnyFilterItem(valueOf(object).toString(), m_items);
    case Filter::KindNumber: {
        const QVariant value = valueOf(object);
        bool ok = false;
        const double number = value.isValid() ? value.toDouble(&ok) : 0.0;
        return matchesAnyDoubleFilter(ok ? &number : nullptr, m_items, m_tolerance);
    }
    case Filter::KindDateTime: {
        const QVariant value = valueOf(object);
        const QDateTime time = value.isValid() ? value.toDateTime() : QDateTime();
        return matchesAnyDateTimeFilter(time.isValid() ? &time : nullptr, m_items);
    }
    default:
        return false;
    }
}

} // namespace model
