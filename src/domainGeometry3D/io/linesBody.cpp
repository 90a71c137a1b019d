// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/io/linesBody.h"

#include "domainGeometry3D/io/bodyStreams.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "geometry/geometry3D/Point.h"

#include <QDataStream>

#include <vector>

namespace domainGeometry3D {

using geometry3D::Point;

namespace {

constexpr qint64 lineBytes = 2 * int32Bytes;

} // namespace

bool writeLinesBinary(const ObjectLines& lines, QDataStream& stream, const Point& offset)
{
    writePoints(stream, lines.points(), offset);
    stream << qint32(lines.lines().size());
    for (const ObjectLines::Line& line : lines.lines())
        stream << qint32(line.first) << qint32(line.second);
    return stream.status() == QDataStream::Ok;
}

bool readLinesBinary(ObjectLines& lines, QDataStream& stream)
{
    std::vector<Point> vertices;
    if (!readPoints(stream, vertices))
        return false;
    const qint32 vertexCount = static_cast<qint32>(vertices.size());
    lines.m_lines.clear();
    lines.setPoints(std::move(vertices));

    qint32 lineCount = 0;
    bool ok = readCount(stream, lineCount, lineBytes);
    if (ok) {
        QVector<ObjectLines::Line> read;
        read.reserve(lineCount);
        for (qint32 i = 0; i < lineCount; ++i) {
            qint32 a = 0;
            qint32 b = 0;
            stream >> a >> b;
            if (a >= 0 && b >= 0 && a < vertexCount && b < vertexCount && a != b)
                read.append(ObjectLines::Line(std::uint32_t(a), std::uint32_t(b)));
        }
        ok = stream.status() == QDataStream::Ok;
        if (ok)
            lines.m_lines = read;
    }
    lines.computeBoundingBox();
    lines.rebuildRenderData();
    return ok;
}

} // namespace domainGeometry3D
