// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/info/ObjectTooltipModel.h"

#include "model/objects/Element.h"

#include <QPair>

namespace domainGeometry3D {

ObjectTooltipModel::ObjectTooltipModel(QObject* parent)
    : model::ObjectInfoModel(parent)
{
    addBuiltInTemplates();
}

void ObjectTooltipModel::addBuiltInTemplates()
{
    model::ObjectInfoItem nameAndId(QStringLiteral("name_id"));
    nameAndId.name = tr("Name, ID");
    nameAndId.htmlTemplate = QStringLiteral("<b>[[vqName##xs:string]]</b><br>[[vqID##xs:ID]]");
    nameAndId.styleSheet = QStringLiteral("padding: 5px; border: 1px solid #aaaaaa;");
    appendItem(nameAndId);

    model::ObjectInfoItem measures(QStringLiteral("vol_area"));
    measures.name = tr("Volume, Area, ...");
    const QPair<QString, QString> rows[] = { { tr("Volume"), "cpVolume##xs:double" },
        { tr("Surface Area"), "cpSurfaceArea##xs:double" },
        { tr("Lateral Area"), "cpLateralArea##xs:double" },
        { tr("Top Area"), "cpTopArea##xs:double" }, { tr("Base Area"), "cpBaseArea##xs:double" } };
    measures.htmlTemplate = QStringLiteral(
        "<b>[[vqName##xs:string]]</b><br>[[vqID##xs:ID]]<hr><table cellpadding=\"2\">");
    for (const auto& row : rows) {
        measures.htmlTemplate += QStringLiteral("<tr><td>") + row.first
            + QStringLiteral("</td><td><tt>[[") + row.second + QStringLiteral("]]</tt></td></tr>");
    }
    measures.htmlTemplate += QStringLiteral("</table>");
    appendItem(measures);
    setActiveIndex(0);
}

ObjectTooltipModel::~ObjectTooltipModel() = default;

QSet<model::Element*> ObjectTooltipModel::elementsOfTemplate(const QString& templateId) const
{
    return m_assignments.value(templateId);
}

void ObjectTooltipModel::addObjectsToTooltip(
    const QList<model::Element*>& elements, int templateIndex)
{
    if (templateIndex < 0 || templateIndex >= itemCount())
        return;
    QSet<model::Element*>& assigned = m_assignments[items().at(templateIndex).id];
    for (model::Element* element : elements) {
        if (element)
            assigned.insert(element);
    }
}

void ObjectTooltipModel::removeObjectsFromAllTooltips(const QList<model::IObject*>& objects)
{
    for (model::IObject* object : objects) {
        auto* element = dynamic_cast<model::Element*>(object);
        if (!element)
            continue;
        for (QSet<model::Element*>& assigned : m_assignments)
            assigned.remove(element);
    }
}

void ObjectTooltipModel::clear()
{
    beginResetModelNested();
    model::ObjectInfoModel::clear();
    m_assignments.clear();
    addBuiltInTemplates();
    endResetModelNested();
}

} // namespace domainGeometry3D
