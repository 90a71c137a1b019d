// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

#include "basic/MinMaxD.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace basic {
class ErrorCode;
class IProgress;
} // namespace basic

namespace model {

class Element;
class IContainer;
class IObject;
class IProject;
class IProperty;

/// The formula evaluation of one project. A property value whose text begins with "=" is a
/// formula: "=SUM", "=AVG", "=MINMAX" (and their "_INH" forms) aggregate a property over the
/// visible elements below a container, "=SUM_LINKED(...)" sums an expression over the objects
/// linked to an object, and any other text is a script expression in which placeholders
/// "[[name##type]]" stand for the object's other property values. Aggregates are cached per
/// container and key until the project's values or visibility change. Texts go into scripts as
/// escaped string literals, evaluation is time-limited, and formulas that refer to each other in
/// a circle give an error text instead of running without end.
class ProjectFormulas
{
public:
    /// The project whose values, links, tree status and script engine are used.
    explicit ProjectFormulas(IProject& project);

    /// Appends "" and the seven aggregate formula names, in the order menus show them.
    static void formulaNames(QStringList& list);
    /// The colour in which a formula is shown; black for script formulas and other texts.
    static QColor formulaColor(const QString& text);
    /// True for the six whole aggregate texts and every text beginning with "=SUM_LINKED".
    static bool isAggregateFormula(const QString& text);

    /// The sum of the property over the visible elements below the container, including the own
    /// values of nested containers; cached. Nested containers are summed through the project's
    /// sumOf, so domain projects can take part.
    double sumOf(IContainer* container, const QString& name, int dataType, bool inherited);
    /// The average of the visible elements' values below the container (nested containers add
    /// their sums and counts, not their own values); 0 and nothing cached when there is none.
    double averageOf(IContainer* container, const QString& name, int dataType, double& sum,
        int& count, bool inherited);
    /// The smallest and largest value of the visible elements below the container; false, with
    /// min and max untouched, when there is none.
    bool minMaxOf(IContainer* container, const QString& name, int dataType, double& min,
        double& max, bool inherited);
    /// The element's value as a number for the aggregates: 0 for a hidden element or a missing
    /// value; script formulas are evaluated.
    double elementValue(Element* element, const QString& name, int dataType, bool inherited);

    /// The result of an aggregate formula on the object; invalid for an object that is not a
    /// container (except "=SUM_LINKED") and for texts that are no aggregate. "=MINMAX" over no
    /// values is an empty text.
    QVariant evaluateAggregate(const IProperty* property, IObject* object);
    /// The sum over the linked objects of the expression between the first "(" and the last ")".
    QVariant sumLinked(IObject* object, const QString& name, int dataType, const QString& formula);
    /// The result of a script formula, or an error text.
    QVariant evaluateScriptProperty(const IProperty* property, IObject* object);
    QVariant evaluateScriptProperty(
        const IProperty* property, IObject* object, QSet<QString>& visited);
    /// Evaluates a formula text for an object (and a linked object) as the script API asks:
    /// the result as a double, or an error text.
    QVariant evaluateFormula(const QString& formula, IObject* object, IObject* linked);

    /// The value of the object's property: stored values as they are (with format: numbers as
    /// German-locale text with 4 decimals), formulas as their text or, with evaluate, as their
    /// result. visited holds the properties being evaluated on the current path; meeting one of
    /// them again gives an error text.
    QVariant evaluatedValue(IObject* object, const PropertyTypeKey& key, bool evaluate,
        bool inherited, bool* fromParent, bool format, QSet<QString>& visited);
    /// evaluatedValue for readers that skip some formulas: a value whose text is one of the
    /// excluded formula texts counts as no value (an invalid QVariant), as does a missing one;
    /// *found (when given) tells whether the object has a value at all.
    QVariant evaluatedValueExcluding(IObject* object, const PropertyTypeKey& key, bool evaluate,
        bool inherited, bool* found, bool format, const QSet<QString>& excludedFormulas);
    /// The six aggregate texts "=SUM", "=SUM_INH", "=AVG", "=AVG_INH", "=MINMAX" and
    /// "=MINMAX_INH": filters leave them out, as they would aggregate over what they filter.
    static const QSet<QString>& wholeAggregateFormulas();
    /// The distinct values of the property over the objects; with maxCount above 0 at most that
    /// many, with truncated set when more were found (or the progress sink cancelled).
    QList<QVariant> distinctValues(const QList<IObject*>& objects, const PropertyTypeKey& key,
        bool evaluate, bool inherited, bool format, int maxCount, bool* truncated,
        basic::IProgress* progress, bool includeNull);
    /// Replaces the placeholders of a script formula by the object's values: numbers and
    /// booleans as script literals, everything else as escaped string literals, missing values
    /// by 0, false or ''. A placeholder naming ownKey sets code -1 ("Self-Reference"); so does a
    /// value whose formula fails or refers back into visited.
    QString expandPlaceholders(basic::ErrorCode& code, const QString& text, IObject* object,
        const PropertyTypeKey& ownKey, QSet<QString>& visited);

    /// Forgets every cached aggregate.
    void clearCaches();
    /// How long one script evaluation may run before it is stopped, in milliseconds.
    int scriptTimeLimit() const { return m_scriptTimeLimit; }
    void setScriptTimeLimit(int milliseconds) { m_scriptTimeLimit = milliseconds; }

    /// The text as a script string literal in single quotes that stands for exactly that text.
    static QString scriptStringLiteral(const QString& text);
    /// The entry of visited for a property of an object.
    static QString visitKey(const IObject* object, const PropertyTypeKey& key);

private:
    /// Runs the program in the project's script engine within the time limit. On an exception
    /// or a timeout, *failure receives the message and the result is invalid.
    QVariant runScript(const QString& program, QString* failure);
    /// The value that a nested formula gives for a placeholder; error texts are failures.
    QVariant nestedValue(
        IObject* object, const PropertyTypeKey& key, QSet<QString>& visited, QString* failure);
    QString cacheKey(const QString& name, int dataType, bool inherited) const;
    IProperty* lookUp(
        IObject* object, const QString& name, int dataType, bool inherited, bool* fromParent);
    /// The value of a property found for the object, as evaluatedValue gives it.
    QVariant valueOf(const IProperty* property, IObject* object, const PropertyTypeKey& key,
        bool evaluate, bool format, QSet<QString>& visited);

    IProject& m_project;
    QHash<const IContainer*, QHash<QString, double>> m_sumCache;
    QHash<const IContainer*, QHash<QString, double>> m_averageCache;
    QHash<const IContainer*, QHash<QString, basic::MinMaxD>> m_minMaxCache;
    int m_scriptTimeLimit = 2000;
};

} // namespace model
