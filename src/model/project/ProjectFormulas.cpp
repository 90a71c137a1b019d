// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/ProjectFormulas.h"

#include "model/links/ObjectToObjectSet.h"
#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/objects/IContainerObject.h"
#include "model/project/IProject.h"
#include "model/project/timeLimitedScript.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "model/values/delimitedTexts.h"

#include "basic/ErrorCode.h"
#include "basic/IProgress.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptProgram>
#include <QScriptValue>

#include <cmath>

namespace model {

namespace {

const char* const context = "model::IProject";

const QString sumText = QStringLiteral("=SUM");
const QString sumInheritedText = QStringLiteral("=SUM_INH");
const QString averageText = QStringLiteral("=AVG");
const QString averageInheritedText = QStringLiteral("=AVG_INH");
const QString minMaxText = QStringLiteral("=MINMAX");
const QString minMaxInheritedText = QStringLiteral("=MINMAX_INH");
const QString sumLinkedText = QStringLiteral("=SUM_LINKED");
/// Formulas naming geometry values can only be evaluated by the geometry project.
const QString geometryMark = QStringLiteral("##geometry");
constexpr int geometryDomain = 1;

QString tr(const char* text) { return QCoreApplication::translate(context, text); }

QString errorText(const QString& message, const QString& detail)
{
    return tr("ERROR: %1 [%2]").arg(message, detail);
}

bool isFormula(const QString& text) { return text.startsWith(QLatin1Char('=')); }

QString germanFixed4(double value)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(value, 'f', 4);
}

/// A number as script source; negative numbers in parentheses so that "x-[[n]]" stays a
/// subtraction.
QString numberLiteral(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("(-Infinity)");
    const QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    return value < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

QString integerLiteral(qlonglong value)
{
    const QString text = QString::number(value);
    return value < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

/// The script literal of a stored numeric or boolean value.
QString plainLiteral(const IProperty& property)
{
    const QVariant value = property.value();
    switch (property.dataType()) {
    case DataTypeBool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case DataTypeLong:
    case DataTypeInt:
        return integerLiteral(value.toLongLong());
    default:
        return numberLiteral(value.toDouble());
    }
}

/// The script literal of a computed value: numbers and booleans as such, anything else as text.
QString resultLiteral(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return integerLiteral(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return numberLiteral(value.toDouble());
    default:
        break;
    }
    bool ok = false;
    const double number = value.toString().toDouble(&ok);
    return ok ? numberLiteral(number) : ProjectFormulas::scriptStringLiteral(value.toString());
}

/// The distinct placeholders of a text, in order of first appearance.
QStringList placeholdersOf(const QString& text)
{
    QStringList result;
    int from = 0;
    while (true) {
        const int start = text.indexOf(placeholderOpen, from);
        if (start < 0)
            break;
        const int end = text.indexOf(placeholderClose, start + placeholderOpen.size());
        if (end < 0)
            break;
        const QString inner = text.mid(start + 2, end - start - 2);
        if (!result.contains(inner))
            result.append(inner);
        from = end + placeholderClose.size();
    }
    return result;
}

/// Replaces every "[[placeholder]]" that has a replacement in one pass, so that inserted values
/// are never searched for placeholders again.
QString replacePlaceholders(const QString& text, const QHash<QString, QString>& replacements)
{
    QString result;
    int from = 0;
    while (true) {
        const int start = text.indexOf(placeholderOpen, from);
        const int end = start < 0 ? -1 : text.indexOf(placeholderClose, start + 2);
        if (end < 0) {
            result += text.midRef(from);
            return result;
        }
        const QString inner = text.mid(start + 2, end - start - 2);
        const auto found = replacements.constFind(inner);
        result += text.midRef(from, start - from);
        if (found != replacements.constEnd())
            result += found.value();
        else
            result += text.midRef(start, end + 2 - start);
        from = end + 2;
    }
}

} // namespace

ProjectFormulas::ProjectFormulas(IProject& project)
    : m_project(project)
{ }

void ProjectFormulas::formulaNames(QStringList& list)
{
    list << QString() << sumText << sumInheritedText << averageText << averageInheritedText
         << minMaxText << minMaxInheritedText << sumLinkedText;
}

QColor ProjectFormulas::formulaColor(const QString& text)
{
    if (text == sumText || text == sumInheritedText)
        return QColor(100, 150, 50);
    if (text == averageText || text == averageInheritedText)
        return QColor(200, 150, 50);
    if (text == minMaxText || text == minMaxInheritedText)
        return QColor(0, 140, 0);
    if (text.startsWith(sumLinkedText))
        return QColor(50, 100, 150);
    return QColor(0, 0, 0);
}

bool ProjectFormulas::isAggregateFormula(const QString& text)
{
    return text == sumText || text == sumInheritedText || text == averageText
        || text == averageInheritedText || text == minMaxText || text == minMaxInheritedText
        || text.startsWith(sumLinkedText);
}

QString ProjectFormulas::scriptStringLiteral(const QString& text)
{
    QString result;
    result.reserve(text.size() + 2);
    result += QLatin1Char('\'');
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('\''))
            result += QLatin1Char('\\') + QString(c);
        else if (u < 0x20 || u == 0x7f || u == 0x2028 || u == 0x2029)
            result += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else
            result += c;
    }
    result += QLatin1Char('\'');
    return result;
}

QString ProjectFormulas::visitKey(const IObject* object, const PropertyTypeKey& key)
{
    return QString::number(quintptr(object), 16) + QLatin1Char('/') + key.toString();
}

void ProjectFormulas::clearCaches()
{
    m_sumCache.clear();
    m_averageCache.clear();
    m_minMaxCache.clear();
}

QString ProjectFormulas::cacheKey(const QString& name, int dataType, bool inherited) const
{
    return PropertyTypeKey(name, dataType).toString()
        + (inherited ? QStringLiteral("true") : QStringLiteral("false"));
}

IProperty* ProjectFormulas::lookUp(
    IObject* object, const QString& name, int dataType, bool inherited, bool* fromParent)
{
    bool parent = false;
    auto* member = dynamic_cast<IContainerObject*>(object);
    IProperty* property
        = member ? m_project.property(member, name, dataType, inherited, &parent) : nullptr;
    if (fromParent)
        *fromParent = property && parent;
    return property;
}

// Aggregates.

double ProjectFormulas::elementValue(
    Element* element, const QString& name, int dataType, bool inherited)
{
    if (!element || m_project.visibility(element) < 1)
        return 0.0;
    const IProperty* property = lookUp(element, name, dataType, inherited, nullptr);
    if (!property)
        return 0.0;
    const QString text = property->text();
    if (text.startsWith(sumLinkedText))
        return sumLinked(element, name, dataType, text).toDouble();
    if (isFormula(text))
        return evaluateScriptProperty(property, element).toDouble();
    return property->value().toDouble();
}

double ProjectFormulas::sumOf(
    IContainer* container, const QString& name, int dataType, bool inherited)
{
    if (!container)
        return 0.0;
    const QString key = cacheKey(name, dataType, inherited);
    const auto cached = m_sumCache.constFind(container);
    if (cached != m_sumCache.constEnd() && cached->contains(key))
        return cached->value(key);

    double sum = 0.0;
    for (int i = 0; i < container->count(); ++i) {
        IContainerObject* child = container->childAt(i);
        if (!child)
            continue;
        auto* element = dynamic_cast<Element*>(child->object());
        auto* inner = dynamic_cast<IContainer*>(child);
        if (!inner || (inner->count() < 1 && inner->children().isEmpty())) {
            sum += elementValue(element, name, dataType, inherited);
        } else {
            sum += elementValue(element, name, dataType, inherited);
            sum += m_project.sumOf(inner, name, dataType, inherited);
        }
    }
    m_sumCache[container].insert(key, sum);
    return sum;
}

namespace {

/// What the average and the range of a container are made from: the visible elements' values
/// below it, each once.
template <typename Visit>
void visitValues(IProject& project, IContainer* container, const QString& name, int dataType,
    bool inherited, const Visit& visit)
{
    for (int i = 0; i < container->count(); ++i) {
        IContainerObject* child = container->childAt(i);
        if (!child)
            continue;
        auto* inner = dynamic_cast<IContainer*>(child);
        if (inner && inner->count() >= 1) {
            visitValues(project, inner, name, dataType, inherited, visit);
            continue;
        }
        auto* element = dynamic_cast<Element*>(child->object());
        if (!element || project.visibility(element) < 1)
            continue;
        bool parent = false;
        const IProperty* property = project.property(child, name, dataType, inherited, &parent);
        if (property)
            visit(property->value().toDouble());
    }
}

} // namespace

double ProjectFormulas::averageOf(IContainer* container, const QString& name, int dataType,
    double& sum, int& count, bool inherited)
{
    if (!container)
        return 0.0;
    const QString key = cacheKey(name, dataType, inherited);
    const auto cached = m_averageCache.constFind(container);
    if (cached != m_averageCache.constEnd() && cached->contains(key))
        return cached->value(key);

    visitValues(m_project, container, name, dataType, inherited, [&](double value) {
        sum += value;
        ++count;
    });
    if (count < 1)
        return 0.0;
    const double average = sum / count;
    m_averageCache[container].insert(key, average);
    return average;
}

bool ProjectFormulas::minMaxOf(IContainer* container, const QString& name, int dataType,
    double& min, double& max, bool inherited)
{
    if (!container)
        return false;
    const QString key = cacheKey(name, dataType, inherited);
    const auto cached = m_minMaxCache.constFind(container);
    if (cached != m_minMaxCache.constEnd() && cached->contains(key)) {
        const basic::MinMaxD pair = cached->value(key);
        min = pair.min;
        max = pair.max;
        return true;
    }

    bool found = false;
    double low = 0.0;
    double high = 0.0;
    visitValues(m_project, container, name, dataType, inherited, [&](double value) {
        low = found ? qMin(low, value) : value;
        high = found ? qMax(high, value) : value;
        found = true;
    });
    if (!found)
        return false;
    min = low;
    max = high;
    m_minMaxCache[container].insert(key, basic::MinMaxD(low, high));
    return true;
}

QVariant ProjectFormulas::evaluateAggregate(const IProperty* property, IObject* object)
{
    if (!property)
        return QVariant();
    const QString text = property->text();
    if (text.startsWith(sumLinkedText))
        return sumLinked(object, property->name(), property->dataType(), text);
    auto* container = dynamic_cast<IContainer*>(object);
    if (!container)
        return QVariant();
    const QString& name = property->name();
    const int type = property->dataType();
    if (text == sumText || text == sumInheritedText)
        return m_project.sumOf(container, name, type, text == sumInheritedText);
    if (text == averageText || text == averageInheritedText) {
        double sum = 0.0;
        int count = 0;
        return averageOf(container, name, type, sum, count, text == averageInheritedText);
    }
    if (text == minMaxText || text == minMaxInheritedText) {
        double min = 0.0;
        double max = 0.0;
        if (!minMaxOf(container, name, type, min, max, text == minMaxInheritedText))
            return QString(); // nothing visible to measure
        return QStringLiteral("%L1 / %L2").arg(min, 0, 'g').arg(max, 0, 'g');
    }
    return QVariant();
}

QVariant ProjectFormulas::sumLinked(
    IObject* object, const QString& name, int dataType, const QString& formula)
{
    const int open = formula.indexOf(QLatin1Char('('));
    const int close = formula.lastIndexOf(QLatin1Char(')'));
    const QString expression
        = open >= 0 && close > open ? formula.mid(open + 1, close - open - 1) : QString();

    basic::ErrorCode code;
    QSet<QString> visited;
    const QString expanded = m_project.expandPlaceholders(
        code, expression, object, PropertyTypeKey(name, dataType), visited);
    if (code.failed())
        return errorText(code.message(), expanded);

    QSet<IObject*> linked;
    if (ObjectToObjectSet* links = m_project.linkSet())
        links->addLinkedObjects(object, linked);
    double sum = 0.0;
    for (IObject* other : linked) {
        const QString program = m_project.expandLinkedPlaceholders(expanded, other);
        QString failure;
        const QVariant value = runScript(program, &failure);
        if (!failure.isNull()) {
            return QStringLiteral("ERROR: %1 [%2/%3] [%4]")
                .arg(failure, other->name(), other->id(), program);
        }
        sum += value.toDouble();
    }
    return sum;
}

QVariant ProjectFormulas::evaluateScriptProperty(const IProperty* property, IObject* object)
{
    QSet<QString> visited;
    return evaluateScriptProperty(property, object, visited);
}

QVariant ProjectFormulas::evaluateScriptProperty(
    const IProperty* property, IObject* object, QSet<QString>& visited)
{
    if (!property)
        return QVariant();
    const QString text = property->text();
    if (m_project.domainType() != geometryDomain && text.contains(geometryMark))
        return text;
    const QString formula = isFormula(text) ? text.mid(1) : text;

    basic::ErrorCode code;
    const QString expanded = m_project.expandPlaceholders(
        code, formula, object, PropertyTypeKey(property->name(), property->dataType()), visited);
    if (code.failed())
        return errorText(code.message(), expanded);

    QString failure;
    const QVariant value = runScript(expanded, &failure);
    if (!failure.isNull())
        return errorText(failure, formula);
    return value;
}

QVariant ProjectFormulas::evaluateFormula(const QString& formula, IObject* object, IObject* linked)
{
    basic::ErrorCode code;
    QSet<QString> visited;
    QString expanded
        = m_project.expandPlaceholders(code, formula, object, PropertyTypeKey(), visited);
    if (code.failed())
        return errorText(code.message(), expanded);
    if (linked)
        expanded = m_project.expandLinkedPlaceholders(expanded, linked);
    QString failure;
    const QVariant value = runScript(expanded, &failure);
    if (!failure.isNull())
        return errorText(failure, expanded);
    return value.toDouble();
}

QVariant ProjectFormulas::evaluatedValue(IObject* object, const PropertyTypeKey& key, bool evaluate,
    bool inherited, bool* fromParent, bool format, QSet<QString>& visited)
{
    const IProperty* property = lookUp(object, key.name(), key.dataType(), inherited, fromParent);
    return property ? valueOf(property, object, key, evaluate, format, visited) : QVariant();
}

QVariant ProjectFormulas::evaluatedValueExcluding(IObject* object, const PropertyTypeKey& key,
    bool evaluate, bool inherited, bool* found, bool format, const QSet<QString>& excludedFormulas)
{
    const IProperty* property = lookUp(object, key.name(), key.dataType(), inherited, nullptr);
    if (found)
        *found = property != nullptr;
    if (!property || excludedFormulas.contains(property->text()))
        return QVariant();
    QSet<QString> visited;
    return valueOf(property, object, key, evaluate, format, visited);
}

const QSet<QString>& ProjectFormulas::wholeAggregateFormulas()
{
    static const QSet<QString> texts = { sumText, sumInheritedText, averageText,
        averageInheritedText, minMaxText, minMaxInheritedText };
    return texts;
}

QVariant ProjectFormulas::valueOf(const IProperty* property, IObject* object,
    const PropertyTypeKey& key, bool evaluate, bool format, QSet<QString>& visited)
{
    const QString text = property->text();
    const int type = property->dataType();
    const bool real = type == DataTypeDouble || type == DataTypeFloat;

    if (!isFormula(text)) {
        if (!format)
            return property->value();
        if (real) {
            bool ok = false;
            const double number = property->value().toDouble(&ok);
            return ok ? QVariant(germanFixed4(number)) : property->value();
        }
        return text;
    }
    if (!evaluate)
        return text;

    const QString visit = visitKey(object, key);
    if (visited.contains(visit))
        return errorText(tr("Circular reference"), text.mid(1));
    visited.insert(visit);

    QVariant result;
    if (isAggregateFormula(text)) {
        result = evaluateAggregate(property, object);
        if (format && result.userType() == QMetaType::Double)
            result = germanFixed4(result.toDouble());
    } else {
        result = evaluateScriptProperty(property, object, visited);
        if (format && result.userType() != QMetaType::QString) {
            bool ok = false;
            const double number = result.toDouble(&ok);
            if (real && ok)
                result = germanFixed4(number);
            else if (type == DataTypeLong || type == DataTypeInt)
                result = result.toString();
        }
    }
    visited.remove(visit);
    return result;
}

QList<QVariant> ProjectFormulas::distinctValues(const QList<IObject*>& objects,
    const PropertyTypeKey& key, bool evaluate, bool inherited, bool format, int maxCount,
    bool* truncated, basic::IProgress* progress, bool includeNull)
{
    static const QString nullText = QStringLiteral("-null-");
    if (truncated)
        *truncated = false;
    QMap<QString, QVariant> table;
    for (int i = 0; i < objects.size(); ++i) {
        if (progress && i % 250 == 0) {
            if (progress->isCanceled()) {
                if (truncated)
                    *truncated = true;
                break;
            }
            progress->statusMessage(QStringLiteral("%1 / %2").arg(i).arg(objects.size()));
        }
        QSet<QString> visited;
        bool fromParent = false;
        const QVariant value = m_project.evaluatedValue(
            objects[i], key, evaluate, inherited, &fromParent, format, visited);
        QString added;
        bool stored = false;
        if (value.isNull() || value.toString().isEmpty()) {
            if (includeNull) {
                table.insert(nullText, value.isNull() ? QVariant() : QVariant(QString()));
                added = nullText;
                stored = true;
            }
        } else {
            added = value.toString();
            table.insert(added, value);
            stored = true;
        }
        if (stored && maxCount > 0 && table.size() > maxCount) {
            table.remove(added);
            if (truncated)
                *truncated = true;
            break;
        }
    }
    return table.values();
}

// Placeholders.

QVariant ProjectFormulas::nestedValue(
    IObject* object, const PropertyTypeKey& key, QSet<QString>& visited, QString* failure)
{
    bool fromParent = false;
    const QVariant value
        = m_project.evaluatedValue(object, key, true, true, &fromParent, false, visited);
    // A failing formula makes every formula built on it fail too.
    const QString errorStart = errorText(QString(), QString()).section(QLatin1Char(' '), 0, 0);
    if (value.userType() == QMetaType::QString && value.toString().startsWith(errorStart))
        *failure = value.toString();
    return value;
}

QString ProjectFormulas::expandPlaceholders(basic::ErrorCode& code, const QString& text,
    IObject* object, const PropertyTypeKey& ownKey, QSet<QString>& visited)
{
    code.clear();
    if (!dynamic_cast<Element*>(object))
        return text;

    QHash<QString, QString> replacements;
    for (const QString& placeholder : placeholdersOf(text)) {
        const QStringList parts = placeholder.split(placeholderPartSeparator);
        if (parts.size() != 2)
            continue;
        const QString& name = parts[0];
        const int type = dataTypeFromString(parts[1]);
        if (name == ownKey.name() && type == ownKey.dataType()) {
            code = basic::ErrorCode(-1, tr("Self-Reference"));
            return replacePlaceholders(text, replacements);
        }
        const IProperty* property = lookUp(object, name, type, true, nullptr);
        if (property && (isNumericDataType(type) || type == DataTypeBool)) {
            if (isFormula(property->text())) {
                QString failure;
                const QVariant value
                    = nestedValue(object, PropertyTypeKey(name, type), visited, &failure);
                if (!failure.isNull()) {
                    code = basic::ErrorCode(-1, failure);
                    return replacePlaceholders(text, replacements);
                }
                replacements.insert(placeholder, resultLiteral(value));
            } else {
                replacements.insert(placeholder, plainLiteral(*property));
            }
        } else if (property) {
            replacements.insert(placeholder, scriptStringLiteral(property->text()));
        } else if (isNumericDataType(type)) {
            replacements.insert(placeholder, QStringLiteral("0"));
        } else if (type == DataTypeBool) {
            replacements.insert(placeholder, QStringLiteral("false"));
        } else if (isTextualDataType(type)) {
            replacements.insert(placeholder, QStringLiteral("''"));
        }
    }
    code = basic::ErrorCode::success();
    return replacePlaceholders(text, replacements);
}

// Scripts.

QVariant ProjectFormulas::runScript(const QString& program, QString* failure)
{
    QScriptEngine* engine = m_project.scriptEngine();
    bool timedOut = false;
    // A context of its own keeps the formula's variables from leaking into the next one.
    engine->pushContext();
    const QScriptValue value = evaluateWithTimeLimit(
        *engine, QScriptProgram(program, QString(), 1), m_scriptTimeLimit, &timedOut);
    engine->popContext();

    if (timedOut) {
        engine->clearExceptions();
        *failure = tr("Evaluation stopped after %1 ms").arg(m_scriptTimeLimit);
        return QVariant();
    }
    if (engine->hasUncaughtException()) {
        *failure = engine->uncaughtException().toString();
        engine->clearExceptions();
        return QVariant();
    }
    return value.toVariant();
}

} // namespace model
