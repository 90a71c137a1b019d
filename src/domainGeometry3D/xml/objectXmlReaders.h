// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QXmlStreamReader;

namespace model {
class IContainer;
}

// Readers of the XML elements from which the XML object import (used by scripts and by the
// project's own data) adds objects to a geometry model. Each takes the ID of the new object, its
// parent container and a reader standing on the element's start tag; it creates the element
// under the parent, named after the "name" attribute, and reads its geometry from the children.
// The parent owns what it returns; without a parent the caller does. None of them reports
// errors: unreadable numbers read as 0, and what cannot be used is left out.
namespace domainGeometry3D {

class ObjectLines;
class ObjectPoint;
class ObjectText;
class Surface;

/// "object3D": a surface with the mesh of the element (see readObject3D), also when the
/// document ends early.
Surface* readSurfaceObject(const QString& id, model::IContainer* parent, QXmlStreamReader& reader);
/// "objectPoint": a point at the first "p", where the reader is left; a point without position
/// when the element has none.
ObjectPoint* readPointObject(
    const QString& id, model::IContainer* parent, QXmlStreamReader& reader);
/// "objectLines": lines between the "p" points named by the "p1" and "p2" of each "l", points
/// within 1e-5 merged; lines that name no point or collapse are dropped.
ObjectLines* readLinesObject(
    const QString& id, model::IContainer* parent, QXmlStreamReader& reader);
/// "objectText": one item per "textItem" with a text in "c" (angles in degrees), each at a
/// vertex of its own. Null, with nothing created, when no item has a text.
ObjectText* readTextObject(const QString& id, model::IContainer* parent, QXmlStreamReader& reader);

} // namespace domainGeometry3D
