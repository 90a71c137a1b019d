// SPDX-License-Identifier: GPL-3.0-or-later
// The BIM project's operations across all domains: lookups by ID and state, new and removed
// models, removing elements, and the attribute filter.
#include "domainBim/project/BimProject.h"

#include "domainBim/documents/Document.h"
#include "domainBim/documents/DocumentModel.h"
#include "domainBim/domains/DomainBase.h"
#include "domainDB/DataBaseModel.h"
#include "domainGeometry3D/materials/MaterialModel.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/scene/ColorSchemeModel.h"
#include "model/filters/Filter.h"
#include "model/filters/filterMatching.h"
#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"
#include "model/repository/IModel.h"
#include "model/repository/Repository.h"
#include "model/repository/treeWalks.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/modelKeys.h"

#include <QCoreApplication>
#include <QDateTime>

namespace domainBim {

namespace {

const char* const operationsContext = "domainBim::BimProject";

QList<model::IProject*> projectsOf(const BimProject& project, int domainMask)
{
    QList<model::IProject*> projects;
    project.domainProjects(projects, domainMask);
    return projects;
}

/// Every element below the container, at any depth.
QList<model::Element*> elementsBelow(model::IContainer* container)
{
    QList<model::Element*> elements;
    if (!container)
        return elements;
    QList<model::IContainerObject*> members;
    model::collectContainerObjects(container, members, 0);
    for (model::IContainerObject* member : qAsConst(members)) {
        if (auto* element = dynamic_cast<model::Element*>(member))
            elements.append(element);
    }
    return elements;
}

/// The project's elements as set by the collector, appended project after project.
template <typename Collect>
QList<model::Element*> collectPerProject(
    const BimProject& project, int domainMask, const Collect& collect)
{
    QList<model::Element*> out;
    for (model::IProject* domainProject : projectsOf(project, domainMask)) {
        QSet<model::Element*> elements;
        collect(*domainProject, elements);
        for (model::Element* element : qAsConst(elements))
            out.append(element);
    }
    return out;
}

} // namespace

model::Element* BimProject::findObject(const QString& id, int& domainMask) const
{
    model::IProject* project = nullptr;
    model::Element* element = findElement(id, domainMask, &project);
    if (element)
        domainMask = project->domainType();
    return element;
}

int BimProject::domainTypeOfObject(const QString& id) const
{
    model::IProject* project = nullptr;
    findElement(id, model::DomainAll, &project);
    return project ? project->domainType() : 0;
}

QPair<model::Element*, model::IProject*> BimProject::findObjectWithProject(
    const QString& id, int domainMask) const
{
    model::IProject* project = nullptr;
    model::Element* element = findElement(id, domainMask, &project);
    return { element, project };
}

model::Element* BimProject::findObjectInProjects(
    const QList<model::IProject*>& projects, const QString& id)
{
    for (model::IProject* project : projects) {
        if (model::Element* element = project ? project->findElement(id) : nullptr)
            return element;
    }
    return nullptr;
}

QList<model::Element*> BimProject::allElements(int domainMask) const
{
    return collectPerProject(
        *this, domainMask, [](const model::IProject& project, QSet<model::Element*>& out) {
            project.collectElements(out);
        });
}

QList<model::Element*> BimProject::unselectedElements(int domainMask) const
{
    return collectPerProject(
        *this, domainMask, [](const model::IProject& project, QSet<model::Element*>& out) {
            project.collectElements(out);
            QSet<model::Element*> selected;
            project.collectSelected(selected);
            out.subtract(selected);
        });
}

QList<model::Element*> BimProject::visibleElements(int domainMask) const
{
    return collectPerProject(
        *this, domainMask, [](const model::IProject& project, QSet<model::Element*>& out) {
            project.collectVisible(out);
        });
}

QList<model::IModel*> BimProject::modelsOfDomains(int domainMask) const
{
    QList<model::IModel*> models;
    for (model::IProject* project : projectsOf(*this, domainMask))
        models.append(project->models());
    return models;
}

model::IModel* BimProject::modelById(const QString& id) const
{
    for (model::IProject* project : projectsOf(*this, model::DomainAll)) {
        if (model::IModel* model = project->modelById(id))
            return model;
    }
    return nullptr;
}

model::IModel* BimProject::modelContainingElement(const QString& elementId) const
{
    for (model::IProject* project : projectsOf(*this, model::DomainAll)) {
        for (model::IModel* model : project->models()) {
            if (model->repository().findElement(elementId))
                return model;
        }
    }
    return nullptr;
}

QStringList BimProject::modelIds(int domainMask) const
{
    QStringList ids;
    for (model::IProject* project : projectsOf(*this, domainMask))
        ids.append(project->modelIds());
    return ids;
}

model::IModel* BimProject::createDomainModel(int domainType)
{
    static const QHash<int, const char*> defaultNames = {
        { model::DomainActivities, QT_TRANSLATE_NOOP("domainBim::BimProject", "newTaskModel") },
        { model::DomainDocuments, QT_TRANSLATE_NOOP("domainBim::BimProject", "newDocModel") },
        { model::DomainBuilding, QT_TRANSLATE_NOOP("domainBim::BimProject", "newBsModel") },
        { model::DomainQa, QT_TRANSLATE_NOOP("domainBim::BimProject", "newQaModel") },
        { model::DomainBoq, QT_TRANSLATE_NOOP("domainBim::BimProject", "newBoqModel") },
        { model::DomainPc, QT_TRANSLATE_NOOP("domainBim::BimProject", "newPcModel") },
        { model::DomainCd, QT_TRANSLATE_NOOP("domainBim::BimProject", "newCdModel") },
        { model::DomainType, QT_TRANSLATE_NOOP("domainBim::BimProject", "newTypeModel") },
        { model::DomainRes, QT_TRANSLATE_NOOP("domainBim::BimProject", "newResModel") },
    };
    const char* name = defaultNames.value(domainType, nullptr);
    DomainBase* domain = name ? domainObject(domainType) : nullptr;
    if (!domain)
        return nullptr;
    return domain->createModel(QCoreApplication::translate(operationsContext, name));
}

void BimProject::removeElements(QList<model::Element*>& elements, basic::IProgress* progress)
{
    const auto tell = [progress](const char* text) {
        if (progress)
            progress->message(QCoreApplication::translate(operationsContext, text));
    };
    tell("Remove elements ...");
    QSet<model::Element*> removed;
    QHash<QString, QSet<model::IProperty*>> removedValues;
    deleteObjects(QList<model::IObject*>(elements.cbegin(), elements.cend()), removed,
        removedValues, nullptr);
    QList<model::Element*> left;
    for (model::Element* element : qAsConst(elements)) {
        if (!removed.contains(element))
            left.append(element);
    }
    elements = left;
    tell("Delete elements ...");
    QSet<model::IProperty*> values;
    for (const QSet<model::IProperty*>& set : qAsConst(removedValues))
        values.unite(set);
    qDeleteAll(removed);
    qDeleteAll(values);
    tell("Elements deleted.");
}

void BimProject::removeDomainModel(model::IModel* model)
{
    if (!model)
        return;
    if (Document* document = documentModel()->documentForModel(model)) {
        documentModel()->removeDocument(document);
        return;
    }
    const QList<model::IProject*> projects = projectsOf(*this, model::DomainAll);
    model::IProject* owner = nullptr;
    for (model::IProject* project : projects) {
        if (project->models().contains(model)) {
            owner = project;
            break;
        }
    }
    if (!owner)
        return;

    // Every provider stays alive while values of the model's elements are dropped.
    for (model::IProject* project : projects)
        project->addRef();

    auto* geometryModel = dynamic_cast<domainGeometry3D::Model*>(model);
    domainGeometry3D::Project* geometry = geometryProject();
    owner->startHierarchyReset();
    if (geometryModel && owner == geometry)
        geometry->materialModel().removeMaterials(geometryModel->materials());
    QList<model::Element*> elements = elementsBelow(model->rootContainer());
    removeElements(elements, nullptr);
    if (model::Element* root = model->rootElement()) {
        QSet<model::Element*> removed;
        QHash<QString, QSet<model::IProperty*>> removedValues;
        deleteObjects({ root }, removed, removedValues, nullptr);
    }
    owner->removeModel(model);
    delete model;
    owner->finishHierarchyReset();

    if (geometryModel && owner == geometry) {
        if (model::IObjectHierarchy* second = geometry->secondObjectHierarchy()) {
            second->startReset();
            second->finishReset();
        }
        // The scheme in use covers the remaining models again; without models it is dropped.
        domainGeometry3D::ColorSchemeModel& schemes = geometry->colorSchemeModel();
        const QString scheme = schemes.currentSchemeName();
        if (!scheme.isEmpty())
            schemes.applyColorScheme(
                geometry->geometryModels().isEmpty() ? QString() : scheme, true);
    }

    for (model::IProject* project : projects)
        project->release();
}

void BimProject::checkAttributes(const model::Filter& pattern,
    const QList<model::IObject*>& objects, QList<model::IObject*>& result, bool inherit,
    int domainMask)
{
    QStringList words;
    int kind = 0;
    const model::FilterItemList items = pattern.createFilterItems(words, kind);
    if (words.isEmpty())
        return;
    const QString& name = pattern.key.name();
    const int dataType = pattern.key.dataType();
    const bool byObjectName = name == model::objectNamePropertyName;
    if (!byObjectName && propertyDatabase()->isOpen())
        propertyDatabase()->prepareCache(name, dataType, objects);
    const QList<model::IProject*> projects = projectsOf(*this, domainMask);

    // The value as the first project that has one reports it; null when none has.
    const auto valueOf = [&](model::IContainerObject* member) -> model::IProperty* {
        for (model::IProject* project : projects) {
            bool inherited = false;
            if (model::IProperty* value
                = project->property(member, name, dataType, inherit, &inherited))
                return value;
        }
        return nullptr;
    };

    const int count = objects.size();
    for (int i = 0; i < count; ++i) {
        if (i % 500 == 0)
            statusMessage(
                QCoreApplication::translate("BimProject", "Check %1 / %2").arg(i).arg(count));
        model::IObject* object = objects.at(i);
        auto* member = dynamic_cast<model::IContainerObject*>(object);
        if (!member)
            continue;
        bool matches = false;
        if (kind == model::Filter::KindText || kind == model::Filter::KindId) {
            QString text;
            if (byObjectName) {
                text = object->name();
            } else if (model::IProperty* value = valueOf(member)) {
                const QVariant v = value->value();
                if (value->dataType() == model::DataTypeDate)
                    text = v.toDate().toString(Qt::ISODate);
                else if (value->dataType() == model::DataTypeDateTime)
                    text = v.toDateTime().toString(Qt::ISODate);
                else
                    text = value->text().trimmed();
            }
            matches = kind == model::Filter::KindText ? model::matchesAnyStringFilter(text, items)
                                                      : model::matchesAnyFilterItem(text, items);
        } else if (kind == model::Filter::KindNumber) {
            bool ok = false;
            double number = 0.0;
            if (model::IProperty* value = valueOf(member))
                number = value->value().toDouble(&ok);
            matches = model::matchesAnyDoubleFilter(ok ? &number : nullptr, items, 1e-4);
        } else if (kind == model::Filter::KindDateTime) {
            QDateTime time;
            if (model::IProperty* value = valueOf(member))
                time = value->value().toDateTime();
            matches = model::matchesAnyDateTimeFilter(time.isValid() ? &time : nullptr, items);
        }
        if (matches)
            result.append(object);
    }
}

} // namespace domainBim
