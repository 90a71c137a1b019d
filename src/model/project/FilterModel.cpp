// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/FilterModel.h"

#include "model/filters/FilterMatcher.h"
#include "model/objects/Container.h"
#include "model/objects/Element.h"
#include "model/objects/HierarchyProxy.h"
#include "model/objects/IContainer.h"
#include "model/project/IGlobalProject.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"
#include "model/values/domains.h"
#include "model/values/modelKeys.h"

namespace model {

namespace {

/// The tolerance with which a filter list is applied again.
const double reapplyTolerance = 0.0001;
/// The progress value is written on every such visited entry only.
const int progressInterval = 250;

/// A new node of a proxy tree under parent (or a root without one) standing for the object.
HierarchyProxyContainer* proxyContainerFor(IObject* object, IContainer* parent = nullptr)
{
    auto* node = new HierarchyProxyContainer(parent);
    node->setTarget(object);
    return node;
}

void addProxy(IContainer* parent, IObject* object)
{
    auto* proxy = new HierarchyProxy(parent);
    proxy->setTarget(object);
}

/// Adds the sub-tree to the parent when it holds something or stands for an object; otherwise
/// it goes.
void keepUnlessEmpty(HierarchyProxyContainer* parent, ProxyTree subTree)
{
    if (subTree->count() > 0 || subTree->object())
        parent->addChild(subTree.release());
}

/// The elements behind the entries, skipping the one that stands for nothing of the project.
QList<Element*> elementsOf(const QSet<IContainerObject*>& entries, const IObject* skipped)
{
    QList<Element*> elements;
    for (IContainerObject* entry : entries) {
        IObject* object = entry->object();
        auto* element = dynamic_cast<Element*>(object);
        if (element && object != skipped)
            elements.append(element);
    }
    return elements;
}

} // namespace

FilterModel::FilterModel(IProject* project)
    : m_project(project)
{
    if (m_project)
        connect(
            m_project, &IProject::visibilityChangeFinished, this, &FilterModel::resetFilterList);
}

FilterModel::~FilterModel() = default;

void FilterModel::message(const QString& text) const
{
    if (IGlobalProject* global = m_project ? m_project->globalProject() : nullptr)
        global->message(text);
}

void FilterModel::setProgress(double fraction) const
{
    if (IGlobalProject* global = m_project ? m_project->globalProject() : nullptr)
        global->setProgress(fraction);
}

void FilterModel::filterElements(
    const PropertyTypeKey& key, const QString& pattern, bool checkInh, double tolerance)
{
    Filter filter(pattern, key, checkInh);
    message(tr("Filter elements ..."));
    ++m_changeCount;

    const bool fromAll = pattern.trimmed().startsWith(QLatin1Char('#'));
    if (fromAll) {
        m_filters.clear();
        filter.pattern = pattern.mid(pattern.indexOf(QLatin1Char('#')) + 1);
    }
    m_filters.append(filter);

    if (m_project) {
        QSet<Element*> candidates;
        if (fromAll)
            m_project->collectAllElements(candidates);
        else
            m_project->collectVisible(candidates);

        // The candidates as the children of a container of no hierarchy, so the same walk
        // serves as for a tree.
        Container candidateList;
        for (Element* element : qAsConst(candidates))
            addProxy(&candidateList, element);
        QSet<IContainerObject*> matched;
        filterHierarchy(&candidateList, filter, matched, tolerance);
        showOnly(elementsOf(matched, &candidateList));
        candidateList.deleteAllChildren();
    }

    message(tr("Filter elements. Done."));
    endChange();
}

void FilterModel::setFilterList(const QList<Filter>& filters)
{
    ++m_changeCount;
    m_filters = filters;
    reapplyFilters();
    endChange();
}

void FilterModel::reapplyFilters()
{
    if (!m_project)
        return;
    QSet<Element*> elements;
    m_project->collectAllElements(elements);
    ProxyTree current(proxyContainerFor(nullptr));
    for (Element* element : qAsConst(elements))
        addProxy(current.get(), element);
    for (const Filter& filter : qAsConst(m_filters)) {
        QSet<IContainerObject*> matched;
        current = filterHierarchy(current.get(), filter, matched, reapplyTolerance);
    }

    QList<Element*> shown;
    for (int i = 0; i < current->count(); ++i) {
        if (auto* element = dynamic_cast<Element*>(current->objectAt(i)))
            shown.append(element);
    }
    showOnly(shown);
}

void FilterModel::showOnly(const QList<Element*>& elements)
{
    m_project->setAllVisible(false);
    m_project->setVisible(elements, true);
    // Signalled now, while the change counter keeps the filter list from being reset.
    m_project->forceUpdate();
}

void FilterModel::clearFilter()
{
    if (m_changeCount > 0)
        return;
    m_changeCount = 1;
    m_filters.clear();
    if (m_project)
        m_project->setAllVisible(true);
    m_changeCount = 0;
    emit filterChanged();
}

void FilterModel::startFilterChange() { ++m_changeCount; }

void FilterModel::finishFilterChange()
{
    if (m_changeCount > 0)
        endChange();
}

void FilterModel::endChange()
{
    if (--m_changeCount == 0)
        emit filterChanged();
}

void FilterModel::clearModel()
{
    m_bookmarks.clear();
    m_filters.clear();
    m_changeCount = 0;
}

void FilterModel::resetFilterList()
{
    if (m_changeCount > 0)
        return;
    m_changeCount = 1;
    m_filters.clear();
    m_changeCount = 0;
    emit filterChanged();
}

ProxyTree FilterModel::filterHierarchy(
    IContainer* root, const Filter& filter, QSet<IContainerObject*>& matched, double tolerance)
{
    if (!root)
        return nullptr;
    m_progressCount = 0;
    m_matchCache.clear();
    if (filter.key.name().isEmpty() || filter.pattern.isEmpty())
        return copyHierarchy(root, matched);

    const FilterMatcher matcher(filter, m_project, tolerance);
    message(tr("Filter [%1 = '%2'] in Domain [%3] ...")
                .arg(filter.key.name(), filter.pattern,
                    domainTypesToString(m_project ? m_project->domainType() : 0)));
    ProxyTree result = filterContainer(root, matched, matcher);
    m_matchCache.clear();
    return result;
}

ProxyTree FilterModel::filterContainer(
    IContainer* container, QSet<IContainerObject*>& matched, const FilterMatcher& matcher)
{
    ++m_progressCount;
    setProgress(0.0);
    IObject* object = container->object();
    ProxyTree result(proxyContainerFor(object));
    if (!matcher.hasKind())
        return result;

    QHash<QString, bool>* cache = &m_matchCache;
    if (dynamic_cast<Element*>(object) && matcher.matches(object, cache))
        matched.insert(container);

    for (int i = 0; i < container->count(); ++i) {
        ++m_progressCount;
        if (m_progressCount % progressInterval == 0)
            setProgress(double(m_progressCount) / container->count());
        IContainerObject* child = container->childAt(i);
        if (auto* subContainer = dynamic_cast<IContainer*>(child)) {
            keepUnlessEmpty(result.get(), filterContainer(subContainer, matched, matcher));
            continue;
        }
        IObject* childObject = child->object();
        if (dynamic_cast<Element*>(childObject) && matcher.matches(childObject, cache)) {
            matched.insert(child);
            addProxy(result.get(), childObject);
        }
    }
    setProgress(1.0);
    return result;
}

ProxyTree FilterModel::copyHierarchy(IContainer* root, QSet<IContainerObject*>& matched)
{
    ProxyTree result(proxyContainerFor(root->object()));
    matched.insert(root);
    for (int i = 0; i < root->count(); ++i) {
        IContainerObject* child = root->childAt(i);
        if (auto* subContainer = dynamic_cast<IContainer*>(child)) {
            keepUnlessEmpty(result.get(), copyHierarchy(subContainer, matched));
            continue;
        }
        if (auto* element = dynamic_cast<Element*>(child->object())) {
            matched.insert(child);
            addProxy(result.get(), element);
        }
    }
    return result;
}

ProxyTree FilterModel::filterByStatus(IContainer* root, unsigned mask, bool wanted,
    QSet<IContainerObject*>& matched, QSet<IContainerObject*>& unmatched, bool includeLocked)
{
    if (!root)
        return nullptr;
    ProxyTree result(proxyContainerFor(nullptr));
    const IObjectHierarchy* hierarchy = m_project ? m_project->objectHierarchy() : nullptr;
    const IContainer* projectRoot = hierarchy ? hierarchy->rootContainer() : nullptr;
    const auto passes
        = [&](Element* element) { return ((m_project->status(element) & mask) == mask) == wanted; };
    const auto isLocked = [&](Element* element) { return m_project->lockState(element) > 0; };

    auto* rootElement = m_project ? dynamic_cast<Element*>(root->object()) : nullptr;
    if (rootElement && root != projectRoot) {
        if (!includeLocked && isLocked(rootElement))
            return result;
        if (passes(rootElement)) {
            matched.insert(root);
            result->setTarget(rootElement);
        } else {
            unmatched.insert(root);
        }
    }

    for (int i = 0; i < root->count(); ++i) {
        IContainerObject* child = root->childAt(i);
        IObject* object = root->objectAt(i);
        if (auto* subContainer = dynamic_cast<IContainer*>(object)) {
            // Below the first level locked objects always end a walk.
            ProxyTree subTree
                = filterByStatus(subContainer, mask, wanted, matched, unmatched, false);
            if (subTree->count() > 0 || matched.contains(child))
                result->addChild(subTree.release());
            continue;
        }
        auto* element = m_project ? dynamic_cast<Element*>(object) : nullptr;
        if (!element)
            continue;
        if (!includeLocked && isLocked(element))
            break;
        if (passes(element)) {
            matched.insert(child);
            addProxy(result.get(), element);
        } else {
            unmatched.insert(child);
        }
    }
    return result;
}

} // namespace model
