// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/elements/GeometricElement.h"

#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/materials/Material.h"
#include "geometry/geometry2D/Point.h"
#include "geometry/geometry3D/STR.h"

#include <QVector>

#include <atomic>

namespace domainGeometry3D {

namespace {

/// Points closer than this count as the point looked for (compared squared).
constexpr double findTolerance = 1e-6;

QVector<geometry2D::Point> planPoints(const std::vector<geometry3D::Point>& points)
{
    QVector<geometry2D::Point> result;
    result.reserve(static_cast<int>(points.size()));
    for (const geometry3D::Point& p : points)
        result.append(geometry2D::Point(p.x, p.y));
    return result;
}

/// The last geometry stamp given out; stamps are never reused.
std::atomic<std::uint64_t> lastGeometryStamp { 0 };

std::uint64_t nextGeometryStamp() { return ++lastGeometryStamp; }

QVector<geometry3D::Point> pointVector(const std::vector<geometry3D::Point>& points)
{
    return QVector<geometry3D::Point>(points.begin(), points.end());
}

} // namespace

// The element part registers in the parent; the container part must not register a second time.
GeometricElement::GeometricElement(
    model::IContainer* parent, const QString& id, const QString& name)
    : GeometryBoundedElement(parent, id, name)
    , model::IContainer(nullptr)
    , m_geometryStamp(nextGeometryStamp())
{ }

GeometricElement::~GeometricElement() = default;

model::IObject* GeometricElement::object() const { return Element::object(); }

bool GeometricElement::acceptsKey(const model::PropertyTypeKey& key) const
{
    return model::hasBlankName(key);
}

bool GeometricElement::acceptsDropOnProperty(const model::PropertyTypeKey& column) const
{
    Q_UNUSED(column)
    return false;
}

void GeometricElement::computeBoundingBox()
{
    markGeometryChanged();
    geometry3D::BoundingBox& box = ensureBoundingBox();
    box.clear();
    for (const geometry3D::Point& p : m_points)
        box.extend(p);
}

geometry3D::OBB GeometricElement::computeOBB(double angleX, double angleY, double angleZ)
{
    return geometry3D::OBB::fitAtAngles(pointVector(m_points), angleX, angleY, angleZ);
}

geometry3D::OBB GeometricElement::computeOBBWithStep(double eps)
{
    return geometry3D::OBB::fitMinimalVolume(pointVector(m_points), eps);
}

geometry2D::OBB GeometricElement::computeOBB2D(double angle)
{
    return geometry2D::OBB::fitAtAngle(planPoints(m_points), angle);
}

geometry2D::OBB GeometricElement::computeOBB2DWithStep(double eps)
{
    return geometry2D::OBB::fitFullCircle(planPoints(m_points), eps);
}

void GeometricElement::transform(const geometry3D::STR& transformation)
{
    markGeometryChanged();
    for (geometry3D::Point& p : m_points)
        transformation.apply(p);
    GeometryBoundedElement::transform(transformation);
}

bool GeometricElement::isSubElement() const
{
    return dynamic_cast<const GeometricElement*>(parent()) != nullptr;
}

bool GeometricElement::hasGeometricChildren() const
{
    for (const model::IContainerObject* child : children()) {
        if (dynamic_cast<const GeometricElement*>(child))
            return true;
    }
    return false;
}

QList<geometry3D::Point*> GeometricElement::pointList()
{
    QList<geometry3D::Point*> result;
    result.reserve(static_cast<int>(m_points.size()));
    for (geometry3D::Point& p : m_points)
        result.append(&p);
    return result;
}

void GeometricElement::permuteAxes(int ix, int iy, int iz)
{
    markGeometryChanged();
    for (geometry3D::Point& p : m_points)
        p.reorderAxes(ix, iy, iz);
}

geometry3D::Point* GeometricElement::findPoint(double x, double y, double z)
{
    const geometry3D::Point wanted(x, y, z);
    for (geometry3D::Point& p : m_points) {
        if (p.isNear(wanted, findTolerance))
            return &p;
    }
    return nullptr;
}

bool GeometricElement::readGeometry(const QVariantMap& map)
{
    Q_UNUSED(map)
    return false;
}

void GeometricElement::paint2D(QPainter* painter) { Q_UNUSED(painter) }

void GeometricElement::updateRenderData(Material* material) { Q_UNUSED(material) }

void GeometricElement::setMaterial(Material* material)
{
    if (!material)
        return;
    if (!m_currentMaterial)
        m_initialMaterial = material;
    m_currentMaterial = material;
    applyCurrentMaterial();
}

void GeometricElement::restoreOriginalMaterial()
{
    if (!m_initialMaterial)
        return;
    m_currentMaterial = m_initialMaterial;
    applyCurrentMaterial();
}

void GeometricElement::setBaseMaterial(Material* material)
{
    if (!material)
        return;
    m_currentMaterial = material;
    m_initialMaterial = material;
    applyCurrentMaterial();
}

void GeometricElement::applyCurrentMaterial()
{
    updateRenderData(m_currentMaterial);
    if (m_materialChanged)
        m_materialChanged(m_materialChangedContext, this, m_currentMaterial);
}

GeometricContainer* GeometricElement::parentContainer() const
{
    model::IContainer* container = parent();
    return container ? dynamic_cast<GeometricContainer*>(container->object()) : nullptr;
}

Material* GeometricElement::originalMaterial() const
{
    return m_initialMaterial ? m_initialMaterial : m_currentMaterial;
}

QString GeometricElement::materialId() const
{
    return m_currentMaterial ? m_currentMaterial->id() : QString();
}

void GeometricElement::setMaterialChangedCallback(void* context, MaterialChangedCallback callback)
{
    m_materialChangedContext = context;
    m_materialChanged = callback;
}

void GeometricElement::setPoints(std::vector<geometry3D::Point> points)
{
    markGeometryChanged();
    m_points = std::move(points);
}

void GeometricElement::markGeometryChanged() { m_geometryStamp = nextGeometryStamp(); }

} // namespace domainGeometry3D
