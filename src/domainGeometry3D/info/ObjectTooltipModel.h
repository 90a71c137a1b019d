// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reports/ObjectInfoModel.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace model {
class Element;
class IObject;
} // namespace model

namespace domainGeometry3D {

/// The tooltip templates that the 3D view draws beside chosen objects, and for each template
/// the elements that show it. It starts with two built-in templates ("Name, ID" and "Volume,
/// Area, ...", the first current) and comes back to them when cleared. The geometry project
/// owns one, clears it with the project and drops deleted elements from it; the elements are not
/// owned.
class ObjectTooltipModel : public model::ObjectInfoModel
{
    Q_OBJECT

public:
    explicit ObjectTooltipModel(QObject* parent = nullptr);
    ~ObjectTooltipModel() override;

    /// The elements that show the template of that ID; empty when none do.
    QSet<model::Element*> elementsOfTemplate(const QString& templateId) const;
    /// Adds the elements to the template's set (created when missing); nothing for a template
    /// index outside the list.
    void addObjectsToTooltip(const QList<model::Element*>& elements, int templateIndex);
    /// Removes the objects from every template's set; the sets stay, possibly empty.
    void removeObjectsFromAllTooltips(const QList<model::IObject*>& objects);
    /// Removes every set and every template but the two built-in ones, inside one reset.
    void clear() override;

private:
    void addBuiltInTemplates();

    QHash<QString, QSet<model::Element*>> m_assignments;
};

} // namespace domainGeometry3D
