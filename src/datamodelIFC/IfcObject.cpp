// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/IfcObject.h"

namespace datamodelIFC {

IfcFaceRecord& IfcObject::faceRecord(domainGeometry3D::Material* material)
{
    for (auto& entry : faces) {
        if (entry.first == material)
            return entry.second;
    }
    faces.append(qMakePair(material, IfcFaceRecord()));
    return faces.last().second;
}

bool IfcObject::hasSeveralFaceRecords(bool trianglesOnly) const
{
    if (!trianglesOnly)
        return faces.size() > 1;
    int withTriangles = 0;
    for (const auto& entry : faces) {
        if (!entry.second.triangles.isEmpty() && ++withTriangles > 1)
            return true;
    }
    return false;
}

int IfcObject::faceRecordCountWithTriangles() const
{
    int count = 0;
    for (const auto& entry : faces) {
        if (!entry.second.triangles.isEmpty())
            ++count;
    }
    return count;
}

} // namespace datamodelIFC
