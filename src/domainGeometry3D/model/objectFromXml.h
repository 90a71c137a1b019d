// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace basic {
class ErrorCode;
}

namespace model {
class Element;
}

namespace domainGeometry3D {

class Model;

/// The project's part of creating an object from XML below a parent element: the parent must be
/// a geometric container or proxy (else code -2) of a geometry model (the model found for it;
/// null gives -3); the rest is Model::addObjectFromXml.
model::Element* addObjectFromXmlBelow(basic::ErrorCode& code, const QString& id,
    model::Element* parent, Model* model, const QString& xml);

} // namespace domainGeometry3D
