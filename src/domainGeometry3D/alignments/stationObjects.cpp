// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/alignments/stationObjects.h"

#include "basic/strings.h"
#include "basic/units.h"
#include "domainGeometry3D/alignments/ObjectAlignment.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/lines/ObjectPoint.h"
#include "domainGeometry3D/model/Model.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyValueFactory.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <memory>

namespace domainGeometry3D {

namespace {

// Names of the properties of the station objects.
const QString stationProperty = QStringLiteral("Alignment:Station");
const QString typeProperty = QStringLiteral("Alignment:Type");
const QString stationStartProperty = QStringLiteral("Alignment:StationStart");
const QString stationEndProperty = QStringLiteral("Alignment:StationEnd");
const QString lengthProperty = QStringLiteral("Alignment:Length");
const QString radiusProperty = QStringLiteral("Alignment:Radius");
const QString radiusStartProperty = QStringLiteral("Alignment:RadiusStart");
const QString radiusEndProperty = QStringLiteral("Alignment:RadiusEnd");
const QString stationType = QStringLiteral("Station");
const QString metres = QStringLiteral("m");
/// Decimals of the chainage in the names of station points.
constexpr int chainageDecimals = 3;

/// Creates the objects of one alignment and files them in the model.
class StationObjectBuilder
{
public:
    StationObjectBuilder(ObjectAlignment& alignment, Model& model)
        : m_alignment(alignment)
        , m_model(model)
        , m_unit(basic::ensureUnit(metres))
    { }

    void stationPoint(int number, double station, const geometry3D::Point* position)
    {
        auto* point = new ObjectPoint(&m_alignment, childId(QStringLiteral(":P%1"), number),
            QStringLiteral("Station %1").arg(basic::formatStation(station, chainageDecimals)));
        if (position)
            point->setPosition(*position);
        point->setMaterial(m_alignment.material());
        m_model.repository().addElement(point);
        setValue(point->id(), stationProperty, model::DataTypeDouble, station);
        setValue(point->id(), typeProperty, model::DataTypeString, stationType);
    }

    void segmentAlignment(int number, double station)
    {
        const geometry3D::Segment& segment = m_alignment.segments().at(number);
        auto* element = new ObjectAlignment(&m_alignment, childId(QStringLiteral(":L%1"), number),
            geometry3D::Segment::typeName(segment.kind, true));
        element->setMaterial(m_alignment.material());
        element->setGeometry(m_alignment.version(), m_alignment.type(), { segmentRecord(number) },
            station, segment.length);
        m_model.repository().addElement(element);
        const QString& id = element->id();
        setValue(id, stationStartProperty, model::DataTypeDouble, station);
        setValue(id, stationEndProperty, model::DataTypeDouble, station + segment.length);
        setValue(id, lengthProperty, model::DataTypeDouble, segment.length);
        setValue(id, typeProperty, model::DataTypeString,
            geometry3D::Segment::typeName(segment.kind, false));
        if (segment.kind == geometry3D::Segment::Curve) {
            setValue(id, radiusProperty, model::DataTypeDouble, segment.radius1);
        } else if (segment.kind == geometry3D::Segment::Spiral) {
            setValue(id, radiusStartProperty, model::DataTypeDouble, segment.radius1);
            setValue(id, radiusEndProperty, model::DataTypeDouble, segment.radius2);
        }
    }

private:
    QString childId(const QString& suffix, int number) const
    {
        return m_alignment.id() + suffix.arg(number);
    }

    /// The segment as the one element of an alignment of its own, with its stretch of the
    /// polyline as points.
    AlignmentElementRecord segmentRecord(int number) const
    {
        const geometry3D::Segment& segment = m_alignment.segments().at(number);
        AlignmentElementRecord record;
        record.kind = segment.kind;
        record.length = segment.length;
        record.radius = segment.radius1;
        record.endRadius = segment.radius2;
        if (segment.start)
            record.startPoint = *segment.start;
        if (segment.end)
            record.endPoint = *segment.end;
        if (segment.centre)
            record.centrePoint = *segment.centre;
        if (segment.control) {
            record.intersectionPoint = *segment.control;
            record.hasIntersectionPoint = true;
        }
        const std::vector<geometry3D::Point>& vertices = m_alignment.points();
        for (const std::uint32_t index : m_alignment.segmentPolylineIndices(number))
            record.points.append(vertices[index]);
        return record;
    }

    void setValue(const QString& id, const QString& name, int dataType, const QVariant& value)
    {
        m_model.repository().setProperty(id,
            std::unique_ptr<model::IProperty>(model::createPropertyValue(
                name, dataType, model::DomainGeometry, m_unit, true, value)));
    }

    ObjectAlignment& m_alignment;
    Model& m_model;
    const QString m_unit;
};

/// Takes the point objects among the container's direct children out of the model and deletes
/// them with their values.
void removeNeighbouringPoints(GeometricContainer& container, Model& model)
{
    QList<model::IObject*> points;
    for (model::IContainerObject* child : container.children()) {
        if (auto* point = dynamic_cast<ObjectPoint*>(child->object()))
            points.append(point);
    }
    if (points.isEmpty())
        return;
    QSet<model::Element*> removed;
    QHash<QString, QSet<model::IProperty*>> values;
    model.takeElements(points, removed, values, nullptr);
    qDeleteAll(removed);
    for (const QSet<model::IProperty*>& set : qAsConst(values))
        qDeleteAll(set);
}

} // namespace

void explodeAlignment(ObjectAlignment* alignment, Model* model)
{
    if (!alignment || !model || alignment->version() == 1)
        return;
    StationObjectBuilder builder(*alignment, *model);
    double station = alignment->stationStart();
    const int count = alignment->segments().size();
    for (int i = 0; i < count; ++i) {
        const geometry3D::Segment& segment = alignment->segments().at(i);
        builder.stationPoint(i, station, segment.start);
        builder.segmentAlignment(i, station);
        station += segment.length;
        if (i == count - 1)
            builder.stationPoint(count, station, segment.end);
    }
    if (GeometricContainer* container = alignment->parentContainer())
        removeNeighbouringPoints(*container, *model);
}

} // namespace domainGeometry3D
