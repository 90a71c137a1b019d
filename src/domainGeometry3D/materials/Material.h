// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/materials/IMaterial.h"
#include "model/objects/Element.h"

#include <QPixmap>

#include <array>
#include <cstdint>

namespace domainGeometry3D {

/// The colours an element of the geometry domain is drawn with: ambient, diffuse and specular
/// colours, a transparency, a shininess and an optional texture image. Each material keeps four
/// records of the process-wide material table up to date (one lit record for surface triangles
/// and three colour records of different widths for lines, points and alignments), so a colour
/// change reaches every element drawn with it without touching their vertex data.
///
/// A material belongs to a geometry model or to the project's own material model; elements
/// only refer to it. Its table records and its texture live as long as it does. A material
/// built while no material table is installed has no records (indices 0); without a render
/// backend its image is kept but not uploaded. GUI thread only.
class Material : public model::Element, public geometry::IMaterial
{
public:
    /// The colour records, by what draws with them.
    enum FlatEntry {
        /// Width 1: surface edges, lines and texts.
        FlatEntryLines = 0,
        /// Width 5: points.
        FlatEntryPoints = 1,
        /// Width 3: alignment polylines.
        FlatEntryAlignments = 2,
    };

    /// A white, opaque material with shininess 0.5, a fresh ID and an empty name.
    explicit Material(model::IContainer* parent = nullptr);
    Material(model::IContainer* parent, const QString& id, const QString& name);
    /// Gives the four table records back and deletes the uploaded texture.
    ~Material() override;

    const QString& id() const override { return model::Element::id(); }
    const QString& name() const override { return model::Element::name(); }
    /// The geometry domain.
    int domainType() const override;

    void setAmbient(const basic::Color4& color) override;
    basic::Color4 ambient() const override { return m_ambient; }
    void setDiffuse(const basic::Color4& color) override;
    basic::Color4 diffuse() const override { return m_diffuse; }
    void setSpecular(const basic::Color4& color) override;
    basic::Color4 specular() const override { return m_specular; }
    /// Also sets the alpha of the three colours to 1 - transparency.
    void setTransparency(float transparency) override;
    float transparency() const override { return m_transparency; }
    /// 0..1; the table receives 128 times the value.
    void setShininess(float shininess) override;
    float shininess() const override { return m_shininess; }

    void setTextureName(const QString& name) override { m_textureName = name; }
    QString textureName() const override { return m_textureName; }
    bool hasTexture() const override { return !m_texture.isNull(); }
    /// Keeps the image and uploads it as the texture of the lit record.
    void setTexture(const QPixmap& image) override;
    QPixmap texture() const override { return m_texture; }
    /// Decodes and uploads the image; false when the bytes could not be decoded, which leaves
    /// the material without an image.
    bool loadTexture(const QByteArray& data, const QString& format) override;
    /// The image encoded in the format; PNG for an empty format name; empty for no image.
    QByteArray textureData(const QString& format) const override;

    /// Equal colours, transparency, shininess and texture name; the images are not compared.
    bool operator==(const Material& other) const;
    bool operator!=(const Material& other) const { return !(*this == other); }
    /// Takes the other material's colours, transparency, shininess, texture name and image.
    void copyFrom(const Material& other);

    /// Writes the current colours, shininess and texture into the four table records.
    void updateRenderMaterial();

    /// The element keys, then "diff", "ambi" and "spec" (four numbers each), "tran" and
    /// "shin", each unless excluded.
    QVariantMap write(const QStringList& excludedKeys = QStringList()) const override;
    /// Takes "tran", "shin" and the colours "diff", "ambi" and "spec" where present (the alpha
    /// of the colours is not read: it follows the transparency, specular stays opaque) and
    /// rewrites the table records. True when at least one of the five keys was present.
    bool read(const QVariantMap& map) override;

    /// The lit table record, for surface triangles; 0 without a table.
    std::uint32_t shadedEntry() const { return m_shadedEntry; }
    /// The colour table record for the use; 0 without a table.
    std::uint32_t flatEntry(FlatEntry use) const { return m_flatEntries[use]; }
    /// The texture handle of the render backend; 0 while none is uploaded.
    std::uint32_t textureId() const { return m_textureId; }

private:
    void createTableEntries();
    /// Replaces the uploaded texture by the current image (none for a null image).
    void uploadTexture();
    void deleteTexture();

    float m_transparency = 0.0f;
    basic::Color4 m_ambient { 1.0f, 1.0f, 1.0f, 1.0f };
    basic::Color4 m_diffuse { 1.0f, 1.0f, 1.0f, 1.0f };
    basic::Color4 m_specular { 1.0f, 1.0f, 1.0f, 1.0f };
    float m_shininess = 0.5f;
    std::uint32_t m_textureId = 0;
    QString m_textureName;
    QPixmap m_texture;
    std::uint32_t m_shadedEntry = 0;
    std::array<std::uint32_t, 3> m_flatEntries { 0, 0, 0 };
};

} // namespace domainGeometry3D
