// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/model/objectFromXml.h"

#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/model/Model.h"

#include "basic/ErrorCode.h"

namespace domainGeometry3D {

namespace {
constexpr int notAContainerCode = -2;
constexpr int noModelCode = -3;
} // namespace

model::Element* addObjectFromXmlBelow(basic::ErrorCode& code, const QString& id,
    model::Element* parent, Model* model, const QString& xml)
{
    code.clear();
    if (!dynamic_cast<GeometricContainer*>(parent) && !dynamic_cast<GeometricProxy*>(parent)) {
        code.code = notAContainerCode;
        return nullptr;
    }
    if (!model) {
        code.code = noModelCode;
        return nullptr;
    }
    return model->addObjectFromXml(code, id, parent->id(), xml);
}

} // namespace domainGeometry3D
