// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <QStringList>

#include <memory>

namespace model {

class IContainer;
class IContainerObject;
class IDropHandler;
class IProject;
class TableColumnsModel;

/// An item model over one root container of a domain's object tree, for Qt tree and table
/// views. The internal pointer of every index is the row's tree member; a row's position is the
/// member's position in its parent container. The columns come from the embedded column model:
/// the tree's fixed columns first, then the property columns the user chose. Drops go to the
/// drop handler that the showing panel sets (none refuses every drop). Neither the root, the
/// project nor the drop handler is owned. GUI thread only.
class ContainerModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    /// A model of the tree below root (null gives an empty model) of the project (may be null),
    /// named name.
    ContainerModel(
        IContainer* root, const QString& name, IProject* project, QObject* parent = nullptr);
    ~ContainerModel() override;

    /// The domain project whose tree this is; null for a tree of no project.
    IProject* project() const { return m_project; }
    /// The tree shown; not owned; null gives an empty model.
    IContainer* rootContainer() const { return m_root; }
    void setRootContainer(IContainer* root) { m_root = root; }
    /// The column configuration of the tree, with its saved configurations; owned by the model.
    TableColumnsModel* columnsModel() const { return m_columns.get(); }
    /// Receives the drops; not owned.
    IDropHandler* dropHandler() const { return m_dropHandler; }
    void setDropHandler(IDropHandler* handler) { m_dropHandler = handler; }

    QModelIndex index(
        int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    /// The members of the container behind the parent (the root for an invalid one); 0 below a
    /// member that is no container and for cells of columns other than the first.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    /// The number of header labels, the same below every parent.
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    /// Horizontal header: the labels; as tooltip the plain type name ("_OBJECT_NAME_" shows as
    /// "Name").
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /// Hands the drop to the drop handler with the member of the parent index as target (none
    /// for the empty area); without handler, and for a link without target, false.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
        const QModelIndex& parent) override;
    /// Copy, move and link.
    Qt::DropActions supportedDropActions() const override;

    /// Drops the property columns and deletes every member below the root.
    virtual void clear();
    /// One label per column: display text and unit of each column's registered type, fixed
    /// columns first; rebuilt on every call.
    virtual QStringList headerLabels() const;
    /// The index of the member in the column; invalid for a member without parent.
    virtual QModelIndex indexOf(int column, IContainerObject* entry) const;
    /// Records that the model holding the member's object changed, so it is saved.
    virtual void markModelUpdated(IContainerObject* entry) = 0;

    /// The tree member behind an index; null for an invalid one.
    static IContainerObject* entryOf(const QModelIndex& index);

public slots:
    /// Begins and ends a model reset at once.
    void resetModel();
    void sendLayoutChanged();
    void sendLayoutAboutToBeChanged();
    /// Tells the views that the data of every row changed.
    virtual void sendDataChanged();
    /// Repaints every row; status changes never reset the model.
    void onVisibilityChanged();
    void onSelectionChanged();

protected:
    /// Brackets a change of the order or nesting of members: the views keep their expansion
    /// state, and indexes they keep follow their members to the new positions.
    void beginLayoutChange();
    void endLayoutChange();

private:
    /// The repaint of the status slots, which a derived sendDataChanged does not replace.
    void repaintAll();

    IContainer* m_root;
    std::unique_ptr<TableColumnsModel> m_columns;
    IDropHandler* m_dropHandler = nullptr;
    IProject* m_project;
};

} // namespace model
