#include "model/LagInfo.h"

#include "model/namedValues.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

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
        error = basic::ErrorCode(-1, QCoreApplication::translate("LagInfo", "Cannot convert from '%'"));
        return 0.0;
    }
    if (targetUnit == Percent) {
        error = basic::ErrorCode(-2, QCoreApplication::translate("LagInfo", "Cannot convert to '%'"));
        return 0.0;
    }
    error.code = 1;
    return value * minutesPerUnit(unit) / minutesPerUnit(targetUnit);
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

void LagInfo::setFromText(const QString& text)
{
    QString rest = text.toLower();
    QString unitText;
    for (const QString& candidate : timeUnitTexts()) {
        if (rest.contains(candidate)) {
            rest.remove(candidate);
            unitText = candidate;
        }
    }
    bool ok = false;
    const double parsed = QLocale::c().toDouble(rest.trimmed(), &ok);
    value = ok ? parsed : 0.0;
    unit = unitText.isEmpty() ? Days : timeUnitFromString(unitText);
}

QString parseLinkText(const QString& text, LagInfo& lag)
{
    static const struct {
        const char* code;
        int type;
    } codes[] = { { "FS", LagInfo::LinkFS }, { "FF", LagInfo::LinkFF }, { "SF", LagInfo::LinkSF },
        { "SS", LagInfo::LinkSS } };

    const QString upper = text.toUpper();
    for (const auto& candidate : codes) {
        const QString code = QString::fromLatin1(candidate.code);
        if (!upper.contains(code))
            continue;
        lag.type = candidate.type;
        const QStringList parts = upper.split(code);
        lag.setFromText(parts.value(0));
        return parts.value(1).trimmed();
    }
    lag.type = LagInfo::LinkFS;
    return upper.trimmed();
}

} // namespace model
