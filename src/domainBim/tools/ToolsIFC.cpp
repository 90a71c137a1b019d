// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/tools/ToolsIFC.h"

#include "domainBim/project/BimProject.h"
#include "domainBuildingStructure/BuildingStructureElement.h"
#include "domainBuildingStructure/BuildingStructureModel.h"
#include "domainBuildingStructure/BuildingStructureProject.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"

#include <QDateTime>

namespace domainBim {

namespace {

const QString linkCreator = QStringLiteral("IfcImport");
/// Alignments of this type (and what hangs below them) take no part in the structure.
constexpr int skippedAlignmentType = 2;

/// Structure element types by IFC container type.
enum StructureType {
    TypeOther = 1,
    TypeSite = 3,
    TypeBuilding = 4,
    TypeStorey = 5,
    TypeSpace = 8,
    TypeAlignment = 10,
    TypeAlignmentPoint = 11
};

int containerType(const QString& ifcType)
{
    if (ifcType == QLatin1String("Site"))
        return TypeSite;
    if (ifcType == QLatin1String("Building"))
        return TypeBuilding;
    if (ifcType == QLatin1String("BuildingStorey"))
        return TypeStorey;
    if (ifcType == QLatin1String("Space"))
        return TypeSpace;
    return TypeOther;
}

QVector<geometry3D::Point> alignmentVertices(const domainGeometry3D::ObjectAlignment& alignment)
{
    const std::vector<geometry3D::Point>& points = alignment.points();
    QVector<geometry3D::Point> vertices;
    if (alignment.polyline().isEmpty()) {
        for (const geometry3D::Point& point : points)
            vertices.append(point);
        return vertices;
    }
    for (std::uint32_t index : alignment.polyline()) {
        if (index < points.size())
            vertices.append(points[index]);
    }
    return vertices;
}

} // namespace

ToolsIFC::ToolsIFC(BimProject* project)
    : m_project(project)
{ }

QString ToolsIFC::structureId(const QString& sourceId)
{
    const int separator = sourceId.indexOf(QLatin1String("::"));
    return QStringLiteral("bs::") + (separator < 0 ? sourceId : sourceId.mid(separator + 2));
}

QString ToolsIFC::stripIfcPrefix(const QString& ifcType)
{
    return ifcType.startsWith(QLatin1String("Ifc"), Qt::CaseInsensitive) ? ifcType.mid(3) : ifcType;
}

QString ToolsIFC::ifcType(model::IObject* object) const
{
    domainGeometry3D::Project* geometry = m_project->geometryProject();
    auto* entry = dynamic_cast<model::IContainerObject*>(object);
    if (!geometry || !entry)
        return QString();
    bool inherited = false;
    const model::IProperty* value = geometry->property(
        entry, QStringLiteral("ifcType"), model::DataTypeString, false, &inherited);
    return value ? stripIfcPrefix(value->value().toString()) : QString();
}

domainBuildingStructure::BuildingStructureElement* ToolsIFC::existingElement(
    const QString& id) const
{
    if (!m_options.integrateBuildingStructure)
        return nullptr;
    return dynamic_cast<domainBuildingStructure::BuildingStructureElement*>(
        m_project->buildingStructureProject()->findElement(id));
}

void ToolsIFC::link(
    domainBuildingStructure::BuildingStructureElement* parent, model::IObject* object)
{
    if (model::ObjectToObjectSet* links = m_project->buildingStructureProject()->linkSet())
        links->addLink(parent, object, linkCreator, QDateTime::currentDateTime());
}

void ToolsIFC::createBuildingStructure(
    domainGeometry3D::Model* ifcModel, const ImportOptions& options)
{
    if (!ifcModel)
        return;
    domainBuildingStructure::BuildingStructureProject* structure
        = m_project->buildingStructureProject();
    const QList<domainGeometry3D::GeometricContainer*> roots = ifcModel->rootContainers();
    if (!structure || roots.isEmpty())
        return;
    m_options = options;
    domainGeometry3D::GeometricContainer* root = roots.first();
    const QString name = QStringLiteral("BS Model [%1]").arg(root->name());
    const QString id = structureId(root->id());

    domainBuildingStructure::BuildingStructureModel* model = nullptr;
    if (m_options.integrateBuildingStructure) {
        model = dynamic_cast<domainBuildingStructure::BuildingStructureModel*>(
            structure->modelById(id));
        if (!model) {
            for (model::IModel* candidate : structure->models()) {
                if (candidate->rootElement() && candidate->rootElement()->id() == id) {
                    model
                        = dynamic_cast<domainBuildingStructure::BuildingStructureModel*>(candidate);
                    break;
                }
            }
        }
    }
    const bool created = !model;
    if (created) {
        model = new domainBuildingStructure::BuildingStructureModel(id);
        model->setName(name);
        ifcModel->metaData().markUpdated();
        structure->startHierarchyReset();
        structure->addModel(model);
        structure->finishHierarchyReset();
        model::MetaData& metaData = model->metaData();
        metaData.setImported(ifcModel->metaData().imported());
        metaData.setImportedBy(QStringLiteral("Ifc-Import"));
        metaData.setSourceFileName(ifcModel->metaData().sourceFileName());
        metaData.setSourceFormat(ifcModel->metaData().sourceFormat());
    }

    QSet<QString> spaceIds;
    addStructure(root, model->rootStructureElement(), spaceIds);
    model->metaData().markUpdated();

    if (created && model->rootStructureElement()->count() == 0) {
        structure->startHierarchyReset();
        structure->removeModel(model);
        structure->finishHierarchyReset();
        delete model;
    }
}

void ToolsIFC::addStructure(model::IContainer* container,
    domainBuildingStructure::BuildingStructureElement* parent, QSet<QString>& spaceIds)
{
    domainBuildingStructure::BuildingStructureProject* structure
        = m_project->buildingStructureProject();
    for (model::IContainerObject* child : container->children()) {
        auto* element = dynamic_cast<domainGeometry3D::GeometryBaseElement*>(child);
        if (!element)
            continue;
        const QString type = ifcType(element);
        QString id = structureId(element->id());

        if (auto* geometricContainer
            = dynamic_cast<domainGeometry3D::GeometricContainer*>(element)) {
            if (geometricContainer->isComposite()) {
                QList<model::IObject*> objects;
                collectObjects(geometricContainer, objects, 2, 0);
                objects.append(geometricContainer);
                for (model::IObject* object : qAsConst(objects))
                    link(parent, object);
                continue;
            }
            const int structureType = containerType(type);
            if (structureType == TypeSpace) {
                if (id.endsWith(QLatin1String(":c")))
                    id.chop(2);
                spaceIds.insert(id);
            }
            domainBuildingStructure::BuildingStructureElement* node = existingElement(id);
            if (!node)
                node = structure->createElement(
                    structureType, parent, id, geometricContainer->name());
            if (node)
                addStructure(geometricContainer, node, spaceIds);
            continue;
        }

        if (auto* alignment = dynamic_cast<domainGeometry3D::ObjectAlignment*>(element)) {
            if (alignment->type() == skippedAlignmentType)
                continue;
            domainBuildingStructure::BuildingStructureElement* node = existingElement(id);
            if (!node) {
                node = structure->createElement(TypeAlignment, parent, id, alignment->name());
                if (node) {
                    if (domainGeometry3D::ObjectAlignment::hasAlignmentParent(alignment))
                        node->setPolyline(alignmentVertices(*alignment));
                    else
                        node->setAlignment(*alignment);
                }
            }
            if (node)
                addStructure(alignment, node, spaceIds);
            continue;
        }

        if (auto* point = dynamic_cast<domainGeometry3D::ObjectPoint*>(element)) {
            auto* owner = dynamic_cast<domainGeometry3D::ObjectAlignment*>(point->parent());
            if (owner && owner->type() != skippedAlignmentType) {
                if (!existingElement(id)) {
                    if (auto* node
                        = structure->createElement(TypeAlignmentPoint, parent, id, point->name()))
                        node->setPoint(point->position());
                }
                continue;
            }
        }

        if (type == QLatin1String("Space") && !spaceIds.contains(id)) {
            domainBuildingStructure::BuildingStructureElement* node = existingElement(id);
            if (!node)
                node = structure->createElement(TypeSpace, parent, id, element->name());
            if (node)
                link(node, element);
            continue;
        }
        link(parent, element);
        if (auto* surface = dynamic_cast<domainGeometry3D::Surface*>(element)) {
            QList<domainGeometry3D::Surface*> parts;
            surface->parts(parts);
            for (domainGeometry3D::Surface* part : qAsConst(parts))
                link(parent, part);
        }
    }
}

void ToolsIFC::collectObjects(
    model::IContainer* container, QList<model::IObject*>& list, int depth, int limit)
{
    if (limit > 0 && limit < depth)
        return;
    for (model::IContainerObject* child : container->children()) {
        if (model::IObject* object = child->object())
            list.append(object);
        if (auto* below = dynamic_cast<model::IContainer*>(child))
            collectObjects(below, list, depth + 1, limit);
    }
}

} // namespace domainBim
