// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QString;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace domainGeometry3D {

class Material;

/// Writes the material as one "material" element: "ID" (the given text, the material's ID or an
/// index text as the caller chooses), "name", the colours "diff", "amb" and "spec" (channels
/// times 255 truncated, alpha as is), "trans", "shin" and, when it has an image, "tex" with the
/// image as hexadecimal PNG data. Always true.
bool writeMaterialXml(const QString& id, const Material& material, QXmlStreamWriter& writer);

/// Reads a "material" element from the reader's position up to its end element: a new material
/// without parent (a fresh ID when the element has none) that belongs to no model; null when no
/// "material" start element was met. The alpha of the colours follows "trans" alone.
std::unique_ptr<Material> readMaterialXml(QXmlStreamReader& reader);

} // namespace domainGeometry3D
