// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/modelStream.h"

#include "domainGeometry3D/materials/Material.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QVariant>
#include <QtEndian>

namespace datamodelVqi {

void setUpModelStream(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_8);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

QByteArray uncompressedModelBytes(const QByteArray& bytes)
{
    // zlib expands at most about 1032 times.
    constexpr quint64 maxExpansion = 1032;
    if (bytes.size() < 6)
        return bytes;
    const quint32 claimed = qFromBigEndian<quint32>(bytes.constData());
    // A zlib stream opens with a method byte of deflate and a check that makes the first two
    // bytes a multiple of 31; the files written plainly never start that way.
    const auto method = quint8(bytes.at(4));
    const auto flags = quint8(bytes.at(5));
    const bool zlibHeader
        = (method & 0x0f) == 8 && (method >> 4) <= 7 && ((quint32(method) << 8) | flags) % 31 == 0;
    if (!zlibHeader || claimed == 0 || claimed > quint64(bytes.size() - 4) * maxExpansion)
        return bytes;
    const QByteArray uncompressed = qUncompress(bytes);
    return uncompressed.isEmpty() ? bytes : uncompressed;
}

bool fitsInStream(QDataStream& stream, qint32 count, int minBytes)
{
    if (count < 0)
        return false;
    const QIODevice* device = stream.device();
    return !device || qint64(count) <= device->bytesAvailable() / minBytes;
}

bool isPlainVariantType(quint32 type)
{
    switch (type) {
    case QVariant::Invalid:
    case QVariant::Bool:
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
    case QVariant::Char:
    case QVariant::String:
    case QVariant::StringList:
    case QVariant::ByteArray:
    case QVariant::Date:
    case QVariant::Time:
    case QVariant::DateTime:
    case QVariant::Url:
        return true;
    default:
        // Long, short, char, unsigned long, unsigned short, unsigned char and float, numbered
        // from 129 in this serialisation version.
        return type >= 129 && type <= 135;
    }
}

bool nextVariantIsPlain(QDataStream& stream)
{
    if (!stream.device())
        return false;
    const QByteArray type = stream.device()->peek(4);
    return type.size() == 4 && isPlainVariantType(qFromBigEndian<quint32>(type.constData()));
}

basic::Color4 readColour(QDataStream& stream)
{
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double alpha = 0.0;
    stream >> red >> green >> blue >> alpha;
    return basic::Color4(float(red), float(green), float(blue), float(alpha));
}

bool readMaterialRecord(QDataStream& stream, MaterialRecord& record)
{
    stream >> record.index >> record.name;
    record.ambient = readColour(stream);
    record.diffuse = readColour(stream);
    record.specular = readColour(stream);
    stream >> record.transparency >> record.shininess >> record.texture;
    return stream.status() == QDataStream::Ok;
}

void applyMaterialRecord(domainGeometry3D::Material& material, const MaterialRecord& record)
{
    material.setAmbient(record.ambient);
    material.setDiffuse(record.diffuse);
    material.setSpecular(record.specular);
    material.setTransparency(float(record.transparency));
    material.setShininess(float(record.shininess));
}

} // namespace datamodelVqi
