// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/tools/ObjectDeleter.h"

#include "basic/strings.h"
#include "domainBim/tools/toolXmlNames.h"
#include "domainGeometry3D/elements/GeometryBaseElement.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "model/project/IGlobalProject.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace domainBim {

ObjectDeleter::ObjectDeleter(domainGeometry3D::Project* project)
    : ObjectSelector(project)
{ }

QString ObjectDeleter::elementName() const { return toolXml::remove; }

void ObjectDeleter::readAttributes(QXmlStreamReader& reader)
{
    m_removeEmptyContainer
        = basic::toBool(reader.attributes().value(toolXml::removeEmptyContainer).toString());
}

void ObjectDeleter::writeAttributes(QXmlStreamWriter& writer) const
{
    writer.writeAttribute(toolXml::removeEmptyContainer,
        m_removeEmptyContainer ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ObjectDeleter::run(bool useRules, QSet<model::Element*>& handled)
{
    Q_UNUSED(handled)
    statusMessage(QString());
    message(QCoreApplication::translate("domainBim", "Start deleting objects ..."));
    const QSet<model::Element*> selected = candidates(useRules);
    if (selected.isEmpty()) {
        message(useRules ? QCoreApplication::translate("domainBim", "No object matches rules.")
                         : QCoreApplication::translate("domainBim", "No objects selected."));
        return false;
    }
    message(
        QCoreApplication::translate("domainBim", "%1 objects to delete ...").arg(selected.size()));

    // Deleted in the order the tool was given them, so the log reads like the model.
    QList<model::Element*> doomed;
    QSet<model::Element*> seen;
    for (model::Element* element : qAsConst(m_elements)) {
        if (!selected.contains(element) || seen.contains(element)
            || !dynamic_cast<domainGeometry3D::GeometryBaseElement*>(element))
            continue;
        statusMessage(QCoreApplication::translate("domainBim", "Prepare [%1] for deletion ...")
                          .arg(element->name()));
        seen.insert(element);
        doomed.append(element);
    }

    model::IGlobalProject* global = nullptr;
    if (m_model && m_model->project())
        global = m_model->project()->globalProject();
    else if (m_project)
        global = m_project->globalProject();
    if (global)
        global->deleteElements(doomed, progress());
    message(QCoreApplication::translate("domainBim", "%1 objects deleted.").arg(doomed.size()));
    return true;
}

} // namespace domainBim
