// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/geometryXml.h"

#include <QLocale>
#include <QXmlStreamReader>

namespace geometry3D::xml {

QString number(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

double doubleAttribute(const QXmlStreamReader& reader, QLatin1String name)
{
    return reader.attributes().value(name).toDouble();
}

} // namespace geometry3D::xml
