// SPDX-License-Identifier: GPL-3.0-or-later
// What the cutting lines do to objects: cutting them into parts, and following the
// transformations of the objects.
#include "domainGeometry3D/cutting/CuttingObjectsModel.h"

#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/containerTraversal.h"
#include "domainGeometry3D/cutting/CuttingLine.h"
#include "domainGeometry3D/cutting/cuttingLineSurfaces.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/operations/surfaceCutting.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/project/IGlobalProject.h"
#include "model/repository/treeWalks.h"

#include <QCoreApplication>
#include <QDateTime>

namespace domainGeometry3D {

namespace {

/// A part this large gets neither faces nor outline edges, which keeps cutting big meshes fast.
constexpr int largePartTriangles = 5000;

/// The surfaces and composite containers that the elements below the container stand for as
/// objects of cutting lines: a part of a composite surface stands for the composite.
QSet<GeometryBaseElement*> affectedObjects(GeometricContainer* container)
{
    QList<model::IContainerObject*> below;
    model::collectContainerObjects(container, below, 0);
    QSet<GeometryBaseElement*> affected;
    for (model::IContainerObject* member : qAsConst(below)) {
        if (auto* surface = dynamic_cast<Surface*>(member)) {
            Surface* composite = surface->isCompositePart() ? parentSurface(surface) : nullptr;
            affected.insert(composite ? composite : surface);
        } else if (auto* sub = dynamic_cast<GeometricContainer*>(member)) {
            if (sub->isComposite())
                affected.insert(sub);
        }
    }
    return affected;
}

} // namespace

bool CuttingObjectsModel::cutObject(GeometryBaseElement* object)
{
    QList<CuttingLine*> lines;
    linesOfObject(object, lines);
    if (lines.isEmpty())
        return false;
    QList<geometry3D::Plane> planes;
    for (const CuttingLine* line : qAsConst(lines)) {
        const geometry3D::Plane plane = line->plane();
        if (CuttingLine::isUsable(plane))
            planes.append(plane);
    }
    if (planes.isEmpty())
        return false;
    QList<Surface*> surfaces;
    collectObjectSurfaces(object, surfaces);
    if (surfaces.isEmpty())
        return false;

    for (Surface* surface : qAsConst(surfaces)) {
        Model* model = m_project ? m_project->findGeometryModelOfElement(surface) : nullptr;
        if (!model)
            continue;
        std::vector<std::unique_ptr<Surface>> pieces;
        if (!cutByPlanes(surface, planes, pieces, m_closeCuts, true))
            continue;

        QList<Surface*> earlier;
        surface->parts(earlier);
        if (!earlier.isEmpty()) {
            // Only the application project deletes elements everywhere; without it the earlier
            // parts stay, as new parts would take their IDs.
            model::IGlobalProject* global = m_project->globalProject();
            if (!global)
                continue;
            QList<model::Element*> doomed;
            for (Surface* part : qAsConst(earlier))
                doomed.append(part);
            global->deleteElements(doomed, nullptr);
        }

        int number = 0;
        for (std::unique_ptr<Surface>& piece : pieces) {
            QString name = surface->name();
            if (!name.isEmpty())
                name += QStringLiteral(" - ");
            name += QCoreApplication::translate("CuttingObjectsModel", "Part %1").arg(++number);
            piece->setName(name);
            piece->computeTriangleNormals();
            if (piece->triangleCount() >= largePartTriangles) {
                piece->setEdgesEnabled(false);
            } else {
                piece->buildFaces(15, 0.1);
                piece->computeEdges();
            }
            Surface* part = piece.release();
            surface->addChild(part);
            model->repository().addElement(part);
        }
        model->metaData().markUpdated();
    }
    return true;
}

void CuttingObjectsModel::onCoordinatesTransformed(
    GeometricContainer* container, geometry3D::STR transformation)
{
    followTransformation(container, transformation);
}

void CuttingObjectsModel::onCoordinatesReset(
    GeometricContainer* container, geometry3D::STR transformation)
{
    followTransformation(container, transformation.inverse());
}

void CuttingObjectsModel::followTransformation(
    GeometricContainer* container, const geometry3D::STR& transformation)
{
    if (!container)
        return;
    const QSet<GeometryBaseElement*> affected = affectedObjects(container);
    QList<CuttingLine*> moved;
    beginResetModelNested();
    const QList<CuttingLine*> present = m_lines;
    for (CuttingLine* line : present) {
        if (!line->relative)
            continue;
        QSet<GeometryBaseElement*> hit = line->objects();
        hit.intersect(affected);
        if (hit.isEmpty())
            continue;
        if (hit == line->objectSet()) {
            moved.append(line);
            continue;
        }
        line->objectSet().subtract(hit);
        CuttingLine* split = newLine();
        split->copyGeometryFrom(*line);
        split->setObjects(hit);
        split->created = QDateTime::currentDateTime();
        split->createdBy
            = QCoreApplication::translate("CuttingObjectsModel", "Coordinate Transformation");
        moved.append(split);
    }
    endResetModelNested();
    if (moved.isEmpty())
        return;
    for (CuttingLine* line : qAsConst(moved)) {
        geometry3D::Point start = line->start;
        geometry3D::Point end = line->end;
        transformation.apply(start);
        transformation.apply(end);
        line->setStart(start);
        line->setEnd(end);
    }
    resetModel();
}

} // namespace domainGeometry3D
