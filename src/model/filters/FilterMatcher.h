// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/Filter.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace model {

class IObject;
class IProject;

/// One filter made ready to test objects of a project: the items and the kind are made once
/// from the pattern, and each test reads the object's value as every filter of the program
/// reads it: the object's own name for "_OBJECT_NAME_" with a text filter, else the project's
/// value with formulas evaluated, inherited values as the filter says, and the six aggregate
/// formulas counting as no value (they would aggregate over what is being filtered). The
/// project is not owned; without one only names can be read.
class FilterMatcher
{
public:
    /// Numbers match within the tolerance.
    FilterMatcher(const Filter& filter, IProject* project, double tolerance);

    const Filter& filter() const { return m_filter; }
    /// 1 text, 2 number, 3 date-time, 4 identifier; 0 when neither the data type nor the
    /// pattern chose one, and then nothing matches.
    int kind() const { return m_kind; }
    bool hasKind() const;

    /// Whether any item matches the object's value; an empty item list matches nothing. With
    /// textResults, the results of text values are kept there by value text, so each distinct
    /// text is matched once; the empty text (no value) is a key of its own.
    bool matches(IObject* object, QHash<QString, bool>* textResults = nullptr) const;

private:
    QVariant valueOf(IObject* object) const;

    Filter m_filter;
    IProject* m_project;
    double m_tolerance;
    FilterItemList m_items;
    int m_kind = 0;
    bool m_useName = false;
};

} // namespace model
