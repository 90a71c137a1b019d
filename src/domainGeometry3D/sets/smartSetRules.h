// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/Filter.h"
#include "model/values/PropertyTypeKey.h"

#include <QList>
#include <QString>

class QXmlStreamWriter;

namespace domainGeometry3D {

class GroupByPropertyListConfig;
class SelectionSetsContainer;
struct SetContext;

/// One rule of a smart set: a step that computes the set's content, either from every element
/// of the project (the first rule) or from the result of the rules before it. The rule kinds
/// differ in where they take the content from; each can describe itself for display and write
/// itself into the rule list of the set files.
class RuleBase
{
public:
    virtual ~RuleBase() = default;

    /// The kind's fixed name ("RuleContainer", "RulePropertyList", "RuleFilter").
    virtual QString typeName() const = 0;
    /// A translated one-line text for tooltips.
    virtual QString description() const = 0;
    /// Fills target from the project's elements (input null: the first rule of a smart set) or
    /// from the elements of input (every further rule), with the smart set's configuration.
    virtual void evaluate(SetContext& context, SelectionSetsContainer* input,
        SelectionSetsContainer& target, const GroupByPropertyListConfig& config) const = 0;
    /// Writes one "ruleItem" element.
    virtual void writeXml(QXmlStreamWriter& writer) const = 0;
};

/// Takes the structure of one container of the project's object tree.
class RuleContainer : public RuleBase
{
public:
    QString typeName() const override;
    /// "Linked Container: " and the container's ID.
    QString description() const override;
    /// First rule: the linked container's tree restricted to the grouping elements, named after
    /// it ("Project" for the object tree's root). Later rule: the input set's own structure while
    /// the container exists. Nothing when it does not.
    void evaluate(SetContext& context, SelectionSetsContainer* input,
        SelectionSetsContainer& target, const GroupByPropertyListConfig& config) const override;
    /// Type "container" with the raw container ID in "cID".
    void writeXml(QXmlStreamWriter& writer) const override;

    QString containerId;
};

/// Groups the elements by the values of a list of properties.
class RulePropertyList : public RuleBase
{
public:
    QString typeName() const override;
    /// "Property List: " and the key names separated by ";".
    QString description() const override;
    /// Groups the candidates by the available keys and copies the grouping into target, which
    /// takes its name as name and source name; nothing when the user declines.
    void evaluate(SetContext& context, SelectionSetsContainer* input,
        SelectionSetsContainer& target, const GroupByPropertyListConfig& config) const override;
    /// Type "proplist" with one "prop" per key.
    void writeXml(QXmlStreamWriter& writer) const override;

    void setProperties(const QList<model::PropertyTypeKey>& keys) { properties = keys; }

    QList<model::PropertyTypeKey> properties;
};

/// Keeps the elements whose properties match every filter of a list.
class RuleFilter : public RuleBase
{
public:
    QString typeName() const override;
    /// "Filter Rule: " and "[name 'pattern']" per filter, separated by ";".
    QString description() const override;
    /// Copies the object tree (or the input set) restricted to the candidates matching every
    /// filter; no filters keep every candidate, filters that match nothing give nothing.
    void evaluate(SetContext& context, SelectionSetsContainer* input,
        SelectionSetsContainer& target, const GroupByPropertyListConfig& config) const override;
    /// Type "filter" with one "filter" per pattern; the inheritance flag is not written.
    void writeXml(QXmlStreamWriter& writer) const override;

    void setFilters(const QList<model::FilterPattern>& list) { filters = list; }

    QList<model::FilterPattern> filters;
};

} // namespace domainGeometry3D
