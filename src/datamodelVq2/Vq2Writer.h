// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelVq2/ExportOptions.h"

#include "basic/ErrorCode.h"
#include "basic/IProgressDelegate.h"
#include "geometry/geometry3D/Point.h"
#include "model/objects/IdIndexMapper.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class QDataStream;

namespace model {
class Element;
class IContainer;
class IContainerObject;
class IObject;
class IProperty;
class IPropertyProvider;
class MetaData;
class PropertyTypeBookmarkModel;
} // namespace model

namespace domainGeometry3D {
class GeometricContainer;
class GeometricElement;
class GeometricProxy;
class Material;
class Model;
class ObjectAlignment;
class ObjectPoint;
class ObjectText;
class Project;
class Surface;
} // namespace domainGeometry3D

namespace datamodelVq2 {

/// Writes geometry models into a stream in the program's own binary model format (VQ2): one
/// model with writeModel, or several as one model with writeConsolidatedModel. The export
/// options decide what goes in: only what the 3D view shows, the current or the original
/// materials, which property types, and whether coordinates move by the project's location
/// offset. IDs are written as running numbers of the file's ID mapping.
///
/// A writer is made per export, given its options, asked once to write and then for its result.
/// The stream is set to the format's serialisation version, byte order and precision; the
/// caller keeps the written bytes only after a run that returned true (a cancelled run still
/// ends its stream with the set-section marker, but the stream is incomplete). The geometry
/// project and the bookmarks are not owned. GUI thread only; progress, log lines and the
/// user's cancel request go through the sink given to the entry points.
class Vq2Writer : public basic::IProgressDelegate
{
    Q_DECLARE_TR_FUNCTIONS(datamodelVq2::Vq2Writer)

public:
    /// The geometry project answers what the view shows, the location offset and the active
    /// property types, and its global project the program version; the bookmarks name the
    /// property-type selections that the options may leave out. Either may be null: then
    /// nothing counts as shown, there is no offset and no bookmark.
    explicit Vq2Writer(domainGeometry3D::Project* project,
        const model::PropertyTypeBookmarkModel* bookmarks = nullptr);
    ~Vq2Writer() override;

    ExportOptions& exportOptions() { return m_options; }
    const ExportOptions& exportOptions() const { return m_options; }
    void setExportOptions(const ExportOptions& options) { m_options = options; }

    /// Writes one model. False when there is no model, when the visibility filter leaves
    /// nothing of it (with the error "No Models with visible Elements selected." and nothing
    /// written) or when the user cancelled (code -1, "Aborted").
    bool writeModel(
        domainGeometry3D::Model* model, QDataStream& stream, basic::IProgress* progress);
    /// Writes the models, in list order, as one model: under the model's own metadata when one
    /// model is written, else under a fresh header of their own. Models that the visibility
    /// filter leaves nothing of are left out. False, and nothing written, for an empty list or when no
    /// model is left; false after a cancel, as writeModel.
    bool writeConsolidatedModel(const QList<domainGeometry3D::Model*>& models, QDataStream& stream,
        basic::IProgress* progress);

    /// The result of the last run: 1 after a complete run, -1 "Aborted" after a cancelled one;
    /// left as it was by a run that wrote nothing.
    const basic::ErrorCode& errorCode() const { return m_result; }

private:
    bool write(const QList<domainGeometry3D::Model*>& models, bool consolidated,
        QDataStream& stream, basic::IProgress* progress);
    void resetRun();
    geometry3D::Point locationTranslation() const;

    // Which objects are written.

    /// Adds every container that holds an element the view shows somewhere below it.
    void collectVisibleContainers(const domainGeometry3D::Model& model);
    void markVisibleAncestors(const model::IContainerObject* member);
    bool isShown(const model::IObject* object) const;
    /// Whether the object passes the visibility filter (always without the filter).
    bool passes(const model::IObject* object) const;
    /// The record tag the member is written with; -1 for members the format has no record of.
    static qint32 objectTag(const model::IContainerObject* member);
    /// The children of the parent that get a record below it, in child order: those of a kind
    /// the parent may hold that pass the filter, without a container's representative element.
    QList<model::IContainerObject*> writtenChildren(const model::IContainer* parent) const;
    /// The container's representative element when the format has a record of its kind.
    static domainGeometry3D::GeometricElement* writtenRepresentative(
        const domainGeometry3D::GeometricContainer& container);
    QList<domainGeometry3D::GeometricContainer*> writtenRootContainers(
        const domainGeometry3D::Model& model) const;
    /// Calls visit for every object that gets a hierarchy record below the member (the member
    /// included), parents first.
    template <typename Visit>
    void forEachWritten(model::IContainerObject* member, const Visit& visit) const;
    template <typename Visit>
    void forEachWrittenObject(
        const QList<domainGeometry3D::Model*>& models, const Visit& visit) const;

    // Materials and IDs.

    domainGeometry3D::Material* referencedMaterial(
        const domainGeometry3D::GeometricElement& element) const;
    void collectMaterials(const QList<domainGeometry3D::Model*>& models);
    qint32 materialIndex(const model::IContainerObject* member) const;
    qint32 indexOf(const model::IObject* object) const;
    void mapIds(const QList<domainGeometry3D::Model*>& models);
    /// Numbers the member and what lies below it; a representative element is numbered
    /// whatever the view shows, as it is written with its container.
    void mapMember(const model::IContainerObject* member, const domainGeometry3D::Model& model,
        bool representative);
    void mapElement(const model::Element& element, const domainGeometry3D::Model& model);

    // Sections.

    void writeHeader(QDataStream& stream, const model::MetaData& metaData) const;
    void writeIdMapping(QDataStream& stream) const;
    void writeMaterialSection(QDataStream& stream) const;
    void writeObjectSection(QDataStream& stream);
    void writeObjectDataSection(QDataStream& stream);
    void writeProperties(QDataStream& stream);

    // Records of the object hierarchy.

    void writeRootContainer(QDataStream& stream, domainGeometry3D::GeometricContainer& container);
    void writeObject(QDataStream& stream, model::IContainerObject* member);
    void writeChildren(QDataStream& stream, const QList<model::IContainerObject*>& children);
    void writeContainer(QDataStream& stream, domainGeometry3D::GeometricContainer& container);
    void writeObject3D(QDataStream& stream, domainGeometry3D::Surface& surface);
    void writeProxy(QDataStream& stream, domainGeometry3D::GeometricProxy& proxy);
    void writeObjectPoint(QDataStream& stream, const domainGeometry3D::ObjectPoint& point) const;
    void writeObjectAlignment(
        QDataStream& stream, const domainGeometry3D::ObjectAlignment& alignment) const;
    void reportObjectProgress(const QString& text);

    // Records of the object data.

    struct DataRecord
    {
        qint32 tag;
        model::IContainerObject* object;
    };
    void collectContainerData(
        domainGeometry3D::GeometricContainer& container, QVector<DataRecord>& out) const;
    void collectProxyData(domainGeometry3D::GeometricProxy& proxy, QVector<DataRecord>& out) const;
    void collectElementData(model::IContainerObject* member, QVector<DataRecord>& out) const;
    void writeDataRecord(QDataStream& stream, const DataRecord& record) const;
    void writeDataText(QDataStream& stream, const domainGeometry3D::ObjectText& text) const;
    void writeDataContainer(
        QDataStream& stream, const domainGeometry3D::GeometricContainer& container) const;

    // Properties.

    /// Whether the values of the element pass the visibility filter.
    bool hasWrittenValues(model::Element* element) const;
    bool isFastPropertyPath() const;
    QStringList writtenPropertyTypes(QHash<QString, QList<model::IPropertyProvider*>>& owners);
    void writePropertyTypes(QDataStream& stream, const QStringList& keyTexts);
    void writeModelValues(QDataStream& stream);
    void writeProviderValues(
        QDataStream& stream, const QHash<QString, QList<model::IPropertyProvider*>>& owners);
    void writeValue(QDataStream& stream, const model::IProperty& value, const QString& objectId);

    domainGeometry3D::Project* m_project;
    const model::PropertyTypeBookmarkModel* m_bookmarks;
    ExportOptions m_options;
    basic::ErrorCode m_result;

    // State of the running write.
    QList<domainGeometry3D::Model*> m_models;
    bool m_consolidated = false;
    model::IdIndexMapper m_ids;
    geometry3D::Point m_translation;
    QSet<const model::IContainer*> m_visibleContainers;
    QList<domainGeometry3D::Material*> m_materials;
    QList<domainGeometry3D::Material*> m_extraMaterials;
    /// Key text of each written property type to its position in the type list.
    QMap<QString, int> m_typeIndex;
    int m_written = 0;
    int m_total = 0;
};

} // namespace datamodelVq2
