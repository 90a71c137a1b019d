// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/automation/projectScripts.h"
#include "model/filters/Filter.h"

#include <QList>
#include <QString>

class QScriptEngine;

namespace basic {
class IProgress;
}

namespace model {
class IObject;
}

namespace domainBim {

class AutomationBase;
class ObjectLists;

// The rules of an automation run: a script run once, a named list of the objects a property
// filter picks (optionally thinned by a script per object), or a script run for every object a
// filter picks. The kinds are small and share the object selection, so they live together.

/// One rule of an automation run. Results: 0 at the start, -1 when a domain project is missing
/// (or a for-each rule names no domain), 1 when the rule finished; script errors never stop a
/// rule, they are reported and the rule goes on.
class Rule
{
public:
    virtual ~Rule();

    /// Runs the rule in the host, with the lists object handed to scripts and the sink (or
    /// none) that hears the rule's messages.
    virtual void run(
        int& result, AutomationBase& host, ObjectLists* lists, basic::IProgress* progress)
        = 0;

    /// Script text (QtScript), trimmed by the reader.
    QString script;
    /// The object filter; without a property name every object passes.
    model::FilterPattern filter;
    /// The domains (model::eDomainType bits) whose projects are filtered.
    int domains = 0;

protected:
    /// The objects of the domain's first project that pass the filter, ordered by ID; result
    /// becomes -1 when the host's project has no project of the domain.
    QList<model::IObject*> selectObjects(AutomationBase& host, int domain, int& result) const;
    /// Runs the script with orvaneAPI, orvaneMap and orvaneThis (a wrapper of the object).
    ScriptOutcome evaluateFor(
        QScriptEngine& engine, model::IObject* object, AutomationBase& host) const;
};

/// Runs its script once, with orvaneAPI, orvaneList and orvaneMap.
class RuleScript : public Rule
{
public:
    void run(
        int& result, AutomationBase& host, ObjectLists* lists, basic::IProgress* progress) override;
};

/// Stores the objects that pass the filter (and, with a script, those it returns true for)
/// under its name in the lists object.
class RuleSet : public Rule
{
public:
    void run(
        int& result, AutomationBase& host, ObjectLists* lists, basic::IProgress* progress) override;
    /// Whether the script returns the boolean true for the object; a failure is reported to the
    /// host and counts as false.
    bool evaluateObject(QScriptEngine& engine, model::IObject* object, AutomationBase& host) const;

    QString name;
};

/// Runs its script for every object that passes the filter, with the object as orvaneThis.
class RuleForEach : public Rule
{
public:
    void run(
        int& result, AutomationBase& host, ObjectLists* lists, basic::IProgress* progress) override;
    void evaluateObject(QScriptEngine& engine, model::IObject* object, AutomationBase& host,
        basic::IProgress* progress) const;
};

} // namespace domainBim
