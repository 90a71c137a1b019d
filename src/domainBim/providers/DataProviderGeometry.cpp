// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/providers/DataProviderGeometry.h"

#include "basic/UnitCatalog.h"
#include "basic/strings.h"
#include "basic/units.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/containers/containerTraversal.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/measure/surfacePartQueries.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/surfaces/surfaceMeasures.h"
#include "model/objects/Element.h"
#include "model/objects/IContainer.h"
#include "model/project/IProject.h"
#include "model/values/PropertyType.h"
#include "model/values/PropertyValues.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace domainBim {

using domainGeometry3D::GeometricContainer;
using domainGeometry3D::GeometricElement;
using domainGeometry3D::GeometricProxy;
using domainGeometry3D::GeometryBoundedElement;
using domainGeometry3D::ObjectLines;
using domainGeometry3D::Surface;
using Caches = GeometryValueCaches;

/// How a geometric type is answered: the group of computations and the index within it.
struct DataProviderGeometry::TypeEntry
{
    enum Group {
        VolumeInterval,
        Volume, // 0 checked, 1 unchecked
        CompositeId,
        CompositeIndex,
        Count, // triangles, lines, vertices, faces
        Area, // see areaOf
        PartArea, // 0 max, 1 min
        PartAreaList,
        ObbPartAreaFamily,
        Circumference,
        NegRefId,
        BoxBound, // DX, DY, DZ, MinX, MinY, MinZ, MaxX, MaxY, MaxZ
        ObbDimension, // see obbDimension
        ObbAreaFamily,
        ObbContactFamily,
        ObbXy, // area, length, width
        Centroid, // x, y, z
        Flag, // composite, part of composite, proxy, container, opening, part
        RefId,
        HasBox, // 0 oriented box, 1 footprint box
        LinesLength,
        HasCurvedPart
    };

    const char* name;
    int dataType;
    const char* unit;
    bool inheritable;
    /// Null when it is "vq:" followed by the name after "vq".
    const char* displayName;
    Group group;
    int index;
};

namespace {

using Entry = DataProviderGeometry::TypeEntry;

// Index of each area quantity of the Area group.
enum AreaIndex {
    AreaSurface,
    AreaTop,
    AreaTopContact,
    AreaTopPartMin,
    AreaTopPartMax,
    AreaBase,
    AreaBaseContact,
    AreaBasePartMin,
    AreaBasePartMax,
    AreaLateral,
    AreaLateralHalf
};

// Index of each quantity of the ObbDimension group.
enum ObbIndex {
    ObbVolume,
    ObbHeight,
    ObbLength,
    ObbWidth,
    ObbAreaHW,
    ObbAreaLH,
    ObbAreaLW,
    ObbMaxLength,
    ObbMinLength,
    ObbMidLength,
    ObbMaxArea,
    ObbMinArea,
    ObbMidArea
};

const int xsString = model::DataTypeString;
const int xsLong = model::DataTypeLong;
const int xsDouble = model::DataTypeDouble;
const int xsBoolean = model::DataTypeBool;
const int xsId = model::DataTypeID;
const int xsIdRef = model::DataTypeIDREF;

// The 82 types in registration order. Family indices run LH max, LH min, HW max, HW min, LW
// max, LW min.
const Entry geometricTypes[] = {
    { "vqVolumeInterval", xsString, "m3", true, nullptr, Entry::VolumeInterval, 0 },
    { "vqVolume", xsDouble, "m3", true, nullptr, Entry::Volume, 0 },
    { "vqVolumeUnchecked", xsDouble, "m3", true, nullptr, Entry::Volume, 1 },
    { "vqCompositeID", xsId, "", false, nullptr, Entry::CompositeId, 0 },
    { "vqCompositeIndex", xsString, "", false, nullptr, Entry::CompositeIndex, 0 },
    { "vqCountTriangles", xsLong, "psc", true, nullptr, Entry::Count, 0 },
    { "vqCountLines", xsLong, "psc", true, nullptr, Entry::Count, 1 },
    { "vqCountVertices", xsLong, "psc", true, nullptr, Entry::Count, 2 },
    { "vqCountFaces", xsLong, "psc", true, nullptr, Entry::Count, 3 },
    { "vqSurfaceArea", xsDouble, "m2", true, nullptr, Entry::Area, AreaSurface },
    { "vqTopArea", xsDouble, "m2", true, nullptr, Entry::Area, AreaTop },
    { "vqTopAreaContact", xsDouble, "m2", true, nullptr, Entry::Area, AreaTopContact },
    { "vqTopAreaPartMin", xsDouble, "m2", true, nullptr, Entry::Area, AreaTopPartMin },
    { "vqTopAreaPartMax", xsDouble, "m2", true, nullptr, Entry::Area, AreaTopPartMax },
    { "vqBaseArea", xsDouble, "m2", true, nullptr, Entry::Area, AreaBase },
    { "vqBaseAreaContact", xsDouble, "m2", true, nullptr, Entry::Area, AreaBaseContact },
    { "vqBaseAreaPartMin", xsDouble, "m2", true, nullptr, Entry::Area, AreaBasePartMin },
    { "vqBaseAreaPartMax", xsDouble, "m2", true, nullptr, Entry::Area, AreaBasePartMax },
    { "vqLateralArea", xsDouble, "m2", true, nullptr, Entry::Area, AreaLateral },
    { "vqLateralArea2", xsDouble, "m2", true, "vq:LateralArea/2", Entry::Area, AreaLateralHalf },
    { "vqSurfacePartAreaMax", xsDouble, "m2", true, nullptr, Entry::PartArea, 0 },
    { "vqSurfacePartAreaMin", xsDouble, "m2", true, nullptr, Entry::PartArea, 1 },
    { "vqSurfacePartAreaList", xsString, "m2", true, nullptr, Entry::PartAreaList, 0 },
    { "vqSurfacePartArea_OOBB_LH_Min", xsDouble, "m2", true, nullptr, Entry::ObbPartAreaFamily, 1 },
    { "vqSurfacePartArea_OOBB_LH_Max", xsDouble, "m2", true, nullptr, Entry::ObbPartAreaFamily, 0 },
    { "vqSurfacePartArea_OOBB_HW_Min", xsDouble, "m2", true, nullptr, Entry::ObbPartAreaFamily, 3 },
    { "vqSurfacePartArea_OOBB_HW_Max", xsDouble, "m2", true, nullptr, Entry::ObbPartAreaFamily, 2 },
    { "vqSurfacePartArea_OOBB_LW_Min", xsDouble, "m2", true, nullptr, Entry::ObbPartAreaFamily, 5 },
    { "vqSurfacePartArea_OOBB_LW_Max", xsDouble, "m2", true, nullptr, Entry::ObbPartAreaFamily, 4 },
    { "vqCircumference", xsDouble, "m", true, nullptr, Entry::Circumference, 0 },
    { "vqNegRefID", xsIdRef, "", false, nullptr, Entry::NegRefId, 0 },
    { "vqBBoxDX", xsDouble, "m", true, nullptr, Entry::BoxBound, 0 },
    { "vqBBoxDY", xsDouble, "m", true, nullptr, Entry::BoxBound, 1 },
    { "vqBBoxDZ", xsDouble, "m", true, nullptr, Entry::BoxBound, 2 },
    { "vqBBoxMinX", xsDouble, "m", true, nullptr, Entry::BoxBound, 3 },
    { "vqBBoxMinY", xsDouble, "m", true, nullptr, Entry::BoxBound, 4 },
    { "vqBBoxMinZ", xsDouble, "m", true, nullptr, Entry::BoxBound, 5 },
    { "vqBBoxMaxX", xsDouble, "m", true, nullptr, Entry::BoxBound, 6 },
    { "vqBBoxMaxY", xsDouble, "m", true, nullptr, Entry::BoxBound, 7 },
    { "vqBBoxMaxZ", xsDouble, "m", true, nullptr, Entry::BoxBound, 8 },
    { "vqOOBBVolume", xsDouble, "m3", true, nullptr, Entry::ObbDimension, ObbVolume },
    { "vqOOBBHeight", xsDouble, "m", true, nullptr, Entry::ObbDimension, ObbHeight },
    { "vqOOBBLength", xsDouble, "m", true, nullptr, Entry::ObbDimension, ObbLength },
    { "vqOOBBWidth", xsDouble, "m", true, nullptr, Entry::ObbDimension, ObbWidth },
    { "vqOOBBArea-HW", xsDouble, "m2", true, nullptr, Entry::ObbDimension, ObbAreaHW },
    { "vqOOBBArea-LH", xsDouble, "m2", true, nullptr, Entry::ObbDimension, ObbAreaLH },
    { "vqOOBBArea-LW", xsDouble, "m2", true, nullptr, Entry::ObbDimension, ObbAreaLW },
    { "vqOOBBMaxLength", xsDouble, "m", true, nullptr, Entry::ObbDimension, ObbMaxLength },
    { "vqOOBBMinLength", xsDouble, "m", true, nullptr, Entry::ObbDimension, ObbMinLength },
    { "vqOOBBMidLength", xsDouble, "m", true, nullptr, Entry::ObbDimension, ObbMidLength },
    { "vqOOBBMaxArea", xsDouble, "m2", true, nullptr, Entry::ObbDimension, ObbMaxArea },
    { "vqOOBBMinArea", xsDouble, "m2", true, nullptr, Entry::ObbDimension, ObbMinArea },
    { "vqOOBBMidArea", xsDouble, "m2", true, nullptr, Entry::ObbDimension, ObbMidArea },
    { "vqSurfaceAreaOOBB_LH_Max", xsDouble, "m2", true, "vq:SurfaceArea_OOBB_LH_Max",
        Entry::ObbAreaFamily, 0 },
    { "vqSurfaceAreaOOBB_LH_Min", xsDouble, "m2", true, "vq:SurfaceArea_OOBB_LH_Min",
        Entry::ObbAreaFamily, 1 },
    { "vqSurfaceAreaOOBB_HW_Max", xsDouble, "m2", true, "vq:SurfaceArea_OOBB_HW_Max",
        Entry::ObbAreaFamily, 2 },
    { "vqSurfaceAreaOOBB_HW_Min", xsDouble, "m2", true, "vq:SurfaceArea_OOBB_HW_Min",
        Entry::ObbAreaFamily, 3 },
    { "vqSurfaceAreaOOBB_LW_Max", xsDouble, "m2", true, "vq:SurfaceArea_OOBB_LW_Max",
        Entry::ObbAreaFamily, 4 },
    { "vqSurfaceAreaOOBB_LW_Min", xsDouble, "m2", true, "vq:SurfaceArea_OOBB_LW_Min",
        Entry::ObbAreaFamily, 5 },
    { "vqSurfaceContactAreaOOBB_LH_Max", xsDouble, "m2", true, "vq:SurfaceContactArea_OOBB_LH_Max",
        Entry::ObbContactFamily, 0 },
    { "vqSurfaceContactAreaOOBB_LH_Min", xsDouble, "m2", true, "vq:SurfaceContactArea_OOBB_LH_Min",
        Entry::ObbContactFamily, 1 },
    { "vqSurfaceContactAreaOOBB_HW_Max", xsDouble, "m2", true, "vq:SurfaceContactArea_OOBB_HW_Max",
        Entry::ObbContactFamily, 2 },
    { "vqSurfaceContactAreaOOBB_HW_Min", xsDouble, "m2", true, "vq:SurfaceContactArea_OOBB_HW_Min",
        Entry::ObbContactFamily, 3 },
    { "vqSurfaceContactAreaOOBB_LW_Max", xsDouble, "m2", true, "vq:SurfaceContactArea_OOBB_LW_Max",
        Entry::ObbContactFamily, 4 },
    { "vqSurfaceContactAreaOOBB_LW_Min", xsDouble, "m2", true, "vq:SurfaceContactArea_OOBB_LW_Min",
        Entry::ObbContactFamily, 5 },
    { "vqOOBBxyArea", xsDouble, "m2", true, "vq:OOBBxy-Area", Entry::ObbXy, 0 },
    { "vqOOBBxyLength", xsDouble, "m", true, "vq:OOBBxy-Length", Entry::ObbXy, 1 },
    { "vqOOBBxyWidth", xsDouble, "m", true, "vq:OOBBxy-Width", Entry::ObbXy, 2 },
    { "vqCOGx", xsDouble, "m", false, nullptr, Entry::Centroid, 0 },
    { "vqCOGy", xsDouble, "m", false, nullptr, Entry::Centroid, 1 },
    { "vqCOGz", xsDouble, "m", false, nullptr, Entry::Centroid, 2 },
    { "vqIsComposite", xsBoolean, "", false, nullptr, Entry::Flag, 0 },
    { "vqIsPartOfComposite", xsBoolean, "", false, nullptr, Entry::Flag, 1 },
    { "vqIsProxy", xsBoolean, "", false, nullptr, Entry::Flag, 2 },
    { "vqIsContainer", xsBoolean, "", false, nullptr, Entry::Flag, 3 },
    { "vqRefID", xsIdRef, "", false, nullptr, Entry::RefId, 0 },
    { "vqHasOOBB", xsBoolean, "", false, nullptr, Entry::HasBox, 0 },
    { "vqHasOOBBxy", xsBoolean, "", false, nullptr, Entry::HasBox, 1 },
    { "vqIsOpening", xsBoolean, "", false, nullptr, Entry::Flag, 4 },
    { "vqIsPart", xsBoolean, "", false, nullptr, Entry::Flag, 5 },
    { "vqLinesLength", xsDouble, "m", true, nullptr, Entry::LinesLength, 0 },
    { "vqHasCurvedSurfacePart", xsBoolean, "", false, nullptr, Entry::HasCurvedPart, 0 },
};

/// The names under which importers store an element's volume, in the order they are tried.
const char* const importedVolumeNames[]
    = { "Volumen", "Volume", "Abmessungen:Volumen", "Dimensions:Volume" };

/// Triangles facing up or down: the angle between the normal and the vertical.
const double directionAngle = basic::degToRad(45.0);
/// Width of the volume interval, in cubic metres.
const double volumeIntervalWidth = 5.0;

/// The geometric type of the key text; null for any other.
const Entry* findGeometricType(const QString& name, int dataType)
{
    static const QHash<QString, const Entry*> byKey = [] {
        QHash<QString, const Entry*> table;
        for (const Entry& entry : geometricTypes)
            table.insert(
                model::PropertyTypeKey(QString::fromLatin1(entry.name), entry.dataType).toString(),
                &entry);
        return table;
    }();
    return byKey.value(model::PropertyTypeKey(name, dataType).toString());
}

GeometryValueCaches& caches()
{
    static GeometryValueCaches instance;
    return instance;
}

std::unique_ptr<model::IProperty>& lastValueSlot()
{
    static std::unique_ptr<model::IProperty> slot;
    return slot;
}

int& instanceCount()
{
    static int count = 0;
    return count;
}

/// The number of the next composite label; only ever counted up.
int compositeLabelCounter = 0;

/// The address cache entries are kept under: that of the whole object, whichever base it is
/// reached through.
const void* cacheKey(const GeometryBoundedElement* element)
{
    return dynamic_cast<const void*>(element);
}

std::uint64_t mixStamp(std::uint64_t seed, std::uint64_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

std::uint64_t mixDouble(std::uint64_t seed, double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return mixStamp(seed, bits);
}

/// The surfaces whose values a composite combines: each child surface, and every surface below
/// each child, depth first in child order.
QList<Surface*> compositeSurfaces(GeometricContainer* composite)
{
    QList<Surface*> surfaces;
    domainGeometry3D::collectSurfaces(composite, surfaces, 0, 0);
    return surfaces;
}

/// The stamp of a composite's values: it changes when a surface comes, goes or changes.
std::uint64_t compositeStamp(const QList<Surface*>& surfaces)
{
    std::uint64_t stamp = static_cast<std::uint64_t>(surfaces.size());
    for (const Surface* surface : surfaces)
        stamp = mixStamp(stamp, surface->geometryStamp());
    return stamp;
}

/// The geometry stamp combined with the element's oriented box, which the face families are
/// measured against and which can be replaced without touching the geometry.
std::uint64_t boxStamp(const GeometryBoundedElement* element, std::uint64_t stamp)
{
    const geometry3D::OBB box = element->obb();
    stamp = mixDouble(stamp, box.corner().x);
    stamp = mixDouble(stamp, box.corner().y);
    stamp = mixDouble(stamp, box.corner().z);
    for (int axis = 0; axis < 3; ++axis) {
        const geometry3D::Point edge = box.axis(axis);
        stamp = mixDouble(mixDouble(mixDouble(stamp, edge.x), edge.y), edge.z);
    }
    return stamp;
}

bool isComposite(const model::IObject* object)
{
    const auto* container = dynamic_cast<const GeometricContainer*>(object);
    return container && container->isComposite();
}

/// Whether a composite container lies above the element.
bool liesInComposite(const model::Element* element)
{
    for (model::IContainer* parent = element->parent(); parent; parent = parent->parent()) {
        const auto* container = dynamic_cast<const GeometricContainer*>(parent);
        if (container && container->isComposite())
            return true;
    }
    return false;
}

/// The three values sorted ascending.
std::array<double, 3> sorted(double a, double b, double c)
{
    std::array<double, 3> values = { a, b, c };
    std::sort(values.begin(), values.end());
    return values;
}

/// A dimension of the oriented box; negative values stand for none.
double obbDimension(const geometry3D::OBB& box, int index)
{
    const double l0 = box.axisLength(0);
    const double l1 = box.axisLength(1);
    const double l2 = box.axisLength(2);
    switch (index) {
    case ObbVolume:
        return box.volume();
    case ObbHeight:
        return box.height();
    case ObbLength:
        return box.length();
    case ObbWidth:
        return box.width();
    case ObbAreaHW:
        return box.height() * box.width();
    case ObbAreaLH:
        return box.height() * box.length();
    case ObbAreaLW:
        return box.width() * box.length();
    case ObbMaxLength:
        return sorted(l0, l1, l2)[2];
    case ObbMinLength:
        return sorted(l0, l1, l2)[0];
    case ObbMidLength: {
        const geometry3D::Point a = box.axis(0);
        const geometry3D::Point b = box.axis(1);
        const geometry3D::Point c = box.axis(2);
        return std::sqrt(sorted(a.x * a.x + a.y * a.y + a.z * a.z,
            b.x * b.x + b.y * b.y + b.z * b.z, c.x * c.x + c.y * c.y + c.z * c.z)[1]);
    }
    case ObbMaxArea:
        return sorted(l0 * l1, l0 * l2, l1 * l2)[2];
    case ObbMinArea:
        return sorted(l0 * l1, l0 * l2, l1 * l2)[0];
    case ObbMidArea:
        return sorted(l0 * l1, l0 * l2, l1 * l2)[1];
    default:
        return -1.0;
    }
}

/// A number for a value that must not be negative; invalid for a negative one.
QVariant nonNegative(double value) { return value < 0.0 ? QVariant() : QVariant(value); }

/// The value object of the data type; null for a data type without one here.
model::IProperty* makeValue(int dataType, const QVariant& value, const model::PropertyType* type)
{
    switch (dataType) {
    case model::DataTypeString:
        return new model::PropertyString(value.toString(), type);
    case model::DataTypeLong:
        return new model::PropertyLong(value.toLongLong(), type);
    case model::DataTypeDouble:
        return new model::PropertyDouble(value.toDouble(), type);
    case model::DataTypeBool:
        return new model::PropertyBool(value.toBool(), type);
    case model::DataTypeID:
        return new model::PropertyID(value.toString(), type);
    case model::DataTypeIDREF:
        return new model::PropertyIDREF(value.toString(), type);
    default:
        return nullptr;
    }
}

} // namespace

DataProviderGeometry::DataProviderGeometry()
    : DomainDataProvider(QStringLiteral("Geometry (DataProvider, Scripts)"), model::DomainGeometry)
{
    ++instanceCount();
    DataProviderGeometry::registerPropertyTypes();
}

DataProviderGeometry::~DataProviderGeometry()
{
    m_compositeLabels.clear();
    // The last value must not outlive every provider: at exit the type registry may be gone.
    if (--instanceCount() == 0)
        lastValueSlot().reset();
}

const GeometryValueCaches& DataProviderGeometry::valueCaches() { return caches(); }

const model::IProperty* DataProviderGeometry::lastReturnedValue() { return lastValueSlot().get(); }

void DataProviderGeometry::registerPropertyTypes()
{
    for (const TypeEntry& entry : geometricTypes) {
        const QString name = QString::fromLatin1(entry.name);
        model::PropertyType type(entry.dataType, name, model::DomainGeometry,
            basic::UnitCatalog::unitCode(QString::fromLatin1(entry.unit)), entry.inheritable, true);
        type.setDisplayName(entry.displayName ? QString::fromLatin1(entry.displayName)
                                              : QStringLiteral("vq:") + name.mid(2));
    }
}

void DataProviderGeometry::collectPropertyTypes(
    int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    DomainDataProvider::collectPropertyTypes(domainMask, out);
    for (const TypeEntry& entry : geometricTypes) {
        const model::PropertyTypeKey key(QString::fromLatin1(entry.name), entry.dataType);
        out.insert(key.toString(), key);
    }
}

void DataProviderGeometry::collectAllPropertyTypes(
    const QString& filter, QHash<QString, model::PropertyTypeKey>& out)
{
    Q_UNUSED(filter)
    collectPropertyTypes(supportedDomains(), out);
}

void DataProviderGeometry::releaseData()
{
    DomainDataProvider::releaseData();
    caches().clear();
}

void DataProviderGeometry::onElementRefChanged(const QList<model::Element*>& elements)
{
    DomainDataProvider::onElementRefChanged(elements);
    for (const model::Element* element : elements)
        caches().forget(dynamic_cast<const void*>(element));
}

model::IProperty* DataProviderGeometry::property(model::IContainerObject* entry,
    const QString& name, int dataType, bool inherit, bool* inherited)
{
    // A proxy answers with its target's values; only the proxy flag and the reference look at
    // the proxy itself.
    model::IObject* object = entry ? entry->object() : nullptr;
    lastValueSlot().reset();
    const model::PropertyType* type = model::findPropertyTypeByName(name, dataType);
    if (!type)
        return nullptr;
    const TypeEntry* geometric = findGeometricType(name, dataType);
    if (!geometric)
        return DomainDataProvider::property(entry, name, dataType, inherit, inherited);
    bool toBase = false;
    const QVariant value = compute(*geometric, entry, object, inherited, &toBase);
    if (toBase)
        return DomainDataProvider::property(entry, name, dataType, inherit, inherited);
    if (!value.isValid())
        return nullptr;
    lastValueSlot().reset(makeValue(dataType, value, type));
    return lastValueSlot().get();
}

QVariant DataProviderGeometry::compute(const TypeEntry& type, model::IContainerObject* entry,
    model::IObject* object, bool* inherited, bool* toBase)
{
    auto* surface = dynamic_cast<Surface*>(object);
    auto* bounded = dynamic_cast<GeometryBoundedElement*>(object);
    auto* container = dynamic_cast<GeometricContainer*>(object);
    auto* element = dynamic_cast<model::Element*>(object);
    const QVariant none;

    switch (type.group) {
    case TypeEntry::VolumeInterval:
        if (!surface)
            break;
        return volumeInterval(surface);
    case TypeEntry::Volume:
        if (!surface)
            break;
        return volume(surface, type.index == 1);
    case TypeEntry::CompositeId: {
        const QString id = compositeId(entry, inherited);
        return id.isEmpty() ? none : QVariant(id);
    }
    case TypeEntry::CompositeIndex: {
        const QString id = compositeId(entry, inherited);
        return id.isEmpty() ? none : QVariant(compositeLabel(id));
    }
    case TypeEntry::Count: {
        auto* counted = dynamic_cast<GeometricElement*>(object);
        if (!counted && container)
            counted = container->representativeElement();
        if (!counted)
            break;
        const int counts[] = { counted->triangleCount(), counted->lineCount(),
            counted->pointCount(), counted->faceCount() };
        return QVariant(static_cast<qlonglong>(counts[type.index]));
    }
    case TypeEntry::Area: {
        if (container && !container->isComposite())
            return none;
        if (!surface && !container)
            break;
        switch (type.index) {
        case AreaSurface:
            return surfaceArea(bounded);
        case AreaTop:
            return topArea(bounded);
        case AreaTopContact:
            return topContactArea(bounded);
        case AreaTopPartMin:
            return topPartAreaMin(bounded);
        case AreaTopPartMax:
            return topPartAreaMax(bounded);
        case AreaBase:
            return baseArea(bounded);
        case AreaBaseContact:
            return baseContactArea(bounded);
        case AreaBasePartMin:
            return basePartAreaMin(bounded);
        case AreaBasePartMax:
            return basePartAreaMax(bounded);
        case AreaLateral:
            return lateralArea(bounded);
        default:
            return lateralArea(bounded) / 2.0;
        }
    }
    case TypeEntry::PartArea:
        if (!surface)
            break;
        return type.index == 0 ? partAreaMax(surface) : partAreaMin(surface);
    case TypeEntry::PartAreaList: {
        if (!surface)
            break;
        const QString text = partAreaList(surface);
        return text.isEmpty() ? none : QVariant(text);
    }
    case TypeEntry::ObbPartAreaFamily:
        if (!surface)
            break;
        return nonNegative(obbFacePartArea(surface, type.index));
    case TypeEntry::Circumference: {
        if (!surface)
            break;
        const double length = surface->circumference();
        // A closed shell has no boundary: no value rather than a circumference of 0.
        if (!(length > 0.0) && volume(surface, false) != 0.0)
            return none;
        return length;
    }
    case TypeEntry::NegRefId: {
        if (!surface)
            break;
        if (!surface->isOpening())
            return none;
        model::IContainer* parent = surface->parent();
        model::IObject* cutFrom = parent ? parent->object() : nullptr;
        return cutFrom ? cutFrom->id() : QString();
    }
    case TypeEntry::BoxBound: {
        if (!bounded)
            break;
        const geometry3D::BoundingBox* box = bounded->boundingBox();
        if (!box || !box->isValid())
            return none;
        const double values[]
            = { box->maxX - box->minX, box->maxY - box->minY, box->maxZ - box->minZ, box->minX,
                  box->minY, box->minZ, box->maxX, box->maxY, box->maxZ };
        return values[type.index];
    }
    case TypeEntry::ObbDimension:
        if (!bounded)
            break;
        if (!bounded->hasOBB())
            return none;
        return nonNegative(obbDimension(bounded->obb(), type.index));
    case TypeEntry::ObbAreaFamily:
        if (!surface)
            break;
        return nonNegative(obbFaceArea(surface, type.index));
    case TypeEntry::ObbContactFamily:
        if (!bounded)
            break;
        return nonNegative(obbFaceContactArea(bounded, type.index));
    case TypeEntry::ObbXy: {
        if (!bounded)
            break;
        if (!bounded->hasOBB2D())
            return none;
        const geometry2D::OBB box = bounded->obb2D();
        int side = 0;
        const double values[] = { box.area(), box.longSide(side), box.shortSide(side) };
        return nonNegative(values[type.index]);
    }
    case TypeEntry::Centroid:
        if (!surface)
            break;
        return centroid(surface, type.index);
    case TypeEntry::Flag: {
        const bool flags[] = { isComposite(object), element && liesInComposite(element),
            dynamic_cast<GeometricProxy*>(entry) != nullptr, container != nullptr,
            surface && surface->isOpening(),
            dynamic_cast<GeometricElement*>(object)
                && dynamic_cast<GeometricElement*>(object)->isSubElement() };
        return flags[type.index];
    }
    case TypeEntry::RefId: {
        auto* proxy = dynamic_cast<GeometricProxy*>(entry);
        if (!proxy)
            return none;
        return proxy->target() ? proxy->target()->id() : proxy->targetId();
    }
    case TypeEntry::HasBox:
        if (!bounded)
            return none;
        return type.index == 0 ? bounded->hasOBB() : bounded->hasOBB2D();
    case TypeEntry::LinesLength: {
        auto* lines = dynamic_cast<ObjectLines*>(object);
        if (!lines)
            break;
        return cached(Caches::LinesLength, cacheKey(lines), lines->geometryStamp(),
            [lines] { return lines->totalLength(); });
    }
    case TypeEntry::HasCurvedPart:
        if (!surface)
            return none;
        return domainGeometry3D::hasCurvedSurfacePart(surface);
    }
    *toBase = true;
    return none;
}

// --- Caches ---

template <typename Compute>
double DataProviderGeometry::cached(
    Caches::Quantity quantity, const void* key, std::uint64_t stamp, const Compute& compute)
{
    double value = 0.0;
    if (caches().find(quantity, key, stamp, &value))
        return value;
    value = compute();
    caches().store(quantity, key, stamp, value);
    return value;
}

template <typename Compute>
double DataProviderGeometry::familyValue(
    Caches::Quantity first, int index, const void* key, std::uint64_t stamp, const Compute& compute)
{
    const auto quantity = static_cast<Caches::Quantity>(first + index);
    double value = 0.0;
    if (caches().find(quantity, key, stamp, &value))
        return value;
    QVector<double> values;
    compute(values);
    if (values.size() < 6)
        return -1.0;
    for (int k = 0; k < 6; ++k)
        caches().store(static_cast<Caches::Quantity>(first + k), key, stamp, values.at(k));
    return values.at(index);
}

template <typename OfSurface, typename Combine>
double DataProviderGeometry::surfaceOrComposite(Caches::Quantity quantity,
    GeometryBoundedElement* element, const OfSurface& ofSurface, double start,
    const Combine& combine)
{
    const auto surfaceValue = [&](Surface* surface) {
        return cached(quantity, cacheKey(surface), surface->geometryStamp(),
            [&] { return ofSurface(surface); });
    };
    if (auto* surface = dynamic_cast<Surface*>(element))
        return surfaceValue(surface);
    auto* composite = dynamic_cast<GeometricContainer*>(element);
    if (!composite || !composite->isComposite())
        return 0.0;
    const QList<Surface*> surfaces = compositeSurfaces(composite);
    return cached(quantity, cacheKey(composite), compositeStamp(surfaces), [&] {
        // A composite without surfaces has nothing to measure: 0, as a surface without a
        // qualifying part, rather than the start value of a search.
        if (surfaces.isEmpty())
            return 0.0;
        double result = start;
        for (Surface* surface : surfaces)
            result = combine(result, surfaceValue(surface));
        return result;
    });
}

// --- Mesh quantities ---

namespace {

double sum(double a, double b) { return a + b; }
double larger(double a, double b) { return std::max(a, b); }
double smaller(double a, double b) { return std::min(a, b); }

/// Start values of the searches for the largest and the smallest part.
constexpr double largestStart = -1e10;
constexpr double smallestStart = 1e10;

} // namespace

double DataProviderGeometry::volume(Surface* surface, bool unchecked)
{
    int code = 0;
    if (!unchecked && !surface->checkClosedShell(code))
        return importedVolume(surface);
    return cached(Caches::Volume, cacheKey(surface), surface->geometryStamp(),
        [surface] { return domainGeometry3D::computeVolume(*surface); });
}

double DataProviderGeometry::importedVolume(Surface* surface)
{
    model::IProject* project = lookupProject();
    if (!project)
        return 0.0;
    for (const char* name : importedVolumeNames) {
        bool inherited = false;
        const model::IProperty* value = project->property(
            surface, QString::fromLatin1(name), model::DataTypeDouble, false, &inherited);
        if (!value)
            continue;
        // A formula value answers its text; the number is what it computed.
        const auto* number = dynamic_cast<const model::BasicProperty<double>*>(value);
        const double amount = number ? number->typedValue() : value->value().toDouble();
        // A value imported without a unit is taken as given in the base unit; an unknown unit
        // gives 0, since its size cannot be known.
        const QString& unit = value->unit();
        return amount * (unit.isEmpty() ? 1.0 : basic::unitScaleFactor(unit));
    }
    return 0.0;
}

QString DataProviderGeometry::volumeInterval(Surface* surface)
{
    int code = 0;
    const bool closed = surface->checkClosedShell(code);
    const void* key = cacheKey(surface);
    const std::uint64_t stamp = surface->geometryStamp();
    QString text;
    if (caches().find(Caches::VolumeInterval, key, stamp, &text))
        return text;
    if (closed) {
        const double k
            = std::floor(domainGeometry3D::computeVolume(*surface) / volumeIntervalWidth);
        text = QStringLiteral("(%L1/%L2)")
                   .arg(k * volumeIntervalWidth, 0, 'f', 1)
                   .arg((k + 1.0) * volumeIntervalWidth, 0, 'f', 1);
    } else {
        text = QStringLiteral("not closed");
    }
    caches().store(Caches::VolumeInterval, key, stamp, text);
    return text;
}

double DataProviderGeometry::surfaceArea(GeometryBoundedElement* element)
{
    return surfaceOrComposite(
        Caches::Area, element, [](Surface* s) { return s->area(); }, 0.0, sum);
}

double DataProviderGeometry::topArea(GeometryBoundedElement* element)
{
    return surfaceOrComposite(
        Caches::TopArea, element, [](Surface* s) { return s->topArea(directionAngle); }, 0.0, sum);
}

double DataProviderGeometry::baseArea(GeometryBoundedElement* element)
{
    return surfaceOrComposite(
        Caches::BaseArea, element, [](Surface* s) { return s->baseArea(directionAngle); }, 0.0,
        sum);
}

double DataProviderGeometry::lateralArea(GeometryBoundedElement* element)
{
    return surfaceArea(element) - baseArea(element) - topArea(element);
}

double DataProviderGeometry::topContactArea(GeometryBoundedElement* element)
{
    return surfaceOrComposite(
        Caches::TopContactArea, element,
        [](Surface* s) { return s->topContactArea(directionAngle); }, 0.0, sum);
}

double DataProviderGeometry::baseContactArea(GeometryBoundedElement* element)
{
    return surfaceOrComposite(
        Caches::BaseContactArea, element,
        [](Surface* s) { return s->baseContactArea(directionAngle); }, 0.0, sum);
}

double DataProviderGeometry::topPartAreaMax(GeometryBoundedElement* element)
{
    return surfaceOrComposite(
        Caches::TopPartMax, element, [](Surface* s) { return s->topPartAreaMax(directionAngle); },
        largestStart, larger);
}

double DataProviderGeometry::topPartAreaMin(GeometryBoundedElement* element)
{
    return surfaceOrComposite(
        Caches::TopPartMin, element, [](Surface* s) { return s->topPartAreaMin(directionAngle); },
        smallestStart, smaller);
}

double DataProviderGeometry::basePartAreaMax(GeometryBoundedElement* element)
{
    return surfaceOrComposite(
        Caches::BasePartMax, element, [](Surface* s) { return s->basePartAreaMax(directionAngle); },
        largestStart, larger);
}

double DataProviderGeometry::basePartAreaMin(GeometryBoundedElement* element)
{
    return surfaceOrComposite(
        Caches::BasePartMin, element, [](Surface* s) { return s->basePartAreaMin(directionAngle); },
        smallestStart, smaller);
}

double DataProviderGeometry::partAreaMax(Surface* surface)
{
    return cached(Caches::PartAreaMax, cacheKey(surface), surface->geometryStamp(),
        [surface] { return surface->partAreaMax(); });
}

double DataProviderGeometry::partAreaMin(Surface* surface)
{
    return cached(Caches::PartAreaMin, cacheKey(surface), surface->geometryStamp(),
        [surface] { return surface->partAreaMin(); });
}

QString DataProviderGeometry::partAreaList(Surface* surface)
{
    const void* key = cacheKey(surface);
    const std::uint64_t stamp = surface->geometryStamp();
    QString text;
    if (caches().find(Caches::PartAreaList, key, stamp, &text))
        return text;
    text = domainGeometry3D::surfacePartAreaList(surface);
    caches().store(Caches::PartAreaList, key, stamp, text);
    return text;
}

double DataProviderGeometry::centroid(Surface* surface, int coordinate)
{
    const Caches::Quantity quantities[]
        = { Caches::CentroidX, Caches::CentroidY, Caches::CentroidZ };
    const void* key = cacheKey(surface);
    const std::uint64_t stamp = surface->geometryStamp();
    double value = 0.0;
    if (caches().find(quantities[coordinate], key, stamp, &value))
        return value;
    const geometry3D::Point centre = surface->centroid();
    const double values[] = { centre.x, centre.y, centre.z };
    for (int k = 0; k < 3; ++k)
        caches().store(quantities[k], key, stamp, values[k]);
    return values[coordinate];
}

// --- Box quantities ---

double DataProviderGeometry::obbFaceArea(Surface* surface, int index)
{
    if (!surface->hasOBB())
        return -1.0;
    return familyValue(Caches::ObbFaceArea, index, cacheKey(surface),
        boxStamp(surface, surface->geometryStamp()),
        [surface](QVector<double>& values) { surface->areasFacingBoxSides(values); });
}

double DataProviderGeometry::obbFacePartArea(Surface* surface, int index)
{
    if (!surface->hasOBB())
        return -1.0;
    return familyValue(Caches::ObbFacePartArea, index, cacheKey(surface),
        boxStamp(surface, surface->geometryStamp()),
        [surface](QVector<double>& values) { surface->partAreasFacingBoxSides(values); });
}

double DataProviderGeometry::obbFaceContactArea(GeometryBoundedElement* element, int index)
{
    if (!element->hasOBB())
        return -1.0;
    if (auto* surface = dynamic_cast<Surface*>(element)) {
        return familyValue(Caches::ObbFaceContactArea, index, cacheKey(surface),
            boxStamp(surface, surface->geometryStamp()),
            [surface](QVector<double>& values) { surface->contactAreasOnBoxSides(values); });
    }
    auto* composite = dynamic_cast<GeometricContainer*>(element);
    if (!composite || !composite->isComposite())
        return -1.0;
    const QList<Surface*> surfaces = compositeSurfaces(composite);
    return familyValue(Caches::ObbFaceContactArea, index, cacheKey(composite),
        boxStamp(composite, compositeStamp(surfaces)), [&](QVector<double>& values) {
            const std::array<double, 6> areas
                = domainGeometry3D::obbFaceContactAreas(surfaces, composite->obb());
            for (const double area : areas)
                values.append(area);
        });
}

// --- Place in the tree ---

QString DataProviderGeometry::compositeId(model::IContainerObject* entry, bool* inherited) const
{
    bool ignored = false;
    bool& fromAncestor = inherited ? *inherited : ignored;
    if (!entry)
        return QString();
    model::IObject* object = entry->object();
    auto* container = dynamic_cast<GeometricContainer*>(object);
    // Each level asks its parent with a flag of its own: only this level decides whether the
    // caller's value came from an ancestor.
    bool parentFlag = false;
    if (!container) {
        fromAncestor = true;
        auto* element = dynamic_cast<model::Element*>(object);
        return element ? compositeId(element->parent(), &parentFlag) : QString();
    }
    if (!container->isComposite()) {
        fromAncestor = true;
        return compositeId(container->parent(), &parentFlag);
    }
    // The outermost composite wins.
    const QString outer = compositeId(container->parent(), &parentFlag);
    if (outer.isEmpty()) {
        fromAncestor = false;
        return container->id();
    }
    fromAncestor = true;
    return outer;
}

QString DataProviderGeometry::compositeLabel(const QString& compositeId)
{
    const auto found = m_compositeLabels.constFind(compositeId);
    if (found != m_compositeLabels.constEnd())
        return found.value();
    const QString label = QStringLiteral("Element-%1").arg(compositeLabelCounter++);
    m_compositeLabels.insert(compositeId, label);
    return label;
}

} // namespace domainBim
