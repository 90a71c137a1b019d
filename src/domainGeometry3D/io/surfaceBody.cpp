// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/io/surfaceBody.h"

#include "domainGeometry3D/io/bodyStreams.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry2D/OBB.h"
#include "geometry/geometry2D/Point.h"
#include "geometry/geometry3D/OBB.h"
#include "geometry/geometry3D/Point.h"

#include <QDataStream>

#include <vector>

namespace domainGeometry3D {

using geometry3D::Point;
using geometry3D::TriangleIndex;

namespace {

constexpr qint64 triangleBytes = 3 * int32Bytes;
constexpr qint64 uvEntryBytes = int32Bytes + 6 * doubleBytes;
constexpr qint64 edgeBytes = 2 * int32Bytes;
/// A face entry holds at least its triangle count and its texture-coordinate count.
constexpr qint64 faceEntryBytes = 2 * int32Bytes;
/// A polygon entry holds at least its outline, triangle and texture-coordinate counts.
constexpr qint64 polygonEntryBytes = 3 * int32Bytes;

/// Writes the triangles with their texture-coordinate entries, as every owner group stores them.
void writeTriangleGroup(const Surface& surface, QDataStream& stream, const QVector<int>& numbers)
{
    stream << qint32(numbers.size());
    for (const int t : numbers) {
        const TriangleIndex& triangle = surface.triangles().at(t);
        stream << qint32(triangle[0]) << qint32(triangle[1]) << qint32(triangle[2]);
    }
    if (!surface.hasTextureCoordinates()) {
        stream << qint32(0);
        return;
    }
    stream << qint32(numbers.size());
    for (int k = 0; k < numbers.size(); ++k) {
        stream << qint32(k);
        // Stored as doubles, as the format has always kept them.
        for (const float value : surface.textureCoordinates().at(numbers.at(k)))
            stream << double(value);
    }
}

} // namespace

/// Reads one surface body section by section. Each section (for faces and polygons each entry)
/// is read and checked whole before it changes the surface, so a failure leaves only whole
/// sections behind. Friend of Surface, whose storage it fills as the body lays it out.
class SurfaceBodyReader
{
public:
    SurfaceBodyReader(Surface& surface, QDataStream& stream)
        : m_surface(surface)
        , m_stream(stream)
    { }

    bool read()
    {
        if (!readVertices())
            return false;
        const bool ok
            = readLooseTriangles() && readFaces() && readPolygons() && readEdges() && readBoxes();
        finish();
        return ok;
    }

private:
    /// The triangles of one owner group that were kept, with their texture coordinates when
    /// the group had one entry per triangle.
    struct Group
    {
        QVector<TriangleIndex> triangles;
        QVector<Surface::TriangleUv> uv;
        bool hasUv = false;
    };

    bool readVertices()
    {
        std::vector<Point> vertices;
        if (!readMarker(m_stream, vertexSectionMarker) || !readPoints(m_stream, vertices))
            return false;
        // Whatever mesh the surface still had would name vertices of another array.
        m_surface.clearMesh();
        m_vertexCount = static_cast<qint32>(vertices.size());
        m_surface.setPoints(std::move(vertices));
        return true;
    }

    bool readLooseTriangles()
    {
        Group group;
        if (!readMarker(m_stream, looseTriangleSectionMarker) || !readGroup(group))
            return false;
        addTriangles(group, 0);
        return true;
    }

    bool readFaces()
    {
        qint32 faceCount = 0;
        if (!readMarker(m_stream, faceSectionMarker)
            || !readCount(m_stream, faceCount, faceEntryBytes))
            return false;
        for (qint32 f = 0; f < faceCount; ++f) {
            Group group;
            if (!readGroup(group))
                return false;
            if (group.triangles.isEmpty())
                continue;
            // A new face has unknown planarity: the body does not store it.
            m_surface.appendFace(addTriangles(group, 0));
        }
        return true;
    }

    bool readPolygons()
    {
        qint32 polygonCount = 0;
        if (!readMarker(m_stream, polygonSectionMarker)
            || !readCount(m_stream, polygonCount, polygonEntryBytes))
            return false;
        for (qint32 p = 0; p < polygonCount; ++p) {
            qint32 outlineCount = 0;
            if (!readCount(m_stream, outlineCount, int32Bytes))
                return false;
            QVector<int> outline(outlineCount);
            for (int& index : outline)
                m_stream >> index;
            if (m_stream.status() != QDataStream::Ok)
                return false;
            for (const int index : qAsConst(outline)) {
                if (!isVertex(index))
                    return false;
            }
            Group group;
            if (!readGroup(group))
                return false;
            const int polygon = m_surface.addPolygon();
            Surface::PolygonRecord& record = *m_surface.polygon(polygon);
            record.outline = outline;
            record.triangles = addTriangles(
                group, static_cast<qint32>(Surface::PolygonOwnerBit | std::uint32_t(polygon)));
        }
        return true;
    }

    bool readEdges()
    {
        qint32 count = 0;
        if (!readMarker(m_stream, edgeSectionMarker) || !readCount(m_stream, count, edgeBytes))
            return false;
        QVector<Surface::Edge> edges;
        edges.reserve(count);
        for (qint32 i = 0; i < count; ++i) {
            qint32 a = 0;
            qint32 b = 0;
            m_stream >> a >> b;
            if (isVertex(a) && isVertex(b))
                edges.append(Surface::Edge(a, b));
        }
        if (m_stream.status() != QDataStream::Ok)
            return false;
        m_surface.m_edges += edges;
        return true;
    }

    bool readBoxes()
    {
        bool hasBox = false;
        m_stream >> hasBox;
        if (m_stream.status() != QDataStream::Ok)
            return false;
        if (hasBox) {
            geometry3D::OBB box;
            if (!box.read(m_stream))
                return false;
            m_surface.setOBB(box);
        }
        bool hasPlanBox = false;
        m_stream >> hasPlanBox;
        if (m_stream.status() != QDataStream::Ok)
            return false;
        if (hasPlanBox) {
            geometry2D::OBB box;
            if (!box.read(m_stream))
                return false;
            m_surface.setOBB2D(box);
        }
        return true;
    }

    /// Reads a triangle count, the triangles and their texture-coordinate entries, keeping the
    /// triangles with distinct corners that name vertices and the entries that belong to them.
    bool readGroup(Group& group)
    {
        qint32 count = 0;
        if (!readCount(m_stream, count, triangleBytes))
            return false;
        QVector<bool> kept(count, false);
        for (qint32 i = 0; i < count; ++i) {
            qint32 a = 0;
            qint32 b = 0;
            qint32 c = 0;
            m_stream >> a >> b >> c;
            if (isVertex(a) && isVertex(b) && isVertex(c) && a != b && b != c && a != c) {
                kept[i] = true;
                group.triangles.append(TriangleIndex(a, b, c));
            }
        }
        qint32 uvCount = 0;
        if (m_stream.status() != QDataStream::Ok || !readCount(m_stream, uvCount, uvEntryBytes))
            return false;
        QVector<Surface::TriangleUv> entries(uvCount, Surface::TriangleUv {});
        for (qint32 i = 0; i < uvCount; ++i) {
            qint32 ordinal = -1;
            m_stream >> ordinal;
            if (ordinal < 0 || ordinal >= uvCount)
                return false;
            for (float& value : entries[ordinal]) {
                double stored = 0.0;
                m_stream >> stored;
                value = static_cast<float>(stored);
            }
        }
        if (m_stream.status() != QDataStream::Ok)
            return false;
        if (uvCount == count) {
            group.hasUv = uvCount > 0;
            for (qint32 i = 0; i < count; ++i) {
                if (kept.at(i))
                    group.uv.append(entries.at(i));
            }
        } else if (uvCount != 0) {
            // Entries that cannot be matched with the triangles: the surface gets none.
            m_uvUsable = false;
        }
        return true;
    }

    /// Adds the group's triangles with the owner word and collects their texture coordinates;
    /// returns their new numbers.
    QVector<int> addTriangles(const Group& group, qint32 owner)
    {
        QVector<int> numbers;
        numbers.reserve(group.triangles.size());
        for (int k = 0; k < group.triangles.size(); ++k) {
            const TriangleIndex& t = group.triangles.at(k);
            const int number = m_surface.addTriangle(t[0], t[1], t[2]);
            m_surface.m_triangleOwners[number] = owner;
            numbers.append(number);
            if (group.hasUv)
                m_uv.append(group.uv.at(k));
        }
        return numbers;
    }

    /// Texture coordinates only when every triangle has its entry; then the loose list, the box
    /// and all four chunks.
    void finish()
    {
        if (m_uvUsable && m_uv.size() == m_surface.triangleCount())
            m_surface.m_textureCoordinates = m_uv;
        m_surface.finishMesh();
        m_surface.updateEdgeRenderData();
    }

    bool isVertex(qint32 index) const { return index >= 0 && index < m_vertexCount; }

    Surface& m_surface;
    QDataStream& m_stream;
    qint32 m_vertexCount = 0;
    QVector<Surface::TriangleUv> m_uv;
    bool m_uvUsable = true;
};

bool writeSurfaceBinary(const Surface& surface, QDataStream& stream, const Point& offset)
{
    stream << vertexSectionMarker;
    writePoints(stream, surface.points(), offset);

    stream << looseTriangleSectionMarker;
    writeTriangleGroup(surface, stream, surface.looseTriangles());

    stream << faceSectionMarker << qint32(surface.faceCount());
    for (int f = 0; f < surface.faceCount(); ++f)
        writeTriangleGroup(surface, stream, surface.faceRecord(f)->triangles);

    // Outlines are not part of the body: readers get polygons without them.
    stream << polygonSectionMarker << qint32(surface.polygonCount());
    for (int p = 0; p < surface.polygonCount(); ++p) {
        stream << qint32(0);
        writeTriangleGroup(surface, stream, surface.polygon(p)->triangles);
    }

    stream << edgeSectionMarker << qint32(surface.edgeCount());
    for (const Surface::Edge& edge : surface.edges())
        stream << qint32(edge.first) << qint32(edge.second);

    stream << surface.hasOBB();
    if (surface.hasOBB())
        surface.obbPtr()->write(stream, offset);
    stream << surface.hasOBB2D();
    if (surface.hasOBB2D())
        surface.obb2DPtr()->write(stream, geometry2D::Point(offset.x, offset.y));
    return stream.status() == QDataStream::Ok;
}

bool readSurfaceBinary(Surface& surface, QDataStream& stream)
{
    return SurfaceBodyReader(surface, stream).read();
}

} // namespace domainGeometry3D
