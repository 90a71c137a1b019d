// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"
#include "model/project/ImportOptionsBase.h"

#include <QChar>
#include <QColor>
#include <QDateTime>
#include <QString>

#include <array>

namespace geometry3D {
class STR;
}

namespace domainBim {

/// The options of one import of a file into the project, for every format at once: geometry
/// models, point clouds, schedules and bills of quantities. Each importer reads the fields that
/// concern it and ignores the rest. The record travels by value: the project fills one, copies it
/// into the importer's factory, the import dialog edits that copy, and after the import the
/// project keeps a copy with the new document, so that a re-import of the file runs with the same
/// settings. Copies own everything they hold.
///
/// The rotation is kept together with its sine and cosine, so it changes only through
/// setRotationAngle. The geometry of an import is transformed by importTransformation after the
/// axis codes (axisOrder) have been applied to each point.
class ImportOptions : public model::ImportOptionsBase
{
public:
    ImportOptions() = default;
    ImportOptions(const ImportOptions&) = default;
    ImportOptions& operator=(const ImportOptions&) = default;
    ~ImportOptions() override;

    /// Stores the angle (degrees, counter-clockwise about the vertical axis) with its sine and
    /// cosine.
    void setRotationAngle(double degrees);
    double rotationAngle() const { return m_rotationAngle; }
    double rotationSin() const { return m_rotationSin; }
    double rotationCos() const { return m_rotationCos; }

    /// What an importer applies to every coordinate: scale by scaleFactor, subtract shift, then
    /// turn about rotationPoint by the rotation angle. A shift whose coordinates all lie within
    /// 1e-6 of 0 does not translate; the rotation is set only when the angle or the x or y of
    /// rotationPoint exceeds 1e-6 in magnitude.
    geometry3D::STR importTransformation() const;
    /// Adapts the options to the suffix of the file being imported: for the program's own model
    /// files ("vqi" in the suffix, in any letter case) neither openings nor elements without
    /// geometry are read.
    void adjustForSuffix(const QString& suffix);

    // Geometry.

    /// Containers left without objects are removed with their properties.
    bool removeEmptyContainers = false;
    /// Uniform scale of every coordinate.
    double scaleFactor = 1.0;
    /// Subtracted from every coordinate after scaling.
    geometry3D::Point shift;
    /// Centre of the rotation; only x and y are stored with a document.
    geometry3D::Point rotationPoint;
    /// 3DS: swap face orientation and normals; ortho images: flip.
    bool swap = false;
    /// The codes of the new x, y and z (0 x, 1 y, 2 z, -1 -x, -2 -y, -3 -z); each in -3..2.
    std::array<int, 3> axisOrder { { 0, 1, 2 } };

    // Drawings (DWG, DGN) and SketchUp.

    /// Entities of invisible and frozen layers (objects on invisible layers) are imported too.
    bool importHiddenLayers = false;
    /// Entities of the same type and material are merged (ShapeXML: one folder per type).
    bool groupObjects = true;
    /// Externally referenced drawings are imported.
    bool resolveReferences = true;
    bool importBlockAttributes = false;

    // IFC and the program's own model files.

    bool readOpenings = true;
    /// Elements without geometric representation.
    bool readGenericObjects = false;
    /// Own model files: the object data section is read.
    bool readObjectData = true;
    /// Own model files: the polygon data of the file is kept.
    bool keepPolygonData = false;
    /// A building structure is derived after the import.
    bool createBuildingStructure = true;
    /// The derived building structure joins an existing one of the same source project.
    bool integrateBuildingStructure = true;

    // DWF, SketchUp, CityGML, ShapeXML.

    /// A composite of a single part is replaced by that part, keeping all properties.
    bool replaceComposites = false;
    /// DWF: the hierarchical quantity number at the end of object labels is removed.
    bool modifyLabels = false;
    /// Lines, circles and arcs (CityGML: lines and terrain intersections; ShapeXML: boundaries
    /// only).
    bool import2DGeometry = false;
    bool importTextures = true;
    /// DWF: the additional properties of the companion property file.
    bool importAdditionalProperties = true;
    /// Time stamp kept with the additional properties; invalid when there is none.
    QDateTime additionalPropertiesTime;

    // Post-processing.

    /// Configuration file of the post-processing steps chosen in the dialog.
    QString configFile;
    bool runPostProcess = false;

    // IFC reader.

    bool ifcCcwFaces = true;
    bool ifcSewShells = false;
    bool ifcFastBool = false;
    bool ifcDos = false;
    bool ifcCharCm = false;
    /// Properties are imported (CityGML can leave them out for decorative models).
    bool importAllProperties = true;
    /// The element's Tag becomes its ID.
    bool useTagAsId = false;
    /// Simplified geometry for reinforcement bars.
    bool ifcSimpleRebar = true;
    /// Consistency checks and geometry repair after Boolean operations.
    bool fixShapes = true;
    /// Annotations (text literals).
    bool importAnnotations = true;
    bool importAlignments = false;
    bool importSpaceBoundaries = false;
    /// Type objects of the types domain are created from the file's type objects.
    bool createTypes = false;
    /// Modelling precision of the geometry kernel.
    double modelingPrecision = 1e-5;

    // SketchUp and LandXML.

    /// Lines of the same colour are merged (LandXML: the lines of a cross section).
    bool mergeLines = false;
    /// 0 no face merging, 1 faces with the same material, 2 faces of the same group.
    int mergeFacesMode = 1;
    /// Back sides of faces whose front and back materials differ.
    bool createBackSides = false;
    /// Nested component instances are flattened.
    bool flattenHierarchy = false;
    /// Properties of merged objects: 0 the common ones, 1 all with an index for differing
    /// values, 2 none.
    int mergePropertiesMode = 0;
    /// Category, group or dictionary name put before property names.
    bool prefixPropertyNames = false;
    /// LandXML: gradients.
    bool importProfiles = false;
    bool importCrossSections = false;

    // Point clouds and images.

    /// Added to the red, green and blue channel of each point.
    std::array<int, 3> colorShift { { 0, 0, 0 } };
    /// Only every n-th line of a text point file is read; at least 1.
    int pointReduction = 1;
    /// Column separator of text point files.
    QChar separator = QLatin1Char(',');
    /// Ortho images: the colour made transparent; invalid for none.
    QColor transparentColor;

    // Schedules, quantities, city models.

    /// Schedules: an extended attribute carrying a GUID is identified by it.
    bool useGuid = true;
    /// Quantity files: the separate point file.
    QString pointFile;
    /// City models: the highest level of detail taken (0 to 4); -1 for none chosen.
    int levelOfDetail = -1;
    /// Bills of quantities: quantity rows are created.
    bool createQtyRows = false;

private:
    double m_rotationAngle = 0.0;
    double m_rotationSin = 0.0;
    double m_rotationCos = 1.0;
};

} // namespace domainBim
