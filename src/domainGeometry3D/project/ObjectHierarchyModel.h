// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/IObjectHierarchy.h"

#include <QHash>
#include <QString>

namespace model {
class Element;
}

namespace domainGeometry3D {

class Project;
class SmartSetContainer;

/// The item model of one of the geometry domain's two trees, the project structure (model roots,
/// containers and elements) and the selection sets. Its fixed column is the object name; it
/// keeps, per element, a text that the tree shows as the element's tooltip, which the project
/// fills with the document information of every model root.
class ObjectHierarchyModel : public model::IObjectHierarchy
{
    Q_OBJECT

public:
    /// A tree of the project (not owned) below the root (not owned), named label.
    ObjectHierarchyModel(
        model::IContainer* root, const QString& label, Project* project, QObject* parent = nullptr);
    ~ObjectHierarchyModel() override;

    /// The element's tooltip text, replacing an earlier one.
    void setDocumentInfo(model::Element* element, const QString& text);
    void removeDocumentInfo(model::Element* element);
    /// Empty when the element has none.
    QString documentInfo(model::Element* element) const;
    bool hasDocumentInfo(model::Element* element) const;

    /// The element's tooltip text where it has one; everything else as the base answers.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Column 0 renames a geometry element (false for the same name). In a property column of a
    /// container, text starting with ">>>" goes to every element below it and ">>" to the visible
    /// ones; anything else is the base edit.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /// The base flags; in the object column also editable, draggable and a drop target.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// A separately stored set whose file has not been read has children (an expander).
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    /// Reads a separately stored set's own file first when it has not been read (no rows when
    /// that fails).
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    /// The base roles plus the kind tag of the item under Qt::UserRole.
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    /// The object column filters the project's elements by their names; property columns as
    /// the base.
    void filterByColumn(int column, const QString& pattern, bool flag) override;
    /// For the object column, the distinct non-empty names of the visible, unlocked objects
    /// below the root, sorted, at most previewValueLimit of them (incomplete when more were
    /// found); hiddenExist when some unlocked object below the root is hidden. The visibility
    /// is the scene graph's, so the preview does not depend on a view being attached. Property
    /// columns as the base.
    void distinctColumnValues(int column, QStringList& values, bool& incomplete, bool& hiddenExist,
        bool inherit, basic::IProgress* progress) override;

    /// "Update SmartSets": every smart set of the tree, or a notice when there is none.
    void updateAllSmartSets();
    /// Updates the smart sets in list order inside one reset.
    void updateSmartSets(const QList<SmartSetContainer*>& sets);
    /// Forgets the tooltip texts, then the base clear (columns and every member below the
    /// root) inside one reset.
    void clear() override;

private:
    QHash<model::Element*, QString> m_documentInfo;
};

} // namespace domainGeometry3D
