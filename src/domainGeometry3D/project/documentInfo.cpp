// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/project/documentInfo.h"

#include "model/repository/MetaData.h"

#include <QCoreApplication>

namespace domainGeometry3D {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("domainGeometry3D::Project", text);
}

/// Characters outside Latin-1 become "?", as the creator and date always were stored.
QString throughLatin1(const QString& text) { return QString::fromLatin1(text.toLatin1()); }

QString row(const QString& label, const QString& value)
{
    return QStringLiteral("<tr><td>") + label
        + QStringLiteral(" </td><td> %1 </td></tr>").arg(value.toHtmlEscaped());
}

} // namespace

QString documentInfoHtml(const model::MetaData& metaData)
{
    QString html = QStringLiteral("<p style='white-space:pre'><b>") + tr("Project Document")
        + QStringLiteral(" </b><table cellpadding=\"2\">");
    html += row(tr("Source Model"), metaData.sourceModelID());
    html += row(tr("Dataformat version"), metaData.exportFormatVersion());
    html += row(tr("Project File"), metaData.projectFileName());
    html += row(tr("File"), metaData.exportFileName());
    html += row(tr("Created"), throughLatin1(metaData.exportCreated().toString(Qt::ISODate)));
    html += row(tr("Created by"), throughLatin1(metaData.exportCreatedBy()));
    html += QStringLiteral("</table></p>");
    return html;
}

} // namespace domainGeometry3D
