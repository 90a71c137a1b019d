// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/info/geometryReport.h"

#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/surfaces/closedShell.h"
#include "domainGeometry3D/surfaces/surfaceMeasures.h"

#include "model/objects/Element.h"
#include "model/project/IGlobalProject.h"
#include "model/project/IProject.h"
#include "model/repository/IModel.h"

#include <QCoreApplication>

namespace domainGeometry3D {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("domainGeometry3D::Project", text);
}

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

QString number(double value, int decimals = 3)
{
    return QStringLiteral("%L1").arg(value, 0, 'f', decimals);
}

QString triple(double a, double b, double c)
{
    return QStringLiteral("(%1/%2/%3)").arg(number(a), number(b), number(c));
}

const QString headerRow = QStringLiteral("<tr bgcolor=\"#bbbbcc\">");
const QString lightRow = QStringLiteral("<tr bgcolor=\"#CCCCCC\">");
const QString darkRow = QStringLiteral("<tr bgcolor=\"#DDDDDD\">");

QString row(const QString& opening, const QString& label, const QString& value)
{
    return opening + QStringLiteral("<td>") + label + QStringLiteral("</td><td>") + value
        + QStringLiteral("</td></tr>");
}

void appendBoxRows(QString& html, const GeometricElement& element)
{
    const geometry3D::BoundingBox* box = element.boundingBoxPtr();
    const bool valid = box && box->isValid();
    html += row(lightRow, tr("BoundingBox"),
        valid ? QStringLiteral("%1 - %2").arg(
            triple(box->minX, box->minY, box->minZ), triple(box->maxX, box->maxY, box->maxZ))
              : tr("Not calculated."));
    if (valid) {
        const double dx = box->maxX - box->minX;
        const double dy = box->maxY - box->minY;
        const double dz = box->maxZ - box->minZ;
        html += row(lightRow, tr("Size of BoundingBox"),
            QStringLiteral("dx, dy, dz %1<br/>V = %2")
                .arg(triple(dx, dy, dz), number(dx * dy * dz)));
    } else {
        html += row(lightRow, tr("Size of BoundingBox"), QStringLiteral("./."));
    }

    if (element.hasOBB()) {
        const geometry3D::OBB obb = element.obb();
        const geometry3D::Point& corner = obb.corner();
        html += row(lightRow, tr("OOBB Origin"), triple(corner.x, corner.y, corner.z));
        html += row(lightRow, tr("OOBB Volume"), number(obb.volume()));
        // The edge row's cells are left open, as the panel has always shown them.
        html += lightRow + QStringLiteral("<td>OBBB ") + tr("Height") + QStringLiteral(" / ")
            + tr("Length") + QStringLiteral(" / ") + tr("Width") + QStringLiteral("<td>")
            + triple(obb.height(), obb.length(), obb.width()) + QStringLiteral("</tr>");
    } else {
        html += lightRow + QStringLiteral("<td>OOBB</td><td>N/A</td></tr>");
    }

    if (element.hasOBB2D()) {
        const geometry2D::OBB obb = element.obb2D();
        int index = 0;
        const double longer = obb.longSide(index);
        const double shorter = obb.shortSide(index);
        html += row(lightRow, tr("OOBBxy Origin"),
            QStringLiteral("(%1/%2)").arg(number(obb.corner.x), number(obb.corner.y)));
        html += row(lightRow, tr("OOBBxy Area"), number(obb.area()));
        html += lightRow + QStringLiteral("<td>OBBBxy ") + tr("Length") + QStringLiteral(" / ")
            + tr("Width") + QStringLiteral("<td>")
            + QStringLiteral("(%1/%2)").arg(number(longer), number(shorter))
            + QStringLiteral("</td></tr>");
        html += row(lightRow, tr("OOBBxy Height"), number(obb.height));
    } else {
        html += lightRow + QStringLiteral("<td>OOBBxy</td><td>N/A</td></tr>");
    }
}

void appendSurfaceRows(QString& html, Surface& surface)
{
    int polygonPoints = 0;
    for (int p = 0; p < surface.polygonCount(); ++p)
        polygonPoints += surface.polygon(p)->outline.size();
    html += row(darkRow, tr("#Faces"),
        QStringLiteral("%1 (%2)").arg(surface.faceCount()).arg(surface.faceTriangleCount()));
    html += row(darkRow, tr("#Polygons"),
        QStringLiteral("%1 (%2)").arg(surface.polygonCount()).arg(polygonPoints));
    html += row(darkRow, tr("#Triangles (not included in any face)"),
        QString::number(surface.looseTriangles().size()));
    html += row(darkRow, tr("#Triangles (total)"), QString::number(surface.triangleCount()));
    html += row(darkRow, tr("#Edges"), QString::number(surface.edgeCount()));

    int code = 0;
    const bool closed = surface.checkClosedShell(code);
    html += lightRow + QStringLiteral("<td>") + tr("Is closed mesh") + QStringLiteral("<td>")
        + (closed ? QStringLiteral("OK")
                  : QStringLiteral("ERROR [") + escaped(closedShellMessage(code))
                    + QStringLiteral("]"))
        + QStringLiteral("</td></tr>");
    if (closed)
        html += row(lightRow, tr("Volume"), number(computeVolume(surface), 4));
    html += row(lightRow, tr("Surface Area"), number(surface.area(), 4));
}

} // namespace

QString geometryReportHtml(model::IProject& project, const QList<model::Element*>& elements)
{
    QString html = QStringLiteral("<table width=\"100%\" cellpadding=\"2\" cellspacing=\"1\">"
                                  "<tr bgcolor=\"#333333\"><td><font color=\"#eeeeee\">")
        + tr("Geometric properties") + QStringLiteral("</font></td><td/></tr>");
    for (model::Element* element : elements) {
        if (!element)
            continue;
        model::IModel* model = nullptr;
        project.findElement(element->id(), &model);
        if (model)
            html += row(headerRow, tr("Model"), escaped(model->name()));
        html += headerRow + QStringLiteral("<td>ID</td><td><b>") + escaped(element->id())
            + QStringLiteral("</b></td></tr>");

        auto* geometric = dynamic_cast<GeometricElement*>(element);
        if (!geometric)
            continue;
        Material* material = geometric->material();
        html += row(lightRow, tr("Material"),
            material ? escaped(material->name()) : QStringLiteral("NULL"));
        appendBoxRows(html, *geometric);
        html += row(darkRow, tr("#Vertices"), QString::number(geometric->pointCount()));
        if (auto* surface = dynamic_cast<Surface*>(geometric))
            appendSurfaceRows(html, *surface);
    }
    html += QStringLiteral("</table>");
    if (project.globalProject())
        project.globalProject()->message(tr("Done."));
    return html;
}

} // namespace domainGeometry3D
