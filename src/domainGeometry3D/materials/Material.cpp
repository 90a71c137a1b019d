// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/materials/Material.h"

#include "basic/variantMap.h"
#include "domainGeometry3D/materials/materialKeys.h"
#include "model/values/domains.h"
#include "xqtgl/render/MaterialTable.h"
#include "xqtgl/render/RenderBackend.h"

#include <QBuffer>
#include <QImage>
#include <QVariantList>

namespace domainGeometry3D {

namespace {

/// Widths in pixels of the colour records, in the order of Material::FlatEntry.
constexpr std::array<float, 3> flatWidths { 1.0f, 5.0f, 3.0f };
/// The table takes shininess as the lighting exponent.
constexpr float shininessScale = 128.0f;
/// Textures are filtered linearly and get mipmaps.
constexpr int linearFilter = 1;
/// Encoding of textureData when the caller names none.
constexpr char defaultTextureFormat[] = "PNG";

xqtgl::Rgba toRgba(const basic::Color4& color)
{
    return { color.red, color.green, color.blue, color.alpha };
}

QVariantList colorList(const basic::Color4& color)
{
    return { QVariant(color.red), QVariant(color.green), QVariant(color.blue),
        QVariant(color.alpha) };
}

/// Red, green and blue from the first three list entries that are there; the alpha is set.
void readColor(const QVariant& value, basic::Color4& color, float alpha)
{
    const QVariantList list = value.toList();
    float* const parts[3] = { &color.red, &color.green, &color.blue };
    for (int i = 0; i < 3 && i < list.size(); ++i)
        *parts[i] = list.at(i).toFloat();
    color.alpha = alpha;
}

} // namespace

Material::Material(model::IContainer* parent)
    : model::Element(parent)
{
    createTableEntries();
}

Material::Material(model::IContainer* parent, const QString& id, const QString& name)
    : model::Element(parent, id, name)
{
    createTableEntries();
}

Material::~Material()
{
    if (xqtgl::MaterialTable* table = xqtgl::MaterialTable::instance()) {
        // Last created first.
        for (int i = static_cast<int>(m_flatEntries.size()) - 1; i >= 0; --i)
            table->release(m_flatEntries[static_cast<std::size_t>(i)]);
        table->release(m_shadedEntry);
    }
    deleteTexture();
}

int Material::domainType() const { return model::DomainGeometry; }

void Material::setAmbient(const basic::Color4& color)
{
    m_ambient = color;
    updateRenderMaterial();
}

void Material::setDiffuse(const basic::Color4& color)
{
    m_diffuse = color;
    updateRenderMaterial();
}

void Material::setSpecular(const basic::Color4& color)
{
    m_specular = color;
    updateRenderMaterial();
}

void Material::setTransparency(float transparency)
{
    m_transparency = transparency;
    const float alpha = 1.0f - transparency;
    basic::Color4 color = m_ambient;
    color.alpha = alpha;
    setAmbient(color);
    color = m_diffuse;
    color.alpha = alpha;
    setDiffuse(color);
    color = m_specular;
    color.alpha = alpha;
    setSpecular(color);
    updateRenderMaterial();
}

void Material::setShininess(float shininess)
{
    m_shininess = shininess;
    updateRenderMaterial();
}

void Material::setTexture(const QPixmap& image)
{
    m_texture = image;
    uploadTexture();
    updateRenderMaterial();
}

bool Material::loadTexture(const QByteArray& data, const QString& format)
{
    const QByteArray formatName = format.toLatin1();
    const bool loaded
        = m_texture.loadFromData(data, formatName.isEmpty() ? nullptr : formatName.constData());
    uploadTexture();
    updateRenderMaterial();
    return loaded;
}

QByteArray Material::textureData(const QString& format) const
{
    QByteArray data;
    if (m_texture.isNull())
        return data;
    const QByteArray formatName
        = format.isEmpty() ? QByteArray(defaultTextureFormat) : format.toLatin1();
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!m_texture.save(&buffer, formatName.constData()))
        data.clear();
    return data;
}

bool Material::operator==(const Material& other) const
{
    return m_ambient == other.m_ambient && m_diffuse == other.m_diffuse
        && m_specular == other.m_specular && m_transparency == other.m_transparency
        && m_shininess == other.m_shininess && m_textureName == other.m_textureName;
}

void Material::copyFrom(const Material& other)
{
    m_transparency = other.m_transparency;
    m_shininess = other.m_shininess;
    m_ambient = other.m_ambient;
    m_diffuse = other.m_diffuse;
    m_specular = other.m_specular;
    m_textureName = other.m_textureName;
    m_texture = other.m_texture;
    uploadTexture();
    updateRenderMaterial();
}

void Material::updateRenderMaterial()
{
    xqtgl::MaterialTable* table = xqtgl::MaterialTable::instance();
    if (!table)
        return;
    table->setLit(m_shadedEntry, toRgba(m_ambient), toRgba(m_diffuse), toRgba(m_specular),
        m_shininess * shininessScale, m_textureId);
    for (std::size_t i = 0; i < m_flatEntries.size(); ++i)
        table->setColor(m_flatEntries[i], toRgba(m_diffuse), flatWidths[i]);
}

QVariantMap Material::write(const QStringList& excludedKeys) const
{
    QVariantMap map = model::Element::write(excludedKeys);
    map.insert(materialDiffuseKey, colorList(m_diffuse));
    map.insert(materialAmbientKey, colorList(m_ambient));
    map.insert(materialSpecularKey, colorList(m_specular));
    map.insert(materialTransparencyKey, m_transparency);
    map.insert(materialShininessKey, m_shininess);
    basic::removeKeys(map, excludedKeys);
    return map;
}

bool Material::read(const QVariantMap& map)
{
    bool found = false;
    if (map.contains(materialTransparencyKey)) {
        m_transparency = map.value(materialTransparencyKey).toFloat();
        found = true;
    }
    if (map.contains(materialShininessKey)) {
        m_shininess = map.value(materialShininessKey).toFloat();
        found = true;
    }
    // The stored alphas are not read: diffuse and ambient follow the transparency, specular
    // stays opaque.
    if (map.contains(materialDiffuseKey)) {
        readColor(map.value(materialDiffuseKey), m_diffuse, 1.0f - m_transparency);
        found = true;
    }
    if (map.contains(materialAmbientKey)) {
        readColor(map.value(materialAmbientKey), m_ambient, 1.0f - m_transparency);
        found = true;
    }
    if (map.contains(materialSpecularKey)) {
        readColor(map.value(materialSpecularKey), m_specular, 1.0f);
        found = true;
    }
    updateRenderMaterial();
    return found;
}

void Material::createTableEntries()
{
    xqtgl::MaterialTable* table = xqtgl::MaterialTable::instance();
    if (!table)
        return;
    m_shadedEntry = table->addLit(toRgba(m_ambient), toRgba(m_diffuse), toRgba(m_specular),
        m_shininess * shininessScale, m_textureId);
    for (std::size_t i = 0; i < m_flatEntries.size(); ++i)
        m_flatEntries[i] = table->addColor(toRgba(m_diffuse), flatWidths[i]);
}

void Material::uploadTexture()
{
    deleteTexture();
    xqtgl::RenderBackend* backend = xqtgl::RenderBackend::instance();
    if (m_texture.isNull() || !backend)
        return;
    // The backend takes rows from the bottom up with the bytes of a pixel in the order red,
    // green, blue, alpha; textures are opaque.
    const QImage pixels
        = m_texture.toImage().mirrored(false, true).convertToFormat(QImage::Format_RGBX8888);
    m_textureId = backend->createTexture(
        pixels.width(), pixels.height(), linearFilter, true, pixels.constBits());
}

void Material::deleteTexture()
{
    if (m_textureId == 0)
        return;
    if (xqtgl::RenderBackend* backend = xqtgl::RenderBackend::instance())
        backend->deleteTexture(m_textureId);
    m_textureId = 0;
}

} // namespace domainGeometry3D
