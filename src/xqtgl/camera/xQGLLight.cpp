// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/camera/xQGLLight.h"

#include "basic/assignChanged.h"
#include "basic/variantMap.h"
#include "xqtgl/camera/cameraKeys.h"

#include <QVariantList>

namespace xqtgl {

namespace {

QVariantMap colorMap(const basic::Color3& color)
{
    QVariantMap map;
    map.insert(lightKeys::red, color.red);
    map.insert(lightKeys::green, color.green);
    map.insert(lightKeys::blue, color.blue);
    return map;
}

/// The colour of an {"r", "g", "b"} map; black and false when a component is missing or is no
/// number.
bool colorFromMap(const QVariant& value, basic::Color3& color)
{
    const QVariantMap map = value.toMap();
    bool okRed = false;
    bool okGreen = false;
    bool okBlue = false;
    const float red = map.value(lightKeys::red).toFloat(&okRed);
    const float green = map.value(lightKeys::green).toFloat(&okGreen);
    const float blue = map.value(lightKeys::blue).toFloat(&okBlue);
    if (!okRed || !okGreen || !okBlue) {
        color = basic::Color3();
        return false;
    }
    color = basic::Color3(red, green, blue);
    return true;
}

/// Elements 0..2 of a list as doubles. Empty result for a list shorter than three (the key then
/// counts as absent); ok false for a non-numeric element.
QVector<double> threeDoubles(const QVariant& value, bool& ok)
{
    ok = false;
    const QVariantList list = value.toList();
    if (list.size() < 3)
        return {};
    QVector<double> result;
    ok = true;
    for (int i = 0; i < 3; ++i) {
        bool elementOk = false;
        result.append(list.at(i).toDouble(&elementOk));
        ok = ok && elementOk;
    }
    return result;
}

} // namespace

xQGLLight::xQGLLight(int glID)
    : m_glID(glID)
{ }

xQGLLight::xQGLLight(const xQGLLight& other)
    : QObject()
    , basic::ISerializable()
    , m_glID(other.m_glID)
    , m_position(other.m_position)
    , m_direction(other.m_direction)
    , m_enabled(other.m_enabled)
    , m_diffuse(other.m_diffuse)
    , m_specular(other.m_specular)
    , m_ambient(other.m_ambient)
    , m_followsCamera(other.m_followsCamera)
{ }

void xQGLLight::setColor(basic::Color3& field, const QColor& color)
{
    if (basic::assignChanged(field, basic::Color3::fromQColor(color)))
        emit changed(this);
}

void xQGLLight::setDiffuse(const QColor& color) { setColor(m_diffuse, color); }

void xQGLLight::setSpecular(const QColor& color) { setColor(m_specular, color); }

void xQGLLight::setAmbient(const QColor& color) { setColor(m_ambient, color); }

void xQGLLight::setEnabled(bool enabled)
{
    if (basic::assignChanged(m_enabled, enabled))
        emit changed(this);
}

void xQGLLight::setFollowsCamera(bool followsCamera)
{
    if (basic::assignChanged(m_followsCamera, followsCamera))
        emit changed(this);
}

void xQGLLight::setPosition(const geometry3D::Point& position)
{
    if (basic::assignChanged(m_position, position))
        emit positionChanged(this, m_position);
}

void xQGLLight::assign(const xQGLLight& other)
{
    if (this == &other)
        return;
    const bool positionDiffers = basic::assignChanged(m_position, other.m_position);
    bool changedOther = basic::assignChanged(m_glID, other.m_glID);
    changedOther |= basic::assignChanged(m_enabled, other.m_enabled);
    changedOther |= basic::assignChanged(m_diffuse, other.m_diffuse);
    changedOther |= basic::assignChanged(m_specular, other.m_specular);
    changedOther |= basic::assignChanged(m_ambient, other.m_ambient);
    changedOther |= basic::assignChanged(m_direction, other.m_direction);
    changedOther |= basic::assignChanged(m_followsCamera, other.m_followsCamera);
    if (changedOther)
        emit changed(this);
    if (positionDiffers)
        emit positionChanged(this, m_position);
}

bool xQGLLight::operator==(const xQGLLight& other) const
{
    if (this == &other)
        return true;
    return m_position == other.m_position && m_glID == other.m_glID && m_enabled == other.m_enabled
        && m_diffuse == other.m_diffuse && m_specular == other.m_specular
        && m_ambient == other.m_ambient;
}

QVariantMap xQGLLight::write(const QStringList& excludedKeys) const
{
    QVariantMap map;
    map.insert(lightKeys::glId, m_glID);
    map.insert(lightKeys::position, QVariantList { m_position.x, m_position.y, m_position.z });
    QVariantList direction;
    for (int i = 0; i < m_direction.dimension(); ++i)
        direction.append(m_direction[i]);
    map.insert(lightKeys::direction, direction);
    map.insert(lightKeys::enabled, m_enabled);
    map.insert(lightKeys::diffuse, colorMap(m_diffuse));
    map.insert(lightKeys::specular, colorMap(m_specular));
    map.insert(lightKeys::ambient, colorMap(m_ambient));
    map.insert(lightKeys::followsCamera, m_followsCamera);
    basic::removeKeys(map, excludedKeys);
    return map;
}

bool xQGLLight::read(const QVariantMap& map)
{
    bool read = false;
    if (map.contains(lightKeys::ambient))
        read = colorFromMap(map.value(lightKeys::ambient), m_ambient) || read;
    if (map.contains(lightKeys::diffuse))
        read = colorFromMap(map.value(lightKeys::diffuse), m_diffuse) || read;
    if (map.contains(lightKeys::specular))
        read = colorFromMap(map.value(lightKeys::specular), m_specular) || read;

    bool ok = false;
    const QVector<double> direction = threeDoubles(map.value(lightKeys::direction), ok);
    if (direction.size() == 3) {
        m_direction = ok ? vmp::Vector(direction[0], direction[1], direction[2])
                         : vmp::Vector(0.0, 0.0, 0.0);
        read = read || ok;
    }
    if (map.contains(lightKeys::enabled)) {
        m_enabled = map.value(lightKeys::enabled).toBool();
        read = true;
    }
    if (map.contains(lightKeys::followsCamera)) {
        m_followsCamera = map.value(lightKeys::followsCamera).toBool();
        read = true;
    }
    if (map.contains(lightKeys::glId)) {
        m_glID = map.value(lightKeys::glId).toInt(&ok);
        read = read || ok;
    }
    const QVector<double> position = threeDoubles(map.value(lightKeys::position), ok);
    if (position.size() == 3) {
        m_position
            = ok ? geometry3D::Point(position[0], position[1], position[2]) : geometry3D::Point();
        read = read || ok;
    }
    return read;
}

} // namespace xqtgl
