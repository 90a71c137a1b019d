// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/providers/DataProviderBase.h"

#include "basic/UnitCatalog.h"
#include "domainBim/project/BimProject.h"
#include "domainBim/project/CoreAPI.h"
#include "domainBim/providers/PropertyCode.h"
#include "domainBim/providers/propertyProgramsFile.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/objects/ObjectWrapper.h"
#include "model/project/IProject.h"
#include "model/project/timeLimitedScript.h"
#include "model/repository/IModel.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyValues.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include <QScriptEngine>
#include <QScriptProgram>
#include <QScriptValue>

namespace domainBim {

namespace {

/// Read-only access for the built-in types that describe the object rather than hold data.
const int readOnlyRight = 2;

const QString apiGlobal = QStringLiteral("orvaneAPI");
const QString thisGlobal = QStringLiteral("orvaneThis");
/// The text colour of a program that gives undefined, and of one that gives null.
const QColor undefinedTextColor(100, 50, 255);
const QColor nullTextColor(255, 0, 0);

struct BuiltInType
{
    const QString& name;
    int dataType;
    const char* displayName;
    bool readOnly;
};

const BuiltInType builtInTypes[] = {
    { builtInNamePropertyName, model::DataTypeString, "vq:Name", false },
    { builtInIdPropertyName, model::DataTypeID, "vq:ID", true },
    { builtInCountPropertyName, model::DataTypeLong, "vq:Count", true },
    { builtInCopiedFromPropertyName, model::DataTypeIDREF, "vq:CopiedFrom", true },
};

/// Whether the object counts as one piece: a composite geometric container, any geometric
/// element, any other object that is no container, and an empty container of another kind.
bool countsAsOne(model::IObject* object)
{
    if (auto* container = dynamic_cast<domainGeometry3D::GeometricContainer*>(object))
        return container->isComposite();
    if (dynamic_cast<domainGeometry3D::GeometricElement*>(object))
        return true;
    auto* container = dynamic_cast<model::IContainer*>(object);
    return !container || container->count() == 0;
}

} // namespace

DataProviderBase::DataProviderBase()
{
    DataProviderBase::registerPropertyTypes();
    m_codes.setProvider(this);
}

DataProviderBase::~DataProviderBase()
{
    if (m_project)
        m_project->removeObserver(this);
    m_codes.setProvider(nullptr);
    m_codes.clear();
}

void DataProviderBase::setProject(BimProject* project)
{
    m_scriptApi.reset();
    if (m_project)
        m_project->removeObserver(this);
    m_project = project;
    m_scriptApi = std::make_unique<CoreAPI>(project);
    if (m_project)
        m_project->addObserver(this);
}

QScriptEngine* DataProviderBase::scriptEngine()
{
    if (!m_scriptEngine)
        m_scriptEngine = std::make_unique<QScriptEngine>();
    return m_scriptEngine.get();
}

bool DataProviderBase::runProgram(const QScriptProgram& program, model::IObject* object,
    const PropertyCode* code, QScriptValue& result)
{
    if (!m_project || !m_project->scriptsAllowed())
        return false;
    const auto running = qMakePair(code, static_cast<const model::IObject*>(object));
    if (m_running.contains(running))
        return false;
    QScriptEngine* engine = scriptEngine();
    model::ObjectWrapper wrapper(nullptr, object);
    QScriptValue global = engine->globalObject();
    // A program may ask for another scripted value through the API, which runs on this engine
    // too: the outer run gets its own orvaneThis back afterwards.
    const QScriptValue outerThis = global.property(thisGlobal);
    global.setProperty(apiGlobal, engine->newQObject(m_scriptApi.get(), QScriptEngine::QtOwnership),
        QScriptValue::KeepExistingFlags);
    global.setProperty(thisGlobal, engine->newQObject(&wrapper, QScriptEngine::QtOwnership),
        QScriptValue::KeepExistingFlags);
    engine->setGlobalObject(global);

    m_running.insert(running);
    bool timedOut = false;
    result = model::evaluateWithTimeLimit(*engine, program, m_scriptTimeLimit, &timedOut);
    m_running.remove(running);

    global.setProperty(thisGlobal, outerThis, QScriptValue::KeepExistingFlags);
    if (timedOut) {
        engine->clearExceptions();
        return false;
    }
    // Script errors are not reported: the exception value stands as the result.
    engine->clearExceptions();
    return true;
}

QVariant DataProviderBase::evaluatePropertyScript(
    model::IObject* object, PropertyCode* code, bool* inherited)
{
    if (inherited)
        *inherited = false;
    if (!object || !code)
        return QVariant();
    auto cached = code->valueCache().constFind(object);
    if (cached != code->valueCache().constEnd()) {
        if (inherited)
            *inherited = cached->first;
        return cached->second;
    }

    bool empty = false;
    if (code->valueProgram().isNull()) {
        // A program never given text: no result, which for a date counts as empty.
        if (code->key().dataType() != model::DataTypeDate) {
            if (code->caching())
                code->valueCache().insert(object, qMakePair(false, QVariant()));
            return QVariant();
        }
        empty = true;
    } else {
        QScriptValue result;
        if (!runProgram(code->valueProgram(), object, code, result) || result.isNull())
            return QVariant();
        empty = result.isUndefined()
            || (code->key().dataType() == model::DataTypeDate && result.toString().isEmpty());
        if (!empty) {
            const QVariant value = result.toVariant();
            if (code->caching())
                code->valueCache().insert(object, qMakePair(false, value));
            return value;
        }
    }

    const model::PropertyType* type = model::findPropertyType(code->key());
    if (!type)
        return QVariant();
    auto* element = dynamic_cast<model::Element*>(object);
    if (type->isInheritable() && element) {
        model::IContainer* parent = element->parent();
        model::IObject* parentObject = parent ? parent->object() : nullptr;
        const QVariant value
            = parentObject ? evaluatePropertyScript(parentObject, code, nullptr) : QVariant();
        if (inherited)
            *inherited = value.isValid();
        if (code->caching())
            code->valueCache().insert(object, qMakePair(value.isValid(), value));
        return value;
    }
    if (code->caching())
        code->valueCache().insert(object, qMakePair(false, QVariant()));
    return QVariant();
}

QColor DataProviderBase::evaluatePropertyScriptFgColor(model::IObject* object, PropertyCode* code)
{
    if (!object || !code)
        return QColor();
    auto cached = code->fgColorCache().constFind(object);
    if (cached != code->fgColorCache().constEnd())
        return *cached;
    QScriptValue result;
    if (code->fgColorProgram().isNull()
        || !runProgram(code->fgColorProgram(), object, code, result))
        return QColor();
    if (result.isNull())
        return nullTextColor;
    if (result.isUndefined())
        return undefinedTextColor;
    const QColor color(result.toVariant().toString());
    if (code->caching())
        code->fgColorCache().insert(object, color);
    return color;
}

QColor DataProviderBase::evaluatePropertyScriptBgColor(model::IObject* object, PropertyCode* code)
{
    if (!object || !code)
        return QColor();
    auto cached = code->bgColorCache().constFind(object);
    if (cached != code->bgColorCache().constEnd())
        return *cached;
    QScriptValue result;
    if (code->bgColorProgram().isNull() || !runProgram(code->bgColorProgram(), object, code, result)
        || result.isNull() || result.isUndefined())
        return QColor();
    const QColor color(result.toVariant().toString());
    if (code->caching())
        code->bgColorCache().insert(object, color);
    return color;
}

basic::ErrorCode DataProviderBase::exportPropertyPrograms(const QString& fileName)
{
    return writePropertyPrograms(fileName, m_codes.codes(), *this);
}

basic::ErrorCode DataProviderBase::importPropertyPrograms(const QString& fileName)
{
    return readPropertyPrograms(fileName, m_codes, *this);
}

void DataProviderBase::releaseData() { m_codes.clearAllCaches(); }

void DataProviderBase::onElementRefChanged(const QList<model::Element*>& elements)
{
    for (PropertyCode* code : m_codes.codes()) {
        for (const model::Element* element : elements)
            code->forgetObject(element);
    }
}

bool DataProviderBase::isPropertyTypeActive(const QString& keyText) const
{
    model::IProject* project = domainProject();
    return project && project->propertyTypeModel().isActive(keyText);
}

void DataProviderBase::refresh()
{
    addRef();
    release();
    m_codes.clear();
}

model::IProperty* DataProviderBase::property(model::IContainerObject* entry, const QString& name,
    int dataType, bool inherit, bool* inherited)
{
    model::IObject* object = entry ? entry->object() : nullptr;
    model::IProject* project = domainProject();
    if (!object || !project || object->domainType() != project->domainType())
        return nullptr;
    m_lastProperty.reset();
    const model::PropertyType* type = model::findPropertyTypeByName(name, dataType);
    if (!type)
        return nullptr;
    if (inherited)
        *inherited = false;
    if (dataType == model::DataTypeID && name == builtInIdPropertyName) {
        auto* proxy = dynamic_cast<domainGeometry3D::GeometricProxy*>(entry);
        m_lastProperty
            = std::make_unique<model::PropertyID>(proxy ? proxy->id() : object->id(), type);
        return m_lastProperty.get();
    }
    if (dataType == model::DataTypeString && name == builtInNamePropertyName) {
        m_lastProperty = std::make_unique<model::PropertyString>(object->name(), type);
        return m_lastProperty.get();
    }
    if (dataType == model::DataTypeLong && name == builtInCountPropertyName) {
        if (countsAsOne(object))
            m_lastProperty = std::make_unique<model::PropertyInt>(1, type);
        return m_lastProperty.get();
    }
    // Nothing is a copied object yet, so "vqCopiedFrom" has no value.
    if (dataType == model::DataTypeIDREF && name == builtInCopiedFromPropertyName)
        return nullptr;

    PropertyCode* code = m_codes.findCode(type->key());
    if (!code)
        return nullptr;
    bool fromParent = false;
    const QVariant value = evaluatePropertyScript(object, code, &fromParent);
    if (!value.isValid())
        return nullptr;
    if (inherited)
        *inherited = fromParent;
    if (fromParent && !inherit)
        return nullptr;
    const QColor foreground = evaluatePropertyScriptFgColor(object, code);
    const QColor background = evaluatePropertyScriptBgColor(object, code);
    m_lastProperty.reset(type->createColorValue(value, foreground, background));
    return m_lastProperty.get();
}

int DataProviderBase::setPropertyValue(
    const QString& objectId, const QString& name, int dataType, const QVariant& value)
{
    if (dataType == model::DataTypeID && name == builtInIdPropertyName)
        return -1;
    model::IProject* holder = nullptr;
    model::Element* element
        = m_project ? m_project->findElement(objectId, model::DomainAll, &holder) : nullptr;
    if (dataType == model::DataTypeString && name == builtInNamePropertyName) {
        if (!element)
            return -1;
        const QString text = value.toString();
        if (text != element->name()) {
            model::IModel* model = nullptr;
            holder->findElement(objectId, &model);
            if (model)
                model->metaData().markUpdated();
            element->setName(text);
        }
        return 1;
    }
    if (!element)
        return 0;
    QHash<QString, model::PropertyTypeKey> own;
    collectPropertyTypes(model::DomainAll, own);
    if (!own.contains(model::PropertyTypeKey(name, dataType).toString()))
        return 0;
    auto* container = dynamic_cast<model::IContainer*>(element);
    return container && container->count() > 0 ? 0 : -1;
}

void DataProviderBase::collectPropertyTypes(
    int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    for (const BuiltInType& builtIn : builtInTypes) {
        const model::PropertyTypeKey key(builtIn.name, builtIn.dataType);
        out.insert(key.toString(), key);
    }
    if (!model::hasCommonDomain(domainMask, supportedDomains()))
        return;
    for (const PropertyCode* code : m_codes.codes()) {
        if (model::PropertyType* type = model::findPropertyType(code->key()))
            type->addDomains(supportedDomains());
        out.insert(code->key().toString(), code->key());
    }
}

qint8 DataProviderBase::removePropertyType(
    const model::PropertyTypeKey& key, int domainMask, int* removedCount)
{
    if (removedCount)
        *removedCount = 0;
    QHash<QString, model::PropertyTypeKey> own;
    collectPropertyTypes(domainMask, own);
    return own.contains(key.toString()) ? -1 : 0;
}

void DataProviderBase::registerPropertyTypes()
{
    for (const BuiltInType& builtIn : builtInTypes) {
        const QString unit = builtIn.dataType == model::DataTypeLong
            ? basic::UnitCatalog::unitCode(QStringLiteral("psc"))
            : QString();
        model::PropertyType type(
            builtIn.dataType, builtIn.name, model::DomainAll, unit, false, true);
        type.setDisplayName(QString::fromLatin1(builtIn.displayName));
        if (builtIn.readOnly)
            setAccessRight(model::PropertyTypeKey(builtIn.name, builtIn.dataType), readOnlyRight);
    }
}

void DataProviderBase::collectPropertyTypesFiltered(
    const QString& filter, int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    Q_UNUSED(filter)
    collectPropertyTypes(model::commonDomains(domainMask, domainType()), out);
}

void DataProviderBase::onPropertyTypesChanged(int updateNumber, const QString& providerName)
{
    Q_UNUSED(providerName)
    if (takeTypesUpdate(updateNumber))
        notifyPropertyTypesChanged(updateNumber);
}

void DataProviderBase::onPropertyValuesChanged(
    int updateNumber, const QList<model::IObject*>& objects, const QString& providerName)
{
    Q_UNUSED(providerName)
    if (!takeValuesUpdate(updateNumber))
        return;
    addRef();
    release();
    notifyPropertyValuesChanged(updateNumber, objects);
}

} // namespace domainBim
