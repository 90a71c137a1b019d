// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "geometry/geometry3D/Point.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

class QDataStream;

namespace model {
class Element;
class IContainer;
} // namespace model

namespace domainGeometry3D {
class GeometricElement;
class Material;
class Project;
} // namespace domainGeometry3D

namespace datamodelVq2 {

class Factory;

/// Reads one stream in the program's own binary model format (VQ2) into a factory's model,
/// section by section: header and metadata, ID mapping, materials with their textures, the
/// object hierarchy, the element data and the property values. Every object, material and value
/// is made through the factory; IDs get the namespace of the factory's options, and elements are
/// moved by the options' import transformation as they are completed. The header's translation
/// is kept, not applied.
///
/// The stream is untrusted: counts beyond the bytes left, a stream that fails inside a record,
/// nesting deeper than a bound and values of kinds no property holds end the read with false.
/// What was made before stays in the factory's model; the caller decides whether to keep it.
/// A reader lives for one read, on the GUI thread; progress, error lines and the user's cancel
/// request go through the sink given to read.
class Vq2Reader : public basic::IProgressDelegate
{
    Q_DECLARE_TR_FUNCTIONS(datamodelVq2::Vq2Reader)

public:
    /// Containers may nest at most this deep; a deeper file is taken as corrupt.
    static constexpr int maxNestingDepth = 1000;

    /// The project gives its texture folder and the fallback of materials the file does not
    /// hold (its default model's); may be null.
    explicit Vq2Reader(domainGeometry3D::Project* project);
    ~Vq2Reader() override;

    /// The path of the file being read; texture files are looked for beside it.
    void setFileName(const QString& path) { m_fileName = path; }

    /// Reads every section into the factory's model and finishes the import. False when a
    /// section failed or the user cancelled.
    bool read(Factory* factory, QDataStream& stream, basic::IProgress* progress);

    /// TranslationX, TranslationY and TranslationZ of the header; (0, 0, 0) without them.
    const geometry3D::Point& translation() const { return m_translation; }

    /// Reads one int; false, with debug lines naming the section, when it is not the expected
    /// one or the stream failed.
    bool checkNumber(QDataStream& stream, qint32 expected, const QString& section);

private:
    /// A property type as the file lists it.
    struct TypeRecord
    {
        QString name;
        qint32 dataType = 0;
        QString unit;
        /// The file's own name of a type the program does not know (data type 0).
        QString typeName;
    };

    // Sections: 0 on success, negative on failure.

    int readHeader(QDataStream& stream);
    int readIdMapping(QDataStream& stream);
    int readMaterialSection(QDataStream& stream);
    bool readMaterial(QDataStream& stream);
    void readTextureFile(domainGeometry3D::Material& material, const QString& fileName);
    int readObjectSection(QDataStream& stream);
    int readObjectDataSection(QDataStream& stream);
    int readPropertySection(QDataStream& stream);
    int readPropertyTypes(QDataStream& stream);
    int readProperty(QDataStream& stream);
    int readSetSection(QDataStream& stream);

    // Records of the object hierarchy: false when the stream failed or the user cancelled.

    bool readRootContainer(QDataStream& stream);
    /// The child list of a record of the parent tag: the children that tag may hold are read,
    /// other tags are passed over with a debug line.
    bool readChildren(QDataStream& stream, model::IContainer* parent, qint32 parentTag);
    bool readContainer(QDataStream& stream, model::IContainer* parent);
    bool readObject3D(QDataStream& stream, model::IContainer* parent);
    bool readProxy(QDataStream& stream, model::IContainer* parent);
    bool readObjectLines(QDataStream& stream, model::IContainer* parent);
    bool readObjectText(QDataStream& stream, model::IContainer* parent);
    bool readObjectPoint(QDataStream& stream, model::IContainer* parent);
    bool readObjectAlignment(QDataStream& stream, model::IContainer* parent);
    bool readGenericObject(QDataStream& stream, model::IContainer* parent);
    /// The record of an element kind with a material (lines, texts): made by create from the ID
    /// and name read, then given the material read or the default of its kind.
    bool readElementWithMaterial(QDataStream& stream,
        const std::function<domainGeometry3D::GeometricElement*(const QString&, const QString&)>&
            create);
    /// Reads the record of a tag that may stand in a child list; false for other tags too.
    bool readChild(QDataStream& stream, qint32 tag, model::IContainer* parent);

    // Records of the object data: 0, -1 bad body, -2 no such object, -3 another kind.

    int readData3D(QDataStream& stream);
    int readDataText(QDataStream& stream);
    int readDataLines(QDataStream& stream);
    int readDataAlignment(QDataStream& stream);
    int readDataContainer(QDataStream& stream);
    /// The element of the index read next; null when the model has none under its ID.
    model::Element* readDataElement(QDataStream& stream, QString& id);

    /// The ID of the index with the import's namespace; empty for an index the mapping lacks.
    QString objectId(qint32 index) const;
    /// The material of the index that this read made; with the fallback, else the project's
    /// default model's of that ID.
    domainGeometry3D::Material* material(qint32 index, bool projectFallback) const;
    /// Whether count records of at least minBytes each can still follow in the stream.
    static bool fits(QDataStream& stream, qint32 count, int minBytes);
    void reportPosition(QDataStream& stream);

    domainGeometry3D::Project* m_project;
    QString m_fileName;
    Factory* m_factory = nullptr;
    /// Index to ID, from the ID mapping.
    QHash<qint32, QString> m_ids;
    QVector<TypeRecord> m_types;
    geometry3D::Point m_translation;
    int m_dataRecords = 0;
    QString m_namespace;
    qint64 m_size = 0;
    int m_depth = 0;
};

} // namespace datamodelVq2
