// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "domainBim/automation/ConsoleEngine.h"
#include "domainBim/automation/projectScripts.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace model {
class IGlobalProject;
class IObject;
} // namespace model

namespace domainBim {

class AutomationAPI;
class BimProject;

/// Named lists of objects that automation rules build and scripts read (as orvaneList); a new
/// list replaces an older one of the same name. The objects are not owned.
class ObjectLists : public QObject
{
    Q_OBJECT

public:
    void setList(const QString& name, const QList<model::IObject*>& objects);
    QList<model::IObject*> list(const QString& name) const { return m_lists.value(name); }

public slots:
    bool contains(const QString& name) const { return m_lists.contains(name); }
    /// The names of the lists, sorted.
    QStringList names() const { return m_lists.keys(); }
    /// The number of objects in the list; 0 when there is none of that name.
    int count(const QString& name) const { return m_lists.value(name).size(); }
    /// The IDs of the list's objects, in list order.
    QStringList ids(const QString& name) const;

private:
    QMap<QString, QList<model::IObject*>> m_lists;
};

/// Values that the scripts of one automation run share (as orvaneMap).
class ScriptMap : public QObject
{
    Q_OBJECT

public slots:
    void set(const QString& key, const QVariant& value) { m_values.insert(key, value); }
    /// The value of the key; undefined when there is none.
    QVariant get(const QString& key) const { return m_values.value(key); }
    bool contains(const QString& key) const { return m_values.contains(key); }
    void remove(const QString& key) { m_values.remove(key); }
    void clear() { m_values.clear(); }
    QStringList keys() const { return m_values.keys(); }

private:
    QVariantMap m_values;
};

/// The host of an automation run: the script engine its rules share (with "console" bound to
/// the host's sink), the automation API object on the project, the map object and the named
/// object lists, and the application project whose domain projects the rules filter. Rules come
/// with the project's automation files, so their scripts run only once the project's scripts
/// were allowed, each evaluation time-limited. GUI thread only.
class AutomationBase : public basic::IProgressDelegate
{
public:
    /// The project is not owned.
    explicit AutomationBase(BimProject* project);
    ~AutomationBase() override;

    BimProject* project() const { return m_project; }
    model::IGlobalProject* applicationProject() const;
    QScriptEngine* scriptEngine() { return m_engine.engine(); }
    AutomationAPI* scriptApi() const { return m_scriptApi.get(); }
    ScriptMap* mapObject() { return &m_map; }
    ObjectLists* lists() { return &m_lists; }
    /// Whether the project's scripts may run.
    bool scriptsAllowed() const;
    int scriptTimeLimit() const { return m_scriptTimeLimit; }
    void setScriptTimeLimit(int milliseconds) { m_scriptTimeLimit = milliseconds; }

private:
    BimProject* m_project;
    std::unique_ptr<AutomationAPI> m_scriptApi;
    ScriptMap m_map;
    ObjectLists m_lists;
    int m_scriptTimeLimit = projectScriptTimeLimit;
    // Declared last so that it goes first: its script objects refer to the members above.
    ConsoleEngine m_engine;
};

} // namespace domainBim
