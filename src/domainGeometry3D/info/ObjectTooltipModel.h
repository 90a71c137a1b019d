// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"
#include "model/reports/ObjectInfoModel.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace model {
class Element;
class IObject;
} // namespace model

namespace domainGeometry3D {

/// The tooltip templates of the geometry domain (two built in, the rest loaded from the project's
/// templates folder) and, per template, the elements that show it as a label in the 3D view.
/// The current template (the base's active index) is the one the view shows. Assignments are kept
/// in the project's ".tip.xml" file, which refers to elements by small numbers through an
/// "IDMapping". The project sets itself as the model's project and removes elements that leave
/// it. GUI thread only.
class ObjectTooltipModel : public model::ObjectInfoModel
{
    Q_OBJECT

public:
    /// The ids of the built-in templates.
    static const QString nameIdTemplateId;
    static const QString volumeAreaTemplateId;

    explicit ObjectTooltipModel(QObject* parent = nullptr);
    ~ObjectTooltipModel() override;

    /// Adds the elements to the template's set (created when missing); an element is held once.
    /// Nothing for an index outside the list.
    void addObjectsToTooltip(const QList<model::Element*>& elements, int templateIndex);
    /// Removes the elements from the template's set; the set stays, possibly empty.
    void removeObjectsFromTooltip(const QList<model::Element*>& elements, int templateIndex);
    /// The elements of the current template's set; empty when there is none.
    QList<model::Element*> objectsOfCurrentTooltip() const;
    /// Removes the elements from every set, as they leave the project.
    void removeObjectsFromAllTooltips(const QList<model::Element*>& elements);
    /// The same for objects leaving the project; objects that are no elements are passed over.
    void removeObjectsFromAllTooltips(const QList<model::IObject*>& objects);
    /// The elements that show the template with that id; empty when none do.
    QSet<model::Element*> elementsOfTemplate(const QString& templateId) const;

    /// Appends the templates of the folder's ".tooltip.xml" files.
    void loadTooltipTemplates(const QDir& folder);
    /// Adds the elements named in the assignment file to the sets; IDs that name no element of
    /// the project are skipped. A file that cannot be opened changes nothing; what was read
    /// before a reading error stays.
    void readTooltipAssignments(const QString& fileName);
    /// Writes the non-empty sets; a failed write keeps the earlier file and is reported.
    basic::ErrorCode writeTooltipAssignments(const QString& fileName) const;

    /// Back to the state after construction: the two built-in templates, the first current, and
    /// no assignments.
    void clear() override;

private:
    void addBuiltInTemplates();
    /// The id of the template at the index; empty outside the list.
    QString templateIdAt(int index) const;

    QHash<QString, QSet<model::Element*>> m_assignments;
};

} // namespace domainGeometry3D
