// SPDX-License-Identifier: GPL-3.0-or-later
// Clash and clearance results turned into geometry.
#include "basic/hashes.h"
#include "basic/identifiers.h"
#include "basic/strings.h"
#include "domainBim/domains/DomainClashDetection.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/project/BimProject.h"
#include "domainClashDetection/ClashDetectionProject.h"
#include "domainClashDetection/ClashDetectionResultItem.h"
#include "domainGeometry3D/builders/objectBuilders.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/materials/MaterialModel.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/operations/surfaceMerging.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include <QColor>
#include <QDateTime>

#include <memory>

namespace domainBim {

namespace {

using domainClashDetection::ClashDetectionResultItem;

const QString clashesModelName = QStringLiteral("CLASHES");
/// Vertices of the result geometry closer than this are joined.
constexpr double mergeTolerance = 0.00001;

const QString leftElementProperty = QStringLiteral("Result:LeftElement");
const QString rightElementProperty = QStringLiteral("Result:RightElement");
const QString typeProperty = QStringLiteral("Result:Type");
const QString updatedProperty = QStringLiteral("Result:Updated");

/// Stores a value in the geometry project's repository, registering its type on first use.
void storeResultValue(domainGeometry3D::Project& project, const QString& id, const QString& name,
    int dataType, const QVariant& value)
{
    model::registerPropertyType(name, dataType, model::DomainGeometry, QString(), false);
    project.setRepositoryValue(id, name, dataType, value, true);
}

/// The result's clearance spaces as one surface with the ID in the container: a box for one
/// space, the boxes merged for several; null when they give none.
domainGeometry3D::Surface* clearanceSurface(
    const ClashDetectionResultItem& result, domainGeometry3D::GeometricContainer* container,
    const QString& id)
{
    const QVector<geometry3D::OBB>& spaces = result.clearanceSpaces();
    if (spaces.size() == 1)
        return domainGeometry3D::createBoxSurface(container, id, spaces.first().corners(), QString());
    std::vector<std::unique_ptr<domainGeometry3D::Surface>> boxes;
    QList<domainGeometry3D::Surface*> parts;
    for (const geometry3D::OBB& space : spaces) {
        boxes.emplace_back(domainGeometry3D::createBoxSurface(
            nullptr, basic::newUuidString(), space.corners(), QString()));
        parts.append(boxes.back().get());
    }
    QList<domainGeometry3D::Surface*> merged;
    return domainGeometry3D::mergeSurfaces(
        container, id, parts, merged, false, false, mergeTolerance);
}

} // namespace

void DomainClashDetection::createIntersectionLines(const QList<ClashDetectionResultItem*>& results)
{
    createClashGeometry(ClashGeometry::IntersectionLines, results);
}

void DomainClashDetection::createClearanceSpaceClashes(
    const QList<ClashDetectionResultItem*>& results)
{
    createClashGeometry(ClashGeometry::ClearanceSpaces, results);
}

void DomainClashDetection::createClashGeometry(
    ClashGeometry kind, const QList<ClashDetectionResultItem*>& results)
{
    if (results.isEmpty())
        return;
    const bool lines = kind == ClashGeometry::IntersectionLines;
    DomainGeometry& geometry = *project()->geometry();
    domainGeometry3D::Project& geometryProject = geometry.geometryProject();
    domainGeometry3D::Model* model = geometryProject.geometryModelByName(clashesModelName);
    if (!model)
        model = geometry.createModel(clashesModelName);
    if (!model)
        return;
    const QString user = basic::userName();
    const QDateTime now = QDateTime::currentDateTime();

    geometryProject.startHierarchyReset();
    geometryProject.setAllVisible(false);

    const QString containerName = lines ? QStringLiteral("Clashes %1")
                                        : QStringLiteral("Clash Clearance Spaces %1");
    auto* container = new domainGeometry3D::GeometricContainer(model->rootContainer(),
        basic::newUuidString(), containerName.arg(now.toString(Qt::ISODate)));
    model->repository().addElement(container);
    model->metaData().markUpdated();
    domainGeometry3D::Material* material = lines
        ? geometryProject.materialModel().findOrCreateMaterial(
            QStringLiteral("IntersectionLines"), QColor(0, 0, 255, 255), 0.0f)
        : geometryProject.materialModel().findOrCreateMaterial(
            QStringLiteral("ClearanceSpaces"), QColor(240, 128, 128, 255), 0.75f);

    QList<model::Element*> shown;
    const auto show = [&shown](model::Element* element) {
        if (element && !shown.contains(element))
            shown.append(element);
    };
    for (ClashDetectionResultItem* result : results) {
        show(result->leftObject());
        show(result->rightObject());
        const QString leftId = result->leftObjectId();
        const QString rightId = result->rightObjectId();
        const QString id = basic::guidFromText(
            (lines ? QStringLiteral("INTERSECTION:") : QStringLiteral("CLEARANCESPACE:")) + leftId
            + rightId);

        if (model::Element* existing = geometryProject.findElement(id)) {
            auto* element = lines
                ? static_cast<domainGeometry3D::GeometricElement*>(
                    dynamic_cast<domainGeometry3D::ObjectLines*>(existing))
                : dynamic_cast<domainGeometry3D::Surface*>(existing);
            // An element of the other kind under this ID is left alone.
            if (element) {
                element->setMaterial(material);
                show(element);
                storeResultValue(geometryProject, id, updatedProperty, model::DataTypeDateTime, now);
            }
            continue;
        }

        domainGeometry3D::GeometricElement* element = nullptr;
        if (lines) {
            QVector<geometry3D::Point> points;
            QVector<int> indices;
            for (const ClashDetectionResultItem::Segment& segment : result->intersectionSegments()) {
                indices << points.size() << points.size() + 1;
                points << segment.first << segment.second;
            }
            element = domainGeometry3D::createObjectLines(
                container, id, points, indices, mergeTolerance);
        } else if (!result->clearanceSpaces().isEmpty()) {
            domainGeometry3D::Surface* surface = clearanceSurface(*result, container, id);
            if (surface && surface->edgeCount() == 0)
                surface->computeEdges();
            element = surface;
        }
        if (!element)
            continue;

        show(element);
        model::ObjectToObjectSet* geometryLinks = geometryProject.linkSet();
        if (result->leftObject())
            geometryLinks->addLink(element, result->leftObject(), user, now);
        if (result->rightObject())
            geometryLinks->addLink(element, result->rightObject(), user, now);
        const QString left
            = result->leftObject() ? result->leftObject()->name() : QStringLiteral("Left(removed)");
        const QString right = result->rightObject() ? result->rightObject()->name()
                                                    : QStringLiteral("Right(removed)");
        element->setName(
            (lines ? QStringLiteral("Intersection <%1>-<%2>") : QStringLiteral("Clash <%1>-<%2>"))
                .arg(left, right));
        element->setMaterial(material);
        model->repository().addElement(element);
        m_domainProject->linkSet()->addLink(result, element, user, now);
        model->metaData().markUpdated();
        storeResultValue(geometryProject, id, leftElementProperty, model::DataTypeIDREF, leftId);
        storeResultValue(geometryProject, id, rightElementProperty, model::DataTypeIDREF, rightId);
        storeResultValue(geometryProject, id, typeProperty, model::DataTypeString,
            lines ? QStringLiteral("Intersection") : QStringLiteral("Clearance Space Clash"));
    }

    geometryProject.setVisible(shown, true);
    geometryProject.finishHierarchyReset();
}

} // namespace domainBim
