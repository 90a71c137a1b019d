// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/CommonPropertiesOptions.h"
#include "model/values/PropertyTypeKey.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace model {

class IObject;
class IProject;
class IPropertyProvider;
class PropertyTypeModel;

/// Evaluates the formula text of a property for an object.
using CommonValueFormulaEvaluator
    = std::function<QVariant(IObject* object, const PropertyTypeKey& key, const QString& formula)>;

/// Reduces the values of several objects to one value per property type, as selections show
/// them: the value itself when all objects agree (numbers within a tolerance), otherwise a
/// summary text such as "[3/5]" for a range or "[ . /5]" when some objects lack the property.
/// Values come from a provider (a project's provider face); the project's property-type table
/// tells which types are inactive, and formulas are evaluated through the given evaluator.
class CommonValuesCollector
{
public:
    /// typeModel and evaluate may be empty: every type is then active and formulas stay texts.
    CommonValuesCollector(IPropertyProvider& provider, const PropertyTypeModel* typeModel,
        CommonValueFormulaEvaluator evaluate);

    /// Adds to common the value shared by all objects and to differing the summary text of the
    /// values that differ, both keyed by key text; an entry of the same key is replaced. Nothing
    /// happens when objects or keys are empty.
    void collect(const QList<IObject*>& objects, const QList<PropertyTypeKey>& keys,
        const CommonPropertiesOptions& options, QHash<QString, QVariant>& common,
        QHash<QString, QString>& differing) const;

    /// The text of one property over the objects: the common value (integers in decimal, other
    /// numbers localised with 3 decimals), else the summary of the differing values, else an
    /// empty text. Inactive types count too.
    QString valueText(
        const QList<IObject*>& objects, const PropertyTypeKey& key, int maxTextLength) const;

private:
    IPropertyProvider& m_provider;
    const PropertyTypeModel* m_typeModel;
    CommonValueFormulaEvaluator m_evaluate;
};

/// The text of one property over objects of the project (CommonValuesCollector::valueText with
/// the project's values and property-type table).
QString commonPropertyValueText(IProject& project, const QList<IObject*>& objects,
    const QString& name, int dataType, int maxTextLength);

} // namespace model
