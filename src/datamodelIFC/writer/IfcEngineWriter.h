// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"
#include "basic/IProgressDelegate.h"
#include "domainBim/imports/ExportOptions.h"
#include "model/filters/Filter.h"
#include "platform/ifcengine/engineWrite.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

namespace domainBim {
class BimProject;
}
namespace domainGeometry3D {
class GeometricContainer;
class ObjectAlignment;
class Surface;
} // namespace domainGeometry3D

namespace datamodelIFC {

/// The options of an IFC export: the shared export options and the IFC switches.
struct IfcExportOptions : domainBim::ExportOptions
{
    /// Opening surfaces become entities voiding their host.
    bool exportOpenings = false;
    /// Properties outside any property set go into one common set.
    bool setlessProperties = true;
    /// The file is written as IFC4X1 instead of IFC4, which allows alignments.
    bool ifc4x1 = false;
    /// Path of the type-mapping file; empty for none.
    QString typeMappingFile;
};

/// The texts of the file header and of the application entities.
struct IfcHeaderInfo
{
    QString organization;
    QString fileName;
    QString author;
    QString applicationName;
    QString applicationVersion;
};

/// The writer's record of the model being written.
struct IfcModelContext
{
    /// The export kind: bit 0 asks for a default spatial structure, bit 1 leaves out space
    /// boundaries.
    std::int32_t flags = 0;
    /// Row of writerSchemaTable: 1 IFC4, 2 IFC4X1.
    std::int32_t schemaIndex = 1;
    /// 0 while no model was created.
    ifcengine::SdaiModel model = 0;
    ifcengine::SdaiInstance project = 0;
    ifcengine::SdaiInstance ownerHistory = 0;
    /// The "Model" geometric representation context.
    ifcengine::SdaiInstance representationContext = 0;
    ifcengine::SdaiInstance parentPlacement = 0;
    ifcengine::SdaiInstance parent = 0;
};

/// One schema the writer can create: the name in the header and the EXPRESS file that selects
/// the engine's tables.
struct WriterSchema
{
    const char* name;
    const char* expressFile;
};
/// Index 0 IFC2X3, 1 IFC4, 2 IFC4X1.
extern const WriterSchema writerSchemaTable[3];

/// Writes an element as a given IFC entity type when the element's value of the pattern's
/// property matches the pattern.
struct TypeMapping
{
    model::FilterPattern pattern;
    QString ifcType;
};

/// An IFC entity and the placement made for it; either may be 0.
struct IfcEntityAndPlacement
{
    ifcengine::SdaiInstance entity = 0;
    ifcengine::SdaiInstance placement = 0;
};

/// Writes models as IFC4 Reference View files through the IFC engine. One writer serves one
/// export; it holds the export's unit instances, materials and type mappings. GUI thread only:
/// the engine's string mode is process-wide.
class IfcEngineWriter : public basic::IProgressDelegate
{
    Q_DECLARE_TR_FUNCTIONS(IfcWriter)

public:
    /// The project whose data is written; not owned, may be null.
    explicit IfcEngineWriter(domainBim::BimProject* project);
    ~IfcEngineWriter() override;

    basic::ErrorCode error() const { return m_error; }

    /// Creates the model of the schema row with its header and the fixed preamble: person,
    /// organisation, application, owner history, units, project and the "Model" context, and
    /// fills unitMap. A null description leaves the project's Description unset; an empty
    /// GlobalId gives a new one. False, with the model handle 0 and nothing created, when the
    /// engine makes no model.
    bool createModel(IfcModelContext& context, std::int32_t flags, std::int32_t schemaIndex,
        const IfcHeaderInfo& header, const QString& projectName, const QString& projectDescription,
        const QString& projectGlobalId, const IfcExportOptions& options);

    /// Appends the mappings of the type-mapping file to typeMappingRules, in file order. False
    /// when the file cannot be opened or is not well-formed XML ("Parsing error: %1" goes to the
    /// progress sink; the mappings before the error stay).
    bool readTypeMapping(const QString& path);

    /// The body of the surfaces: one styled triangulated face set per surface that has
    /// triangles, in a "Body" "Tessellation" representation. 0 when none has triangles.
    ifcengine::SdaiInstance createStyledTessellation(const IfcModelContext& context,
        const IfcExportOptions& options, domainGeometry3D::Surface* const* surfaces, int count);
    /// A grid container as an IFCGRID with its axes and a styled curve-set footprint, placed
    /// relative to the parent placement. Nothing without a lines element among its children.
    IfcEntityAndPlacement writeGrid(const IfcModelContext& context, const IfcExportOptions& options,
        domainGeometry3D::GeometricContainer* container, const QString& globalId,
        const QString& name, const QString& description, ifcengine::SdaiInstance parentPlacement);
    /// A horizontal alignment as an IFCALIGNMENT with its horizontal and, where found, vertical
    /// alignment curve. Nothing for an IFC4 export, a vertical alignment or one below another
    /// alignment.
    IfcEntityAndPlacement writeAlignment(const IfcModelContext& context,
        const IfcExportOptions& options, domainGeometry3D::ObjectAlignment* alignment,
        const QString& globalId, const QString& name, const QString& description);

    /// Unit symbol ("m", "m2", "°", ...) to its unit instance in the model being written.
    QHash<QString, ifcengine::SdaiInstance> unitMap;
    /// The type mappings read, in file order.
    QList<TypeMapping> typeMappingRules;
    /// The IFCMATERIAL made for each material name.
    QHash<QString, ifcengine::SdaiInstance> materialEntities;

private:
    /// Whether the element is hidden in the geometry project (for visibleOnly).
    bool isHidden(const domainGeometry3D::ObjectAlignment* element) const;

    domainBim::BimProject* m_project = nullptr;
    basic::ErrorCode m_error;
};

} // namespace datamodelIFC
