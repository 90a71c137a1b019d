// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/IProject.h"

#include "model/filters/TableColumnsModel.h"
#include "model/links/LinkRuleModel.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/project/ComputedPropertyValues.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/ProjectFormulas.h"
#include "model/project/ProjectModels.h"
#include "model/project/PropertyTableHtml.h"
#include "model/project/StatusChangeTicks.h"
#include "model/project/commonPropertyValues.h"
#include "model/project/statusWalks.h"
#include "model/repository/IModel.h"
#include "model/repository/RepositoryDelegate.h"
#include "model/repository/treeWalks.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "basic/identifiers.h"
#include "basic/strings.h"

#include <QDateTime>
#include <QScriptEngine>

namespace model {

namespace {

// The types in which the link rules store an element's rule and link value.
const QString ruleTypeName = QStringLiteral("vqLinkRule");
const QString ruleValueTypeName = QStringLiteral("vqLinkRuleValue");

/// Appends the objects below the container that are elements and that the test accepts, in
/// tree order; references stand for their targets.
template <typename Accept>
void collectObjectsIn(IContainer* container, QList<Element*>& out, const Accept& accept)
{
    if (!container)
        return;
    for (int i = 0; i < container->count(); ++i) {
        IContainerObject* child = container->childAt(i);
        if (!child)
            continue;
        auto* element = dynamic_cast<Element*>(child->object());
        if (element && accept(element))
            out.append(element);
        collectObjectsIn(dynamic_cast<IContainer*>(child), out, accept);
    }
}

void startReset(IObjectHierarchy* hierarchy)
{
    if (hierarchy)
        hierarchy->startReset();
}

void finishReset(IObjectHierarchy* hierarchy)
{
    if (hierarchy)
        hierarchy->finishReset();
}

bool isLinkCount(const QString& name, int dataType)
{
    return dataType == DataTypeInt
        && (name == countObjectsPropertyName || name == countLinkedObjectsPropertyName);
}

/// The computed types that cannot be removed.
bool isFixedType(const PropertyTypeKey& key)
{
    return (key.dataType() == DataTypeInt && key.name() == countObjectsPropertyName)
        || (key.dataType() == DataTypeString
            && (key.name() == linkCreatorsPropertyName || key.name() == linkEditorsPropertyName));
}

void insertKey(QHash<QString, PropertyTypeKey>& out, const QString& name, int dataType)
{
    const PropertyTypeKey key(name, dataType);
    out.insert(key.toString(), key);
}

} // namespace

IProject::IProject(
    int domainType, IGlobalProject* globalProject, ObjectToObjectSet* linkSet, QObject* parent)
    : QObject(parent)
    , m_linkSet(linkSet ? linkSet : new ObjectToObjectSet)
    , m_statusTicks(std::make_unique<StatusChangeTicks>(*this))
    , m_models(std::make_unique<ProjectModels>(*this))
    , m_id(basic::createUuidString())
    , m_domainType(domainType)
    , m_globalProject(globalProject)
    , m_filterModel(this)
    , m_propertyTypeModel(domainType)
    , m_linkRuleModel(new LinkRuleModel(this, this))
    , m_repositoryDelegate(std::make_unique<RepositoryDelegate>(&m_repository, this))
    , m_computedValues(std::make_unique<ComputedPropertyValues>())
{
    registerPropertyTypes();
    // The project consumes the rule properties, as an active provider.
    addPropertyProvider(m_linkRuleModel, true);
    connect(
        m_linkRuleModel, &LinkRuleModel::linkruleSetToElement, this, &IProject::onLinkRuleChanged);
    connect(m_linkRuleModel, &LinkRuleModel::linkruleRemovedFromElement, this,
        &IProject::onLinkRuleChanged);
    connect(
        m_linkSet.get(), &ObjectToObjectSet::transactionFinished, this, &IProject::onLinksChanged);
}

IProject::~IProject()
{
    // The rule model keeps a pointer to the project; it goes while the project is whole.
    delete m_linkRuleModel;
    m_linkRuleModel = nullptr;
    m_repositoryDelegate.reset();
    m_scriptEngine.reset();
    m_linkSet.reset();
}

void IProject::addRef()
{
    IPropertyProvider::addRef();
    addRefProviders();
}

void IProject::release()
{
    IPropertyProvider::release();
    releaseProviders();
}

IProperty* IProject::property(
    IContainerObject* object, const QString& name, int dataType, bool inherit, bool* inherited)
{
    IObject* target = object ? object->object() : nullptr;
    if (!target)
        return nullptr;
    if (inherited)
        *inherited = false;
    const bool ownDomain = target->domainType() == m_domainType;
    if (ownDomain) {
        if (isLinkCount(name, dataType)) {
            const int count = m_linkSet->countLinkedObjects(target);
            if (count >= 1)
                return m_computedValues->hold(target->id(), name, dataType, count);
            return m_repository.property(object, name, dataType, inherit, inherited);
        }
        if (dataType == DataTypeString
            && (name == linkCreatorsPropertyName || name == linkEditorsPropertyName)) {
            const QString text = name == linkCreatorsPropertyName ? m_linkSet->creatorsText(target)
                                                                  : m_linkSet->editorsText(target);
            return text.isEmpty() ? nullptr
                                  : m_computedValues->hold(target->id(), name, dataType, text);
        }
    }
    if (IProperty* value = m_repository.property(object, name, dataType, false, nullptr))
        return value;
    const QList<IPropertyProvider*> providers = ownDomain ? providerList() : activeProviderList();
    for (IPropertyProvider* provider : providers) {
        if (IProperty* value = provider->property(object, name, dataType, false, nullptr))
            return value;
    }
    const PropertyType* type = findPropertyTypeByName(name, dataType);
    if (!inherit || !type || !type->isInheritable())
        return nullptr;
    IContainer* top = hierarchyRoot();
    for (IContainer* parent = object->parent(); parent && parent != top;
         parent = parent->parent()) {
        if (IProperty* value = property(parent, name, dataType, false, nullptr)) {
            if (inherited)
                *inherited = true;
            return value;
        }
    }
    return nullptr;
}

int IProject::setPropertyValue(
    const QString& objectId, const QString& name, int dataType, const QVariant& value)
{
    if (!findElement(objectId))
        return 0;
    if (isLinkCount(name, dataType))
        return -1;
    addRef();
    int result = 1;
    if (!setRepositoryValue(objectId, name, dataType, value, false)) {
        int answer = 0;
        for (IPropertyProvider* provider : providerList()) {
            answer = provider->setPropertyValue(objectId, name, dataType, value);
            if (answer != 0)
                break;
        }
        if (answer != 0) {
            result = answer < 0 ? -1 : 1;
        } else if (!setRepositoryValue(objectId, name, dataType, value, true)) {
            if (value.toString().isEmpty()) {
                // Nobody held the value: make sure no model keeps one either.
                const PropertyTypeKey key(name, dataType);
                for (IModel* model : m_models->list()) {
                    if (model->repository().deleteProperty(objectId, key))
                        model->metaData().markUpdated();
                }
            } else {
                // No value object can be made for the type: nothing was stored.
                result = 0;
            }
        }
    }
    if (result > 0)
        clearComputedValues();
    release();
    return result;
}

bool IProject::setRepositoryValue(
    const QString& objectId, const QString& name, int dataType, const QVariant& value, bool create)
{
    if (!findElement(objectId))
        return false;
    const PropertyTypeKey key(name, dataType);
    const QString text = value.toString();
    if (IProperty* old = m_repository.findProperty(objectId, name, dataType)) {
        if (text.isEmpty()) {
            m_repository.deleteProperty(objectId, key);
        } else if (isNumericDataType(old->dataType())) {
            // A new value object: the old one may be the formula form of the type.
            std::unique_ptr<IProperty> fresh(old->propertyType()->createValue(value));
            if (!fresh)
                return false;
            m_repository.setProperty(objectId, std::move(fresh));
        } else {
            old->setValue(value);
        }
        clearComputedValues();
        addRef();
        release();
        return true;
    }
    if (text.isEmpty())
        return false;
    const QString keyText = key.toString();
    if (!m_repository.hasPropertyType(keyText) && create) {
        const PropertyType* known = findPropertyType(key);
        registerPropertyType(name, dataType, m_domainType, known ? known->unit() : QString(),
            known ? known->isInheritable() : true);
        m_repository.addPropertyType(key);
    }
    if (!m_repository.hasPropertyType(keyText))
        return false;
    const PropertyType* type = findPropertyType(key);
    if (!type)
        type = registerPropertyType(name, dataType, m_domainType, QString(), true);
    std::unique_ptr<IProperty> stored(type->createValue(value));
    if (!stored)
        return false;
    m_repository.setProperty(objectId, std::move(stored));
    clearComputedValues();
    addRef();
    release();
    return true;
}

void IProject::collectPropertyTypes(int domainMask, QHash<QString, PropertyTypeKey>& out)
{
    if (hasCommonDomain(domainMask, m_domainType)) {
        insertKey(out, countObjectsPropertyName, DataTypeInt);
        insertKey(out, countLinkedObjectsPropertyName, DataTypeInt);
        insertKey(out, linkCreatorsPropertyName, DataTypeString);
        insertKey(out, linkEditorsPropertyName, DataTypeString);
        m_repository.collectPropertyTypeKeys(out);
    }
    for (IPropertyProvider* provider : providerList())
        provider->collectPropertyTypes(domainMask, out);
}

void IProject::collectPropertyTypesFiltered(
    const QString& filter, int domainMask, QHash<QString, PropertyTypeKey>& out)
{
    const int domains = commonDomains(domainMask, m_domainType);
    if (domains == 0)
        return;
    insertKey(out, countLinkedObjectsPropertyName, DataTypeInt);
    for (IPropertyProvider* provider : providerList())
        provider->collectPropertyTypesFiltered(filter, domains, out);
    m_repository.collectPropertyTypeKeys(out);
}

qint8 IProject::removePropertyType(const PropertyTypeKey& key, int domainMask, int* removedCount)
{
    int unused = 0;
    int& removed = removedCount ? *removedCount : unused;
    removed = 0;
    if (!hasCommonDomain(domainMask, m_domainType))
        return 0;
    if (isFixedType(key))
        return -1;
    int count = 0;
    const qint8 own = m_repository.removePropertyType(key, &count, this);
    if (own < 0)
        return -1;
    if (own == 1) {
        removed += count;
        afterPropertyTypeRemoved(key);
        return 1;
    }
    // Every model may hold values of the type; another provider that removes it ends the search.
    bool done = false;
    qint8 answer = 0;
    for (IPropertyProvider* provider : providerList()) {
        count = 0;
        answer = provider->removePropertyType(key, domainMask, &count);
        if (answer < 0)
            return -1;
        if (answer == 1) {
            removed += count;
            done = true;
            if (!dynamic_cast<IModel*>(provider))
                break;
        }
    }
    if (!done)
        return answer;
    afterPropertyTypeRemoved(key);
    return 1;
}

void IProject::afterPropertyTypeRemoved(const PropertyTypeKey& key)
{
    addRef();
    release();
    QHash<QString, PropertyTypeKey> keys;
    collectPropertyTypes(m_domainType, keys);
    if (!keys.contains(key.toString())) {
        if (PropertyType* type = findPropertyType(key))
            type->removeDomains(m_domainType);
    }
    removePropertyTypesWithoutDomain();
}

void IProject::registerPropertyTypes()
{
    registerPropertyType(countObjectsPropertyName, DataTypeInt, m_domainType, QString(), false);
    registerPropertyType(
        countLinkedObjectsPropertyName, DataTypeInt, m_domainType, QString(), false);
    registerPropertyType(linkCreatorsPropertyName, DataTypeString, m_domainType, QString(), false);
    registerPropertyType(linkEditorsPropertyName, DataTypeString, m_domainType, QString(), false);
    registerPropertyType(ruleTypeName, DataTypeString, m_domainType, QString(), true);
    registerPropertyType(ruleValueTypeName, DataTypeString, m_domainType, QString(), false);
}

void IProject::releaseData()
{
    clearComputedValues();
    for (IPropertyProvider* provider : providerList()) {
        provider->addRef();
        provider->release();
    }
}

void IProject::onPropertyTypesChanged(int updateNumber, const QString& providerName)
{
    Q_UNUSED(providerName)
    if (takeTypesUpdate(updateNumber))
        notifyPropertyTypesChanged(updateNumber);
}

void IProject::onPropertyValuesChanged(
    int updateNumber, const QList<IObject*>& objects, const QString& providerName)
{
    Q_UNUSED(providerName)
    if (!takeValuesUpdate(updateNumber))
        return;
    clearComputedValues();
    addRef();
    release();
    notifyPropertyValuesChanged(updateNumber, objects);
}

void IProject::announcePropertyTypesChanged()
{
    const int updateNumber = nextPropertyTypeUpdateNumber();
    takeTypesUpdate(updateNumber);
    notifyPropertyTypesChanged(updateNumber);
}

IContainer* IProject::hierarchyRoot() const
{
    IObjectHierarchy* hierarchy = objectHierarchy();
    return hierarchy ? hierarchy->rootContainer() : nullptr;
}

void IProject::startHierarchyReset()
{
    startReset(objectHierarchy());
    startReset(secondObjectHierarchy());
}

void IProject::finishHierarchyReset()
{
    finishReset(secondObjectHierarchy());
    finishReset(objectHierarchy());
}

bool IProject::acceptsObject(IObject* object) const
{
    Q_UNUSED(object)
    return true;
}

Element* IProject::findElement(const QString& id, IModel** model) const
{
    if (model)
        *model = nullptr;
    if (Element* element = m_repository.findElement(id))
        return element;
    for (IModel* candidate : m_models->list()) {
        if (Element* element = candidate->repository().findElement(id)) {
            if (model)
                *model = candidate;
            return element;
        }
    }
    return nullptr;
}

void IProject::collectElements(QSet<Element*>& out) const
{
    QList<IContainerObject*> members;
    collectContainerObjects(hierarchyRoot(), members, 0);
    for (IContainerObject* member : qAsConst(members)) {
        if (auto* element = dynamic_cast<Element*>(member))
            out.insert(element);
    }
}

void IProject::collectElementList(QList<Element*>& out) const
{
    QList<IContainerObject*> members;
    collectContainerObjects(hierarchyRoot(), members, 0);
    for (IContainerObject* member : qAsConst(members)) {
        if (auto* element = dynamic_cast<Element*>(member))
            out.append(element);
    }
}

void IProject::collectByStatus(QSet<Element*>& out, quint32 mask, bool wanted) const
{
    collectElementsByStatus(this, hierarchyRoot(), out, 1, mask, wanted, 0);
}

bool IProject::containsStatus(quint32 mask) const
{
    IContainer* root = hierarchyRoot();
    return root && containsElementWithStatus(this, root, mask, true);
}

void IProject::collectVisible(QSet<Element*>& out) const
{
    collectByStatus(out, StatusVisible, true);
}

void IProject::collectHidden(QSet<Element*>& out) const
{
    collectByStatus(out, StatusVisible, false);
}

void IProject::collectSelected(QSet<Element*>& out) const
{
    collectByStatus(out, StatusSelected, true);
}

void IProject::collectLocked(QSet<Element*>& out) const
{
    collectByStatus(out, StatusLocked, true);
}

void IProject::collectFlag16(QSet<Element*>& out) const
{
    collectByStatus(out, StatusFlag16, true);
}

bool IProject::containsVisible() const { return containsStatus(StatusVisible); }

bool IProject::containsSelected() const { return containsStatus(StatusSelected); }

bool IProject::containsLocked() const { return containsStatus(StatusLocked); }

bool IProject::containsFlag16() const { return containsStatus(StatusFlag16); }

void IProject::collectVisibleList(QList<Element*>& out) const
{
    collectVisibleIn(hierarchyRoot(), out);
}

void IProject::collectVisibleIn(IContainer* container, QList<Element*>& out) const
{
    collectObjectsIn(container, out, [this](Element* element) { return visibility(element) > 0; });
}

void IProject::collectSelectedIn(IContainer* container, QList<Element*>& out) const
{
    collectObjectsIn(container, out, [this](Element* element) { return selection(element) > 0; });
}

int IProject::selection(Element* element) const { return element->isSelected() ? 1 : -1; }

int IProject::visibility(Element* element) const { return element->isVisible() ? 1 : -1; }

int IProject::lockState(Element* element) const { return element->isLocked() ? 1 : -1; }

int IProject::flag16State(Element* element) const { return element->isFlag16() ? 1 : -1; }

quint32 IProject::status(Element* element) const { return element->status(); }

void IProject::setAllVisible(bool on)
{
    QSet<Element*> elements;
    collectElements(elements);
    setVisible(elements.values(), on);
}

void IProject::setAllSelected(bool on)
{
    QSet<Element*> elements;
    collectElements(elements);
    setSelected(elements.values(), on);
}

void IProject::setAllLocked(bool on)
{
    QSet<Element*> elements;
    collectElements(elements);
    setLocked(elements.values(), on);
}

void IProject::setAllFlag16(bool on)
{
    QSet<Element*> elements;
    collectElements(elements);
    setFlag16(elements.values(), on);
}

void IProject::setVisible(const QList<Element*>& elements, bool on)
{
    // A copy: a caller may pass a list that the setters change.
    const QList<Element*> list = elements;
    for (Element* element : list)
        setElementVisible(element, on);
}

void IProject::setSelected(const QList<Element*>& elements, bool on)
{
    const QList<Element*> list = elements;
    for (Element* element : list)
        setElementSelected(element, on);
}

void IProject::setLocked(const QList<Element*>& elements, bool on)
{
    const QList<Element*> list = elements;
    for (Element* element : list)
        setElementLocked(element, on);
}

void IProject::setFlag16(const QList<Element*>& elements, bool on)
{
    const QList<Element*> list = elements;
    for (Element* element : list)
        setElementFlag16(element, on);
}

void IProject::setElementVisible(Element* element, bool on)
{
    if (!element)
        return;
    element->setVisible(on);
    markVisibilityChanged();
}

void IProject::setElementSelected(Element* element, bool on)
{
    if (!element)
        return;
    element->setSelected(on);
    markSelectionChanged();
}

void IProject::setElementLocked(Element* element, bool on)
{
    if (!element)
        return;
    element->setLocked(on);
    markLockChanged();
}

void IProject::markVisibilityChanged()
{
    m_statusTicks->markVisibilityChanged();
    clearComputedValues();
}

void IProject::markSelectionChanged() { m_statusTicks->markSelectionChanged(); }

void IProject::markLockChanged() { m_statusTicks->markLockChanged(); }

void IProject::setElementFlag16(Element* element, bool on)
{
    if (element)
        element->setFlag16(on);
}

void IProject::addModel(IModel* model) { m_models->add(model); }

void IProject::removeModel(IModel* model) { m_models->remove(model); }

QList<IModel*> IProject::models() const { return m_models->list(); }

IModel* IProject::modelById(const QString& id) const { return m_models->byId(id); }

QList<IModel*> IProject::modelsByName(const QString& name) const { return m_models->byName(name); }

QStringList IProject::modelIds() const { return m_models->ids(); }

bool IProject::findModelByRoot(IContainerObject* member, IModel** model) const
{
    return m_models->findByRoot(member, model);
}

void IProject::swapModels(int i, int j) { m_models->swap(i, j); }

IContainer* IProject::setModelRootContainer(IModel* model, IContainer* root)
{
    return m_models->setRootContainer(model, root);
}

void IProject::removeObjectValues(const QList<IObject*>& objects)
{
    m_repository.removeObjectsProperties(objects);
    for (const IObject* object : objects) {
        if (object)
            m_computedValues->forget(object->id());
    }
}

void IProject::clearProject()
{
    startHierarchyReset();
    addRef();
    m_filterModel.clearModel();
    m_linkSet->clearLinks();
    m_repository.clear(true);
    m_linkRuleModel->clear();
    m_models->dropAll();
    m_computedValues->clear();
    for (IObjectHierarchy* hierarchy : { objectHierarchy(), secondObjectHierarchy() }) {
        if (TableColumnsModel* columns = hierarchy ? hierarchy->columnsModel() : nullptr)
            columns->bookmarks().clear();
    }
    release();
    finishHierarchyReset();
    announcePropertyTypesChanged();
    m_models->announceCleared();
}

int IProject::removeObjectsFromHierarchy(const QList<IObject*>& objects)
{
    const QSet<IObject*> wanted(objects.cbegin(), objects.cend());
    int removed = 0;
    for (IObjectHierarchy* hierarchy : { objectHierarchy(), secondObjectHierarchy() }) {
        if (!hierarchy)
            continue;
        hierarchy->startReset();
        QList<IContainerObject*> members;
        collectContainerObjects(hierarchy->rootContainer(), members, 0);
        QList<IContainerObject*> references;
        for (IContainerObject* member : qAsConst(members)) {
            if (!dynamic_cast<Element*>(member) && wanted.contains(member->object()))
                references.append(member);
        }
        for (IContainerObject* reference : qAsConst(references)) {
            if (IContainer* parent = reference->parent())
                parent->removeChild(reference);
        }
        hierarchy->finishReset();
        removed += references.size();
        qDeleteAll(references);
    }
    return removed;
}

void IProject::deleteObjects(const QList<IObject*>& objects, QSet<Element*>& removed,
    QHash<QString, QSet<IProperty*>>& taken, basic::IProgress* progress)
{
    removeObjectsFromHierarchy(objects);
    const QList<IObject*> list = objects;
    startHierarchyReset();
    const QString user = basic::userName();
    const QDateTime time = QDateTime::currentDateTime();
    m_linkSet->removeLinksOf(list, user, time, progress);
    // Each repository hands its values over in a table of its own: one ID can have values in
    // the project repository and in a model, and neither set may replace the other.
    const auto merge = [&taken](const QHash<QString, QSet<IProperty*>>& values) {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            taken[it.key()].unite(it.value());
    };
    QHash<QString, QSet<IProperty*>> values;
    m_repository.takeElements(list, removed, values, progress);
    merge(values);
    for (IModel* model : m_models->list()) {
        values.clear();
        model->takeElements(list, removed, values, progress);
        merge(values);
    }
    // Values the project keeps for elements of its models go with the elements, so no value is
    // left behind for an object that is no longer there.
    for (IObject* object : list) {
        if (!object)
            continue;
        QSet<IProperty*> rest;
        m_repository.takeElementProperties(object->id(), rest);
        if (!rest.isEmpty())
            taken[object->id()].unite(rest);
        m_computedValues->forget(object->id());
    }
    QList<Element*> elements;
    for (IObject* object : list) {
        if (auto* element = dynamic_cast<Element*>(object))
            elements.append(element);
    }
    m_linkRuleModel->removeRulesOfElements(elements);
    finishHierarchyReset();
}

int IProject::removePropertyTypes(const QSet<QString>& keyTexts, QList<IModel*>& changedModels)
{
    int removed = 0;
    for (IModel* model : m_models->list()) {
        const int count = model->repository().removePropertyTypes(keyTexts);
        if (count > 0)
            changedModels.append(model);
        removed += count;
    }
    m_repository.removePropertyTypes(keyTexts);
    return removed;
}

void IProject::addObserver(IProjectObserver* observer) { m_models->addObserver(observer); }

void IProject::removeObserver(IProjectObserver* observer) { m_models->removeObserver(observer); }

QList<IProjectObserver*> IProject::observers() const { return m_models->observers(); }

void IProject::notifyObservers()
{
    m_models->deliverHeldNotices();
    announcePropertyTypesChanged();
}

QScriptEngine* IProject::scriptEngine()
{
    if (!m_scriptEngine)
        m_scriptEngine = std::make_unique<QScriptEngine>();
    return m_scriptEngine.get();
}

void IProject::refreshProviders()
{
    addRef();
    release();
}

void IProject::showAll() { m_filterModel.clearFilter(); }

void IProject::hideAll() { setAllVisible(false); }

void IProject::onLinksChanged()
{
    clearComputedValues();
    const int updateNumber = nextPropertyValueUpdateNumber();
    takeValuesUpdate(updateNumber);
    notifyPropertyValuesChanged(updateNumber, QList<IObject*>());
}

void IProject::onLinkRuleChanged()
{
    if (IObjectHierarchy* hierarchy = objectHierarchy())
        hierarchy->sendDataChanged();
}

void IProject::forceUpdate() { updateTick(0.0); }

void IProject::updateTick(double dt)
{
    Q_UNUSED(dt)
    m_statusTicks->tick();
}

// Formulas.

void IProject::formulaNames(QStringList& list) const { ProjectFormulas::formulaNames(list); }

QColor IProject::formulaColor(const QString& text) const
{
    return ProjectFormulas::formulaColor(text);
}

bool IProject::isAggregateFormula(const QString& text) const
{
    return ProjectFormulas::isAggregateFormula(text);
}

double IProject::sumOf(IContainer* container, const QString& name, int dataType, bool inherited)
{
    return formulas().sumOf(container, name, dataType, inherited);
}

QVariant IProject::evaluatedValue(IObject* object, const PropertyTypeKey& key, bool evaluate,
    bool inherited, bool* fromParent, bool format, QSet<QString>& visited)
{
    return formulas().evaluatedValue(object, key, evaluate, inherited, fromParent, format, visited);
}

QVariant IProject::evaluatedPropertyValue(IObject* object, const PropertyTypeKey& key,
    bool evaluate, bool inherited, bool* found, bool asText, const QSet<QString>& excludedFormulas)
{
    return formulas().evaluatedValueExcluding(
        object, key, evaluate, inherited, found, asText, excludedFormulas);
}

QList<QVariant> IProject::distinctValues(const QList<IObject*>& objects, const PropertyTypeKey& key,
    bool evaluate, bool inherited, bool format, int maxCount, bool* truncated,
    basic::IProgress* progress, bool includeNull)
{
    return formulas().distinctValues(
        objects, key, evaluate, inherited, format, maxCount, truncated, progress, includeNull);
}

QString IProject::expandPlaceholders(basic::ErrorCode& code, const QString& text, IObject* object,
    const PropertyTypeKey& ownKey, QSet<QString>& visited)
{
    return formulas().expandPlaceholders(code, text, object, ownKey, visited);
}

QString IProject::expandLinkedPlaceholders(const QString& text, IObject* linked)
{
    Q_UNUSED(linked)
    return text;
}

void IProject::placeholderNames(QStringList& names) { Q_UNUSED(names) }

Element* IProject::addObjectFromXml(
    basic::ErrorCode& code, const QString& id, Element* parent, const QString& xml)
{
    Q_UNUSED(id)
    Q_UNUSED(parent)
    Q_UNUSED(xml)
    code.code = 0;
    code.setMessage(tr("Not implemented"));
    return nullptr;
}

QVariant IProject::evaluateFormula(const QString& formula, IObject* object, IObject* linked)
{
    return formulas().evaluateFormula(formula, object, linked);
}

ProjectFormulas& IProject::formulas()
{
    if (!m_formulas)
        m_formulas = std::make_unique<ProjectFormulas>(*this);
    return *m_formulas;
}

// Property tables and common values.

QString IProject::propertiesHtml(const QList<Element*>& elements, int maxElements,
    bool useDisplayNames, const QString& filter, bool clearCache, bool equalColumn,
    bool onlyActiveTypes)
{
    if (!m_propertyTable)
        m_propertyTable = std::make_unique<PropertyTableHtml>(*this);
    return m_propertyTable->html(
        elements, maxElements, useDisplayNames, filter, clearCache, equalColumn, onlyActiveTypes);
}

void IProject::clearPropertyTableCache()
{
    if (m_propertyTable)
        m_propertyTable->clear();
}

void IProject::collectCommonValues(const QList<IObject*>& objects, QHash<QString, QVariant>& common,
    QHash<QString, QString>& differing, const QList<PropertyTypeKey>& keys,
    const CommonPropertiesOptions& options)
{
    // Formulas are evaluated as the tables show them: aggregates and scripts alike.
    const CommonValuesCollector collector(*this, &m_propertyTypeModel,
        [this, &options](IObject* object, const PropertyTypeKey& key, const QString&) {
            QSet<QString> visited;
            return evaluatedValue(
                object, key, true, options.includeInherited, nullptr, false, visited);
        });
    collector.collect(objects, keys, options, common, differing);
}

void IProject::collectCommonProperties(const QList<IObject*>& objects,
    QHash<QString, QVariant>& common, QHash<QString, QString>& differing,
    const CommonPropertiesOptions& options)
{
    QHash<QString, PropertyTypeKey> types;
    collectPropertyTypes(domainType(), types);
    collectCommonValues(objects, common, differing, types.values(), options);
}

void IProject::clearComputedValues()
{
    if (m_formulas)
        m_formulas->clearCaches();
    clearPropertyTableCache();
}

} // namespace model
