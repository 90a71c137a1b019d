// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Point.h"

#include <QCoreApplication>
#include <functional>
#include <QList>
#include <QSet>
#include <QVector>

#include <array>
#include <QString>

class QXmlStreamReader;

namespace model {
class IContainer;
class IContainerObject;
} // namespace model

namespace domainGeometry3D {
class GeometricContainer;
class Material;
class Model;
class Surface;
} // namespace domainGeometry3D

namespace datamodelVqi {

class DataVqi;

/// The file's length unit as a catalogue code and its factor to metres: "foot" and "inch" (any
/// letter case) are read as "ft" and "in"; a text that is no catalogue code gives an empty code;
/// a factor below 1e-5 (no known conversion) gives 1.
struct FileUnit
{
    QString code;
    double scale = 1.0;
};
FileUnit fileUnit(const QString& text);

/// Reads the sections of a VQI XML file that carry the model: "objectSection" and
/// "extendedObjectSection" (the file's unit, its materials, and root containers, containers and
/// objects) and "objectDataSection" (surface meshes with texture coordinates, face outlines and
/// boxes, line sets and text items), all made through the entry's factory. IDs pass through the
/// entry's ID replacements and get the options' namespace; root containers record their model
/// translation and rotation with the entry and carry the file's name as "ImportFileName"; points
/// are converted into the project's frame. Problems inside an element are debug lines and drop
/// only what they concern; a cancel raises the reader's "Aborted" error. Property sections go
/// to their own reader; set sections, proxies, point and alignment objects are passed over. One reader serves one section
/// element; each element reader stops on its own end element, so a sibling that follows without
/// white space is read too.
class VqiObjectSectionReader
{
    Q_DECLARE_TR_FUNCTIONS(VqiObjectSectionReader)

public:
    /// materialFallback: the model whose materials serve surfaces whose material the file does
    /// not hold; may be null.
    VqiObjectSectionReader(DataVqi& entry, domainGeometry3D::Model* materialFallback);

    /// Reads the section element the reader stands on up to its end element.
    void readSection(QXmlStreamReader& reader);

private:
    void readObjectSection(QXmlStreamReader& reader);
    void readExtendedObjectSection(QXmlStreamReader& reader);
    void readMaterialSection(QXmlStreamReader& reader);
    void readMaterial(QXmlStreamReader& reader);
    void readRootContainer(QXmlStreamReader& reader);
    void readContainer(QXmlStreamReader& reader);
    /// Reads one child of a container; false for an element no container holds.
    bool readObject(QXmlStreamReader& reader);
    void readObject3D(QXmlStreamReader& reader);
    void readObjectLines(QXmlStreamReader& reader);
    void readObjectText(QXmlStreamReader& reader);
    void readGenericObject(QXmlStreamReader& reader);

    void readObjectDataSection(QXmlStreamReader& reader);
    /// The element that the data element's "refID" names, of the class T; null (with a debug
    /// line) when the factory has none or one of another class, or when its ID was skipped.
    template <typename T> T* dataElement(QXmlStreamReader& reader, const char* function);
    void readData3D(QXmlStreamReader& reader);
    void readDataLines(QXmlStreamReader& reader);
    void readDataText(QXmlStreamReader& reader);
    void readPoint(QXmlStreamReader& reader);
    void readLine(QXmlStreamReader& reader);
    void readTriangle(QXmlStreamReader& reader);
    void readPolyline(QXmlStreamReader& reader);
    void readOptOBB(QXmlStreamReader& reader);
    void readOptOBBxy(QXmlStreamReader& reader);
    /// A point of the file in the project's frame: the root's model rotation and translation,
    /// the unit, the import offset and the import rotation about its centre.
    geometry3D::Point transformPoint(double x, double y, double z) const;
    /// A direction of the file in the project's frame: the root's model rotation, the unit and
    /// the import rotation.
    geometry3D::Point transformDirection(double x, double y, double z) const;
    /// Rotation of the current root and copies of the import options' frame.
    geometry3D::Point rootRotated(double x, double y, double z) const;

    /// Reads tokens until the end element of the name; false when the document ended or the
    /// user cancelled first. Each start element met goes to the handler.
    bool readChildren(QXmlStreamReader& reader, QLatin1String endName,
        const std::function<void(QXmlStreamReader&)>& handler);
    /// The attribute as an ID: replaced through the ID map.
    QString mappedId(QXmlStreamReader& reader, QLatin1String attribute) const;
    /// The same with the import's namespace in front.
    QString objectId(QXmlStreamReader& reader, QLatin1String attribute) const;
    void recordRoot(const model::IContainerObject* object);
    QString filePrefix() const;

    DataVqi& m_entry;
    domainGeometry3D::Model* m_materialFallback;
    model::IContainer* m_parent = nullptr;
    domainGeometry3D::GeometricContainer* m_root = nullptr;
    QList<domainGeometry3D::GeometricContainer*> m_roots;

    // The element whose data are being read.
    bool m_inFace = false;
    QVector<geometry3D::Point> m_points;
    QVector<int> m_indices;
    QVector<std::array<float, 6>> m_textureCoordinates;
    QVector<QVector<int>> m_faces;
    QVector<int> m_faceOfTriangle;
    QSet<QString> m_triangleKeys;
    domainGeometry3D::Surface* m_surface = nullptr;
    bool m_skipTextureCoordinates = false;

    double m_sin = 0.0;
    double m_cos = 1.0;
    double m_centreX = 0.0;
    double m_centreY = 0.0;
    geometry3D::Point m_offset;
};

} // namespace datamodelVqi
