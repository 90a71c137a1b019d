// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/tools/ObjectMerger.h"

#include "basic/strings.h"
#include "domainBim/tools/toolXmlNames.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/operations/surfaceMerging.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/project/CommonPropertiesOptions.h"
#include "model/project/IGlobalProject.h"
#include "model/repository/Repository.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace domainBim {

namespace {

const QString mergedIdsName = QStringLiteral("vqMergedIDs");
const QString mergedSuffix = QStringLiteral("-:-merged");
/// Surfaces this large skip faces and edges: building them would stall the import.
constexpr int largeSurfaceTriangles = 10000;

QString tr(const char* text) { return QCoreApplication::translate("domainBim", text); }

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

ObjectMerger::ObjectMerger(domainGeometry3D::Project* project)
    : ObjectSelector(project)
{ }

QString ObjectMerger::elementName() const { return toolXml::merge; }

void ObjectMerger::readAttributes(QXmlStreamReader& reader)
{
    const auto attributes = reader.attributes();
    m_replaceContainer = basic::toBool(attributes.value(toolXml::replaceContainer).toString());
    m_keepCommonProps = basic::toBool(attributes.value(toolXml::keepCommonProps).toString());
    m_skipClosed = basic::toBool(attributes.value(toolXml::skipClosed).toString());
}

void ObjectMerger::writeAttributes(QXmlStreamWriter& writer) const
{
    writer.writeAttribute(toolXml::replaceContainer, flag(m_replaceContainer));
    writer.writeAttribute(toolXml::keepCommonProps, flag(m_keepCommonProps));
    writer.writeAttribute(toolXml::skipClosed, flag(m_skipClosed));
}

bool ObjectMerger::isDwfModel() const
{
    if (!m_model)
        return false;
    const QList<domainGeometry3D::GeometricContainer*> roots = m_model->rootContainers();
    if (roots.isEmpty())
        return false;
    QString fileName;
    if (!propertyText(
            roots.first(), QStringLiteral("ImportFileName"), model::DataTypeString, fileName))
        return false;
    fileName = fileName.toLower();
    return fileName.endsWith(QLatin1String("dwf")) || fileName.endsWith(QLatin1String("dwfx"));
}

void ObjectMerger::finishSurface(domainGeometry3D::Surface* surface)
{
    surface->computeTriangleNormals();
    surface->computeBoundingBox();
    if (surface->triangleCount() >= largeSurfaceTriangles) {
        surface->setEdgesEnabled(false);
        return;
    }
    surface->buildFaces(15.0, 0.1);
    surface->computeEdges();
}

bool ObjectMerger::run(bool useRules, QSet<model::Element*>& handled)
{
    statusMessage(QString());
    message(tr("Start merging objects ..."));
    QSet<model::Element*> selected = candidates(useRules);
    selected.subtract(handled);
    if (selected.isEmpty()) {
        message(useRules ? tr("No object has matched rules.") : tr("Empty object list."));
        return false;
    }

    const bool dwf = isDwfModel();
    // Grouped in the order the tool was given the elements, so runs are reproducible.
    QList<domainGeometry3D::GeometricContainer*> containers;
    QHash<domainGeometry3D::GeometricContainer*, QList<domainGeometry3D::Surface*>> groups;
    int surfaceCount = 0;
    for (model::Element* element : qAsConst(m_elements)) {
        auto* surface = dynamic_cast<domainGeometry3D::Surface*>(element);
        if (!surface || !selected.contains(element))
            continue;
        if (dwf) {
            QString guid;
            if (propertyText(surface, QStringLiteral("Guid"), model::DataTypeID, guid)
                && !guid.isEmpty())
                continue;
        }
        domainGeometry3D::GeometricContainer* container = surface->parentContainer();
        if (!container) {
            message(tr("WARNING: Object '%1' is not element of a container. Skip object!")
                        .arg(surface->name()));
            continue;
        }
        QList<domainGeometry3D::Surface*>& group = groups[container];
        if (group.contains(surface))
            continue;
        if (group.isEmpty())
            containers.append(container);
        group.append(surface);
        ++surfaceCount;
    }
    message(tr("%1 objects in %2 containers to go ...").arg(surfaceCount).arg(containers.size()));
    setProgress(0);

    int merges = 0;
    for (int i = 0; i < containers.size(); ++i) {
        setProgress(double(i) / containers.size());
        domainGeometry3D::GeometricContainer* container = containers.at(i);
        const QList<domainGeometry3D::Surface*> group = groups.value(container);
        if (group.size() == 1 && !m_replaceContainer)
            continue;
        domainGeometry3D::Model* target = m_model;
        if (!target && m_project)
            target = m_project->findGeometryModelOfElement(container);
        if (!target)
            continue;

        domainGeometry3D::Surface* result = group.first();
        if (group.size() > 1) {
            statusMessage(tr("[%3]: Merge %1 of %2 object(s)")
                              .arg(group.size())
                              .arg(container->count())
                              .arg(container->name()));
            QList<domainGeometry3D::Surface*> merged;
            result = domainGeometry3D::mergeSurfaces(
                container, container->id() + mergedSuffix, group, merged, m_skipClosed, true, 1e-5);
            if (!result)
                continue;
            ++merges;
            handled.insert(result);
            finishSurface(result);
            target->repository().addElement(result);

            QStringList ids;
            for (domainGeometry3D::Surface* source : qAsConst(merged))
                ids.append(source->id());
            if (model::PropertyType* type = model::registerPropertyType(
                    mergedIdsName, model::DataTypeString, model::DomainGeometry, QString(), false);
                type && type->isDisplayNameEmpty())
                type->setDisplayName(QStringLiteral("vq:MergedIDs"));
            target->storePropertyValue(result->id(), mergedIdsName, model::DataTypeString,
                model::DomainGeometry, ids.join(QLatin1Char(';')), true, false);
            if (m_keepCommonProps)
                storeCommonValues(result, merged, target);
            removeSurfaces(merged, target);
        }

        if (m_replaceContainer && replaceContainerBy(result, target) && group.size() == 1)
            finishSurface(result);
    }

    if (m_project)
        m_project->notifyPropertyValuesChanged(-1, QList<model::IObject*>());
    message(tr("%1 objects merged.").arg(merges));
    statusMessage(QString());
    setProgress(1);
    return true;
}

void ObjectMerger::storeCommonValues(domainGeometry3D::Surface* merged,
    const QList<domainGeometry3D::Surface*>& sources, domainGeometry3D::Model* target)
{
    if (sources.isEmpty())
        return;
    // Values by key text that every source holds with the same value.
    QHash<QString, QPair<model::PropertyTypeKey, QVariant>> common;
    if (m_model) {
        QVector<model::IProperty*> values;
        m_model->repository().collectProperties(sources.first()->id(), values);
        for (const model::IProperty* value : qAsConst(values)) {
            const model::PropertyTypeKey key(value->name(), value->dataType());
            common.insert(key.toString(), qMakePair(key, value->value()));
        }
        for (int i = 1; i < sources.size() && !common.isEmpty(); ++i) {
            for (auto it = common.begin(); it != common.end();) {
                const model::IProperty* other = m_model->repository().findProperty(
                    sources.at(i)->id(), it->first.name(), it->first.dataType());
                if (other && other->value() == it->second)
                    ++it;
                else
                    it = common.erase(it);
            }
        }
    } else if (m_project) {
        QList<model::IObject*> objects;
        for (domainGeometry3D::Surface* source : sources)
            objects.append(source);
        QHash<QString, QVariant> values;
        QHash<QString, QString> differing;
        m_project->collectCommonProperties(
            objects, values, differing, model::CommonPropertiesOptions());
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            if (const model::PropertyType* type = model::findPropertyTypeByKeyText(it.key()))
                common.insert(it.key(), qMakePair(type->key(), it.value()));
        }
    }
    for (auto it = common.constBegin(); it != common.constEnd(); ++it) {
        if (it->first.name() == mergedIdsName)
            continue;
        target->storePropertyValue(merged->id(), it->first.name(), it->first.dataType(),
            model::DomainGeometry, it->second, true, false);
    }
}

void ObjectMerger::removeSurfaces(
    const QList<domainGeometry3D::Surface*>& surfaces, domainGeometry3D::Model* target)
{
    QList<model::IObject*> objects;
    QList<model::Element*> elements;
    for (domainGeometry3D::Surface* surface : surfaces) {
        objects.append(surface);
        elements.append(surface);
    }
    if (m_model) {
        QSet<model::Element*> removed;
        QHash<QString, QSet<model::IProperty*>> values;
        target->takeElements(objects, removed, values, nullptr);
        for (const QSet<model::IProperty*>& set : qAsConst(values))
            qDeleteAll(set);
        qDeleteAll(removed);
    } else if (m_project && m_project->globalProject()) {
        m_project->globalProject()->removeElements(elements, false);
    }
}

bool ObjectMerger::replaceContainerBy(
    domainGeometry3D::Surface* surface, domainGeometry3D::Model* target)
{
    domainGeometry3D::GeometricContainer* container = surface->parentContainer();
    if (!container || container->count() != 1 || !container->isComposite())
        return false;
    if (target->rootContainerOf(surface) == container)
        return false;
    model::IContainer* grandParent = container->parent();
    if (!grandParent)
        return false;

    model::Repository& repository = target->repository();
    QSet<model::IProperty*> values;
    repository.takeElementProperties(surface->id(), values);
    repository.removeElement(surface);
    repository.removeElement(container);
    surface->setName(container->name());
    surface->setId(container->id());
    // The surface takes the container's place among its siblings.
    const int position = grandParent->indexOf(container);
    container->removeChild(surface);
    grandParent->removeChild(container);
    grandParent->insertChildAt(position, surface);
    repository.addElement(surface);
    for (model::IProperty* value : qAsConst(values))
        repository.setProperty(surface->id(), std::unique_ptr<model::IProperty>(value));

    if (m_model == target) {
        delete container;
    } else if (m_project && m_project->globalProject()) {
        QList<model::Element*> doomed { container };
        m_project->globalProject()->removeElements(doomed, false);
    }
    return true;
}

} // namespace domainBim
