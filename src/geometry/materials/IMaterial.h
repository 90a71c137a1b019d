// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Color.h"

#include <QString>

class QByteArray;
class QPixmap;

namespace geometry {

/// The surface appearance that the 3D view draws an element with: ambient, diffuse and
/// specular colours, a transparency, a shininess and an optional texture image. An interface
/// only, so that code drawing or exchanging colours needs no knowledge of the domain class that
/// keeps them. Colours are RGBA fractions 0..1; transparency and shininess are fractions 0..1.
class IMaterial
{
public:
    virtual ~IMaterial() = default;

    virtual const QString& id() const = 0;
    virtual const QString& name() const = 0;

    virtual void setAmbient(const basic::Color4& color) = 0;
    virtual basic::Color4 ambient() const = 0;
    virtual void setDiffuse(const basic::Color4& color) = 0;
    virtual basic::Color4 diffuse() const = 0;
    virtual void setSpecular(const basic::Color4& color) = 0;
    virtual basic::Color4 specular() const = 0;
    /// 0 opaque .. 1 fully transparent; the alpha of the three colours follows it.
    virtual void setTransparency(float transparency) = 0;
    virtual float transparency() const = 0;
    virtual void setShininess(float shininess) = 0;
    virtual float shininess() const = 0;

    /// The name of the texture image as the source file gave it; it does not load anything.
    virtual void setTextureName(const QString& name) = 0;
    virtual QString textureName() const = 0;
    /// The texture image is not null.
    virtual bool hasTexture() const = 0;
    virtual void setTexture(const QPixmap& image) = 0;
    virtual QPixmap texture() const = 0;
    /// Decodes the image from the bytes; an empty format name lets the decoder guess it. False
    /// when the bytes could not be decoded.
    virtual bool loadTexture(const QByteArray& data, const QString& format) = 0;
    /// The image encoded in the format (an empty name takes the default format).
    virtual QByteArray textureData(const QString& format) const = 0;
};

} // namespace geometry
