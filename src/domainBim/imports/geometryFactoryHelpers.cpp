// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/imports/geometryFactoryHelpers.h"

#include "basic/Color.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "model/values/IProperty.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QSet>

namespace domainBim {

using domainGeometry3D::GeometricContainer;
using domainGeometry3D::GeometricElement;
using domainGeometry3D::Material;

namespace {

constexpr int faceTriangleLimit = 5000;
constexpr double faceAdjacencyAngle = 15.0;
constexpr double facePlanarityAngle = 0.1;

/// The default material of one element kind: ID and name, ambient and diffuse colour.
struct DefaultMaterial
{
    const char* id;
    int red;
    int green;
    int blue;
};

constexpr DefaultMaterial surfaceDefault { "default-mat", 255, 255, 255 };
constexpr DefaultMaterial linesDefault { "default-mat-lines", 127, 127, 127 };
constexpr DefaultMaterial textDefault { "default-mat-text", 30, 144, 255 };
constexpr DefaultMaterial pointDefault { "default-mat-point", 255, 140, 0 };
constexpr DefaultMaterial alignmentDefault { "default-mat-alignment", 0, 100, 0 };

const DefaultMaterial* defaultMaterialOf(const GeometricElement* element)
{
    if (dynamic_cast<const domainGeometry3D::Surface*>(element))
        return &surfaceDefault;
    if (dynamic_cast<const domainGeometry3D::ObjectLines*>(element))
        return &linesDefault;
    if (dynamic_cast<const domainGeometry3D::ObjectText*>(element))
        return &textDefault;
    if (dynamic_cast<const domainGeometry3D::ObjectPoint*>(element))
        return &pointDefault;
    if (dynamic_cast<const domainGeometry3D::ObjectAlignment*>(element))
        return &alignmentDefault;
    return nullptr;
}

QString translated(const char* text) { return QCoreApplication::translate("Factory", text); }

} // namespace

QList<model::Element*> elementAndBelow(model::Element* element)
{
    QList<model::Element*> out { element };
    QSet<model::Element*> seen { element };
    for (int i = 0; i < out.size(); ++i) {
        auto* holder = dynamic_cast<model::IContainer*>(out.at(i));
        if (!holder)
            continue;
        for (model::IContainerObject* child : holder->children()) {
            auto* below = dynamic_cast<model::Element*>(child);
            if (below && !seen.contains(below)) {
                seen.insert(below);
                out.append(below);
            }
        }
    }
    return out;
}

bool liesBelow(const model::IContainerObject* object, const model::Element* ancestor)
{
    model::IContainer* parent = object->parent();
    while (parent) {
        if (dynamic_cast<model::Element*>(parent) == ancestor)
            return true;
        auto* member = dynamic_cast<model::IContainerObject*>(parent);
        parent = member ? member->parent() : nullptr;
    }
    return false;
}

int discardElements(domainGeometry3D::Model& model, const QList<model::Element*>& elements,
    const std::function<void(model::Element*)>& forget)
{
    QList<model::IObject*> taken;
    QList<model::Element*> doomed;
    QSet<model::Element*> seen;
    for (model::Element* element : elements) {
        if (!element)
            continue;
        for (model::Element* e : elementAndBelow(element)) {
            if (seen.contains(e))
                continue;
            seen.insert(e);
            doomed.append(e);
            taken.append(e);
            forget(e);
        }
    }
    if (doomed.isEmpty())
        return 0;
    QSet<model::Element*> removed;
    QHash<QString, QSet<model::IProperty*>> values;
    model.takeElements(taken, removed, values, nullptr);
    for (const QSet<model::IProperty*>& set : qAsConst(values))
        qDeleteAll(set);
    // Elements the repository did not hold are still detached and deleted: they are gone from
    // the tree either way.
    for (model::Element* element : qAsConst(doomed)) {
        if (model::IContainer* parent = element->parent())
            parent->removeChild(element);
    }
    qDeleteAll(doomed);
    return doomed.size();
}

int removeEmptyContainers(domainGeometry3D::Model& model,
    const std::function<void(const QString&)>& log,
    const std::function<void(GeometricContainer*)>& forget)
{
    log(translated("Removing empty Containers ..."));
    QSet<GeometricContainer*> removed;
    model.removeEmptyContainers(removed);
    if (removed.isEmpty())
        return 0;
    for (GeometricContainer* container : qAsConst(removed)) {
        model.repository().removeElementProperties(container->id());
        if (model::IContainer* parent = container->parent())
            parent->removeChild(container);
        forget(container);
    }
    qDeleteAll(removed);
    const int count = removed.size();
    log(translated("%1 empty %2 removed.")
            .arg(count)
            .arg(count == 1 ? translated("Container") : translated("Containers")));
    return count;
}

void setMaterialOrDefault(GeometricElement* element, Material* material,
    const std::function<Material*(const QString& id)>& createMaterial)
{
    if (!material) {
        if (const DefaultMaterial* standard = defaultMaterialOf(element)) {
            material = createMaterial(QString::fromLatin1(standard->id));
            const basic::Color4 colour(standard->red, standard->green, standard->blue, 1.0f);
            material->setAmbient(colour);
            material->setDiffuse(colour);
            material->setSpecular(basic::Color4(255, 255, 255, 1.0f));
            material->setShininess(0.5f);
            material->setTransparency(0.0f);
        }
    }
    element->setMaterial(material);
}

void prepareSurface(domainGeometry3D::Surface& surface)
{
    surface.computeTriangleNormals();
    if (surface.triangleCount() < faceTriangleLimit)
        surface.buildFaces(faceAdjacencyAngle, facePlanarityAngle);
    surface.computeEdges();
}

void resolveProxyTargets(const QHash<domainGeometry3D::GeometricProxy*, QString>& targets,
    const std::function<model::Element*(const QString& id)>& find)
{
    for (auto it = targets.cbegin(); it != targets.cend(); ++it) {
        domainGeometry3D::GeometricProxy* proxy = it.key();
        auto* target = find ? dynamic_cast<domainGeometry3D::GeometryBaseElement*>(find(it.value()))
                            : nullptr;
        if (target) {
            proxy->setTarget(target);
        } else {
            proxy->setTargetId(it.value());
            qDebug("<%s> No GeometryBaseElement with id %s available for proxy %s / %s!",
                Q_FUNC_INFO, qPrintable(it.value()), qPrintable(proxy->name()),
                qPrintable(proxy->id()));
        }
    }
}

} // namespace domainBim
