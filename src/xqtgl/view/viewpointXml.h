// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>

#include <memory>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace geometry3D {
class Plane;
}

namespace xqtgl {

class RedliningItem;
class xQGLCamera;
class xQGLView;
class xQGLViewModel;

// The XML form of a viewpoint, "vpt": name, ID, creation, the redlining size and save flags as
// attributes; the thumbnails as hexadecimal PNG bytes; the camera ("camera" with "eye", "poi"
// and "up"); the clipping options; six "plane" elements; and the redlining items in list order.
// Numbers are written so that they read back unchanged; readers take any precision.

/// Writes one "vpt" element; nothing for no viewpoint.
void writeViewpoint(const xQGLView* viewpoint, QXmlStreamWriter& writer);
/// Reads the "vpt" element the reader stands on into the viewpoint, up to its end element. ID,
/// creator and creation time belong to whoever constructs the viewpoint. Elements of other
/// names are passed over.
void readViewpoint(QXmlStreamReader& reader, xQGLView& viewpoint);

/// Reads every "vpt" up to the end of "viewpointlist" (or of the document) into new viewpoints
/// added to the model, each with its ID, creator and creation time; an empty ID gets a new one,
/// and an ID the model held before the read gets a new one that the returned map records (old
/// ID to new ID).
QMap<QString, QString> readViewpointList(xQGLViewModel& model, QXmlStreamReader& reader);

/// The redlining item of the "line", "oval", "rect", "text", "draw" or "arrow" element the
/// reader stands on, read up to its end: coordinates (0 when absent), the pen, the brush of
/// ovals and rectangles, the text and the freehand points. Null for another element.
std::unique_ptr<RedliningItem> readRedliningItem(QXmlStreamReader& reader);

void writeCameraElement(const xQGLCamera& camera, QXmlStreamWriter& writer);
/// Applies the attributes present and the "eye", "poi" and "up" children through the camera's
/// setters, up to the end of "camera".
void readCameraElement(xQGLCamera& camera, QXmlStreamReader& reader);
void writePlaneElement(const geometry3D::Plane& plane, bool enabled, QXmlStreamWriter& writer);
/// The plane of the "plane" element the reader stands on (normal normalised; absent values 0).
void readPlaneElement(geometry3D::Plane& plane, QXmlStreamReader& reader, bool& enabled);

} // namespace xqtgl
