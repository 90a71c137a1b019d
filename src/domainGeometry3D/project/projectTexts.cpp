// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry project's one-line forwarders to its report, placeholder and XML object services.
#include "domainGeometry3D/project/Project.h"

#include "domainGeometry3D/elements/GeometryBaseElement.h"
#include "domainGeometry3D/info/geometryReport.h"
#include "domainGeometry3D/info/propertyPlaceholders.h"
#include "domainGeometry3D/model/objectFromXml.h"
#include "domainGeometry3D/project/ObjectHierarchyModel.h"

#include "basic/ErrorCode.h"

namespace domainGeometry3D {

QString Project::propertiesHtml(const QList<model::Element*>& elements, int maxElements,
    bool useDisplayNames, const QString& filter, bool clearCache, bool equalColumn,
    bool onlyActiveTypes)
{
    return model::IProject::propertiesHtml(elements, maxElements, useDisplayNames, filter,
               clearCache, equalColumn, onlyActiveTypes)
        + geometryReportHtml(*this, elements);
}

void Project::placeholderNames(QStringList& names) { geometryPlaceholderNames(*this, names); }

QString Project::replacePlaceholders(const QString& text, model::IObject* object)
{
    return replacePropertyPlaceholders(*this, text, dynamic_cast<GeometryBaseElement*>(object));
}

model::Element* Project::addObjectFromXml(
    basic::ErrorCode& code, const QString& id, model::Element* parent, const QString& xml)
{
    Model* model = parent ? findGeometryModelOfElement(parent) : nullptr;
    ObjectHierarchyModel* tree = projectStructureModel();
    const bool resetTree = model && tree;
    if (resetTree)
        tree->startReset();
    model::Element* created = addObjectFromXmlBelow(code, id, parent, model, xml);
    if (resetTree)
        tree->finishReset();
    return created;
}

} // namespace domainGeometry3D
