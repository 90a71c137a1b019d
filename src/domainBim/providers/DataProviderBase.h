// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"
#include "basic/IProgressDelegate.h"
#include "domainBim/providers/PropertyCodeModel.h"
#include "model/objects/IElementRefObserver.h"
#include "model/objects/IPropertyConsumer.h"
#include "model/objects/IPropertyProvider.h"

#include <QColor>
#include <QSet>
#include <QVariant>

#include <memory>

class QObject;
class QScriptEngine;
class QScriptProgram;
class QScriptValue;

namespace model {
class IObject;
class IProject;
} // namespace model

namespace domainBim {

class BimProject;
class CoreAPI;

// The built-in property types every data provider answers for the objects of its domain.
inline const QString builtInNamePropertyName = QStringLiteral("vqName");
inline const QString builtInIdPropertyName = QStringLiteral("vqID");
inline const QString builtInCountPropertyName = QStringLiteral("vqCount");
inline const QString builtInCopiedFromPropertyName = QStringLiteral("vqCopiedFrom");

/// The data provider of one domain of the BIM project: a property provider that adds computed
/// properties to the objects of its domain. Every provider answers the four built-in types
/// "vqName", "vqID", "vqCount" and "vqCopiedFrom" for the objects of its domain, and its script
/// property types, whose value and colours script programs compute per object (with orvaneAPI
/// and orvaneThis as globals) and remember per object. Programs run only once the project
/// allows its scripts, and each run is stopped after the script time limit. The domain objects
/// create one provider each, bind it to the project and register it with their domain project.
/// A value returned by property stays the provider's and is valid until the next call. GUI
/// thread only.
class DataProviderBase : public model::IPropertyProvider,
                         public model::IPropertyConsumer,
                         public basic::IProgressDelegate,
                         public model::IElementRefObserver
{
public:
    /// Registers the built-in types; no project yet.
    DataProviderBase();
    ~DataProviderBase() override;

    /// Remembers the project (not owned), gives the provider a new script API object on it and
    /// listens to its notices of removed elements.
    void setProject(BimProject* project);
    BimProject* project() const { return m_project; }
    /// The script API object scripts see as orvaneAPI; null before setProject.
    CoreAPI* scriptApi() const { return m_scriptApi.get(); }
    /// The provider's one script engine, made on the first call.
    QScriptEngine* scriptEngine();
    /// The script property types.
    PropertyCodeModel& codes() { return m_codes; }
    const PropertyCodeModel& codes() const { return m_codes; }
    /// How long one program may run before it is stopped, in milliseconds.
    int scriptTimeLimit() const { return m_scriptTimeLimit; }
    void setScriptTimeLimit(int milliseconds) { m_scriptTimeLimit = milliseconds; }

    /// The code's value for the object: remembered, computed, or for an inheritable type whose
    /// program gives nothing for an element, its parent container's (with *inherited set).
    /// Invalid for no value, for a null result (which is not remembered) and while the
    /// project's scripts are not allowed.
    QVariant evaluatePropertyScript(model::IObject* object, PropertyCode* code, bool* inherited);
    /// The text colour: a colour name the program gives, (100, 50, 255) for undefined, red for
    /// null; invalid without a program.
    QColor evaluatePropertyScriptFgColor(model::IObject* object, PropertyCode* code);
    /// The background colour: a colour name the program gives; invalid otherwise.
    QColor evaluatePropertyScriptBgColor(model::IObject* object, PropertyCode* code);

    /// Writes the script property types into the property programs file.
    basic::ErrorCode exportPropertyPrograms(const QString& fileName);
    /// Adds the script property types of the property programs file to the table.
    basic::ErrorCode importPropertyPrograms(const QString& fileName);

    /// The domain project the provider serves.
    virtual model::IProject* domainProject() const = 0;
    /// Whether the domain project's type table has the type (key text) active; false without a
    /// domain project.
    virtual bool isPropertyTypeActive(const QString& keyText) const;

    // As a property provider.

    /// A reference taken and given back, so cached data go when nobody holds the provider; then
    /// every script property type is removed.
    void refresh() override;
    int priority() const override { return model::PriorityDomainData; }
    /// The built-in and scripted values of an object of the provider's domain (for a proxy, of
    /// the element it stands for; "vqID" answers the proxy's own ID); null for anything else. An
    /// inherited script value is returned only when inherit is set.
    model::IProperty* property(model::IContainerObject* object, const QString& name, int dataType,
        bool inherit, bool* inherited) override;
    /// "vqName" renames the object (1; -1 for an unknown object), "vqID" is refused (-1); any
    /// other of the provider's types is refused for an object without children (-1) and left to
    /// others otherwise (0), as is everything else and every unknown object (0).
    int setPropertyValue(
        const QString& objectId, const QString& name, int dataType, const QVariant& value) override;
    /// The four built-in keys, whatever the mask, and the script property types when the mask
    /// shares a domain with the provider (their types then take the provider's domains).
    void collectPropertyTypes(int domainMask, QHash<QString, model::PropertyTypeKey>& out) override;
    /// Refused (-1) for the provider's own types; 0 otherwise. Nothing is deleted.
    qint8 removePropertyType(
        const model::PropertyTypeKey& key, int domainMask, int* removedCount) override;
    /// Registers the four built-in types for every domain; "vqID", "vqCount" and "vqCopiedFrom"
    /// are read only.
    void registerPropertyTypes() override;
    /// Drops the remembered results of every script property type.
    void releaseData() override;
    /// collectPropertyTypes for the single domains of the mask that are the provider's.
    void collectPropertyTypesFiltered(const QString& filter, int domainMask,
        QHash<QString, model::PropertyTypeKey>& out) override;

    // As a consumer: notices are passed on once per update number.

    void onPropertyTypesChanged(int updateNumber, const QString& providerName) override;
    void onPropertyValuesChanged(int updateNumber, const QList<model::IObject*>& objects,
        const QString& providerName) override;

    /// Drops the remembered results of elements that are going away, so that a new object at a
    /// freed address does not show them.
    void onElementRefChanged(const QList<model::Element*>& elements) override;

private:
    /// Runs the program for the object with orvaneAPI and orvaneThis set; false when it did not
    /// run (scripts not allowed, the same code already running for the object) or was stopped.
    bool runProgram(const QScriptProgram& program, model::IObject* object, const PropertyCode* code,
        QScriptValue& result);

    BimProject* m_project = nullptr;
    std::unique_ptr<CoreAPI> m_scriptApi;
    std::unique_ptr<QScriptEngine> m_scriptEngine;
    PropertyCodeModel m_codes;
    std::unique_ptr<model::IProperty> m_lastProperty;
    int m_scriptTimeLimit = 2000;
    /// The code and object of each evaluation running, so that a program asking for its own
    /// value does not recurse without end.
    QSet<QPair<const PropertyCode*, const model::IObject*>> m_running;
};

} // namespace domainBim
