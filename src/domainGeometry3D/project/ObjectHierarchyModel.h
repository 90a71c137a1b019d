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
    /// Forgets the tooltip texts, then the base clear (columns and every member below the
    /// root) inside one reset.
    void clear() override;

private:
    QHash<model::Element*, QString> m_documentInfo;
};

} // namespace domainGeometry3D
