// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/io/alignmentBody.h"
#include "domainGeometry3D/io/linesBody.h"
#include "domainGeometry3D/io/surfaceBody.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry2D/OBB.h"
#include "geometry/geometry3D/OBB.h"
#include "geometry/geometry3D/Point.h"

#include <QByteArray>
#include <QDataStream>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

// A reader of the model files' layout written for the tests, independent of the writer: it
// reads every section strictly in order, every list with exactly the count written before it,
// and fails with the name of the section where a marker, a tag or a count does not fit. A file
// it reads whole, with nothing left after the set marker, has counts that equal its records.

namespace vq2Test {

/// A text as stored: null texts (length FF FF FF FF) are told apart from empty ones.
struct StoredText
{
    bool isNull = true;
    QString text;
};

struct StoredMaterial
{
    qint32 index = 0;
    QString name;
    QVector<double> colours; // ambient, diffuse, specular: red, green, blue, alpha each
    double transparency = 0.0;
    double shininess = 0.0;
    bool textureIsNull = true;
    QByteArray texture;
};

/// One record of the object hierarchy with the fields its tag has.
struct StoredObject
{
    qint32 tag = -1;
    qint32 index = 0;
    QString name;
    qint32 material = -2; // -2: the tag has no material field
    bool flag = false; // composite flag of a container, opening flag of a surface
    qint32 reference = -2; // representative element of a container, target of a proxy
    geometry3D::Point position; // of a point
    QJsonObject json; // of an alignment
    double station = 0.0; // of an alignment
    QList<StoredObject> children;
};

/// One record of the object data: its tag, its object and the coordinates it holds.
struct StoredData
{
    qint32 tag = -1;
    qint32 index = 0;
    QVector<geometry3D::Point> points;
    QStringList texts;
    bool hasBox = false;
    bool hasBox2D = false;
    geometry3D::Point boxCorner;
    geometry2D::Point box2DCorner;
};

struct StoredPropertyType
{
    QString name;
    qint32 dataType = 0;
    QString unit;
    bool hasTypeName = false;
    QString typeName;
};

struct StoredValue
{
    qint32 type = 0;
    qint32 object = 0;
    QVariant value;
};

struct StoredFile
{
    QList<StoredText> header;
    /// The JSON block of the header, without its prefix.
    QJsonObject headerJson;
    /// Where the export time stands in the stream, to mask it when two writes are compared.
    qint64 exportTimeOffset = -1;
    qint64 exportTimeLength = 0;
    QList<QPair<QString, qint32>> ids;
    QList<StoredMaterial> materials;
    QList<StoredObject> roots;
    QList<StoredData> data;
    QList<StoredPropertyType> types;
    QList<StoredValue> values;

    /// The ID of an index; empty for one the mapping does not hold.
    QString idOf(qint32 index) const
    {
        for (const auto& entry : ids) {
            if (entry.second == index)
                return entry.first;
        }
        return QString();
    }
    qint32 indexOf(const QString& id) const
    {
        for (const auto& entry : ids) {
            if (entry.first == id)
                return entry.second;
        }
        return -1;
    }
};

class Reader
{
public:
    explicit Reader(const QByteArray& bytes)
        : m_bytes(bytes)
        , m_stream(bytes)
    {
        m_stream.setVersion(QDataStream::Qt_4_8);
    }

    /// Empty when the whole stream was read; else where it went wrong.
    QString read(StoredFile& file)
    {
        if (!marker(1, "header") || !readHeader(file))
            return failure();
        if (!marker(2, "idMapping") || !readIds(file))
            return failure();
        if (!marker(3, "materialSection") || !readMaterials(file))
            return failure();
        if (!marker(4, "objSection") || !readObjects(file))
            return failure();
        if (!marker(5, "objDataSection") || !readData(file))
            return failure();
        if (!marker(6, "propertySection") || !marker(601, "propertyTypes") || !readTypes(file)
            || !marker(602, "propertyList") || !readValues(file))
            return failure();
        if (!marker(7, "setSection"))
            return failure();
        if (!m_stream.atEnd())
            return QStringLiteral("bytes after the set section");
        return QString();
    }

private:
    QString failure() const
    {
        return m_error.isEmpty() ? QStringLiteral("stream failed") : m_error;
    }
    bool fail(const QString& what)
    {
        if (m_error.isEmpty())
            m_error = what;
        return false;
    }
    bool ok() { return m_stream.status() == QDataStream::Ok || fail(QStringLiteral("short")); }
    bool marker(qint32 expected, const char* name)
    {
        qint32 value = 0;
        m_stream >> value;
        return (ok() && value == expected) || fail(QStringLiteral("marker of %1").arg(name));
    }
    bool count(qint32& value)
    {
        m_stream >> value;
        return (ok() && value >= 0 && value <= m_bytes.size()) || fail(QStringLiteral("count"));
    }
    StoredText text()
    {
        StoredText out;
        quint32 length = 0;
        m_stream >> length;
        if (length == 0xffffffffu)
            return out;
        out.isNull = false;
        if (length % 2 != 0 || length > quint32(m_bytes.size())) {
            fail(QStringLiteral("text length"));
            m_stream.setStatus(QDataStream::ReadCorruptData);
            return out;
        }
        QByteArray raw(int(length), '\0');
        m_stream.readRawData(raw.data(), int(length));
        for (int i = 0; i + 1 < raw.size(); i += 2)
            out.text.append(QChar(ushort((uchar(raw[i]) << 8) | uchar(raw[i + 1]))));
        return out;
    }
    geometry3D::Point point()
    {
        geometry3D::Point p;
        m_stream >> p.x >> p.y >> p.z;
        return p;
    }

    bool readHeader(StoredFile& file)
    {
        for (int i = 0; i < 7; ++i) {
            if (i == 4)
                file.exportTimeOffset = m_stream.device()->pos();
            file.header.append(text());
            if (i == 4)
                file.exportTimeLength = m_stream.device()->pos() - file.exportTimeOffset;
        }
        const QString block = file.header.at(3).text;
        if (block.startsWith(QLatin1String("_JSON_")))
            file.headerJson = QJsonDocument::fromJson(block.mid(6).toUtf8()).object();
        return ok();
    }
    bool readIds(StoredFile& file)
    {
        qint32 n = 0;
        if (!count(n))
            return false;
        for (qint32 i = 0; i < n; ++i) {
            const StoredText id = text();
            qint32 index = 0;
            m_stream >> index;
            file.ids.append({ id.text, index });
        }
        return ok();
    }
    bool readMaterials(StoredFile& file)
    {
        qint32 n = 0;
        if (!count(n))
            return false;
        for (qint32 i = 0; i < n && ok(); ++i) {
            StoredMaterial material;
            m_stream >> material.index;
            material.name = text().text;
            for (int c = 0; c < 12; ++c) {
                double value = 0.0;
                m_stream >> value;
                material.colours.append(value);
            }
            m_stream >> material.transparency >> material.shininess;
            quint32 length = 0;
            m_stream >> length;
            if (length != 0xffffffffu) {
                if (length > quint32(m_bytes.size()))
                    return fail(QStringLiteral("texture length"));
                material.textureIsNull = false;
                material.texture.resize(int(length));
                m_stream.readRawData(material.texture.data(), int(length));
            }
            file.materials.append(material);
        }
        return ok();
    }
    bool readObjects(StoredFile& file)
    {
        qint32 n = 0;
        if (!count(n))
            return false;
        for (qint32 i = 0; i < n; ++i) {
            StoredObject root;
            if (!readObject(root, -1))
                return false;
            if (root.tag != 0)
                return fail(QStringLiteral("root tag %1").arg(root.tag));
            file.roots.append(root);
        }
        return ok();
    }
    bool allowed(qint32 parent, qint32 child) const
    {
        static const QList<qint32> belowContainers = { 1, 2, 3, 5, 7, 10, 11, 12 };
        switch (parent) {
        case -1:
            return child == 0;
        case 0:
        case 1:
            return belowContainers.contains(child);
        case 10:
            return child != 1 && belowContainers.contains(child);
        case 3:
            return child == 3;
        default:
            return false;
        }
    }
    bool readChildren(StoredObject& parent)
    {
        qint32 n = 0;
        if (!count(n))
            return false;
        for (qint32 i = 0; i < n; ++i) {
            StoredObject child;
            if (!readObject(child, parent.tag))
                return false;
            parent.children.append(child);
        }
        return true;
    }
    bool readObject(StoredObject& object, qint32 parentTag)
    {
        m_stream >> object.tag;
        if (!ok() || !allowed(parentTag, object.tag))
            return fail(QStringLiteral("object tag %1 below %2").arg(object.tag).arg(parentTag));
        m_stream >> object.index;
        switch (object.tag) {
        case 0:
            object.name = text().text;
            return ok() && readChildren(object);
        case 1:
            object.name = text().text;
            m_stream >> object.flag >> object.reference;
            return ok() && readChildren(object);
        case 2:
            object.name = text().text;
            return ok();
        case 3:
            object.name = text().text;
            m_stream >> object.material >> object.flag;
            return ok() && readChildren(object);
        case 5:
        case 7:
            object.name = text().text;
            m_stream >> object.material;
            return ok();
        case 10:
            object.name = text().text;
            m_stream >> object.reference;
            return ok() && readChildren(object);
        case 11:
            object.name = text().text;
            m_stream >> object.material;
            object.position = point();
            return ok();
        case 12: {
            const QString block = text().text;
            if (!block.startsWith(QLatin1String("_JSON_")))
                return fail(QStringLiteral("alignment text"));
            object.json = QJsonDocument::fromJson(block.mid(6).toUtf8()).object();
            object.name = object.json.value(QStringLiteral("name")).toString();
            m_stream >> object.material >> object.station;
            return ok();
        }
        default:
            return fail(QStringLiteral("object tag %1").arg(object.tag));
        }
    }
    bool readData(StoredFile& file)
    {
        qint32 n = 0;
        if (!count(n))
            return false;
        for (qint32 i = 0; i < n; ++i) {
            StoredData record;
            m_stream >> record.tag;
            if (record.tag != 14)
                m_stream >> record.index;
            if (!ok() || !readDataBody(record))
                return fail(QStringLiteral("data record %1 of tag %2").arg(i).arg(record.tag));
            file.data.append(record);
        }
        return ok();
    }
    bool readDataBody(StoredData& record)
    {
        switch (record.tag) {
        case 4: {
            domainGeometry3D::Surface surface(nullptr, QStringLiteral("s"), QStringLiteral("s"));
            if (!domainGeometry3D::readSurfaceBinary(surface, m_stream))
                return false;
            record.points
                = QVector<geometry3D::Point>(surface.points().begin(), surface.points().end());
            return true;
        }
        case 6: {
            qint32 n = 0;
            if (!count(n))
                return false;
            for (qint32 i = 0; i < n; ++i) {
                record.texts.append(text().text);
                double size = 0.0;
                double rotation = 0.0;
                m_stream >> size >> rotation;
                record.points.append(point());
            }
            return ok();
        }
        case 8: {
            domainGeometry3D::ObjectLines lines(nullptr, QStringLiteral("l"), QStringLiteral("l"));
            if (!domainGeometry3D::readLinesBinary(lines, m_stream))
                return false;
            record.points
                = QVector<geometry3D::Point>(lines.points().begin(), lines.points().end());
            return true;
        }
        case 13: {
            domainGeometry3D::ObjectAlignment alignment(
                nullptr, QStringLiteral("a"), QStringLiteral("a"));
            if (!domainGeometry3D::readAlignmentBinary(alignment, m_stream))
                return false;
            record.points
                = QVector<geometry3D::Point>(alignment.points().begin(), alignment.points().end());
            return true;
        }
        case 14:
            return true;
        case 15: {
            m_stream >> record.hasBox;
            if (record.hasBox) {
                geometry3D::OBB box;
                if (!box.read(m_stream))
                    return false;
                record.boxCorner = box.corner();
            }
            m_stream >> record.hasBox2D;
            if (record.hasBox2D) {
                geometry2D::OBB box;
                if (!box.read(m_stream))
                    return false;
                record.box2DCorner = box.corner;
            }
            return ok();
        }
        default:
            return false;
        }
    }
    bool readTypes(StoredFile& file)
    {
        qint32 n = 0;
        if (!count(n))
            return false;
        for (qint32 i = 0; i < n; ++i) {
            StoredPropertyType type;
            type.name = text().text;
            m_stream >> type.dataType;
            type.unit = text().text;
            if (type.dataType == 0) {
                type.hasTypeName = true;
                type.typeName = text().text;
            }
            file.types.append(type);
        }
        return ok();
    }
    bool readValues(StoredFile& file)
    {
        qint32 n = 0;
        if (!count(n))
            return false;
        for (qint32 i = 0; i < n && ok(); ++i) {
            StoredValue value;
            m_stream >> value.type >> value.object >> value.value;
            if (value.type < 0 || value.type >= file.types.size())
                return fail(QStringLiteral("type position %1").arg(value.type));
            file.values.append(value);
        }
        return ok();
    }

    QByteArray m_bytes;
    QDataStream m_stream;
    QString m_error;
};

/// Reads the bytes into the file; empty when they were read whole.
inline QString readFile(const QByteArray& bytes, StoredFile& file)
{
    Reader reader(bytes);
    return reader.read(file);
}

/// The bytes with the export time blanked, so that two writes of one model can be compared.
inline QByteArray withoutExportTime(const QByteArray& bytes)
{
    StoredFile file;
    readFile(bytes, file);
    QByteArray out = bytes;
    if (file.exportTimeOffset >= 0)
        out.replace(int(file.exportTimeOffset), int(file.exportTimeLength), "<time>");
    return out;
}

/// Finds the record with the index below the records (depth first); null when none has it.
inline const StoredObject* findObject(const QList<StoredObject>& records, qint32 index)
{
    for (const StoredObject& record : records) {
        if (record.index == index)
            return &record;
        if (const StoredObject* found = findObject(record.children, index))
            return found;
    }
    return nullptr;
}

/// The number of records below the records, at every depth.
inline int objectCount(const QList<StoredObject>& records)
{
    int n = records.size();
    for (const StoredObject& record : records)
        n += objectCount(record.children);
    return n;
}

} // namespace vq2Test
