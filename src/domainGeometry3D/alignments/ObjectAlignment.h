// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/alignments/AlignmentElementRecord.h"
#include "domainGeometry3D/alignments/AlignmentRegion.h"
#include "domainGeometry3D/alignments/AlignmentSegmentData.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "geometry/geometry3D/PointList.h"
#include "geometry/geometry3D/Segment.h"

#include <QColor>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QVector>

#include <cstdint>
#include <memory>
#include <vector>

namespace domainGeometry3D {

/// The axis of a road or rail route: a chain of segments (straight lines, circular curves and
/// transition spirals) discretised into one polyline of 3D vertices, with stations (chainage)
/// measured along it. A station is the alignment's start station plus the horizontal distance
/// along the polyline from its first vertex; heights do not count. The alignment answers points,
/// directions and normals at stations, keeps regions (coloured bands over station ranges) and
/// draws its polyline, the construction lines and station labels of its segments and its region
/// bands into its render-store entry.
///
/// The vertex array holds the polyline vertices and, besides them, the centres of curves and
/// the tangent intersection points; segments refer to their points in that array. An alignment
/// is built once by one of the builders (setGeometry, setGeometryFromData, copyAlignmentFrom);
/// building again replaces the previous geometry. Afterwards only its regions change, and
/// transform moves the vertices while stations and lengths keep their values. A child
/// alignment counts as a sub-alignment. GUI thread only.
class ObjectAlignment : public GeometricElement
{
public:
    /// Tolerance within which stations count as the same (directions at vertices) and vectors
    /// as zero.
    static constexpr double stationTolerance = 1e-5;
    /// Element points closer than this become one vertex.
    static constexpr double mergeTolerance = 1e-5;

    /// A given parent receives the new alignment as a child.
    ObjectAlignment(model::IContainer* parent, const QString& id, const QString& name);
    /// Gives the region colours back to the material table; the chunks go with the entry.
    ~ObjectAlignment() override;

    // --- Element slots ---

    /// The box of the polyline vertices; curve centres and intersection points off the polyline
    /// do not count.
    void computeBoundingBox() override;
    /// Moves the vertices and bounding volumes, then rebuilds the display data; stations and
    /// lengths stay.
    void transform(const geometry3D::STR& transformation) override;
    /// Rebuilds the display data.
    void updateDerivedData() override;
    /// The alignment lies inside another alignment.
    bool isSubElement() const override;
    /// At least one child is an alignment.
    bool hasGeometricChildren() const override;
    int triangleCount() const override { return 0; }
    /// The polyline's pieces: its length - 1, 0 for fewer than two vertices.
    int lineCount() const override;
    /// "vertexList", "polylineList" and "segmentList"; undefined segments are left out.
    QVariantMap writeGeometry() const override;
    /// Builds the alignment from a map written by writeGeometry (setGeometryFromData), segment
    /// stations from the current start station; false and no change without "vertexList".
    bool readGeometry(const QVariantMap& map) override;
    /// "ID", "Name", "ElementType" ("alignment"), "TotalLength" and, when it is not 0,
    /// "StationStart", each unless excluded.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Takes "TotalLength" and "StationStart" where present; true when either was.
    bool read(const QVariantMap& map) override;
    /// Gives the polyline chunk the material's width-3 colour record and the station labels its
    /// width-1 record (0 without material); construction lines and regions keep their colours.
    void updateRenderData(Material* material) override;

    // --- Building ---

    /// Builds the alignment from the elements in route order. The start station is the first
    /// element's station when it has one, else start; the declared total length is total when
    /// above 0, else the sum of the element lengths. Element points within mergeTolerance become
    /// one vertex.
    void setGeometry(int version, int type, const QVector<AlignmentElementRecord>& elements,
        double start, double total);
    /// Builds the alignment from a stored form: the stored vertices in stored order, the
    /// polyline as positions in them and the segments. Segment stations run from the current
    /// start station. Positions that name no vertex are left out or leave the segment's point
    /// empty.
    void setGeometryFromData(geometry3D::PointList points, const QVector<int>& polyline,
        const QVector<AlignmentSegmentData>& segments);
    /// Takes over the other alignment's stations, lengths, version, type, vertices, polyline and
    /// segments; its prefix becomes the other's prefix (its name when it has none). Regions are
    /// not copied and the polyline is not drawn.
    void copyAlignmentFrom(const ObjectAlignment& other);
    /// Rebuilds the station table from the polyline; nothing for an empty polyline.
    void updateStations();
    /// Records a segment of this alignment: its start and end as segment ends, its length in
    /// length(), and its construction lines and station label.
    void registerSegment(geometry3D::Segment& segment);

    // --- Properties ---

    /// The text shown beside stations: the prefix, or the name when there is none.
    QString prefix() const;
    /// The station of the first polyline vertex.
    double stationStart() const { return m_stationStart; }
    /// The sum of the segment lengths; the station queries end at stationStart() + length().
    double length() const { return m_length; }
    /// The declared total length.
    double totalLength() const { return m_totalLength; }
    /// 1 means the alignment is shown on its own.
    int version() const { return m_version; }
    int type() const { return m_type; }
    /// Vertex indices of the route in order; no two consecutive entries are equal.
    const QVector<std::uint32_t>& polyline() const { return m_polyline; }
    const QVector<geometry3D::Segment>& segments() const { return m_segments; }
    /// The vertices at which a segment begins or ends.
    const QSet<std::uint32_t>& segmentEnds() const { return m_segmentEnds; }
    /// The index of the vertex in the vertex array; -1 for any other address.
    int vertexIndex(const geometry3D::Point* vertex) const;

    // --- Station queries ---

    /// The point at the station, interpolated along the polyline; the ends for stations before
    /// or after the alignment; (0, 0, 0) without polyline.
    geometry3D::Point pointAtStation(double station) const;
    /// The unit direction of travel at the station: of the polyline piece it lies on, the
    /// bisector at a vertex (within stationTolerance); (0, 0, 0) for fewer than two vertices.
    geometry3D::Point directionAtStation(double station) const;
    /// The horizontal normal to the right of the direction (not normalised again, so shorter
    /// than 1 where the alignment climbs); (0, 0, 0) where there is no direction.
    geometry3D::Point normalAtStation(double station) const;
    /// The distance of a polyline vertex from the first one, plus the start station when
    /// withStart is set; 0 for a vertex not on the polyline (a curve centre). A vertex the
    /// polyline passes twice answers its later distance.
    double stationOfVertex(std::uint32_t vertex, bool withStart) const;
    /// The first polyline position at or after `from` whose station is not below the given one;
    /// 0 before the alignment, the last position at or after its end; -1 without polyline.
    int polylineIndexAtStation(double station, int from) const;
    /// The points from station a to station b (clamped to the alignment): the points at both
    /// stations and the polyline vertices strictly between, each moved by offset to the right
    /// of the direction of travel. Empty when a > b or the stations miss the alignment.
    QVector<geometry3D::Point> polylineBetweenStations(double a, double b, double offset) const;
    /// The polyline's vertex indices from the segment's start to its end; empty for an index
    /// outside the segments or a segment whose ends are not on the polyline in route order.
    QVector<std::uint32_t> segmentPolylineIndices(int segment) const;
    /// The element's parent container is an alignment.
    static bool hasAlignmentParent(const GeometricElement* element);

    // --- Regions ---

    /// Appends a region with the id and name and default values; nothing is drawn.
    AlignmentRegion& addRegion(const QString& id, const QString& name);
    /// The first region with the id; null when none has it.
    AlignmentRegion* region(const QString& id) const;
    bool hasRegion(const QString& id) const { return region(id) != nullptr; }
    /// The regions in creation order.
    QVector<AlignmentRegion*> regions() const;
    /// Creates and draws a region with a new id and one range from `from` to `to`, clamped to
    /// the alignment; returns the id.
    QString createRegion(const QString& name, const QColor& color, double from, double to,
        double offset, double offsetZ, double width, double value);
    /// Adds a range to the region and redraws it; nothing for an unknown id. The range is not
    /// clamped; only its drawing is.
    void addRangeToRegion(const QString& id, double from, double to);
    /// Cuts a range out of the region and redraws it; nothing for an unknown id.
    void removeRangeFromRegion(const QString& id, double from, double to);
    /// Removes every range of the region and its drawing; returns how many ranges it had, 0 for
    /// an unknown id.
    int removeAllRangesFromRegion(const QString& id);
    /// Removes the drawing of every region, then the regions.
    void removeAllRegions();

    // --- Display data ---

    /// The render-store chunk of the polyline; 0 for none.
    std::uint32_t polylineChunk() const { return m_polylineChunk; }
    /// Redraws the polyline (only for an alignment shown on its own).
    void updatePolylineDisplay();
    /// Redraws the segment's construction lines (to its centre and to its intersection point)
    /// and its station label at the scene graph's label size.
    void updateSegmentDisplay(geometry3D::Segment& segment);
    /// Redraws the segment's station label, one unit right of its start, at the size.
    void updateStationLabel(geometry3D::Segment& segment, double labelSize);
    /// Redraws every station label at the new size.
    void setStationLabelSize(double labelSize);
    /// Redraws the region: one band over all its ranges, and its name at the start of each.
    void updateRegionDisplay(AlignmentRegion& region);
    /// Removes the region's band and labels from the render store.
    void clearRegionDisplay(AlignmentRegion& region);

protected:
    /// "alignment".
    QString elementType() const override;

private:
    /// Fills the geometry from a binary body as the body lays it out.
    friend class AlignmentBodyReader;

    /// Drops segments, polyline, stations and lengths and their drawing, before a build.
    void clearGeometry();
    /// Version 1, or inside another alignment: polyline, construction lines and station labels
    /// are drawn.
    bool isShownOnItsOwn() const;
    /// The vertex at the polyline position.
    const geometry3D::Point& polylineVertex(int position) const;
    /// The station table value of the polyline position.
    double polylineStation(int position) const;
    /// The number of the polyline piece on which the station (from the start) lies; a station
    /// at a vertex takes the piece starting there, the end the last piece.
    int pieceAtStation(double distance) const;
    /// The vertex as a segment point: null for a negative or too large index.
    const geometry3D::Point* segmentPoint(int vertex) const;
    /// Appends a segment built from the values and registers it.
    void appendSegment(int kind, const geometry3D::Point* start, const geometry3D::Point* end,
        const geometry3D::Point* centre, const geometry3D::Point* control, double station,
        double length, double radius, double radiusEnd);
    /// Removes the chunk from the entry and sets the number to 0.
    void dropChunk(std::uint32_t& chunk);
    void dropChunk(int& chunk);
    /// The material-table entry of the region colour (alpha not part of the key), created on
    /// first use.
    std::uint32_t regionColorEntry(const QColor& color);
    /// Redraws polyline, segments and regions.
    void rebuildDisplay();

    QVector<std::uint32_t> m_polyline;
    QVector<geometry3D::Segment> m_segments;
    /// Station of each polyline position from the first vertex, so that a vertex the polyline
    /// passes twice (a closed route) keeps both distances for the queries.
    QVector<double> m_polylineStations;
    /// Station of each polyline vertex; a vertex passed twice keeps the later value.
    QHash<std::uint32_t, double> m_vertexStations;
    QSet<std::uint32_t> m_segmentEnds;
    QString m_prefix;
    double m_stationStart = 0.0;
    double m_length = 0.0;
    double m_totalLength = 0.0;
    int m_version = 1;
    int m_type = 1;
    /// Region colour (RGB) to material-table entry.
    QMap<QRgb, std::uint32_t> m_regionColors;
    std::vector<std::unique_ptr<AlignmentRegion>> m_regions;
    std::uint32_t m_polylineChunk = 0;
};

} // namespace domainGeometry3D
