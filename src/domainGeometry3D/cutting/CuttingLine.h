// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/geometry3D/Plane.h"
#include "geometry/geometry3D/Point.h"

#include <QDateTime>
#include <QSet>
#include <QString>

namespace domainGeometry3D {

class GeometryBaseElement;

/// A segment drawn in world coordinates with a cutting mode and a distance, which together
/// define one cutting plane, and the objects (surfaces and composite containers) that the plane
/// cuts. A relative line moves with its objects when they are transformed. The line does not
/// own its objects; the cutting-objects model owns the lines.
class CuttingLine
{
public:
    enum eCutMode { Horizontal = 0, Vertical = 1, Perpendicular = 2, Alignment = 3 };

    /// A new line with a random ID.
    CuttingLine();
    /// A new line with the ID.
    explicit CuttingLine(const QString& id);
    virtual ~CuttingLine();
    CuttingLine(const CuttingLine&) = default;
    CuttingLine& operator=(const CuttingLine&) = default;

    /// The translated text of the mode ("horizontal", "vertical", "perpendicular",
    /// "alignment"); empty for another value.
    static QString modeText(int mode);

    void clearStart();
    void clearEnd();
    void setStart(const geometry3D::Point& point);
    void setEnd(const geometry3D::Point& point);
    /// Both points set, at least 1e-5 apart, and for a horizontal line at different heights.
    bool isValid() const;
    /// The cutting plane; the default plane (zero normal) when the line yields none.
    geometry3D::Plane plane() const;
    /// Whether the plane's normal is long enough to cut with.
    static bool isUsable(const geometry3D::Plane& plane);
    /// Takes distance, mode, relative flag, comment, both points (as set) and the objects of the
    /// other line; the identity, creation and active flag stay.
    void copyGeometryFrom(const CuttingLine& other);

    QSet<GeometryBaseElement*> objects() const { return m_objects; }
    void setObjects(const QSet<GeometryBaseElement*>& objects) { m_objects = objects; }
    QSet<GeometryBaseElement*>& objectSet() { return m_objects; }

    QString id;
    QString createdBy;
    QDateTime created;
    int mode = Perpendicular;
    geometry3D::Point start;
    geometry3D::Point end;
    bool hasStart = false;
    bool hasEnd = false;
    /// From start towards end, in model units.
    double distance = 0.0;
    QString comment;
    bool relative = false;
    /// The line that the cutting-plane tool edits.
    bool active = false;

private:
    QSet<GeometryBaseElement*> m_objects;
};

} // namespace domainGeometry3D
