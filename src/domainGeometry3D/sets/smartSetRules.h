// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/Filter.h"
#include "model/values/PropertyTypeKey.h"

#include <QList>
#include <QString>

class QXmlStreamWriter;

namespace domainGeometry3D {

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
    /// Type "filter" with one "filter" per pattern; the inheritance flag is not written.
    void writeXml(QXmlStreamWriter& writer) const override;

    void setFilters(const QList<model::FilterPattern>& list) { filters = list; }

    QList<model::FilterPattern> filters;
};

} // namespace domainGeometry3D
