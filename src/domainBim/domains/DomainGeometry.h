// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/domains/DomainBase.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/project/IDomainGeometry.h"

#include <memory>

namespace domainGeometry3D {
class GeometricContainer;
class Model;
class Project;
} // namespace domainGeometry3D

namespace domainBim {

class DataProviderGeometry;
class DataProviderMaterial;

/// The geometry domain of the BIM project: the geometry project with the building models, its
/// data provider and material provider, the creation of new geometry models as documents of the
/// project, and the container and element operations the script interfaces use. Element and
/// container IDs are texts; the operations that create elements answer the new ID, "-1" for an
/// unknown parent, "-2" for a parent of the wrong kind and an empty text when the model may not
/// be changed there.
class DomainGeometry : public DomainBase, public domainGeometry3D::IDomainGeometry
{
public:
    explicit DomainGeometry(BimProject* project);
    ~DomainGeometry() override;

    int domainType() const override;
    /// Clears the geometry project and refreshes the provider.
    void clear() override;
    model::IProject* domainProject() const override;
    DataProviderBase* dataProvider() const override;
    /// createGeometryModel with the name, no container and new IDs (for the domain object and
    /// for other domains alike).
    domainGeometry3D::Model* createModel(const QString& name) override;

    /// A new geometry model with the ID (a new one when empty) and the name; with a container,
    /// a container with the container ID (a new one when empty) and the name below its root.
    /// The model's project file name is the hashed model ID with ".modGEO." and the extension
    /// of the configured storage format; it is entered in the document list, added to the
    /// geometry project and logged.
    domainGeometry3D::Model* createGeometryModel(const QString& name, bool withContainer,
        const QString& modelId = QString(), const QString& containerId = QString());
    /// The container of that name below the root of the model of that name; null when either
    /// is missing.
    domainGeometry3D::GeometricContainer* findContainer(
        const QString& modelName, const QString& containerName) const;
    /// The container of that name in the model of that name, both made when missing: the model
    /// always, the container only when the model may be changed (code 1 when it existed, left as
    /// it was when it was made). Null with code -1 when the model may not be changed.
    domainGeometry3D::GeometricContainer* getOrCreateContainer(
        const QString& modelName, const QString& containerName, int& code);
    QString createSubContainer(
        const QString& parentId, const QString& name, bool notify, const QString& containerId);
    QString createProxy(const QString& parentId, const QString& name, bool notify);
    QString createGenericElement(const QString& parentId, const QString& name, bool notify);

    domainGeometry3D::Project& geometryProject() const { return *m_domainProject; }
    DataProviderMaterial& materialProvider() const { return *m_materialProvider; }

private:
    enum class ElementKind { Container, Proxy, Generic };
    QString createElement(ElementKind kind, const QString& parentId, const QString& name,
        bool notify, const QString& id);
    /// Tells the geometry project's object tree that its content changed.
    void refreshHierarchy();

    std::unique_ptr<domainGeometry3D::Project> m_domainProject;
    std::unique_ptr<DataProviderGeometry> m_provider;
    std::unique_ptr<DataProviderMaterial> m_materialProvider;
};

} // namespace domainBim
