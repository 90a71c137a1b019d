// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project/SimpleProject.h"

#include <QSet>

namespace domainGeometry3D {
class Project;
}

namespace domainWorkScope {

class QuantityRow;
class QuantitySheet;
class WorkScopeBaseElement;
class WorkScopeItem;
class WorkScopeModel;

/// The domain project of the work scopes: bills of quantities whose items are linked to
/// building objects through the project's link set. GUI thread only.
class WorkScopeProject : public model::SimpleProject
{
    Q_OBJECT

public:
    /// The geometry project is not owned.
    WorkScopeProject(model::IGlobalProject* globalProject,
        domainGeometry3D::Project* geometryProject, QObject* parent = nullptr);
    ~WorkScopeProject() override;

    /// A new empty bill of quantities with a new ID, not yet added; the caller owns it until it
    /// adds it.
    WorkScopeModel* createModel() const;
    /// A new item of the element type below the parent with the ID (a new one when empty) and
    /// the name, registered in the parent's model; null without a parent or when no model of
    /// the project holds it.
    WorkScopeItem* createItem(
        WorkScopeItem* parent, int elementType, const QString& id, const QString& name);

    domainGeometry3D::Project* geometryProject() const { return m_geometryProject; }

    /// The bill of quantities whose repository holds the element; null when none does.
    WorkScopeModel* modelOfElement(const model::Element* element) const;
    /// Copies the stored values of the source item and, as new elements with new IDs, every
    /// item and sheet below it (with their content) into the target, registered in the
    /// target's bill.
    void copyItemContent(const WorkScopeItem* source, WorkScopeItem* target);
    /// Copies the sheet's values and its rows (as new rows with their values) into the target.
    void copySheetContent(const QuantitySheet* source, QuantitySheet* target);
    /// Copies the row's stored values onto the target row.
    void copyRowContent(const QuantityRow* source, QuantityRow* target);

private:
    void copyItemContent(const WorkScopeItem* source, WorkScopeItem* target,
        QSet<const model::IContainerObject*>& made);
    /// The stored values of the source, cloned for the target in the target's bill.
    void copyValues(const WorkScopeBaseElement* source, WorkScopeBaseElement* target);
    /// Registers a new element in the bill of its parent.
    void registerLike(model::Element* element, const model::Element* parent);

    domainGeometry3D::Project* m_geometryProject;
};

} // namespace domainWorkScope
