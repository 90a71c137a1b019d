// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/io/alignmentBody.h"

#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/io/bodyStreams.h"
#include "geometry/geometry3D/Point.h"

#include <QDataStream>

#include <vector>

namespace domainGeometry3D {

using geometry3D::Point;
using geometry3D::Segment;

/// Reads one alignment body section by section, the segments one by one, each checked whole
/// before it changes the alignment. Friend of ObjectAlignment, whose storage it fills as the
/// body lays it out.
class AlignmentBodyReader
{
public:
    AlignmentBodyReader(ObjectAlignment& alignment, QDataStream& stream)
        : m_alignment(alignment)
        , m_stream(stream)
    { }

    bool read()
    {
        if (!readVertices())
            return false;
        const bool ok = readPolyline() && readSegments();
        if (m_alignment.hasBoundingBox())
            m_alignment.computeBoundingBox();
        return ok;
    }

private:
    bool readVertices()
    {
        std::vector<Point> vertices;
        if (!readMarker(m_stream, vertexSectionMarker) || !readPoints(m_stream, vertices))
            return false;
        // Segments of an earlier build would point into the array about to be replaced.
        m_alignment.clearGeometry();
        m_vertexCount = static_cast<qint32>(vertices.size());
        m_alignment.setPoints(std::move(vertices));
        return true;
    }

    bool readPolyline()
    {
        qint32 count = 0;
        if (!readMarker(m_stream, polylineSectionMarker) || !readCount(m_stream, count, int32Bytes))
            return false;
        QVector<qint32> entries(count);
        for (qint32& entry : entries)
            m_stream >> entry;
        if (m_stream.status() != QDataStream::Ok)
            return false;
        m_alignment.m_polyline.reserve(count);
        for (const qint32 entry : qAsConst(entries)) {
            if (entry >= 0 && entry < m_vertexCount)
                m_alignment.m_polyline.append(std::uint32_t(entry));
        }
        m_alignment.updatePolylineDisplay();
        m_alignment.updateStations();
        return true;
    }

    bool readSegments()
    {
        qint32 count = 0;
        if (!readMarker(m_stream, segmentSectionMarker) || !readCount(m_stream, count, int32Bytes))
            return false;
        double station = m_alignment.stationStart();
        for (qint32 i = 0; i < count; ++i) {
            qint32 kind = 0;
            m_stream >> kind;
            qint32 start = -1;
            qint32 end = -1;
            qint32 centre = -1;
            qint32 control = -1;
            double length = 0.0;
            double radius = 0.0;
            double radiusEnd = 0.0;
            switch (kind) {
            case Segment::Undefined:
                break;
            case Segment::Line:
                m_stream >> start >> end >> length;
                break;
            case Segment::Curve:
                m_stream >> start >> end >> centre >> control >> length >> radius;
                radiusEnd = radius;
                break;
            case Segment::Spiral:
                m_stream >> start >> end >> control >> length >> radius >> radiusEnd;
                break;
            default:
                return false;
            }
            if (m_stream.status() != QDataStream::Ok)
                return false;
            if (!isReference(start) || !isReference(end) || !isReference(centre)
                || !isReference(control))
                return false;
            if (kind == Segment::Undefined) {
                m_alignment.appendSegment(
                    kind, nullptr, nullptr, nullptr, nullptr, 0.0, 0.0, 0.0, 0.0);
                continue;
            }
            m_alignment.appendSegment(kind, m_alignment.segmentPoint(start),
                m_alignment.segmentPoint(end), m_alignment.segmentPoint(centre),
                m_alignment.segmentPoint(control), station, length, radius, radiusEnd);
            station += length;
        }
        return true;
    }

    /// A vertex index, or a negative value for no point.
    bool isReference(qint32 index) const { return index < m_vertexCount; }

    ObjectAlignment& m_alignment;
    QDataStream& m_stream;
    qint32 m_vertexCount = 0;
};

bool writeAlignmentBinary(
    const ObjectAlignment& alignment, QDataStream& stream, const Point& offset)
{
    stream << vertexSectionMarker;
    writePoints(stream, alignment.points(), offset);

    stream << polylineSectionMarker << qint32(alignment.polyline().size());
    for (const std::uint32_t index : alignment.polyline())
        stream << qint32(index);

    stream << segmentSectionMarker << qint32(alignment.segments().size());
    for (const Segment& segment : alignment.segments()) {
        const qint32 start = alignment.vertexIndex(segment.start);
        const qint32 end = alignment.vertexIndex(segment.end);
        const qint32 centre = alignment.vertexIndex(segment.centre);
        const qint32 control = alignment.vertexIndex(segment.control);
        switch (segment.kind) {
        case Segment::Line:
            stream << qint32(Segment::Line) << start << end << segment.length;
            break;
        case Segment::Curve:
            stream << qint32(Segment::Curve) << start << end << centre << control << segment.length
                   << segment.radius1;
            break;
        case Segment::Spiral:
            stream << qint32(Segment::Spiral) << start << end << control << segment.length
                   << segment.radius1 << segment.radius2;
            break;
        default:
            stream << qint32(Segment::Undefined);
            break;
        }
    }
    return stream.status() == QDataStream::Ok;
}

bool readAlignmentBinary(ObjectAlignment& alignment, QDataStream& stream)
{
    return AlignmentBodyReader(alignment, stream).read();
}

} // namespace domainGeometry3D
