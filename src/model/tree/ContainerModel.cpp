// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tree/ContainerModel.h"

#include "model/dragdrop/IDropHandler.h"
#include "model/filters/TableColumnsModel.h"
#include "model/objects/IContainer.h"
#include "model/objects/IContainerObject.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/modelKeys.h"

namespace model {

ContainerModel::ContainerModel(
    IContainer* root, const QString& name, IProject* project, QObject* parent)
    : QAbstractItemModel(parent)
    , m_root(root)
    , m_columns(std::make_unique<TableColumnsModel>(project))
    , m_project(project)
{
    setObjectName(name);
    connect(m_columns.get(), &TableColumnsModel::tableUpdated, this,
        &ContainerModel::sendLayoutChanged);
}

ContainerModel::~ContainerModel() = default;

IContainerObject* ContainerModel::entryOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<IContainerObject*>(index.internalPointer()) : nullptr;
}

QModelIndex ContainerModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!m_root || row < 0 || column < 0 || (parent.isValid() && parent.column() != 0))
        return QModelIndex();
    IContainerObject* parentEntry = entryOf(parent);
    auto* container = parentEntry ? dynamic_cast<IContainer*>(parentEntry) : m_root;
    if (!container || row >= container->count() || column >= columnCount())
        return QModelIndex();
    IContainerObject* child = container->childAt(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex ContainerModel::parent(const QModelIndex& index) const
{
    IContainerObject* entry = entryOf(index);
    IContainer* container = entry ? entry->parent() : nullptr;
    // The root stands for the invisible top of the tree, also when it hangs in another tree.
    if (!container || container == m_root)
        return QModelIndex();
    const int row = container->indexInParent();
    if (row < 0)
        return QModelIndex();
    return createIndex(row, 0, static_cast<IContainerObject*>(container));
}

int ContainerModel::rowCount(const QModelIndex& parent) const
{
    if (!m_root || parent.column() > 0)
        return 0;
    IContainerObject* entry = entryOf(parent);
    auto* container = entry ? dynamic_cast<IContainer*>(entry) : m_root;
    return container ? container->count() : 0;
}

int ContainerModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return headerLabels().size();
}

QVariant ContainerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0) {
        if (role == Qt::DisplayRole) {
            const QStringList labels = headerLabels();
            return section < labels.size() ? QVariant(labels.at(section)) : QVariant();
        }
        if (role == Qt::ToolTipRole) {
            const QStringList plain = m_columns->visibleColumns().headerTexts(false);
            if (section < plain.size()) {
                const QString text = plain.at(section).trimmed();
                return text == objectNamePropertyName ? tr("Name") : text;
            }
        }
    }
    if (section >= headerLabels().size())
        return QVariant();
    return QAbstractItemModel::headerData(section, orientation, role);
}

bool ContainerModel::dropMimeData(
    const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent)
{
    if (!m_dropHandler)
        return false;
    IContainerObject* target = entryOf(parent);
    if (action == Qt::LinkAction && !target)
        return false;
    return m_dropHandler->dropMimeData(data, action, row, column, target);
}

Qt::DropActions ContainerModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
}

void ContainerModel::clear()
{
    m_columns->clear(false);
    if (m_root)
        m_root->deleteAllChildren();
}

QStringList ContainerModel::headerLabels() const
{
    return m_columns->visibleColumns().headerTexts(true);
}

QModelIndex ContainerModel::indexOf(int column, IContainerObject* entry) const
{
    const int row = entry ? entry->indexInParent() : -1;
    return row < 0 ? QModelIndex() : createIndex(row, column, entry);
}

void ContainerModel::resetModel()
{
    beginResetModel();
    endResetModel();
}

void ContainerModel::sendLayoutChanged() { emit layoutChanged(); }

void ContainerModel::sendLayoutAboutToBeChanged() { emit layoutAboutToBeChanged(); }

void ContainerModel::sendDataChanged() { repaintAll(); }

void ContainerModel::onVisibilityChanged() { repaintAll(); }

void ContainerModel::onSelectionChanged() { repaintAll(); }

void ContainerModel::repaintAll() { emit dataChanged(QModelIndex(), QModelIndex()); }

void ContainerModel::beginLayoutChange() { emit layoutAboutToBeChanged(); }

void ContainerModel::endLayoutChange()
{
    const QModelIndexList kept = persistentIndexList();
    QModelIndexList moved;
    moved.reserve(kept.size());
    for (const QModelIndex& index : kept)
        moved.append(indexOf(index.column(), entryOf(index)));
    changePersistentIndexList(kept, moved);
    emit layoutChanged();
}

} // namespace model
