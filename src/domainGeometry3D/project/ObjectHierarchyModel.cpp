// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/project/ObjectHierarchyModel.h"

#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/elements/GeometryBaseElement.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/sets/SetContext.h"
#include "domainGeometry3D/sets/hierarchyItems.h"
#include "domainGeometry3D/sets/smartSetUpdate.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/objects/Element.h"
#include "model/objects/IContainerObject.h"
#include "model/project/FilterModel.h"
#include "model/project/IGlobalProject.h"
#include "model/project/statusWalks.h"

#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/values/modelKeys.h"
#include <QColor>
#include <QPixmap>

namespace domainGeometry3D {

namespace {

/// The sets of the project as this tree shows them, with the project's questions and sink.
SetContext setContextOf(Project& project, ObjectHierarchyModel* tree)
{
    model::IGlobalProject* global = project.globalProject();
    return SetContext { project, project, tree, project.userQuestions(),
        global ? global->progress() : nullptr };
}

/// The distinct non-empty names of the elements, sorted; at most limit of them, incomplete
/// when a further one was left out.
QStringList distinctNames(const QSet<model::Element*>& elements, int limit, bool& incomplete)
{
    QSet<QString> names;
    for (const model::Element* element : elements) {
        const QString name = element->name();
        if (name.isEmpty() || names.contains(name))
            continue;
        if (names.size() >= limit) {
            incomplete = true;
            break;
        }
        names.insert(name);
    }
    QStringList sorted = names.values();
    sorted.sort();
    return sorted;
}

} // namespace

ObjectHierarchyModel::ObjectHierarchyModel(
    model::IContainer* root, const QString& label, Project* project, QObject* parent)
    : model::IObjectHierarchy(project, root, label, parent)
{
    setColumnKeys({ model::PropertyTypeKey(model::objectNamePropertyName, model::DataTypeString) });
}

ObjectHierarchyModel::~ObjectHierarchyModel() = default;

void ObjectHierarchyModel::setDocumentInfo(model::Element* element, const QString& text)
{
    if (element)
        m_documentInfo.insert(element, text);
}

void ObjectHierarchyModel::removeDocumentInfo(model::Element* element)
{
    m_documentInfo.remove(element);
}

QString ObjectHierarchyModel::documentInfo(model::Element* element) const
{
    return m_documentInfo.value(element);
}

bool ObjectHierarchyModel::hasDocumentInfo(model::Element* element) const
{
    return m_documentInfo.contains(element);
}

QVariant ObjectHierarchyModel::data(const QModelIndex& index, int role) const
{
    auto* geometry = dynamic_cast<Project*>(project());
    if (!geometry)
        return QVariant();
    model::IContainerObject* entry = index.isValid() ? entryOf(index) : nullptr;
    if (entry && index.column() == 0 && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        if (!entry->object())
            return QVariant();
        const model::ObjectToObjectSet* links = geometry->linkSet();
        const int linked
            = role == Qt::DisplayRole && links ? links->countLinkedObjects(entry->object()) : 0;
        return objectColumnText(entry, linked, role == Qt::DisplayRole);
    }
    if (role == Qt::DecorationRole && entry && index.column() == 0) {
        auto* element = dynamic_cast<model::Element*>(entry->object());
        ItemIconState state;
        state.topLevel = entry->parent() == rootContainer();
        state.modelRoot = geometry->isModelRootContainer(entry->object());
        state.transformed
            = state.modelRoot && geometry->hasContainerTransformation(entry->object());
        if (element) {
            state.locked = geometry->lockState(element) > 0;
            state.wireMode = geometry->flag16State(element) > 0;
            state.visible = geometry->visibility(element) > 0;
        }
        const QString path = itemIconPath(entry, state);
        if (path.isEmpty())
            return QVariant();
        if (path.startsWith(QLatin1String(":/")))
            return QPixmap(path);
        return model::IObjectHierarchy::data(index, role);
    }
    if (role == Qt::BackgroundRole && entry) {
        if (isPropertyColumn(index.column())) {
            const QVariant own = model::IObjectHierarchy::data(index, role);
            if (own.isValid())
                return own;
        }
        auto* element = dynamic_cast<model::Element*>(entry->object());
        if (element && geometry->selection(element) == 1) {
            if (auto* container = dynamic_cast<GeometricContainer*>(element))
                return container->isComposite() ? QColor(0, 255, 0) : QColor(190, 250, 140);
            return geometry->painterOptions().selectionColor.toQColor();
        }
    }
    if (role == Qt::ForegroundRole && dynamic_cast<GeometricProxy*>(entry))
        return QColor(161, 192, 87);
    if (role == Qt::ToolTipRole && entry) {
        if (!entry->object())
            return QVariant();
        if (auto* set = dynamic_cast<SelectionSetsContainer*>(entry))
            return setToolTip(*set, *geometry);
        auto* element = dynamic_cast<model::Element*>(entry->object());
        const auto it = m_documentInfo.constFind(element);
        if (element && it != m_documentInfo.constEnd())
            return it.value();
        if (element)
            return element->name() + QStringLiteral(" - ") + element->id();
    }
    return model::IObjectHierarchy::data(index, role);
}

bool ObjectHierarchyModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole)
        return model::IObjectHierarchy::setData(index, value, role);
    auto* geometry = dynamic_cast<Project*>(project());
    model::IContainerObject* entry = index.isValid() ? entryOf(index) : nullptr;
    auto* element = entry ? dynamic_cast<GeometryBaseElement*>(entry->object()) : nullptr;
    if (!geometry || !element)
        return false;
    if (index.column() == 0) {
        const QString name = value.toString();
        if (name == element->name())
            return false;
        element->setName(name);
        markModelUpdated(entry);
        emit dataChanged(index, index);
        return true;
    }
    model::PropertyTypeKey key;
    if (!isPropertyColumn(index.column(), &key))
        return false;
    auto* container = dynamic_cast<model::IContainer*>(entry);
    if (container && dynamic_cast<GeometricContainer*>(entry)) {
        QString text;
        const ValueSpread spread = parseValueSpread(value.toString(), text);
        if (spread != ValueSpread::Own) {
            model::IGlobalProject* global = geometry->globalProject();
            spreadValueBelow(*geometry, *container, key, text, spread,
                geometry->selectionSetHierarchy(), global ? global->progress() : nullptr);
            return true;
        }
    }
    return model::IObjectHierarchy::setData(index, value, role);
}

Qt::ItemFlags ObjectHierarchyModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = model::IObjectHierarchy::flags(index);
    if (index.isValid() && index.column() == 0)
        result |= Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return result;
}

bool ObjectHierarchyModel::hasChildren(const QModelIndex& parent) const
{
    if (parent.column() <= 0 && isUnreadSet(entryOf(parent)))
        return true;
    return model::IObjectHierarchy::hasChildren(parent);
}

int ObjectHierarchyModel::rowCount(const QModelIndex& parent) const
{
    auto* set = dynamic_cast<SelectionSetsContainer*>(entryOf(parent));
    auto* geometry = dynamic_cast<Project*>(project());
    if (set && geometry && parent.column() == 0 && isUnreadSet(set)) {
        model::IGlobalProject* global = geometry->globalProject();
        return setRowCount(*set, *geometry, global ? global->progress() : nullptr);
    }
    return model::IObjectHierarchy::rowCount(parent);
}

QMap<int, QVariant> ObjectHierarchyModel::itemData(const QModelIndex& index) const
{
    QMap<int, QVariant> roles = model::IObjectHierarchy::itemData(index);
    model::IContainerObject* entry = index.isValid() ? entryOf(index) : nullptr;
    if (!entry)
        return roles;
    model::IModel* owner = nullptr;
    const bool isModelRoot = project() && project()->findModelByRoot(entry, &owner);
    roles.insert(Qt::UserRole, itemKindTag(entry, isModelRoot));
    return roles;
}

void ObjectHierarchyModel::filterByColumn(int column, const QString& pattern, bool flag)
{
    if (!isObjectColumn(column)) {
        model::IObjectHierarchy::filterByColumn(column, pattern, flag);
        return;
    }
    if (project())
        project()->filterModel().filterElements(
            columnKey(column), pattern, flag, columnFilterTolerance);
}

void ObjectHierarchyModel::distinctColumnValues(int column, QStringList& values, bool& incomplete,
    bool& hiddenExist, bool inherit, basic::IProgress* progress)
{
    if (!isObjectColumn(column)) {
        model::IObjectHierarchy::distinctColumnValues(
            column, values, incomplete, hiddenExist, inherit, progress);
        return;
    }
    incomplete = false;
    hiddenExist = false;
    if (!project())
        return;
    QSet<model::Element*> visible;
    QSet<model::Element*> hidden;
    model::sortElementsByVisibility(project(), rootContainer(), visible, hidden);
    hiddenExist = !hidden.isEmpty();
    values += distinctNames(visible, previewValueLimit, incomplete);
}

void ObjectHierarchyModel::updateAllSmartSets()
{
    auto* geometry = dynamic_cast<Project*>(project());
    if (!geometry)
        return;
    SetContext context = setContextOf(*geometry, this);
    domainGeometry3D::updateAllSmartSets(context);
}

void ObjectHierarchyModel::updateSmartSets(const QList<SmartSetContainer*>& sets)
{
    auto* geometry = dynamic_cast<Project*>(project());
    if (!geometry)
        return;
    SetContext context = setContextOf(*geometry, this);
    domainGeometry3D::updateSmartSets(sets, context);
}

void ObjectHierarchyModel::clear()
{
    startReset();
    m_documentInfo.clear();
    model::IObjectHierarchy::clear();
    finishReset();
}

} // namespace domainGeometry3D
