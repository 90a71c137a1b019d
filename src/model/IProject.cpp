#include "model/IProject.h"

#include "model/Element.h"
#include "model/IContainer.h"
#include "model/IGlobalProject.h"
#include "model/IModel.h"
#include "model/IObjectHierarchy.h"
#include "model/IProjectObserver.h"
#include "model/LinkRuleModel.h"
#include "model/ObjectToObjectSet.h"
#include "model/RepositoryDelegate.h"
#include "model/statusWalks.h"
#include "model/treeWalks.h"

#include "basic/identifiers.h"
#include "basic/strings.h"

#include <QDateTime>
#include <QScriptEngine>

#include <utility>

namespace model {

namespace {

/// The walk of the containment tests: true at the first element whose status matches; it
/// descends only into members that are elements and containers at once.
bool containsWithStatus(const IProject* project, IContainer* container, quint32 mask)
{
    for (int i = 0; i < container->count(); ++i) {
        auto* element = dynamic_cast<Element*>(container->childAt(i));
        if (!element)
            continue;
        if (statusMatches(project->status(element), mask, true))
            return true;
        auto* inner = dynamic_cast<IContainer*>(element);
        if (inner && containsWithStatus(project, inner, mask))
            return true;
    }
    return false;
}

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

} // namespace

IProject::IProject(
    int domainType, IGlobalProject* globalProject, ObjectToObjectSet* linkSet, QObject* parent)
    : QObject(parent)
    , m_linkSet(linkSet ? linkSet : new ObjectToObjectSet)
    , m_id(basic::createUuidString())
    , m_domainType(domainType)
    , m_globalProject(globalProject)
    , m_filterModel(this)
    , m_propertyTypeModel(domainType)
    , m_linkRuleModel(new LinkRuleModel(this, this))
    , m_repositoryDelegate(std::make_unique<RepositoryDelegate>(&m_repository, this))
{
    connect(m_linkRuleModel, &LinkRuleModel::linkruleSetToElement, this,
        &IProject::onLinkRuleChanged);
    connect(m_linkRuleModel, &LinkRuleModel::linkruleRemovedFromElement, this,
        &IProject::onLinkRuleChanged);
    connect(m_linkSet.get(), &ObjectToObjectSet::transactionFinished, this,
        &IProject::onLinksChanged);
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
    for (IModel* candidate : m_models) {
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
    return root && containsWithStatus(this, root, mask);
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
    m_visibilityChanged = true;
}

void IProject::setElementSelected(Element* element, bool on)
{
    if (!element)
        return;
    element->setSelected(on);
    m_selectionChanged = true;
}

void IProject::setElementLocked(Element* element, bool on)
{
    if (!element)
        return;
    element->setLocked(on);
    m_lockChanged = true;
}

void IProject::setElementFlag16(Element* element, bool on)
{
    if (element)
        element->setFlag16(on);
}

void IProject::addModel(IModel* model)
{
    if (!model || m_models.contains(model))
        return;
    startReset(objectHierarchy());
    m_models.append(model);
    model->setProject(this);
    IContainer* root = hierarchyRoot();
    if (root && model->rootContainer())
        root->addChild(model->rootContainer(), true);
    addPropertyProvider(model, false);
    notifyPropertyTypesChanged(nextPropertyTypeUpdateNumber());
    if (holdCount() > 0) {
        // Removed and added again while held: the observers never missed it.
        if (!m_pendingRemoved.remove(model))
            m_pendingAdded.insert(model);
    } else {
        const QList<IProjectObserver*> observers = m_observers;
        for (IProjectObserver* observer : observers) {
            if (m_observers.contains(observer))
                observer->onModelAdded(this, model);
        }
    }
    finishReset(objectHierarchy());
}

void IProject::removeModel(IModel* model)
{
    if (!model || !m_models.contains(model))
        return;
    QList<IObject*> objects;
    const QList<Element*> elements = model->repository().elements();
    objects.reserve(elements.size());
    for (Element* element : elements)
        objects.append(element);
    removeObjectsFromHierarchy(objects);

    startReset(objectHierarchy());
    const QString user = basic::userName();
    const QDateTime time = QDateTime::currentDateTime();
    m_linkSet->removeLinksOf(objects, user, time, nullptr);
    m_repository.removeObjectsProperties(objects);
    IContainer* root = hierarchyRoot();
    if (root && model->rootContainer())
        root->removeChild(model->rootContainer());
    m_models.removeAll(model);
    removePropertyProvider(model);
    if (holdCount() > 0) {
        // Added and removed while held: the observers never heard of it.
        if (!m_pendingAdded.remove(model))
            m_pendingRemoved.insert(model);
    } else {
        const QList<IProjectObserver*> observers = m_observers;
        for (IProjectObserver* observer : observers) {
            if (m_observers.contains(observer))
                observer->onModelRemoved(this, model);
        }
        notifyPropertyTypesChanged(nextPropertyTypeUpdateNumber());
    }
    finishReset(objectHierarchy());
}

IModel* IProject::modelById(const QString& id) const
{
    for (IModel* model : m_models) {
        if (model->id() == id)
            return model;
    }
    return nullptr;
}

QList<IModel*> IProject::modelsByName(const QString& name) const
{
    QList<IModel*> found;
    for (IModel* model : m_models) {
        if (model->name() == name)
            found.append(model);
    }
    return found;
}

QStringList IProject::modelIds() const
{
    QStringList ids;
    for (const IModel* model : m_models)
        ids.append(model->id());
    return ids;
}

bool IProject::findModelByRoot(IContainerObject* member, IModel** model) const
{
    if (model)
        *model = nullptr;
    auto* container = dynamic_cast<IContainer*>(member);
    if (!container)
        return false;
    for (IModel* candidate : m_models) {
        if (candidate->rootContainer() == container) {
            if (model)
                *model = candidate;
            return true;
        }
    }
    return false;
}

void IProject::swapModels(int i, int j)
{
    if (i >= 0 && j >= 0 && i < m_models.size() && j < m_models.size())
        m_models.swapItemsAt(i, j);
}

IContainer* IProject::setModelRootContainer(IModel* model, IContainer* root)
{
    if (!model)
        return nullptr;
    if (model->rootContainer() == root)
        return root;
    startReset(objectHierarchy());
    IContainer* hierarchy = hierarchyRoot();
    if (hierarchy && model->rootContainer())
        hierarchy->removeChild(model->rootContainer());
    model->setRootContainer(root);
    IContainer* current = model->rootContainer();
    if (hierarchy && current)
        hierarchy->addChild(current, true);
    finishReset(objectHierarchy());
    return current;
}

void IProject::clearProject()
{
    startHierarchyReset();
    addRef();
    m_filterModel.clearModel();
    m_linkSet->clearLinks();
    m_repository.clear(true);
    m_linkRuleModel->clear();
    // The application's project may call removeModel, which changes the list.
    const QList<IModel*> models = m_models;
    if (m_globalProject) {
        for (IModel* model : models)
            m_globalProject->removeModel(model, false);
    }
    m_models.clear();
    release();
    finishHierarchyReset();
    notifyPropertyTypesChanged(nextPropertyTypeUpdateNumber());
    const QList<IProjectObserver*> observers = m_observers;
    for (IProjectObserver* observer : observers) {
        if (m_observers.contains(observer))
            observer->onProjectCleared(this);
    }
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
    for (IModel* model : qAsConst(m_models)) {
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
    for (IModel* model : qAsConst(m_models)) {
        const int count = model->repository().removePropertyTypes(keyTexts);
        if (count > 0)
            changedModels.append(model);
        removed += count;
    }
    m_repository.removePropertyTypes(keyTexts);
    return removed;
}

void IProject::addObserver(IProjectObserver* observer)
{
    if (observer && !m_observers.contains(observer))
        m_observers.append(observer);
}

void IProject::removeObserver(IProjectObserver* observer) { m_observers.removeAll(observer); }

void IProject::notifyObservers()
{
    // Taken out first: an observer that adds or removes models meanwhile starts fresh sets.
    const QSet<IModel*> added = std::exchange(m_pendingAdded, {});
    const QSet<IModel*> removed = std::exchange(m_pendingRemoved, {});
    const QList<IProjectObserver*> observers = m_observers;
    if (!added.isEmpty()) {
        for (IProjectObserver* observer : observers) {
            if (m_observers.contains(observer))
                observer->onModelsAdded(this, added);
        }
    }
    if (!removed.isEmpty()) {
        for (IProjectObserver* observer : observers) {
            if (m_observers.contains(observer))
                observer->onModelsRemoved(this, removed);
        }
    }
    notifyPropertyTypesChanged(nextPropertyTypeUpdateNumber());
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
    notifyPropertyValuesChanged(nextPropertyValueUpdateNumber(), QList<IObject*>());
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
    // Each flag is cleared before its signal, so a change made by a receiver is signalled at the
    // next tick instead of being lost.
    if (m_selectionChanged) {
        onSelectionChanged();
        m_selectionChanged = false;
        emit selectionChangeFinished();
    }
    if (m_visibilityChanged) {
        refreshProviders();
        m_visibilityChanged = false;
        emit visibilityChangeFinished();
    }
    if (m_lockChanged) {
        m_lockChanged = false;
        emit lockChangeFinished();
    }
}

} // namespace model
