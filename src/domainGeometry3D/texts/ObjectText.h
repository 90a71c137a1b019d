// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainGeometry3D/texts/TextItem.h"

#include <QVector>

#include <vector>

namespace domainGeometry3D {

/// Texts placed in space (annotations, labels, dimension texts from drawings and model files):
/// any number of TextItems, each standing at one vertex of the element's own vertex array, so the
/// texts take part in bounding boxes, picking and transformations like every geometric element.
/// Each item draws itself as one text chunk in the element's render-store entry.
///
/// Items are added one by one and never removed singly; replacing the vertices (setVertices,
/// readGeometry) drops every item, since items refer to vertices by number. GUI thread only.
class ObjectText : public GeometricElement
{
public:
    /// A given parent receives the new element as a child.
    ObjectText(model::IContainer* parent, const QString& id, const QString& name);

    /// Appends a copy of the item and draws it; returns its number. An item that names no vertex
    /// of the element is refused with -1.
    int addTextItem(const TextItem& item);
    int itemCount() const { return static_cast<int>(m_items.size()); }
    /// Item i; i must be below itemCount. Redraw it (rebuildItemRenderData) after a change.
    TextItem& textItem(int i);
    const TextItem& textItem(int i) const;
    const std::vector<TextItem>& items() const { return m_items; }
    /// The vertex the item stands at; (0, 0, 0) for an item that names none.
    geometry3D::Point itemPosition(const TextItem& item) const;
    /// Drops every item with its chunk, then takes the points as vertices without merging them.
    void setVertices(const QVector<geometry3D::Point>& vertices);
    /// Replaces the item's chunk by one of its current text, position, angles and size (none for
    /// an item without a vertex or without strokes) and tells the scene graph. Nothing for a
    /// number outside the items.
    void rebuildItemRenderData(int i);

    /// The box of the item positions and of each text's rectangle in the horizontal plane,
    /// turned by the item's angle about z; the angles about x and y are left out.
    void computeBoundingBox() override;
    /// Moves the vertices the items stand at (each once), turns each item by the
    /// transformation's rotation after its own, scales its size by the larger of the x and y
    /// scale factors and redraws it; then brings the bounding volumes after the texts. Vertices
    /// no item stands at stay.
    void transform(const geometry3D::STR& transformation) override;
    /// Redraws every item.
    void updateDerivedData() override;
    int triangleCount() const override { return 0; }
    int lineCount() const override { return 0; }
    /// "vertexList" (x, y, z of each vertex) and "text" (one map per item with "c", "h", "rx",
    /// "ry", "rz" and "vIndex").
    QVariantMap writeGeometry() const override;
    /// Reads "vertexList" (vertices within 1e-5 merged, an incomplete last triple ignored) and
    /// the items of "text", dropping those whose "vIndex" names no vertex. False, with nothing
    /// changed, without "vertexList". The box is left to the caller.
    bool readGeometry(const QVariantMap& map) override;
    /// Gives every item's chunk the material's line colour (0 without material).
    void updateRenderData(Material* material) override;

private:
    bool hasVertex(const TextItem& item) const;
    /// Removes every item's chunk and the items.
    void clearItems();

    std::vector<TextItem> m_items;
};

} // namespace domainGeometry3D
