// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/xml/objectXmlReading.h"

#include "domainGeometry3D/xml/objectXmlNames.h"
#include "geometry/geometry3D/geometryXml.h"

#include <QXmlStreamReader>

namespace domainGeometry3D::xml {

bool advance(QXmlStreamReader& reader)
{
    reader.readNext();
    return !reader.atEnd();
}

geometry3D::Point pointAttributes(const QXmlStreamReader& reader)
{
    return geometry3D::Point(geometry3D::xml::doubleAttribute(reader, xAttribute),
        geometry3D::xml::doubleAttribute(reader, yAttribute),
        geometry3D::xml::doubleAttribute(reader, zAttribute));
}

unsigned indexAttribute(const QXmlStreamReader& reader, QLatin1String name)
{
    return reader.attributes().value(name).toUInt();
}

} // namespace domainGeometry3D::xml
