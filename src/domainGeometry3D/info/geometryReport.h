// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace model {
class Element;
class IProject;
} // namespace model

namespace domainGeometry3D {

/// The "Geometric properties" table that follows the property table of selected elements: per
/// element its model and ID, and for geometric elements the material, boxes, counts, the
/// closed-mesh test, volume and surface area. Every element is listed, however many there are;
/// names and IDs from imported files are HTML-escaped. Logs "Done." to the project's progress.
QString geometryReportHtml(model::IProject& project, const QList<model::Element*>& elements);

} // namespace domainGeometry3D
