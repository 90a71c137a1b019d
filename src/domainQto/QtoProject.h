// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/elements/GeometricElement.h"
#include "domainQto/QtoElements.h"
#include "domainQto/TvxCatalogIdentifier.h"
#include "model/project/SimpleProject.h"

#include <QSet>

namespace domainGeometry3D {
class Project;
} // namespace domainGeometry3D

namespace domainQto {

class QtoModel;

/// The domain project of the quantity take-off: construction elements whose quantities come from
/// the geometry. It asks the project to make or drop the geometry of construction elements through
/// its signals. GUI thread only.
class QtoProject : public model::SimpleProject
{
    Q_OBJECT

public:
    /// The further projects are not owned.
    QtoProject(model::IGlobalProject* globalProject, domainGeometry3D::Project* geometryProject,
        QObject* parent = nullptr);
    ~QtoProject() override;

    /// A new empty model with a new ID, not yet added; the caller owns it until it adds it.
    QtoModel* createModel() const;

    domainGeometry3D::Project* geometryProject() const { return m_geometryProject; }

    /// The working catalogue: one of the project's models, or null.
    QtoModel* activeModel() const { return m_activeModel; }
    void setActiveModel(QtoModel* model) { m_activeModel = model; }
    /// The project's own catalogue identifier; empty until the project is tied to a catalogue.
    const TvxCatalogIdentifier& catalogIdentifier() const { return m_catalogIdentifier; }
    void setCatalogIdentifier(const TvxCatalogIdentifier& identifier)
    {
        m_catalogIdentifier = identifier;
    }

    /// Forgets the active model, then clears as the base does.
    void clearProject() override;
    /// Forgets the model when it was the active one, then removes it as the base does.
    void removeModel(model::IModel* model) override;

signals:
    /// Asks for the geometry of the construction elements for the linked geometric elements.
    void sigQtoCreateGeometryForConstructionElements(
        QSet<const domainQto::ConstructionElement*> ceSet,
        QSet<const domainGeometry3D::GeometricElement*> geSet, bool reevaluate);
    /// Asks to delete that geometry.
    void sigQtoDeleteGeometryForConstructionElements(
        QSet<const domainQto::ConstructionElement*> ceSet,
        QSet<const domainGeometry3D::GeometricElement*> geSet);
    /// Asks to delete the geometry of every construction element.
    void sigQtoDeleteGeometryForAllConstructionElements();

private:
    domainGeometry3D::Project* m_geometryProject;
    QtoModel* m_activeModel = nullptr;
    TvxCatalogIdentifier m_catalogIdentifier;
};

} // namespace domainQto
