// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/VqiPropertySectionWriter.h"

#include "datamodelVqi/VqiWriterBase.h"

#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/model/Model.h"
#include "model/filters/PropertyTypeBookmarkModel.h"
#include "model/objects/IContainerObject.h"
#include "model/objects/IPropertyProvider.h"
#include "model/project/IProject.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/values/domains.h"
#include "model/xml/modelXmlNames.h"
#include "model/xml/repositoryXml.h"

#include <QMap>
#include <QPair>
#include <QSet>
#include <QXmlStreamWriter>
#include <QtDebug>

#include <algorithm>
#include <memory>

using domainGeometry3D::GeometryBaseElement;
using domainGeometry3D::Model;

namespace datamodelVqi {

namespace {

const QString propInst = QStringLiteral("propInst");
const QString propSet = QStringLiteral("propSet");
const QString instanceNumber = QStringLiteral("nr");
const QString instanceVersion = QStringLiteral("1.7");
const QString listVersion = QStringLiteral("1.3");
constexpr int instanceProgressStep = 50;
constexpr int objectProgressStep = 10;

bool isIdType(int dataType)
{
    return dataType == model::DataTypeID || dataType == model::DataTypeIDREF;
}

/// The types of the providers, by key text, in key-text order.
QMap<QString, model::PropertyTypeKey> providerTypes(model::IPropertyProvider* provider)
{
    QHash<QString, model::PropertyTypeKey> types;
    if (provider)
        provider->collectPropertyTypes(model::DomainGeometry, types);
    QMap<QString, model::PropertyTypeKey> sorted;
    for (auto it = types.cbegin(); it != types.cend(); ++it)
        sorted.insert(it.key(), it.value());
    return sorted;
}

} // namespace

VqiPropertySectionWriter::VqiPropertySectionWriter(
    VqiWriterBase& writer, const model::PropertyTypeBookmarkModel* bookmarks)
    : m_writer(writer)
    , m_bookmarks(bookmarks)
{ }

bool VqiPropertySectionWriter::isExcludedType(const model::PropertyTypeKey& key) const
{
    const ExportOptions& options = m_writer.exportOptions();
    if (!options.excludedTypesBookmark.isEmpty()) {
        if (!m_bookmarks)
            return false;
        int code = 0;
        return m_bookmarks->statesOfBookmark(options.excludedTypesBookmark, &code)
            .value(model::DomainGeometry)
            .contains(key);
    }
    model::IProject* project = m_writer.geometryProject();
    return options.excludeInactiveTypes && project
        && !project->propertyTypeModel().isActive(model::propertyTypeKeyString(key));
}

QList<GeometryBaseElement*> VqiPropertySectionWriter::exportedObjects(
    const QList<Model*>& models, bool singleModel) const
{
    QList<GeometryBaseElement*> objects;
    for (Model* model : models) {
        for (model::IContainerObject* child : model->modelRoot()->children()) {
            auto* element = dynamic_cast<GeometryBaseElement*>(child);
            if (!element)
                continue;
            objects.append(element);
            if (const auto* container = dynamic_cast<const model::IContainer*>(child))
                VqiWriterBase::collectGeometryElements(container, objects, 2, 0);
            if (singleModel && m_writer.exportOptions().firstRootContainerOnly)
                break;
        }
    }
    return objects;
}

bool VqiPropertySectionWriter::projectValueText(
    model::IObject* object, const model::PropertyTypeKey& key, QString& text) const
{
    model::IProject* project = m_writer.geometryProject();
    if (!project)
        return false;
    const ExportOptions& options = m_writer.exportOptions();
    QSet<QString> visited;
    bool fromParent = false;
    const QVariant value = project->evaluatedValue(object, key, options.evaluateFormulas,
        options.inheritedValues, &fromParent, false, visited);
    if (!value.isValid())
        return false;
    text = model::propertyValueText(value);
    if (isIdType(key.dataType()))
        text = m_writer.indexText(text);
    return true;
}

void VqiPropertySectionWriter::writePropertySection(QXmlStreamWriter& xml, Model* model)
{
    writeInstances(xml, { model }, true);
}

void VqiPropertySectionWriter::writePropertySection(
    QXmlStreamWriter& xml, const QList<Model*>& models)
{
    writeInstances(xml, models, false);
}

void VqiPropertySectionWriter::writeInstances(
    QXmlStreamWriter& xml, const QList<Model*>& models, bool singleModel)
{
    const ExportOptions& options = m_writer.exportOptions();
    QMap<QString, model::PropertyTypeKey> types;
    int excluded = 0;
    for (model::IPropertyProvider* provider : options.providers) {
        const QMap<QString, model::PropertyTypeKey> own = providerTypes(provider);
        for (auto it = own.cbegin(); it != own.cend(); ++it)
            types.insert(it.key(), it.value());
    }
    for (auto it = types.begin(); it != types.end();) {
        if (isExcludedType(it.value())) {
            it = types.erase(it);
            ++excluded;
        } else {
            ++it;
        }
    }
    m_writer.message(QStringLiteral("  ") + tr("%1 inactive property type excluded.").arg(excluded));

    const QList<GeometryBaseElement*> objects = exportedObjects(models, singleModel);
    m_writer.message(QStringLiteral("  ") + tr("Preparing property instances, please wait ..."));
    // Instances are keyed by the pair, so no text in a value can merge or cut them.
    QHash<QPair<QString, QString>, int> numbers;
    QList<QPair<model::PropertyTypeKey, QString>> instances;
    QMap<QString, QList<int>> sets;
    for (int i = 0; i < objects.size(); ++i) {
        if (i % instanceProgressStep == 0)
            m_writer.setProgress(double(i) / double(objects.size()));
        GeometryBaseElement* object = objects.at(i);
        for (auto type = types.cbegin(); type != types.cend(); ++type) {
            QString text;
            if (!projectValueText(object, type.value(), text))
                continue;
            const QPair<QString, QString> key(type.key(), text);
            int number = numbers.value(key);
            if (number == 0) {
                instances.append(qMakePair(type.value(), text));
                number = instances.size();
                numbers.insert(key, number);
            }
            QList<int>& set = sets[m_writer.indexText(object->id())];
            if (!set.contains(number))
                set.append(number);
        }
    }
    m_writer.message(QStringLiteral("  ") + tr("Done."));
    m_writer.message(QStringLiteral("  ") + tr("Writing property Section version 1.7 ..."));

    xml.writeStartElement(model::xml::propertySection);
    xml.writeAttribute(model::xml::version, instanceVersion);
    for (int i = 0; i < instances.size(); ++i) {
        const model::PropertyTypeKey& key = instances.at(i).first;
        xml.writeStartElement(propInst);
        xml.writeAttribute(instanceNumber, QString::number(i + 1));
        xml.writeAttribute(model::xml::name, key.name());
        xml.writeAttribute(model::xml::dataType, model::dataTypeToString(key.dataType()));
        const model::PropertyType* registered = model::findPropertyType(key);
        if (registered && !registered->unit().isEmpty())
            xml.writeAttribute(model::xml::unit, registered->unit());
        xml.writeCharacters(instances.at(i).second);
        xml.writeEndElement();
    }
    for (auto it = sets.begin(); it != sets.end(); ++it) {
        std::sort(it->begin(), it->end());
        QStringList numberTexts;
        for (int number : qAsConst(*it))
            numberTexts << QString::number(number);
        xml.writeStartElement(propSet);
        xml.writeAttribute(model::xml::refId, it.key());
        xml.writeCharacters(numberTexts.join(QLatin1Char(' ')));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void VqiPropertySectionWriter::writeProviderPropertySection(QXmlStreamWriter& xml, Model* model)
{
    m_writer.statusMessage(tr("[%1] Writing 'propertySection' ...")
                               .arg(model ? model->metaData().projectFileName() : QString()));
    writeProviders(xml, { model }, true);
}

void VqiPropertySectionWriter::writeProviderPropertySection(
    QXmlStreamWriter& xml, const QList<Model*>& models)
{
    m_writer.statusMessage(tr("Writing Property Section ..."));
    writeProviders(xml, models, false);
}

bool VqiPropertySectionWriter::isSkippedByVisibility(const model::IObject* object) const
{
    const ExportOptions& options = m_writer.exportOptions();
    if (!options.visibleOnly)
        return false;
    if (dynamic_cast<const domainGeometry3D::GeometricElement*>(object)
        || dynamic_cast<const domainGeometry3D::GenericElement*>(object)) {
        model::IProject* project = m_writer.geometryProject();
        auto* element = dynamic_cast<model::Element*>(const_cast<model::IObject*>(object));
        return !project || !element || project->visibility(element) != 1;
    }
    const auto* container = dynamic_cast<const domainGeometry3D::GeometricContainer*>(object);
    return container && options.containersByContent
        && !m_writer.holdsVisibleElements(container);
}

void VqiPropertySectionWriter::writeProviders(
    QXmlStreamWriter& xml, const QList<Model*>& models, bool singleModel)
{
    const ExportOptions& options = m_writer.exportOptions();
    xml.writeStartElement(model::xml::propertySection);
    xml.writeAttribute(model::xml::version, listVersion);
    QList<model::IPropertyProvider*> providers = options.providers;
    providers.removeAll(nullptr);
    std::stable_sort(providers.begin(), providers.end(),
        [](model::IPropertyProvider* a, model::IPropertyProvider* b) {
            return a->priority() < b->priority();
        });
    if (providers.isEmpty()) {
        xml.writeEndElement();
        return;
    }
    xml.writeComment(QStringLiteral(" Properties from Property Providers "));
    const QList<GeometryBaseElement*> objects = exportedObjects(models, singleModel);
    auto* ownModel = singleModel ? dynamic_cast<model::IPropertyProvider*>(models.value(0))
                                 : nullptr;
    QHash<const GeometryBaseElement*, QSet<QString>> written;
    bool canceled = false;
    for (model::IPropertyProvider* provider : qAsConst(providers)) {
        if (canceled)
            break;
        const QString name = provider->providerName();
        m_writer.message(tr("  - Property Provider [%1] ...").arg(name));
        m_writer.statusMessage(tr("Writing Property Provider [%1] ...").arg(name));
        xml.writeComment(QLatin1Char(' ') + QString(name).replace(QLatin1String("--"),
                             QLatin1String("__")) + QLatin1Char(' '));
        const QMap<QString, model::PropertyTypeKey> types = providerTypes(provider);
        const bool database = name.startsWith(QLatin1String("Database"));
        const int count = objects.size();
        for (int j = 1; j <= count; ++j) {
            if (j % objectProgressStep == 0 || (singleModel && database)) {
                if (m_writer.isCanceled()) {
                    canceled = true;
                    break;
                }
                m_writer.statusMessage(
                    tr("Writing Properties of Object %1/%2 ...").arg(j).arg(count));
                m_writer.setProgress(double(j) / double(count));
            }
            GeometryBaseElement* object = objects.at(j - 1);
            if (isSkippedByVisibility(object))
                continue;
            QSet<QString>& done = written[object];
            for (auto type = types.cbegin(); type != types.cend(); ++type) {
                if (done.contains(type.key())) {
                    qDebug("Property type %s already written by provider with higher priority",
                        qPrintable(type.key()));
                    continue;
                }
                if (isExcludedType(type.value()))
                    continue;
                std::unique_ptr<model::IProperty> made;
                const model::IProperty* value = nullptr;
                if (provider == ownModel) {
                    const model::PropertyType* registered = model::findPropertyType(type.value());
                    model::IProject* project = m_writer.geometryProject();
                    QSet<QString> visited;
                    bool fromParent = false;
                    const QVariant found = registered && project
                        ? project->evaluatedValue(object, type.value(), options.evaluateFormulas,
                            options.inheritedValues, &fromParent, false, visited)
                        : QVariant();
                    if (found.isValid())
                        made.reset(registered->createValue(found));
                    value = made.get();
                } else {
                    bool inherited = false;
                    value = provider->property(object, type.value().name(),
                        type.value().dataType(), options.inheritedValues, &inherited);
                }
                if (!value)
                    continue;
                model::writePropertyElement(xml, m_writer, value, object->id());
                done.insert(type.key());
            }
        }
    }
    xml.writeEndElement();
}

} // namespace datamodelVqi
