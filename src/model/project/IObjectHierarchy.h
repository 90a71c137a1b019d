// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

#include <QAbstractItemModel>
#include <QList>

namespace model {

class IContainer;
class IProject;
class TableColumnsModel;

/// The item model of a domain's object tree as the rest of the data model sees it: the project
/// whose tree it shows, the root container, nested resets around structural changes, the
/// evaluate-formulas setting, and the property-type key of each column. Domain hierarchies
/// derive from it and supply the item-model operations.
class IObjectHierarchy : public QAbstractItemModel
{
    Q_OBJECT

public:
    IObjectHierarchy(IContainer* root, const QString& name, QObject* parent = nullptr);
    /// The tree of the project, which is not owned.
    IObjectHierarchy(
        IProject* project, IContainer* root, const QString& name, QObject* parent = nullptr);

    /// The domain project whose tree this is; null for a tree of no project.
    IProject* project() const { return m_project; }

    /// The tree shown; not owned; null gives an empty model.
    IContainer* rootContainer() const { return m_root; }
    void setRootContainer(IContainer* root) { m_root = root; }

    /// Whether property columns show computed values of formula properties; false at start.
    bool evaluateFormulas() const { return m_evaluateFormulas; }
    /// Nothing when the value does not change; otherwise stores it, repaints every row and, when
    /// asked, emits evaluateFormulasChanged.
    void setEvaluateFormulas(bool on, bool notify);

    /// The fixed columns of the hierarchy (the object name and the like), shown first.
    void setColumnKeys(const QList<PropertyTypeKey>& keys) { m_columnKeys = keys; }
    QList<PropertyTypeKey> columnKeys() const { return m_columnKeys; }
    /// The property columns chosen by the user, shown after the fixed ones; none here.
    virtual QList<PropertyTypeKey> propertyColumnKeys() const;
    /// The column configuration of the tree, with its saved configurations; null in trees that
    /// have none.
    virtual TableColumnsModel* columnsModel() const { return nullptr; }
    /// The key of a column: fixed columns first, then property columns; an empty key beyond.
    PropertyTypeKey columnKey(int column) const;

    /// Nesting depth of startReset/finishReset.
    int resetDepth() const { return m_resetDepth; }

public slots:
    /// The outermost call begins a model reset.
    void startReset();
    /// The call that closes the outermost startReset ends the reset and emits
    /// modelResetFinished; a call without an open reset does nothing. Before the views see the
    /// new tree, the project takes a reference and gives it back, so data that nobody holds
    /// after the change is dropped.
    void finishReset();
    /// Tells the views that the data of every row changed.
    virtual void sendDataChanged();

signals:
    void modelResetFinished();
    void evaluateFormulasChanged(bool on);

private:
    IProject* m_project = nullptr;
    IContainer* m_root;
    QList<PropertyTypeKey> m_columnKeys;
    bool m_evaluateFormulas = false;
    int m_resetDepth = 0;
};

} // namespace model
