// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelVqi/ExportOptions.h"

#include "basic/ErrorCode.h"
#include "basic/IProgressDelegate.h"
#include "model/objects/IdIndexMapper.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>

namespace model {
class IContainer;
class IObject;
class IProject;
class ObjectToObjectSet;
} // namespace model

namespace domainGeometry3D {
class GeometryBaseElement;
class Material;
class Model;
} // namespace domainGeometry3D

namespace domainActivities {
class Task;
}

namespace datamodelVqi {

/// What every VQI export needs before its first byte: the export options, the mapping that
/// replaces object IDs by small running numbers in the file (the writer is that mapping), the
/// materials to write and the visibility filter that limits an export to what the geometry
/// project shows.
///
/// A writer serves one export: the tables are filled once per write and never shrink during it.
/// The geometry project, the models and the link source are not owned; without a geometry
/// project nothing counts as visible. GUI thread only.
class VqiWriterBase : public basic::IProgressDelegate, public model::IdIndexMapper
{
    Q_DECLARE_TR_FUNCTIONS(VqiWriterBase)

public:
    VqiWriterBase();
    ~VqiWriterBase() override;

    ExportOptions& exportOptions() { return m_options; }
    const ExportOptions& exportOptions() const { return m_options; }
    void setExportOptions(const ExportOptions& options) { m_options = options; }

    /// The project that answers every visibility question; null counts nothing as visible.
    model::IProject* geometryProject() const { return m_geometryProject; }
    void setGeometryProject(model::IProject* project) { m_geometryProject = project; }
    /// The model of a document export; null for a project export.
    domainGeometry3D::Model* exportedModel() const { return m_model; }
    void setExportedModel(domainGeometry3D::Model* model) { m_model = model; }
    /// The links whose objects addTaskTreeIds maps with the tasks; null by default.
    model::ObjectToObjectSet* linkSource() const { return m_linkSource; }
    void setLinkSource(model::ObjectToObjectSet* links) { m_linkSource = links; }

    /// With visibleOnly, finds every container that holds a visible geometric element somewhere
    /// below it, in the models' object trees; nothing without visibleOnly.
    void collectVisibleContainers(const QList<domainGeometry3D::Model*>& models);
    /// Fills usedMaterials (and, without currentMaterials, extraMaterials: materials that
    /// exported objects use but their model does not own) for the models.
    void setupMaterialLists(const QList<domainGeometry3D::Model*>& models);
    /// Maps the IDs of the materials and the exported objects of one model, from 1.
    void setupIdMapping(domainGeometry3D::Model* model);
    /// The same for several models, in list order.
    void setupIdMapping(const QList<domainGeometry3D::Model*>& models);
    /// Maps the IDs of the task tree, each task followed (with the flag and a link source) by
    /// the objects linked to it.
    void addTaskTreeIds(domainActivities::Task* task, bool withLinkedObjects);

    /// Whether the object is exported under the visibility options.
    bool isExportedElement(const model::IObject* object) const;
    /// Whether a visible geometric element lies somewhere below the container.
    bool holdsVisibleElements(const model::IContainer* container) const;
    /// Appends every geometry element among the children of the container and below them;
    /// descends with depth + 1 and returns at once where a positive maximum depth is smaller
    /// than the depth.
    static void collectGeometryElements(const model::IContainer* container,
        QList<domainGeometry3D::GeometryBaseElement*>& out, int depth, int maxDepth);

    const QList<domainGeometry3D::Material*>& usedMaterials() const { return m_usedMaterials; }
    const QList<domainGeometry3D::Material*>& extraMaterials() const { return m_extraMaterials; }
    const QString& modelLabel() const { return m_modelLabel; }
    void setModelLabel(const QString& label) { m_modelLabel = label; }
    const basic::ErrorCode& result() const { return m_result; }

protected:
    /// Whether the model's root containers after the first are left out and the child is one.
    bool isLeftOutRoot(const model::IObject* child) const;
    /// Maps what lies below the container in child order (see setupIdMapping).
    void addObjectTreeIds(const model::IContainer* container, const domainGeometry3D::Model& model);
    /// Adds the materials the exported objects below the container show.
    void collectUsedMaterials(
        const model::IContainer* container, QSet<domainGeometry3D::Material*>& out) const;
    bool isVisible(const model::IObject* object) const;

    QList<domainGeometry3D::Material*> m_usedMaterials;
    QList<domainGeometry3D::Material*> m_extraMaterials;
    int m_writtenCount = 0;
    int m_progressTotal = 0;
    QString m_modelLabel;
    domainGeometry3D::Model* m_model = nullptr;
    model::IProject* m_geometryProject = nullptr;
    model::ObjectToObjectSet* m_linkSource = nullptr;
    ExportOptions m_options;
    QSet<const model::IContainer*> m_visibleContainers;
    basic::ErrorCode m_result;

private:
    /// Maps the values of the object's ID and IDREF properties in the model.
    void addReferenceValues(const model::IObject& object, const domainGeometry3D::Model& model);
    /// The materials of the model's visible geometric elements (current or initial).
    void addVisibleMaterials(
        const domainGeometry3D::Model& model, QSet<domainGeometry3D::Material*>& out) const;
    void mapMaterials(const QSet<domainGeometry3D::Material*>* visibleOnes);
};

} // namespace datamodelVqi
