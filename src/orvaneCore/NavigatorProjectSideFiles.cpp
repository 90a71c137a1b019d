// SPDX-License-Identifier: GPL-3.0-or-later
// The project's location file, the hand-over of the configuration and the view's visibility.
#include "orvaneCore/NavigatorProject.h"

#include "domainGeometry3D/location/LocationData.h"
#include "domainGeometry3D/location/locationFile.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/scene/ColorScheme.h"
#include "domainGeometry3D/scene/ColorSchemeModel.h"
#include "xqtgl/view/xQGLWidget.h"

namespace orvaneCore {

int NavigatorProject::writeProjectLocation(const QString& path)
{
    domainGeometry::LocationData location = geometryProject()->locationData();
    // The stored box is that of the scene as shown; without a view the project's own stays.
    if (m_view)
        location.setBoundingBox(m_view->sceneBoundingBox());
    const basic::ErrorCode written = domainGeometry::writeLocationFile(path, location);
    if (written.failed())
        reportError(written.message());
    return reportWriteStatus(tr("Writing Location [%1]").arg(path) + QLatin1Char(' '),
        written.failed() ? -1 : 1);
}

void NavigatorProject::readLocation(const QString& path)
{
    domainGeometry::LocationData location = geometryProject()->locationData();
    if (domainGeometry::readLocationFile(path, location, progress()) > 0)
        geometryProject()->locationData() = location;
}

void NavigatorProject::setApplicationConfig(const AppConfig& config)
{
    ProjectBase::setApplicationConfig(config);
    m_emailSender.setProgram(config.emailProgram);
    m_emailSender.setArguments(config.emailArguments);
    m_emailSender.setMessage(QString(), config.emailSubject, config.emailBody);
}

void NavigatorProject::visibilityChanged()
{
    domainGeometry3D::ColorSchemeModel& schemes = geometryProject()->colorSchemeModel();
    for (int row = 0; row < schemes.rowCount(); ++row) {
        if (domainGeometry3D::ColorScheme* scheme = schemes.scheme(row))
            scheme->setCountsStale(true);
    }
}

} // namespace orvaneCore
