// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/commonPropertyValues.h"

#include "model/objects/IContainerObject.h"
#include "model/objects/IObject.h"
#include "model/objects/IPropertyProvider.h"
#include "model/project/IProject.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"

#include "basic/strings.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <optional>

namespace model {

namespace {

enum State { AllEqual = 0, Differ = 1, Missing = 2 };

enum Kind { Integer, Real, Day, Text };

Kind kindOf(int dataType)
{
    switch (dataType) {
    case DataTypeLong:
    case DataTypeInt:
        return Integer;
    case DataTypeDouble:
    case DataTypeFloat:
        return Real;
    case DataTypeDate:
    case DataTypeDateTime:
        return Day;
    default:
        return Text;
    }
}

/// Integers are kept in 64 bits: as doubles, large values that differ would compare equal.
qint64 integerOf(const QVariant& value)
{
    if (value.userType() == QMetaType::Double || value.userType() == QMetaType::Float)
        return qint64(std::trunc(value.toDouble()));
    return value.toLongLong();
}

/// The range of one property over the objects seen so far.
struct ValueAggregate
{
    ValueAggregate(int dataType, const QVariant& value, State state)
        : dataType(dataType)
        , kind(kindOf(dataType))
        , first(value)
        , state(state)
    {
        switch (kind) {
        case Integer:
            minInteger = maxInteger = integerOf(value);
            break;
        case Real:
            minReal = maxReal = value.toDouble();
            break;
        case Day:
            minDay = maxDay = value.toDate();
            break;
        case Text:
            minText = maxText = value.toString();
            break;
        }
    }

    void add(const QVariant& value)
    {
        bool changed = false;
        switch (kind) {
        case Integer:
            changed = widen(minInteger, maxInteger, integerOf(value));
            break;
        case Real:
            changed = widen(minReal, maxReal, value.toDouble());
            break;
        case Day:
            changed = widen(minDay, maxDay, value.toDate());
            break;
        case Text:
            changed = widen(minText, maxText, value.toString());
            break;
        }
        if (changed && state == AllEqual)
            state = Differ;
    }

    template <typename T> static bool widen(T& low, T& high, const T& value)
    {
        bool changed = false;
        if (value < low) {
            low = value;
            changed = true;
        }
        if (high < value) {
            high = value;
            changed = true;
        }
        return changed;
    }

    int dataType;
    Kind kind;
    qint64 minInteger = 0;
    qint64 maxInteger = 0;
    double minReal = 0.0;
    double maxReal = 0.0;
    QDate minDay;
    QDate maxDay;
    QString minText;
    QString maxText;
    QVariant first;
    State state;
};

QString shortened(const QString& text, int maxTextLength)
{
    return maxTextLength > 0 ? basic::elideMiddle(text, maxTextLength) : text;
}

QString fixed3(double value) { return QStringLiteral("%L1").arg(value, 0, 'f', 3); }

QString isoDay(const QDate& day) { return day.toString(Qt::ISODate); }

void putCommon(const QString& key, const QVariant& value, QHash<QString, QVariant>& common,
    QHash<QString, QString>& differing)
{
    differing.remove(key);
    common.insert(key, value);
}

void putDiffering(const QString& key, const QString& text, QHash<QString, QVariant>& common,
    QHash<QString, QString>& differing)
{
    common.remove(key);
    differing.insert(key, text);
}

void report(const QString& key, const ValueAggregate& a, const CommonPropertiesOptions& options,
    QHash<QString, QVariant>& common, QHash<QString, QString>& differing)
{
    const bool isString = a.dataType == DataTypeString;
    if (a.state == AllEqual) {
        putCommon(key,
            isString ? QVariant(shortened(a.first.toString(), options.maxTextLength)) : a.first,
            common, differing);
        return;
    }
    if (a.state == Missing) {
        QString text;
        switch (a.kind) {
        case Integer:
            text = QStringLiteral("[ . /%L1]").arg(a.maxInteger);
            break;
        case Real:
            text = QStringLiteral("[ . /%1]").arg(fixed3(a.maxReal));
            break;
        case Day:
            text = QStringLiteral("[ . /%1]").arg(isoDay(a.maxDay));
            break;
        case Text:
            text = QStringLiteral("[ . /%1]")
                       .arg(isString ? shortened(a.maxText, options.maxTextLength) : a.maxText);
            break;
        }
        putDiffering(key, text, common, differing);
        return;
    }
    switch (a.kind) {
    case Integer: {
        const QString text = QStringLiteral("[%L1/%L2]").arg(a.minInteger).arg(a.maxInteger);
        // max >= min, so the unsigned difference is exact even across the whole 64-bit range.
        const double width = double(quint64(a.maxInteger) - quint64(a.minInteger));
        if (options.tolerance > width)
            putCommon(key, text, common, differing);
        else
            putDiffering(key, text, common, differing);
        break;
    }
    case Real: {
        const QString text = QStringLiteral("[%1/%2]").arg(fixed3(a.minReal), fixed3(a.maxReal));
        if (options.tolerance > a.maxReal - a.minReal)
            putCommon(key, options.tolerance < 0.01 ? a.first : QVariant(text), common, differing);
        else
            putDiffering(key, text, common, differing);
        break;
    }
    case Day:
        putDiffering(key, QStringLiteral("[%1/%2]").arg(isoDay(a.minDay), isoDay(a.maxDay)), common,
            differing);
        break;
    case Text:
        putDiffering(key,
            isString ? QStringLiteral("[%1/%2]").arg(shortened(a.minText, options.maxTextLength),
                shortened(a.maxText, options.maxTextLength))
                     : QStringLiteral("[%1/%2]").arg(a.minText, a.maxText),
            common, differing);
        break;
    }
}

} // namespace

CommonValuesCollector::CommonValuesCollector(IPropertyProvider& provider,
    const PropertyTypeModel* typeModel, CommonValueFormulaEvaluator evaluate)
    : m_provider(provider)
    , m_typeModel(typeModel)
    , m_evaluate(std::move(evaluate))
{ }

void CommonValuesCollector::collect(const QList<IObject*>& objects,
    const QList<PropertyTypeKey>& keys, const CommonPropertiesOptions& options,
    QHash<QString, QVariant>& common, QHash<QString, QString>& differing) const
{
    if (objects.isEmpty() || keys.isEmpty())
        return;

    QList<PropertyTypeKey> used;
    for (const PropertyTypeKey& key : keys) {
        if (!options.activeOnly || !m_typeModel || m_typeModel->isActive(key.toString()))
            used.append(key);
    }

    const auto valueOf
        = [&](IObject* object, const PropertyTypeKey& key) -> std::optional<QVariant> {
        auto* member = dynamic_cast<IContainerObject*>(object);
        if (!member)
            return std::nullopt;
        bool inherited = false;
        const IProperty* property = m_provider.property(
            member, key.name(), key.dataType(), options.includeInherited, &inherited);
        if (!property)
            return std::nullopt;
        if (options.evaluateFormulas && m_evaluate) {
            const QString text = property->text();
            if (text.startsWith(QLatin1Char('=')))
                return m_evaluate(object, key, text);
        }
        return property->value();
    };

    QHash<QString, ValueAggregate> aggregates;
    bool firstObject = true;
    for (IObject* object : objects) {
        for (const PropertyTypeKey& key : used) {
            const QString keyText = key.toString();
            const std::optional<QVariant> value = valueOf(object, key);
            auto found = aggregates.find(keyText);
            if (!value) {
                if (found != aggregates.end() && found->state < Missing)
                    found->state = Missing;
            } else if (found == aggregates.end()) {
                aggregates.insert(keyText,
                    ValueAggregate(key.dataType(), *value, firstObject ? AllEqual : Missing));
            } else {
                found->add(*value);
            }
        }
        firstObject = false;
    }

    for (auto it = aggregates.constBegin(); it != aggregates.constEnd(); ++it)
        report(it.key(), it.value(), options, common, differing);
}

QString CommonValuesCollector::valueText(
    const QList<IObject*>& objects, const PropertyTypeKey& key, int maxTextLength) const
{
    CommonPropertiesOptions options;
    options.activeOnly = false;
    options.maxTextLength = maxTextLength;
    QHash<QString, QVariant> common;
    QHash<QString, QString> differing;
    collect(objects, { key }, options, common, differing);

    const QString keyText = key.toString();
    const auto found = common.constFind(keyText);
    if (found != common.constEnd()) {
        switch (kindOf(key.dataType())) {
        case Integer:
            // A range text that counted as one value stays text.
            if (found->userType() == QMetaType::QString)
                return found->toString();
            return QString::number(integerOf(*found));
        case Real:
            if (found->userType() == QMetaType::QString)
                return found->toString();
            return fixed3(found->toDouble());
        default:
            return found->toString();
        }
    }
    return differing.value(keyText);
}

QString commonPropertyValueText(IProject& project, const QList<IObject*>& objects,
    const QString& name, int dataType, int maxTextLength)
{
    const CommonValuesCollector collector(project, &project.propertyTypeModel(), nullptr);
    return collector.valueText(objects, PropertyTypeKey(name, dataType), maxTextLength);
}

} // namespace model
