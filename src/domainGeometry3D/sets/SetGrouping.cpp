// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/sets/SetGrouping.h"

#include "basic/IProgress.h"
#include "basic/IUserQuestions.h"
#include "basic/identifiers.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/sets/GroupByPropertyListConfig.h"
#include "domainGeometry3D/sets/ISetFileOwner.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/objects/HierarchyProxy.h"
#include "model/project/IObjectHierarchy.h"
#include "model/project/IProject.h"
#include "model/repository/treeWalks.h"
#include "model/values/PropertyValues.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <memory>

namespace domainGeometry3D {

namespace {

constexpr int geometryDomain = 1;
constexpr int readOnlyRight = 2;

QString tr(const char* text) { return QCoreApplication::translate("domainGeometry3D", text); }

bool isNumeric(int dataType)
{
    return dataType == model::DataTypeLong || dataType == model::DataTypeInt
        || dataType == model::DataTypeDouble || dataType == model::DataTypeFloat;
}

/// The outermost composite container above the object; null when there is none.
GeometricContainer* outermostCompositeAbove(const model::IContainerObject* object)
{
    GeometricContainer* outermost = nullptr;
    for (model::IContainer* p = object->parent(); p; p = p->parent()) {
        auto* container = dynamic_cast<GeometricContainer*>(p);
        if (container && container->isComposite())
            outermost = container;
    }
    return outermost;
}

/// The element of the parent container, or null.
model::Element* owningElement(const model::IContainerObject* object)
{
    model::IContainer* parent = object->parent();
    return parent ? dynamic_cast<model::Element*>(parent->object()) : nullptr;
}

} // namespace

const QString& sourceNamePropertyName()
{
    static const QString name = QStringLiteral("vqSourceName");
    return name;
}

void registerSourceNameProperty(model::IProject& project)
{
    model::registerPropertyType(
        sourceNamePropertyName(), model::DataTypeString, geometryDomain, QString(), false);
    project.setAccessRight(
        model::PropertyTypeKey(sourceNamePropertyName(), model::DataTypeString), readOnlyRight);
}

SetGrouping::SetGrouping(model::IProject& project, ISetFileOwner& sets,
    model::IObjectHierarchy* selectionSetModel, basic::IUserQuestions* questions)
    : m_project(project)
    , m_sets(sets)
    , m_selectionSetModel(selectionSetModel)
    , m_questions(questions)
{ }

QString SetGrouping::valueText(const QVariant& value, int dataType, double intervalSize)
{
    if (!value.isValid())
        return tr("(empty)");
    QString text;
    if (intervalSize > 0.0 && isNumeric(dataType)) {
        const double v = value.toDouble();
        const double k = std::trunc(std::abs(v) / intervalSize);
        const double lo = k * intervalSize;
        const double hi = (k + 1.0) * intervalSize;
        if (v >= 0.0)
            text = QStringLiteral("[%L1 - %L2]").arg(lo, 10, 'f', 3).arg(hi, 10, 'f', 3);
        else
            text = QStringLiteral("[%L2 - %L1]").arg(-lo, 10, 'f', 3).arg(-hi, 10, 'f', 3);
    } else if (value.type() == QVariant::Double) {
        text = QLocale(QLocale::German).toString(value.toDouble(), 'f', 4);
    } else {
        text = value.toString().trimmed();
    }
    return text.isEmpty() ? tr("(empty)") : text;
}

SelectionSetsContainer* SetGrouping::createSelectionSetsFromProperties(
    const QList<model::Element*>& elements, const QList<model::PropertyTypeKey>& keys, int maxItems,
    double intervalSize, const QString& name, const QSet<QString>& excluded,
    basic::IProgress* progress, model::IContainer* parent)
{
    if (progress)
        progress->message(tr("Creating Selection Set from Properties ..."));
    if (maxItems > 0 && maxItems < keys.size()) {
        const bool yes = m_questions
            && m_questions->askYesNo(tr("Create Selection Set"),
                tr("More than %1 properties in list. This can result in a long calculation "
                   "time.\nContinue anyway?")
                    .arg(maxItems));
        if (!yes) {
            if (progress)
                progress->message(tr("Canceled"));
            return nullptr;
        }
    }
    QString setName = name;
    if (setName.isEmpty()) {
        for (const model::PropertyTypeKey& key : keys)
            setName += QLatin1Char('/') + key.name();
        if (setName.isEmpty())
            setName = QStringLiteral("/");
    }
    if (progress)
        progress->message(tr("Creating containers ..."));
    if (m_selectionSetModel)
        m_selectionSetModel->startReset();
    if (!parent)
        parent = m_sets.setTreeRoot();
    SelectionSetsContainer* top = m_sets.createSelectionSet(parent, QString(), QString());
    bool canceled = false;
    if (top) {
        top->setName(setName);
        const int n = elements.size();
        for (int i = 0; i < n; ++i) {
            if (i % 10 == 0 && progress && progress->isCanceled()) {
                progress->message(tr("Canceled."));
                canceled = true;
                break;
            }
            if (progress && (i < 25 || i % 50 == 0)) {
                progress->statusMessage(tr("Inserting element %1 / %2 ... ").arg(i).arg(n));
                progress->setProgress(double(i) / n);
            }
            groupElement(elements[i], keys, top, excluded, intervalSize);
        }
    }
    if (m_selectionSetModel)
        m_selectionSetModel->finishReset();
    if (!canceled && progress) {
        progress->message(tr("Selection Set [%1] created.").arg(setName));
        progress->setProgress(1.0);
    }
    m_project.notifyPropertyTypesChanged(model::nextPropertyTypeUpdateNumber());
    return top;
}

void SetGrouping::groupElement(model::Element* element, const QList<model::PropertyTypeKey>& keys,
    SelectionSetsContainer* top, const QSet<QString>& excluded, double intervalSize)
{
    if (!element || dynamic_cast<GeometricProxy*>(element))
        return;
    if (auto* container = dynamic_cast<GeometricContainer*>(element)) {
        if (!container->isComposite())
            return;
    }
    registerSourceNameProperty(m_project);
    const model::PropertyType* sourceType = model::findPropertyType(
        model::PropertyTypeKey(sourceNamePropertyName(), model::DataTypeString));

    model::IContainer* current = top;
    for (const model::PropertyTypeKey& key : keys) {
        QSet<QString> visited;
        const QVariant value
            = m_project.evaluatedValue(element, key, true, true, nullptr, false, visited);
        const QString text = valueText(value, key.dataType(), intervalSize);
        if (excluded.contains(text))
            return;
        SelectionSetsContainer* next = nullptr;
        for (model::IContainerObject* child : current->children()) {
            if (child->object() && child->object()->name() == text) {
                next = dynamic_cast<SelectionSetsContainer*>(child);
                break;
            }
        }
        if (!next) {
            next = m_sets.createSelectionSet(current, basic::newUuidString(), text);
            if (!next)
                return;
            m_project.repository().setProperty(
                next->id(), std::make_unique<model::PropertyString>(text, sourceType));
        }
        current = next;
    }
    auto* proxy = new model::HierarchyProxy(current);
    proxy->setTarget(element);
}

QSet<model::Element*> SetGrouping::groupingElements(
    const QSet<model::Element*>& start, const GroupByPropertyListConfig& config)
{
    QSet<model::Element*> out;
    for (model::Element* e : start) {
        auto* surface = dynamic_cast<Surface*>(e);
        if (surface && surface->isOpening()) {
            if (config.considerOpenings)
                out.insert(e);
            continue;
        }
        if (auto* container = dynamic_cast<GeometricContainer*>(e)) {
            if (!container->isComposite())
                continue;
            if (config.considerCompositeParts) {
                QHash<model::Element*, int> below;
                model::collectElementsWithDepth(container, below, 0);
                bool partInStart = false;
                for (auto it = below.constBegin(); it != below.constEnd() && !partInStart; ++it)
                    partInStart = it.key() != e && start.contains(it.key());
                if (!partInStart)
                    out.insert(e);
            } else {
                out.insert(e);
            }
            continue;
        }
        auto* geometric = dynamic_cast<GeometricElement*>(e);
        if (geometric && geometric->isSubElement()) {
            if (config.considerParts)
                out.insert(e);
            else if (model::Element* owner = owningElement(e))
                out.insert(owner);
            continue;
        }
        if (GeometricContainer* composite = outermostCompositeAbove(e)) {
            if (config.considerCompositeParts)
                out.insert(e);
            else
                out.insert(composite);
            continue;
        }
        if (!config.considerParts) {
            out.insert(e);
            continue;
        }
        if (surface && surface->hasParts()) {
            QList<Surface*> parts;
            surface->parts(parts);
            for (Surface* part : parts)
                out.insert(part);
        } else if (geometric) {
            out.insert(e);
        }
    }
    return out;
}

} // namespace domainGeometry3D
