// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/tree/ContainerModel.h"
#include "model/values/PropertyTypeKey.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QVector>

class QTextStream;

namespace basic {
class IProgress;
}

namespace model {

struct ExportOptions;
class Element;
class IContainer;
class IContainerObject;
class IObject;
class IProject;

/// The object tree model that every domain shows: colours rows by the project's visibility,
/// selection and lock states and by property values, shows container rows in bold and models
/// with their icons, shows and edits property values in the property columns, nests resets
/// around structural changes (only the outermost reaches the views), filters by a column and
/// previews a column's distinct values. It also moves, indents, outdents and sorts members, and
/// writes the selected objects as HTML or CSV tables and HTML reports (ObjectTableExport).
/// Domain hierarchies derive from it and answer the display text, edit text and icons of their
/// fixed columns themselves, asking propertyColumnData for property columns. GUI thread only.
class IObjectHierarchy : public ContainerModel
{
    Q_OBJECT

public:
    /// The most distinct values a column preview lists.
    static constexpr int previewValueLimit = 20;
    /// The tolerance of numeric filters set from a column.
    static constexpr double columnFilterTolerance = 0.0001;

    IObjectHierarchy(IContainer* root, const QString& name, QObject* parent = nullptr);
    /// The tree of the project, which is not owned; status changes of the project repaint it.
    IObjectHierarchy(
        IProject* project, IContainer* root, const QString& name, QObject* parent = nullptr);
    ~IObjectHierarchy() override;

    /// Whether property columns show computed values of formula properties; false at start.
    bool evaluateFormulas() const { return m_evaluateFormulas; }
    /// Nothing when the value does not change; otherwise stores it, repaints every row and, when
    /// asked, emits evaluateFormulasChanged.
    void setEvaluateFormulas(bool on, bool notify);

    // Columns.

    /// The fixed columns of the hierarchy (the object name and the like), shown first.
    void setColumnKeys(const QList<PropertyTypeKey>& keys);
    QList<PropertyTypeKey> columnKeys() const;
    /// The property columns chosen by the user, shown after the fixed ones.
    virtual QList<PropertyTypeKey> propertyColumnKeys() const;
    /// The key of a column: fixed columns first, then property columns; an empty key beyond.
    PropertyTypeKey columnKey(int column) const;
    /// Whether the column is a property column; *key (when given) receives its key.
    bool isPropertyColumn(int column, PropertyTypeKey* key = nullptr) const;
    bool isObjectColumn(int column) const { return column >= 0 && column < columnKeys().size(); }

    /// Nesting depth of startReset/finishReset.
    int resetDepth() const { return m_resetDepth; }

    // Item model.

    /// Fonts, colours and the size hint of the common row height; derived hierarchies answer
    /// the texts and icons.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Writes the value of a property cell through the project; true when it was stored.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /// Every row can be selected and dragged; a property cell takes drops where its member
    /// accepts them and edits where the project grants the write right. The empty area below the
    /// rows takes drops only.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Inside one reset: drops the property columns and every member below the root, switches
    /// formula evaluation off and forgets the tree being sorted.
    void clear() override;
    /// Marks the metadata of the model holding the member's element updated.
    void markModelUpdated(IContainerObject* entry) override;

    /// Filters the project's elements by the pattern on a property column's type.
    virtual void filterByColumn(int column, const QString& pattern, bool flag);
    /// The preview of the values in a property column: at most 20 distinct texts of the visible,
    /// unlocked elements, sorted; incomplete when there were more or the sink cancelled;
    /// hiddenExist when some element of the tree is hidden.
    virtual void distinctColumnValues(int column, QStringList& values, bool& incomplete,
        bool& hiddenExist, bool inherit, basic::IProgress* progress);
    /// The display (with inheritance, formulas as set, formatted numbers) and edit text (own
    /// value only) of a property cell.
    virtual QVariant propertyColumnData(const QModelIndex& index, int role) const;
    virtual QVariant foregroundData(const QModelIndex& index) const;
    virtual QVariant backgroundData(const QModelIndex& index) const;
    virtual QVariant fontData(const QModelIndex& index) const;
    /// The icon of a model's state: hidden, editable or read-only, changed or not.
    virtual QVariant objectIcon(IObject* object) const;

    // Editing the hierarchy (see hierarchyEditing.h); the views keep their expansion state.

    void moveSelectedUp(QSet<IContainerObject*> entries);
    void moveSelectedDown(QSet<IContainerObject*> entries);
    void indentSelected(QSet<IContainerObject*> entries);
    void outdentSelected(QSet<IContainerObject*> entries);
    /// Sorts the container's members by the column, then those of its containers down to the
    /// depth limit (0: no limit, 1: the container's own members). Nothing for a column that is
    /// neither a fixed nor a property column.
    void sortContainer(IContainer* container, int column, bool descending, int depthLimit);

    // Writing the selected objects (see ObjectTableExport). An empty list of start objects is
    // filled with the root first. False without project or when aborted.

    bool exportToHtml(const ExportOptions& options, QTextStream& stream,
        const QVector<PropertyTypeKey>& columns, QVector<IContainerObject*>& startObjects,
        const bool* abort, basic::IProgress* progress);
    bool exportToCsv(const ExportOptions& options, QTextStream& stream,
        const QVector<PropertyTypeKey>& columns, QVector<IContainerObject*>& startObjects,
        const bool* abort, basic::IProgress* progress);
    bool generateReport(QTextStream& stream, const ExportOptions& options,
        const QVector<PropertyTypeKey>& columns, const QVector<IContainerObject*>& startObjects,
        int rowLimit, basic::IProgress* progress);

public slots:
    /// The outermost call begins a model reset.
    void startReset();
    /// The call that closes the outermost startReset ends the reset and emits
    /// modelResetFinished; a call without an open reset does nothing. Before the views see the
    /// new tree, the project takes a reference and gives it back, so data that nobody holds
    /// after the change is dropped.
    void finishReset();

signals:
    void modelResetFinished();
    void evaluateFormulasChanged(bool on);

private:
    /// The element behind an index (through a reference its target); null otherwise.
    static Element* elementOf(const QModelIndex& index);

    bool m_evaluateFormulas = false;
    int m_resetDepth = 0;
};

} // namespace model
