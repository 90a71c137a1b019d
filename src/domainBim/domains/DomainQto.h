// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/domains/DomainBase.h"
#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainQto/QtoElements.h"

#include <QObject>
#include <QSet>

#include <memory>

namespace domainQto {
class QtoModel;
class QtoProject;
} // namespace domainQto

namespace domainGeometry3D {
class GeometricContainer;
class GeometricProxy;
class Model;
} // namespace domainGeometry3D

namespace domainBim {

class DataProviderQto;

/// The quantity take-off domain of the BIM project: its QTO project and data provider. The project
/// makes it only when the application configuration switches the domain on.
class DomainQto : public QObject, public DomainBase
{
    Q_OBJECT

public:
    explicit DomainQto(BimProject* project);
    ~DomainQto() override;

    int domainType() const override;
    void clear() override;
    model::IProject* domainProject() const override;
    DataProviderBase* dataProvider() const override;
    /// A new empty model of the domain project, its root named (unless the name is empty).
    model::IModel* createModel(const QString& name) override;

    /// saveQtoDomainFiles; with an open relational store, then exportQtoCatalogueToStore,
    /// whose result replaces the save result.
    int saveDomainFiles(const QString& folder, basic::IProgress* progress) override;
    /// The provider's property programs; 1 written, negative on failure.
    int saveDomainPropertyPrograms(const QString& folder) override;

    /// writeQtoProjectFile; result -1 when it failed, 1 otherwise.
    void saveQtoDomainFiles(const QString& folder, int& result);
    /// Writes "<project>.prjQTO.xml" (the models with their catalogue keys, the project's values,
    /// links and link rules), then the model file of each model whose storage type is not 2.
    /// result: 1; -1 when the project file or a model file could not be written (the other
    /// model files are still written; with the project file, none is).
    void writeQtoProjectFile(const QString& folder, int& result);
    /// Writes the model's file "<n>.modQTO.xml" under its project file name: its container and
    /// element tree with each construction element's details and variables, and its values.
    /// result: 1, or -1 when the file could not be written (the earlier file stays).
    void writeQtoModelFile(const QString& folder, domainQto::QtoModel& model, int& result);
    /// Hands the project's catalogue to the relational store: 1 without a valid catalogue
    /// identifier, or when the store does not keep catalogues (which it does not yet: logged).
    int exportQtoCatalogueToStore(const QString& folder);

    domainQto::QtoProject& qtoProject() const { return *m_domainProject; }

    // The geometry of construction elements: below the container "QTO" of the geometry model
    // "QTO", one container per construction element (its ID without "qto:", named by its business
    // key, with the element's keys as "qto:" properties), in it one proxy per assigned geometric
    // element, and below each proxy one generic element per variable with a function text.

    /// The first model of the QTO project whose repository holds the element's ID; null when
    /// none does.
    domainQto::QtoModel* findQtoModelOfElement(const domainQto::ConstructionElement& element) const;
    /// The first geometry model whose repository holds the ID; null when none does.
    domainGeometry3D::Model* findGeometryModelHolding(const QString& id) const;
    /// The container "QTO" below the root of the geometry model "QTO"; null when missing.
    domainGeometry3D::GeometricContainer* findQtoContainer() const;
    /// The container of the construction element: the geometric container with the element's ID
    /// without "qto:", below the QTO container; null when there is none.
    domainGeometry3D::GeometricContainer* findConstructionElementContainer(
        const domainQto::ConstructionElement& element) const;
    /// The proxy that stands for the geometric element in the construction element's container;
    /// null when there is none.
    domainGeometry3D::GeometricProxy* findQtoProxy(const domainGeometry3D::GeometricElement& element,
        const domainQto::ConstructionElement& constructionElement) const;
    /// Writes "qto:Name" and "qto:OrvaneFunction" of the variable on the element, and "qto:Value"
    /// when the function text reads a property (PROPERTYVALUE with the property's name and data
    /// type, split at "," or else at ";"): that property's value on the proxy.
    void writeQtoVariableProperties(
        const QString& elementId, const QString& proxyId, const domainQto::VariableHeader& variable);

public slots:
    /// Builds the geometry of every pair of construction element and geometric element that
    /// does not have it yet; false when the QTO container or a construction element's container
    /// cannot be made (what was made for earlier elements stays). Empty sets do nothing. The
    /// flag has no effect yet.
    bool createGeometryForConstructionElements(QSet<const domainQto::ConstructionElement*> ceSet,
        QSet<const domainGeometry3D::GeometricElement*> geSet, bool reevaluate);
    /// Removes the proxies of the pairs, then every construction-element container left empty.
    void deleteGeometryForConstructionElements(QSet<const domainQto::ConstructionElement*> ceSet,
        QSet<const domainGeometry3D::GeometricElement*> geSet);
    /// Removes everything below the QTO container.
    void deleteGeometryForAllConstructionElements();

private:
    std::unique_ptr<domainQto::QtoProject> m_domainProject;
    std::unique_ptr<DataProviderQto> m_provider;
};

} // namespace domainBim
