// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/filters/FilterItem.h"

#include <QLocale>

#include <cmath>

namespace model {

namespace {

const QString anyOperand = QStringLiteral("*");
const QString notOperator = QStringLiteral("!");
const QString greaterOperator = QStringLiteral(">");
const QString lessOperator = QStringLiteral("<");
const QString greaterEqualOperator = QStringLiteral(">=");
const QString lessEqualOperator = QStringLiteral("<=");
const QString dateFormat = QStringLiteral("yyyy-MM-dd");
const QString dateTimeFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");

QRegExp wildcardOf(const QString& operand)
{
    return QRegExp(operand, Qt::CaseSensitive, QRegExp::Wildcard);
}

// The rule shared by text and identifier items; operand and value are prepared alike by the
// caller (placeholders, and lower case for text items).
bool matchesText(const QString& op, const QString& operand, QRegExp& wildcard, const QString& value)
{
    if (op.isEmpty()) {
        // "*" would match the empty text too; it is meant to find the elements that have a value.
        if (value.isEmpty())
            return operand != anyOperand && wildcard.exactMatch(value);
        return wildcard.exactMatch(value);
    }
    if (op == notOperator)
        return (value.isEmpty() && operand == anyOperand) || !wildcard.exactMatch(value);
    if (value.isEmpty())
        return false;
    const int order = QString::compare(value, operand, Qt::CaseSensitive);
    if (op == greaterOperator)
        return order > 0;
    if (op == lessOperator)
        return order < 0;
    if (op == greaterEqualOperator)
        return order >= 0;
    if (op == lessEqualOperator)
        return order <= 0;
    return false;
}

// Any-items ("*") have no operand to order by: with no operator they find the elements that have
// a value, with "!" those without one, and with an ordering operator nothing.
bool matchesAny(const QString& op, bool hasValue)
{
    if (op.isEmpty())
        return hasValue;
    if (op == notOperator)
        return !hasValue;
    return false;
}

} // namespace

FilterItem::~FilterItem() = default;

FilterItem& FilterItem::operator=(const FilterItem& other)
{
    m_operator = other.m_operator;
    m_itemType = other.m_itemType;
    return *this;
}

bool FilterItem::operator==(const FilterItem& other) const
{
    return this == &other || m_operator == other.m_operator;
}

QString FilterItem::takeOperator(const QString& text)
{
    if (text.startsWith(greaterEqualOperator) || text.startsWith(lessEqualOperator)) {
        m_operator = text.left(2);
        return text.mid(2);
    }
    if (text.startsWith(greaterOperator) || text.startsWith(lessOperator)
        || text.startsWith(notOperator)) {
        m_operator = text.left(1);
        // A lone operator character is its own operand as well.
        return text.size() == 1 ? text : text.mid(1);
    }
    m_operator.clear();
    return text;
}

QString withBracketPlaceholders(QString text)
{
    text.replace(QLatin1Char('['), QLatin1String("&brLft&"));
    text.replace(QLatin1Char(']'), QLatin1String("&brRgt&"));
    return text;
}

FilterItemString::FilterItemString(QString text)
{
    setItemType(TypeText);
    m_operand = withBracketPlaceholders(takeOperator(text)).toLower();
    m_wildcard = wildcardOf(m_operand);
}

bool FilterItemString::matches(const QString& value) const
{
    return matchesText(
        operatorText(), m_operand, m_wildcard, withBracketPlaceholders(value).toLower());
}

FilterItemID::FilterItemID(QString text)
{
    setItemType(TypeText);
    m_operand = withBracketPlaceholders(takeOperator(text));
    m_wildcard = wildcardOf(m_operand);
}

bool FilterItemID::matches(const QString& value) const
{
    return matchesText(operatorText(), m_operand, m_wildcard, withBracketPlaceholders(value));
}

FilterItemDouble::FilterItemDouble(QString text)
{
    setItemType(TypeNumber);
    const QString operand = takeOperator(text);
    if (operand == anyOperand) {
        m_any = true;
        return;
    }
    m_hasTarget = !operand.isEmpty();
    bool ok = false;
    // QString reads in the C locale and takes no group separators, so "1,5" falls through to
    // the German reading.
    m_target = operand.toDouble(&ok);
    if (!ok) {
        m_target = QLocale(QLocale::German).toDouble(operand, &ok);
        if (!ok)
            m_target = 0.0;
    }
}

bool FilterItemDouble::matches(const double* value, double tolerance) const
{
    const QString& op = operatorText();
    if (m_any)
        return matchesAny(op, value != nullptr);
    // An item made from an empty text (a lone operator at the end of a pattern) has nothing to
    // compare with, so it matches nothing.
    if (!m_hasTarget || !value)
        return false;
    const double v = *value;
    if (op.isEmpty())
        return std::fabs(v - m_target) < tolerance;
    if (op == notOperator)
        return std::fabs(v - m_target) >= tolerance;
    if (op == greaterOperator)
        return v > m_target;
    if (op == lessOperator)
        return v < m_target;
    if (op == greaterEqualOperator)
        return v >= m_target;
    if (op == lessEqualOperator)
        return v <= m_target;
    return false;
}

FilterItemDateTime::FilterItemDateTime(QString text)
{
    setItemType(TypeDateTime);
    const QString operand = takeOperator(text);
    if (operand == anyOperand) {
        m_any = true;
        return;
    }
    const QString trimmed = operand.trimmed();
    m_target = QDateTime::fromString(trimmed, dateFormat);
    m_dateOnly = m_target.isValid();
    if (!m_dateOnly)
        m_target = QDateTime::fromString(trimmed, dateTimeFormat);
}

bool FilterItemDateTime::matches(const QDateTime* value) const
{
    const QString& op = operatorText();
    if (m_any)
        return matchesAny(op, value != nullptr);
    if (!value)
        return false;
    if (op.isEmpty())
        return value->date() == m_target.date();
    // "!" negates the plain match of a day, so "!2020-05-04" leaves out every time on that day;
    // a date-time operand excludes only that moment.
    if (op == notOperator)
        return m_dateOnly ? value->date() != m_target.date() : *value != m_target;
    if (op == greaterOperator)
        return *value > m_target;
    if (op == lessOperator)
        return *value < m_target;
    if (op == greaterEqualOperator)
        return *value >= m_target;
    if (op == lessEqualOperator)
        return *value <= m_target;
    return false;
}

} // namespace model
