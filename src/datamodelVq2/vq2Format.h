// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

class QByteArray;
class QDataStream;

namespace datamodelVq2 {

// The layout of the program's own binary model files (VQ2): numbered sections, each opened by
// its int marker, holding the header, the ID mapping, the materials, the object hierarchy, the
// element data and the property values. Writer and reader share these names.

// Section markers, in stream order.
constexpr qint32 headerMarker = 1;
constexpr qint32 idMappingMarker = 2;
constexpr qint32 materialSectionMarker = 3;
constexpr qint32 objectSectionMarker = 4;
constexpr qint32 objectDataSectionMarker = 5;
constexpr qint32 propertySectionMarker = 6;
constexpr qint32 propertyTypesMarker = 601;
constexpr qint32 propertyListMarker = 602;
constexpr qint32 setSectionMarker = 7;

/// Tags of the object hierarchy's records.
enum ObjectTag : qint32 {
    RootContainerTag = 0,
    ContainerTag = 1,
    GenericObjectTag = 2,
    SurfaceTag = 3,
    TextTag = 5,
    LinesTag = 7,
    ProxyTag = 10,
    PointTag = 11,
    AlignmentTag = 12
};

/// Whether the tag is one of an object record (a root container's is not).
bool isObjectTag(qint32 tag);
/// Whether a record of the parent tag may hold a child record of the child tag: a root container
/// or a container any, a proxy any but a container, a surface only surfaces (its parts and
/// openings).
bool mayHold(qint32 parentTag, qint32 childTag);

/// Tags of the element data records.
enum DataTag : qint32 {
    SurfaceDataTag = 4,
    TextDataTag = 6,
    LinesDataTag = 8,
    AlignmentDataTag = 13,
    /// A record without data; readers pass over it.
    EmptyDataTag = 14,
    ContainerBoxesTag = 15
};

/// The number of QDataStream's serialisation version of the files.
constexpr int streamVersionNumber = 12;
/// No object, material or target.
constexpr qint32 noIndex = -1;

/// Starts the texts that carry a JSON object (the header's translation block, alignment records).
inline const QString jsonPrefix = QStringLiteral("_JSON_");
/// Joins two header fields into one text.
inline const QString fieldSeparator = QStringLiteral("##");

// Members of the header's JSON block.
inline const QString translationXKey = QStringLiteral("TranslationX");
inline const QString translationYKey = QStringLiteral("TranslationY");
inline const QString translationZKey = QStringLiteral("TranslationZ");
inline const QString programVersionKey = QStringLiteral("OrvaneVersion");
inline const QString streamVersionKey = QStringLiteral("QDataStreamVersion");

// Members of an alignment record's JSON text.
inline const QString alignmentNameKey = QStringLiteral("name");
inline const QString alignmentTotalLengthKey = QStringLiteral("totalLength");
inline const QString alignmentVersionKey = QStringLiteral("version");
inline const QString alignmentTypeKey = QStringLiteral("type");

// The header of a file that consolidates several models.
inline const QString consolidatedSourceApp = QStringLiteral("ORVANE QZ");
inline const QString formatName = QStringLiteral("vq2");
inline const QString consolidatedSourceFileName = QStringLiteral("---");

/// Gives the stream the settings of the format: serialisation version 12 (as the files of the
/// earlier releases), big-endian, doubles in double precision.
void setUpStream(QDataStream& stream);

/// The bytes of a stored model file as a stream reads them: uncompressed when they are in Qt's
/// compressed form (a 4-byte size, then a zlib stream), else as they are. A size larger than
/// the compressed bytes can give is not believed: such bytes are taken as they are.
QByteArray uncompressedModelBytes(const QByteArray& bytes);

} // namespace datamodelVq2
