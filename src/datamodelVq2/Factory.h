// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/imports/FactoryGeometry.h"

#include <QHash>
#include <QList>
#include <QString>

namespace model {
class Element;
class IContainer;
class IContainerObject;
class IObject;
} // namespace model

namespace domainGeometry3D {
class GenericElement;
class GeometricContainer;
class GeometricElement;
class GeometricProxy;
class Material;
class ObjectAlignment;
class ObjectLines;
class ObjectPoint;
class ObjectText;
class Surface;
} // namespace domainGeometry3D

namespace datamodelVqi {
class IObjectProvider;
}

namespace datamodelVq2 {

/// The factory through which the VQ2 reader builds a geometry model: it creates containers,
/// proxies, elements and materials under their parents, registers them in the model's repository,
/// gives elements without a material the default material of their kind, and after the read
/// finishes the model (empty containers, bounding volumes) and resolves the references that
/// the file may name before their objects: proxy targets and the representative elements of
/// containers.
///
/// The IDs reaching the factory carry the import's namespace already. The model belongs to
/// whoever takes it; the tables hold plain pointers into it, and the provider is not owned.
/// A second read with the same factory starts with empty tables but adds to the same model.
/// Failures are debug lines only. GUI thread only.
class Factory : public domainBim::FactoryGeometry
{
public:
    Factory();
    ~Factory() override;

    /// Creates the model when there is none, then empties the tables: each read starts afresh.
    void ensureModel();
    /// The provider that drives the import: it takes the progress lines and finds proxy
    /// targets. Null (the default) for neither.
    void setObjectProvider(datamodelVqi::IObjectProvider* provider) { m_provider = provider; }
    datamodelVqi::IObjectProvider* objectProvider() const { return m_provider; }

    /// A container below the parent, or below the model's root for a null parent. A composite
    /// container takes the place of the element already registered under its ID: that element
    /// leaves its parent container and the model with everything below it and is deleted (unless
    /// the new container lies below it). A non-empty representative element ID is resolved by
    /// resolveContainerReferences.
    virtual domainGeometry3D::GeometricContainer* createContainer(model::IContainer* parent,
        const QString& id, const QString& name, bool composite, const QString& representativeId);
    /// A proxy below the parent (the model's root for null) for the target ID, which
    /// resolveProxyReferences looks up.
    virtual domainGeometry3D::GeometricProxy* createProxy(
        model::IContainer* parent, const QString& id, const QString& name, const QString& targetId);

    // Elements: null, with a debug line and nothing registered, for a null parent.

    /// The opening flag marks the surface as an opening of its parent.
    virtual domainGeometry3D::Surface* createObject3D(
        model::IContainer* parent, const QString& id, const QString& name, bool opening);
    virtual domainGeometry3D::ObjectLines* createObjectLines(
        model::IContainer* parent, const QString& id, const QString& name);
    virtual domainGeometry3D::ObjectText* createObjectText(
        model::IContainer* parent, const QString& id, const QString& name);
    virtual domainGeometry3D::ObjectPoint* createObjectPoint(
        model::IContainer* parent, const QString& id, const QString& name);
    virtual domainGeometry3D::ObjectAlignment* createObjectAlignment(
        model::IContainer* parent, const QString& id, const QString& name);
    virtual domainGeometry3D::GenericElement* createGenericObject(
        model::IContainer* parent, const QString& id, const QString& name);

    /// The material this factory made under the ID, else a new one with the ID and name; either
    /// way one of the model's materials. Its colours are the caller's business.
    virtual domainGeometry3D::Material* createMaterial(const QString& id, const QString& name);
    /// Gives the element the material; for null, the default material of the element's kind
    /// (surfaces, lines, texts, points, alignments), whose colours are set again on every use,
    /// and no material for other kinds.
    virtual void setMaterial(
        domainGeometry3D::GeometricElement* element, domainGeometry3D::Material* material);
    /// Makes the object a child of the parent when the parent is a geometric container.
    virtual void insertIntoContainer(model::IObject* parent, model::IContainerObject* object);
    /// Prepares a surface for display and measuring: normals, faces (for fewer than 5000
    /// triangles) and edges. Nothing for other elements.
    virtual void finishSurface(model::Element* element);

    /// The material this factory made under the ID; null when it made none.
    domainGeometry3D::Material* findMaterial(const QString& id) const;

    /// After a complete read: removes empty containers when the options ask for it (the root
    /// containers stay), then brings the bounding volumes of every container into the imported
    /// frame.
    void finishImport();
    /// Gives each proxy the element its target ID names, as the provider finds it; a target
    /// found nowhere stays as the proxy's target ID.
    void resolveProxyReferences();
    /// Takes each container's representative element out of the tree and makes it the
    /// container's own geometry.
    void resolveContainerReferences();

private:
    template <typename T>
    T* createElement(
        model::IContainer* parent, const QString& id, const QString& name, const char* function);
    /// Takes the element and everything below it out of the tables, their containers and the
    /// repository, and deletes them.
    void discardElement(model::Element* element);
    void message(const QString& line) const;
    void setProgress(double fraction) const;

    QHash<QString, domainGeometry3D::Material*> m_materials;
    datamodelVqi::IObjectProvider* m_provider = nullptr;
    QHash<domainGeometry3D::GeometricProxy*, QString> m_proxyTargets;
    QHash<domainGeometry3D::GeometricContainer*, QString> m_containerReferences;
};

} // namespace datamodelVq2
