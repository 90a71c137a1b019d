// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QRegExp>
#include <QString>

namespace model {

/// One alternative of a filter pattern: an optional comparison operator (">", "<", "!", ">=",
/// "<=") and an operand. A pattern becomes a list of items, and a value passes the filter when
/// it matches any of them. The base holds the operator; each derived class prepares its operand
/// once, so a filtering run only prepares the values it tests.
class FilterItem
{
public:
    /// Item types: which value conversion the item expects.
    enum ItemType { TypeNone = 0, TypeText = 1, TypeNumber = 2, TypeDateTime = 3 };

    FilterItem() = default;
    virtual ~FilterItem();
    FilterItem(const FilterItem&) = default;
    /// Copies the operator and the item type.
    FilterItem& operator=(const FilterItem& other);

    /// True for the same object or equal operator texts; operands are not compared.
    bool operator==(const FilterItem& other) const;
    bool operator!=(const FilterItem& other) const { return !(*this == other); }

    const QString& operatorText() const { return m_operator; }
    int itemType() const { return m_itemType; }

protected:
    /// Splits an item text into the operator (kept here) and the operand (returned).
    QString takeOperator(const QString& text);
    void setItemType(int type) { m_itemType = type; }

private:
    QString m_operator;
    int m_itemType = TypeNone;
};

/// A text alternative, compared without regard to case, with "*" and "?" as wildcards and the
/// operators comparing texts by code units.
class FilterItemString : public FilterItem
{
public:
    explicit FilterItemString(QString text);

    /// The operand as prepared: bracket placeholders, lower case.
    const QString& operand() const { return m_operand; }
    bool matches(const QString& value) const;

private:
    QString m_operand;
    mutable QRegExp m_wildcard;
};

/// An identifier alternative: a text alternative that keeps the case of operand and values.
class FilterItemID : public FilterItem
{
public:
    explicit FilterItemID(QString text);

    const QString& operand() const { return m_operand; }
    bool matches(const QString& value) const;

private:
    QString m_operand;
    mutable QRegExp m_wildcard;
};

/// A number alternative. The operand "*" stands for any value; otherwise it is read in the C
/// locale and, failing that, with a German decimal comma. An empty operand (a lone operator at
/// the end of a pattern) and "*" behind an ordering operator match nothing.
class FilterItemDouble : public FilterItem
{
public:
    explicit FilterItemDouble(QString text);

    double target() const { return m_target; }
    bool isAny() const { return m_any; }
    /// Whether the operand gave a number to compare with (false for an empty operand).
    bool hasTarget() const { return m_hasTarget; }
    /// value is null when the element has no value. Without operator a value matches when it
    /// lies closer than the tolerance to the target, with "!" when it does not.
    bool matches(const double* value, double tolerance) const;

private:
    double m_target = 0.0;
    bool m_any = false;
    bool m_hasTarget = false;
};

/// A date-time alternative. The operand "*" stands for any value; otherwise it is read as
/// "yyyy-MM-dd" (midnight) or "yyyy-MM-ddThh:mm:ss". Without operator, and with "!" before a
/// day, only the dates are compared, so a day matches (or leaves out) every time on it; "!"
/// before a date-time and the ordering operators compare date and time. "*" behind an ordering
/// operator matches nothing.
class FilterItemDateTime : public FilterItem
{
public:
    explicit FilterItemDateTime(QString text);

    bool isAny() const { return m_any; }
    const QDateTime& target() const { return m_target; }
    /// Whether the operand was a day without time of day.
    bool isDateOnly() const { return m_dateOnly; }
    /// value is null when the element has no value.
    bool matches(const QDateTime* value) const;

private:
    bool m_any = false;
    bool m_dateOnly = false;
    QDateTime m_target;
};

/// Replaces "[" and "]" by the placeholders "&brLft&" and "&brRgt&", so that brackets in
/// operands and values match themselves instead of opening wildcard character sets.
QString withBracketPlaceholders(QString text);

} // namespace model
