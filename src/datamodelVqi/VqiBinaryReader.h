// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>

class QDataStream;

namespace model {
class IContainer;
}

namespace domainGeometry3D {
class GeometricElement;
}

namespace datamodelVqi {

class DataVqi;
class FactoryBase;

/// Reads one stream in the VQI binary layout (the project's ".vqb" model files) into the
/// factory's model: header, ID mapping, materials with their PNG textures, the object hierarchy,
/// the element data and the property values, each section opened by its marker. The file's IDs
/// are taken as they are: no namespace, no ID replacements, no coordinate conversion and no
/// import rules.
///
/// The stream is untrusted: a wrong marker, counts beyond the bytes left, a record that breaks
/// off, an unknown record kind (which would leave the rest of the stream misread), nesting deeper
/// than a bound and property values of kinds no property holds end the read with a negative
/// result that names the section. What was made before stays in the factory's model; only a
/// read that reached the sets marker reports success. Lines go to the entry's progress sink.
/// One reader serves one read on the GUI thread.
class VqiBinaryReader
{
    Q_DECLARE_TR_FUNCTIONS(DataVqi)

public:
    /// Containers may nest at most this deep; a deeper file is taken as corrupt.
    static constexpr int maxNestingDepth = 1000;

    VqiBinaryReader(DataVqi& entry, FactoryBase& factory);

    /// Reads every section. 1 "OK" after the sets marker; 0 "Import aborted!" when the user
    /// cancelled; a negative code with an error line naming the section otherwise. Openings and
    /// cut parts are linked to their hosts only after a complete read.
    basic::ErrorCode read(QDataStream& stream);

    /// The ID of the index; empty for an index the ID mapping lacks.
    QString idForIndex(qint32 index) const { return m_ids.value(index); }

private:
    /// A property type as the file lists it.
    struct TypeRecord
    {
        QString name;
        qint32 dataType = 0;
        QString unit;
        QString typeName;
    };

    // Sections and records: false when the stream broke off or held something it may not.

    bool binReadHeader(QDataStream& stream);
    bool binReadIdMapping(QDataStream& stream);
    bool binReadMaterialSection(QDataStream& stream);
    bool binReadMaterial(QDataStream& stream);
    bool binReadObjSection(QDataStream& stream);
    bool binReadRootContainer(QDataStream& stream);
    /// Reads count child entries under the parent.
    bool binReadChildren(QDataStream& stream, model::IContainer* parent, qint32 count);
    bool binReadContainer(QDataStream& stream, model::IContainer* parent, int number);
    bool binReadObject3D(QDataStream& stream, model::IContainer* parent);
    bool binReadObjectLines(QDataStream& stream, model::IContainer* parent);
    bool binReadObjectText(QDataStream& stream, model::IContainer* parent);
    bool binReadGenericObject(QDataStream& stream, model::IContainer* parent);
    bool binReadObjDataSection(QDataStream& stream);
    bool binReadData3D(QDataStream& stream);
    bool binReadDataLines(QDataStream& stream);
    bool binReadDataText(QDataStream& stream);
    bool binReadPropertySection(QDataStream& stream);
    bool binReadPropertyTypes(QDataStream& stream);
    bool binReadPropertyList(QDataStream& stream);
    bool binReadProperty(QDataStream& stream);
    bool binReadSetMarker(QDataStream& stream);

    /// Reads an int and compares it with the expected marker.
    static bool readMarker(QDataStream& stream, qint32 expected);
    /// Gives the element the factory's material of the index, or the default of its kind.
    void setMaterial(domainGeometry3D::GeometricElement* element, qint32 materialIndex);

    DataVqi& m_entry;
    FactoryBase& m_factory;
    /// Index to ID, from the ID mapping.
    QMap<qint32, QString> m_ids;
    QList<TypeRecord> m_types;
    int m_containerCount = 0;
    int m_depth = 0;
};

} // namespace datamodelVqi
