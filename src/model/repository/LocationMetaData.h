// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/vqiPropertyData.h"

#include "basic/GeoLocation.h"
#include "basic/GpsDirection.h"
#include "basic/ISerializable.h"
#include "geometry/geometry3D/Point.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace model {

/// Where and when a document or a resource instance belongs: a geographic location, a point in
/// model coordinates, a reference date range, who created it and when, a reference location (a
/// building-structure element with a from and a to value), a type description, the document's ID
/// and free extra properties. Stored as a property set (a variant map with upper-case keys, see
/// modelKeys.h) and as the XML element "locMetaData"; each form's reader matches its writer field
/// for field. Neither form stores the direction. Malformed values are not reported: numbers that
/// do not parse become 0, dates null, lists of the wrong length are skipped.
class LocationMetaData : public basic::ISerializable
{
public:
    /// The property-set form: "ID", "CREATEDBY", "CREATED", "REFDATE" (start and finishDate()),
    /// "LOCATION" (latitude, longitude, whatever they are), "MODELREFPOINT" (only when set),
    /// "BS_ID", "BS_REFLOCATION", "TYPE" and "PSET" (one map per property), less the excluded
    /// keys.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Takes each key the map holds; "PSET" appends to the properties. True when a field other
    /// than the properties was taken ("LOCATION" only from two numbers, "MODELREFPOINT" only
    /// from three).
    bool read(const QVariantMap& map) override;

    /// Writes one "locMetaData" element; result 1. The location only when it is valid, the
    /// model reference point only when set; the dates as they are.
    void writeXml(QXmlStreamWriter& writer, int& result) const;
    /// Reads the element the reader stands on, up to its end: result 1, or -1 when the document
    /// ends first.
    void readXml(QXmlStreamReader& reader, int& result);

    QDateTime startDate() const { return refDateStart; }
    /// The finish date, or the start date when only that is valid.
    QDateTime finishDate() const;

    void addProperty(const vqiPropertyData& property) { m_properties.append(property); }
    QList<vqiPropertyData> properties() const { return m_properties; }

    void setModelRefPoint(const geometry3D::Point& point)
    {
        modelRefPoint = point;
        modelRefPointSet = true;
    }

    basic::GeoLocation location;
    /// Kept for the documents domain; neither stored form holds it.
    basic::GpsDirection direction;
    geometry3D::Point modelRefPoint;
    bool modelRefPointSet = false;
    QDateTime refDateStart;
    QDateTime refDateFinish;
    QString createdBy;
    QDateTime created;
    /// The ID of the referenced building-structure element.
    QString refLocationId;
    double refLocationFrom = 0.0;
    double refLocationTo = 0.0;
    QString typeDescription;
    QString documentId;

private:
    void readXmlAttributes(const QXmlStreamReader& reader);
    void readXmlProperty(const QXmlStreamReader& reader);

    QList<vqiPropertyData> m_properties;
};

} // namespace model
