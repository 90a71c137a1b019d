// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Color.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QDataStream;

namespace domainGeometry3D {
class Material;
}

namespace datamodelVqi {

// What the readers of the program's binary model files (VQI binary and VQ2) share: the stream
// settings, the optional compression and the checks that keep a corrupt file from making a
// reader allocate or decode without bound.

/// Gives the stream the settings of the files: serialisation version 12 (as the files of the
/// earlier releases), big-endian, doubles in double precision.
void setUpModelStream(QDataStream& stream);

/// The bytes of a stored model file as a stream reads them: uncompressed when they are in Qt's
/// compressed form (a 4-byte size, then a zlib stream), else as they are. A size larger than
/// the compressed bytes can give is not believed: such bytes are taken as they are.
QByteArray uncompressedModelBytes(const QByteArray& bytes);

/// Whether count records of at least minBytes each can still follow in the stream; false for a
/// negative count.
bool fitsInStream(QDataStream& stream, qint32 count, int minBytes);

/// Whether a stored variant of this type number (in the files' serialisation version) is one a
/// property value can hold: plain numbers, texts, dates and times. Nested lists and maps, images
/// and types of other programs are refused, so a crafted value cannot recurse or decode
/// without bound.
bool isPlainVariantType(quint32 type);
/// Whether the variant that the stream holds next is of a plain type (see above); the stream is
/// not moved.
bool nextVariantIsPlain(QDataStream& stream);

/// A colour stored as four doubles: red, green, blue and alpha.
basic::Color4 readColour(QDataStream& stream);

/// One material as both formats store it: the index of its ID, its name, the three colours,
/// transparency, shininess and the texture field (null when there is none).
struct MaterialRecord
{
    qint32 index = 0;
    QString name;
    basic::Color4 ambient;
    basic::Color4 diffuse;
    basic::Color4 specular;
    double transparency = 0.0;
    double shininess = 0.0;
    QByteArray texture;
};

/// Reads one material record; false when the stream failed on it.
bool readMaterialRecord(QDataStream& stream, MaterialRecord& record);
/// Gives the material the record's colours, transparency and shininess; the texture field is
/// the format's own to interpret.
void applyMaterialRecord(domainGeometry3D::Material& material, const MaterialRecord& record);

} // namespace datamodelVqi
