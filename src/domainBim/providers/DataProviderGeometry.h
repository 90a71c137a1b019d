// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/providers/GeometryValueCaches.h"
#include "domainBim/providers/domainDataProviders.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace domainGeometry3D {
class GeometricContainer;
class GeometryBoundedElement;
class Surface;
} // namespace domainGeometry3D

namespace model {
class Element;
class IContainerObject;
class IObject;
class IProperty;
} // namespace model

namespace domainBim {

/// The data provider of the geometry domain: besides what every data provider answers it
/// computes 82 geometric properties ("vq" types) of the domain's elements on request: volume,
/// areas by direction, contact and part areas, boxes and oriented boxes, centre of gravity,
/// composite membership, references and counts. It stores no values of its own: mesh walks are
/// computed once per element and kept in process-wide caches (checked against the element's
/// geometry stamp, dropped for deleted elements and by releaseData); cheap values are read from
/// the element each time. A proxy answers with the values of the element it stands for, except
/// "vqIsProxy" and "vqRefID". A value returned by property stays the class's and is valid until
/// the next call of property on any instance. GUI thread only.
class DataProviderGeometry : public DomainDataProvider
{
public:
    /// How one geometric type is answered (defined with the type table).
    struct TypeEntry;

    /// Registers the base's types and the 82 geometric types.
    DataProviderGeometry();
    ~DataProviderGeometry() override;

    /// The dispatch of a geometric type to its computation; other types, and objects of a kind
    /// a quantity does not apply to, go to the base.
    model::IProperty* property(model::IContainerObject* object, const QString& name, int dataType,
        bool inherit, bool* inherited) override;
    /// The base's types, then the 82 geometric types whatever the mask.
    void collectPropertyTypes(int domainMask, QHash<QString, model::PropertyTypeKey>& out) override;
    /// Registers the 82 geometric types with their units and display names.
    void registerPropertyTypes() override;
    /// The base's release, then every cached value goes.
    void releaseData() override;
    /// The base's handling, then the cached values of the elements go.
    void onElementRefChanged(const QList<model::Element*>& elements) override;

    /// collectPropertyTypes with the provider's domains; the filter is not used.
    void collectAllPropertyTypes(
        const QString& filter, QHash<QString, model::PropertyTypeKey>& out);
    /// The project asked for imported values (the geometry project).
    model::IProject* lookupProject() const { return domainProject(); }

    // Mesh quantities. A composite is a geometric container whose composite flag is set; its
    // values combine those of the surfaces below it.

    /// The mesh volume; without unchecked, for a mesh that is no closed shell, the element's
    /// imported volume ("Volumen", "Volume", "Abmessungen:Volumen", "Dimensions:Volume", the
    /// first found, in the base unit), 0 when it has none.
    double volume(domainGeometry3D::Surface* surface, bool unchecked);
    /// "(%L1/%L2)": the 5 m3 interval holding the volume of a closed shell, else "not closed".
    QString volumeInterval(domainGeometry3D::Surface* surface);
    /// Of a surface or a composite (elements of other kinds give 0).
    double surfaceArea(domainGeometry3D::GeometryBoundedElement* element);
    double topArea(domainGeometry3D::GeometryBoundedElement* element);
    double baseArea(domainGeometry3D::GeometryBoundedElement* element);
    /// Surface area minus base and top area.
    double lateralArea(domainGeometry3D::GeometryBoundedElement* element);
    double topContactArea(domainGeometry3D::GeometryBoundedElement* element);
    double baseContactArea(domainGeometry3D::GeometryBoundedElement* element);
    double topPartAreaMax(domainGeometry3D::GeometryBoundedElement* element);
    double topPartAreaMin(domainGeometry3D::GeometryBoundedElement* element);
    double basePartAreaMax(domainGeometry3D::GeometryBoundedElement* element);
    double basePartAreaMin(domainGeometry3D::GeometryBoundedElement* element);
    double partAreaMax(domainGeometry3D::Surface* surface);
    double partAreaMin(domainGeometry3D::Surface* surface);
    /// The JSON text of the part areas (see domainGeometry3D::surfacePartAreaList).
    QString partAreaList(domainGeometry3D::Surface* surface);
    /// Coordinate 0, 1 or 2 of the area-weighted centre.
    double centroid(domainGeometry3D::Surface* surface, int coordinate);

    // Box quantities: -1 when the element has no oriented box (or no footprint box).

    /// Value index (LH max, LH min, HW max, HW min, LW max, LW min) of the area facing the sides
    /// of the oriented box; the six values are computed and stored together.
    double obbFaceArea(domainGeometry3D::Surface* surface, int index);
    /// The same for the largest and smallest part areas facing the sides.
    double obbFacePartArea(domainGeometry3D::Surface* surface, int index);
    /// The same for the areas lying on the sides, of a surface or a composite; -1 for any other
    /// element.
    double obbFaceContactArea(domainGeometry3D::GeometryBoundedElement* element, int index);

    // Place in the tree.

    /// The ID of the outermost composite the object is or lies in; empty when none. *inherited
    /// tells whether the ID is an ancestor's.
    QString compositeId(model::IContainerObject* object, bool* inherited) const;
    /// "Element-%1" numbered in the order composites are first asked for, kept per ID.
    QString compositeLabel(const QString& compositeId);

    /// The caches of all instances.
    static const GeometryValueCaches& valueCaches();
    /// The value the class returned last; null when the last request gave none or was answered
    /// by the base.
    static const model::IProperty* lastReturnedValue();

private:
    /// The value of the geometric type for the entry and its object (the entry's object(), a
    /// proxy's target); invalid for no value. *toBase when the base answers instead.
    QVariant compute(const TypeEntry& type, model::IContainerObject* entry, model::IObject* object,
        bool* inherited, bool* toBase);
    /// The value of the quantity from the cache, else computed and stored.
    template <typename Compute>
    double cached(GeometryValueCaches::Quantity quantity, const void* key, std::uint64_t stamp,
        const Compute& compute);
    /// One value of a six-value family: from the cache, else all six computed and stored; -1
    /// when the computation gave nothing.
    template <typename Compute>
    double familyValue(GeometryValueCaches::Quantity first, int index, const void* key,
        std::uint64_t stamp, const Compute& compute);
    /// The surface's value, or the composite's combination of its surfaces' values.
    template <typename OfSurface, typename Combine>
    double surfaceOrComposite(GeometryValueCaches::Quantity quantity,
        domainGeometry3D::GeometryBoundedElement* element, const OfSurface& ofSurface, double start,
        const Combine& combine);
    /// The imported volume of the element in the base unit; 0 when it has none.
    double importedVolume(domainGeometry3D::Surface* surface);

    QHash<QString, QString> m_compositeLabels;
};

} // namespace domainBim
