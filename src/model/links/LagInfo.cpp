// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/links/LagInfo.h"

#include "model/values/namedValues.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace model {

namespace {

// Length of a lag unit in minutes; -1 for units outside the table, 0 for percent.
double minutesPerUnit(int unit)
{
    switch (unit) {
    case LagInfo::Minutes:
        return 1;
    case LagInfo::Hours:
        return 60;
    case LagInfo::Days:
        return 1440;
    case LagInfo::Weeks:
        return 10080;
    case LagInfo::Months:
        return 43200;
    default:
        return -1;
    }
}

} // namespace

bool LagInfo::operator==(const LagInfo& other) const
{
    if (this == &other)
        return true;
    return type == other.type && value == other.value && unit == other.unit;
}

double LagInfo::convertTo(basic::ErrorCode& error, int targetUnit) const
{
    error.clear();
    if (targetUnit == unit)
        return value;
    if (unit == Percent) {
        error = basic::ErrorCode(
            -1, QCoreApplication::translate("LagInfo", "Cannot convert from '%'"));
        return 0.0;
    }
    if (targetUnit == Percent) {
        error
            = basic::ErrorCode(-2, QCoreApplication::translate("LagInfo", "Cannot convert to '%'"));
        return 0.0;
    }
    const double from = minutesPerUnit(unit);
    const double to = minutesPerUnit(targetUnit);
    if (from <= 0 || to <= 0) {
        error = basic::ErrorCode(-3,
            QCoreApplication::translate("LagInfo", "Cannot convert from '%1' to '%2'")
                .arg(timeUnitToString(unit), timeUnitToString(targetUnit)));
        return 0.0;
    }
    error.code = basic::ErrorCode::successCode;
    return value * from / to;
}

QString LagInfo::toString() const
{
    const QString typeText = linkTypeToString(type);
    if (value > -0.001 && value < 0.001)
        return typeText;
    const int decimals = (unit == Minutes || unit == Percent) ? 0 : 1;
    return QStringLiteral("%1 %2 %3")
        .arg(QString::number(value, 'f', decimals), timeUnitToString(unit), typeText);
}

namespace {

// A number and an optional unit token; longer words ("day", "month") are no unit tokens.
const QString lagPattern
    = QStringLiteral(R"(([+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?)\s*(%|min|mon|h|d|w)?)");

} // namespace

bool LagInfo::setFromText(const QString& text)
{
    static const QRegularExpression lag(
        QStringLiteral("^\\s*") + lagPattern + QStringLiteral("\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = lag.match(text);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const double parsed = QLocale::c().toDouble(match.captured(1), &ok);
    if (!ok)
        return false;
    value = parsed;
    unit = match.captured(2).isEmpty() ? Days : timeUnitFromString(match.captured(2).toLower());
    return true;
}

QString parseLinkText(const QString& text, LagInfo& lag)
{
    static const QRegularExpression relation(
        QStringLiteral("^\\s*(") + lagPattern + QStringLiteral(")?\\s*(FS|FF|SF|SS)(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = relation.match(text);
    if (!match.hasMatch()) {
        lag.type = LagInfo::LinkFS;
        return text.trimmed();
    }
    const QString code = match.captured(4).toUpper();
    lag.type = code == QLatin1String("FF") ? LagInfo::LinkFF
        : code == QLatin1String("SF")      ? LagInfo::LinkSF
        : code == QLatin1String("SS")      ? LagInfo::LinkSS
                                           : LagInfo::LinkFS;
    if (match.captured(1).isEmpty()) {
        lag.value = 0.0;
        lag.unit = LagInfo::Days;
    } else {
        lag.setFromText(match.captured(1));
    }
    return match.captured(5).trimmed();
}

} // namespace model
