// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project/IObjectHierarchy.h"

#include "model/filters/TableColumnsModel.h"
#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/project/IGlobalProject.h"
#include "model/project/IProject.h"
#include "model/project/statusWalks.h"
#include "model/project/treeGrouping.h"
#include "model/reports/ObjectTableExport.h"
#include "model/repository/IModel.h"
#include "model/tree/hierarchyEditing.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyAccessRights.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"
#include "model/values/modelKeys.h"

#include "basic/IProgress.h"
#include "basic/itemRowHeight.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QPixmap>
#include <QSize>

namespace model {

namespace {

// Icons of a model's root row: hidden, editable or read-only, with or without unsaved changes.
const QString hiddenModelIcon = QStringLiteral(":/items/Resources/items/registry_hidden_16x16.png");
const QString editableModelIcon = QStringLiteral(":/items/Resources/items/registry_16x16.png");
const QString editableChangedModelIcon
    = QStringLiteral(":/items/Resources/items/registry_16x16_dirty.png");
const QString readOnlyModelIcon
    = QStringLiteral(":/items/Resources/items/model_registry_16x16.png");
const QString readOnlyChangedModelIcon
    = QStringLiteral(":/items/Resources/items/model_registry_16x16_dirty.png");

// Row colours shared by every domain's tree.
const QColor topLevelBackground(QStringLiteral("#e5f2cc"));
const QColor selectedBackground(255, 255, 0);
const QColor hiddenText(150, 150, 150);
const QColor lockedText(150, 0, 250);
const QColor flag16Text(155, 0, 150);
const QColor plainText(0, 0, 0);
const QColor inheritedText(240, 160, 160);

/// The model of the project whose repository holds the element's ID; null when none does.
IModel* modelHolding(const IProject* project, const Element* element)
{
    if (!project || !element)
        return nullptr;
    for (IModel* model : project->models()) {
        if (model->repository().findElement(element->id()))
            return model;
    }
    return nullptr;
}

} // namespace

IObjectHierarchy::IObjectHierarchy(IContainer* root, const QString& name, QObject* parent)
    : IObjectHierarchy(nullptr, root, name, parent)
{ }

IObjectHierarchy::IObjectHierarchy(
    IProject* project, IContainer* root, const QString& name, QObject* parent)
    : ContainerModel(root, name, project, parent)
{
    if (project) {
        connect(project, &IProject::visibilityChangeFinished, this,
            &IObjectHierarchy::onVisibilityChanged);
        connect(project, &IProject::selectionChangeFinished, this,
            &IObjectHierarchy::onSelectionChanged);
    }
}

IObjectHierarchy::~IObjectHierarchy() = default;

void IObjectHierarchy::setEvaluateFormulas(bool on, bool notify)
{
    if (on == m_evaluateFormulas)
        return;
    m_evaluateFormulas = on;
    emit dataChanged(QModelIndex(), QModelIndex());
    if (notify)
        emit evaluateFormulasChanged(on);
}

void IObjectHierarchy::setColumnKeys(const QList<PropertyTypeKey>& keys)
{
    columnsModel()->visibleColumns().setLeadingKeys(keys);
}

QList<PropertyTypeKey> IObjectHierarchy::columnKeys() const
{
    return columnsModel()->visibleColumns().leadingKeys();
}

QList<PropertyTypeKey> IObjectHierarchy::propertyColumnKeys() const
{
    return columnsModel()->visibleColumns().propertyTypeKeys();
}

PropertyTypeKey IObjectHierarchy::columnKey(int column) const
{
    if (column < 0)
        return PropertyTypeKey();
    const QList<PropertyTypeKey> fixed = columnKeys();
    if (column < fixed.size())
        return fixed.at(column);
    PropertyTypeKey key;
    return isPropertyColumn(column, &key) ? key : PropertyTypeKey();
}

bool IObjectHierarchy::isPropertyColumn(int column, PropertyTypeKey* key) const
{
    const int item = column - columnKeys().size();
    if (column < 0 || item < 0)
        return false;
    const QList<PropertyTypeKey> keys = propertyColumnKeys();
    if (item >= keys.size())
        return false;
    if (key)
        *key = keys.at(item);
    return true;
}

Element* IObjectHierarchy::elementOf(const QModelIndex& index)
{
    IContainerObject* entry = entryOf(index);
    return entry ? dynamic_cast<Element*>(entry->object()) : nullptr;
}

QVariant IObjectHierarchy::data(const QModelIndex& index, int role) const
{
    switch (role) {
    case Qt::FontRole:
        return fontData(index);
    case Qt::BackgroundRole:
        return backgroundData(index);
    case Qt::ForegroundRole:
        return foregroundData(index);
    case Qt::SizeHintRole:
        if (basic::itemRowHeight() > 0)
            return QSize(100, basic::itemRowHeight());
        return QVariant();
    default:
        return QVariant();
    }
}

bool IObjectHierarchy::setData(const QModelIndex& index, const QVariant& value, int role)
{
    PropertyTypeKey key;
    IContainerObject* entry = entryOf(index);
    IObject* object = entry ? entry->object() : nullptr;
    if (!object || role != Qt::EditRole || !project() || !isPropertyColumn(index.column(), &key))
        return false;
    if (project()->setPropertyValue(object->id(), key.name(), key.dataType(), value) <= 0)
        return false;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags IObjectHierarchy::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    PropertyTypeKey key;
    Element* element = elementOf(index);
    if (!project() || !element || !isPropertyColumn(index.column(), &key))
        return result;
    // The element answers for its cells, also where a reference shows it.
    if (element->acceptsDropOnProperty(key))
        result |= Qt::ItemIsDropEnabled;
    if (hasWriteRight(project()->objectAccessRight(entryOf(index), key)))
        result |= Qt::ItemIsEditable;
    return result;
}

void IObjectHierarchy::clear()
{
    startReset();
    ContainerModel::clear();
    m_evaluateFormulas = false;
    setTreeSortContext(nullptr, PropertyTypeKey());
    finishReset();
}

void IObjectHierarchy::markModelUpdated(IContainerObject* entry)
{
    auto* element = entry ? dynamic_cast<Element*>(entry->object()) : nullptr;
    if (IModel* model = modelHolding(project(), element))
        model->metaData().markUpdated();
}

void IObjectHierarchy::filterByColumn(int column, const QString& pattern, bool flag)
{
    PropertyTypeKey key;
    if (project() && isPropertyColumn(column, &key))
        project()->filterModel().filterElements(key, pattern, flag, columnFilterTolerance);
}

void IObjectHierarchy::distinctColumnValues(int column, QStringList& values, bool& incomplete,
    bool& hiddenExist, bool inherit, basic::IProgress* progress)
{
    incomplete = false;
    PropertyTypeKey key;
    if (!project() || !isPropertyColumn(column, &key))
        return;
    if (progress)
        progress->message(tr("Get visible objects ..."));
    IContainer* root = rootContainer();
    QList<Element*> visible;
    project()->collectVisibleIn(root, visible);
    QList<IObject*> objects;
    objects.reserve(visible.size());
    for (Element* element : qAsConst(visible)) {
        if (element != dynamic_cast<Element*>(root) && project()->lockState(element) < 1)
            objects.append(element);
    }
    if (progress && progress->isCanceled()) {
        progress->message(tr("Preview aborted"));
        return;
    }
    if (progress)
        progress->message(tr("Get property values ..."));
    const QList<QVariant> found = project()->distinctValues(
        objects, key, true, inherit, true, previewValueLimit, &incomplete, progress, false);
    for (const QVariant& value : found)
        values.append(value.toString());
    values.sort();
    hiddenExist = root && containsElementWithStatus(project(), root, StatusVisible, false);
    if (progress)
        progress->message(QString());
}

QVariant IObjectHierarchy::propertyColumnData(const QModelIndex& index, int role) const
{
    PropertyTypeKey key;
    IContainerObject* entry = entryOf(index);
    IObject* object = entry ? entry->object() : nullptr;
    if (!object || !project() || !isPropertyColumn(index.column(), &key))
        return QVariant();
    if (role == Qt::EditRole) {
        const IProperty* own
            = project()->property(entry, key.name(), key.dataType(), false, nullptr);
        return own ? QVariant(own->text()) : QVariant();
    }
    if (role == Qt::DisplayRole) {
        QSet<QString> visited;
        bool inherited = false;
        return project()->evaluatedValue(
            object, key, m_evaluateFormulas, true, &inherited, true, visited);
    }
    return QVariant();
}

QVariant IObjectHierarchy::foregroundData(const QModelIndex& index) const
{
    Element* element = elementOf(index);
    if (!element || !project())
        return QVariant();
    if (project()->visibilityState(element) < 0)
        return hiddenText;
    if (isObjectColumn(index.column())) {
        if (project()->lockState(element) >= 1)
            return lockedText;
        if (project()->flag16State(element) >= 1)
            return flag16Text;
        return plainText;
    }
    PropertyTypeKey key;
    if (!isPropertyColumn(index.column(), &key))
        return QVariant();
    bool inherited = false;
    const IProperty* property
        = project()->property(entryOf(index), key.name(), key.dataType(), true, &inherited);
    if (!property)
        return QVariant();
    const QString text = property->text();
    if (isNumericDataType(property->dataType()) && text.startsWith(QLatin1Char('='))) {
        if (m_evaluateFormulas)
            return project()->formulaColor(property->value().toString());
        return inherited ? inheritedText : hiddenText;
    }
    if (inherited)
        return inheritedText;
    const QColor own = property->foregroundColor();
    return own.isValid() ? QVariant(own) : QVariant();
}

QVariant IObjectHierarchy::backgroundData(const QModelIndex& index) const
{
    IContainerObject* entry = entryOf(index);
    if (!entry || !entry->object())
        return QVariant();
    if (rootContainer() && entry->parent() == rootContainer())
        return topLevelBackground;
    Element* element = elementOf(index);
    if (!element || !project())
        return QVariant();
    if (project()->selection(element) >= 1)
        return selectedBackground;
    PropertyTypeKey key;
    if (!isPropertyColumn(index.column(), &key))
        return QVariant();
    bool inherited = false;
    const IProperty* property
        = project()->property(entry, key.name(), key.dataType(), true, &inherited);
    const QColor colour = property ? property->backgroundColor() : QColor();
    return colour.isValid() ? QVariant(colour) : QVariant();
}

QVariant IObjectHierarchy::fontData(const QModelIndex& index) const
{
    IContainerObject* entry = entryOf(index);
    if (!entry || !isObjectColumn(index.column()))
        return QVariant();
    auto* container = dynamic_cast<IContainer*>(entry);
    const bool topLevel = rootContainer() && entry->parent() == rootContainer();
    if (!topLevel && !(container && container->count() > 0))
        return QVariant();
    IGlobalProject* global = project() ? project()->globalProject() : nullptr;
    QFont font = global ? global->displayFont() : QFont();
    font.setBold(true);
    return font;
}

QVariant IObjectHierarchy::objectIcon(IObject* object) const
{
    auto* element = dynamic_cast<Element*>(object);
    IModel* model = modelHolding(project(), element);
    if (!model)
        return QVariant();
    if (project()->visibilityState(element) < 1)
        return QPixmap(hiddenModelIcon);
    const bool changed = model->metaData().isChanged();
    if (hasWriteRight(model->defaultAccessRight()))
        return QPixmap(changed ? editableChangedModelIcon : editableModelIcon);
    return QPixmap(changed ? readOnlyChangedModelIcon : readOnlyModelIcon);
}

void IObjectHierarchy::moveSelectedUp(QSet<IContainerObject*> entries)
{
    beginLayoutChange();
    moveEntriesUp(*this, entries);
    endLayoutChange();
}

void IObjectHierarchy::moveSelectedDown(QSet<IContainerObject*> entries)
{
    beginLayoutChange();
    moveEntriesDown(*this, entries);
    endLayoutChange();
}

void IObjectHierarchy::indentSelected(QSet<IContainerObject*> entries)
{
    beginLayoutChange();
    indentEntries(*this, entries);
    endLayoutChange();
}

void IObjectHierarchy::outdentSelected(QSet<IContainerObject*> entries)
{
    beginLayoutChange();
    outdentEntries(*this, entries);
    endLayoutChange();
}

void IObjectHierarchy::sortContainer(
    IContainer* container, int column, bool descending, int depthLimit)
{
    PropertyTypeKey key = columnKey(column);
    if (!container || !key.isValid())
        return;
    setTreeSortContext(project(), key);
    TreeOrdering less = nullptr;
    if (isObjectColumn(column) && key.name() == objectNamePropertyName)
        less = descending ? compareByNameDescending : compareByNameAscending;
    else
        less = descending ? compareByValueDescending : compareByValueAscending;

    beginLayoutChange();
    IGlobalProject* global = project() ? project()->globalProject() : nullptr;
    sortMembers(container, less, depthLimit, global ? global->progress() : nullptr);
    if (global) {
        IObject* object = container->object();
        global->message(
            QCoreApplication::translate("ObjectHierarchyModel", "Container [%1] sorted.")
                .arg(object ? object->name() : QString()));
    }
    endLayoutChange();
}

bool IObjectHierarchy::exportToHtml(const ExportOptions& options, QTextStream& stream,
    const QVector<PropertyTypeKey>& columns, QVector<IContainerObject*>& startObjects,
    const bool* abort, basic::IProgress* progress)
{
    return ObjectTableExport(*this).exportToHtml(
        options, stream, columns, startObjects, abort, progress);
}

bool IObjectHierarchy::exportToCsv(const ExportOptions& options, QTextStream& stream,
    const QVector<PropertyTypeKey>& columns, QVector<IContainerObject*>& startObjects,
    const bool* abort, basic::IProgress* progress)
{
    return ObjectTableExport(*this).exportToCsv(
        options, stream, columns, startObjects, abort, progress);
}

bool IObjectHierarchy::generateReport(QTextStream& stream, const ExportOptions& options,
    const QVector<PropertyTypeKey>& columns, const QVector<IContainerObject*>& startObjects,
    int rowLimit, basic::IProgress* progress)
{
    return ObjectTableExport(*this).generateReport(
        stream, options, columns, startObjects, rowLimit, progress);
}

void IObjectHierarchy::startReset()
{
    if (++m_resetDepth == 1)
        beginResetModel();
}

void IObjectHierarchy::finishReset()
{
    if (m_resetDepth < 1)
        return;
    if (--m_resetDepth == 0) {
        if (project()) {
            project()->addRef();
            project()->release();
        }
        endResetModel();
        emit modelResetFinished();
    }
}

} // namespace model
