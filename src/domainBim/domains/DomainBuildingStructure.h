// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainBim/domains/DomainBase.h"

#include <QObject>

#include <memory>

namespace domainBuildingStructure {
class BuildingStructureElement;
class BuildingStructureProject;
} // namespace domainBuildingStructure

namespace model {
class IObject;
}

namespace domainBuildingStructureGL {
class Painter;
class PainterUnderlay;
} // namespace domainBuildingStructureGL

namespace domainBim {

class DataProviderBuildingStructure;

/// The building-structure domain of the BIM project: its building-structure project, data
/// provider and the two painters that show the structure in the 3D view.
class DomainBuildingStructure : public QObject, public DomainBase
{
    Q_OBJECT

public:
    explicit DomainBuildingStructure(BimProject* project);
    ~DomainBuildingStructure() override;

    int domainType() const override;
    void clear() override;
    model::IProject* domainProject() const override;
    DataProviderBase* dataProvider() const override;
    /// A new empty building structure, its root named (unless the name is empty), its project
    /// file name the hashed model ID with ".modBS.xml"; added to the project and logged, not
    /// entered in the document list.
    model::IModel* createModel(const QString& name) override;
    /// A new element of type 0 below the parent with the ID (a new one when empty); null when
    /// the parent is not a building-structure element.
    domainBuildingStructure::BuildingStructureElement* createBuildingStructureElement(
        model::IObject* parent, const QString& name, const QString& id);

    domainBuildingStructure::BuildingStructureProject& buildingStructureProject() const
    {
        return *m_domainProject;
    }
    domainBuildingStructureGL::Painter& painter() const { return *m_painter; }
    domainBuildingStructureGL::PainterUnderlay& painterUnderlay() const { return *m_underlay; }

public slots:
    /// Repaints the 3D view when the structure's visibility or selection changed.
    void repaint3DView();

signals:
    void painterEnabled(bool on);
    void painterUnderlayEnabled(bool on);

private:
    std::unique_ptr<domainBuildingStructure::BuildingStructureProject> m_domainProject;
    std::unique_ptr<DataProviderBuildingStructure> m_provider;
    std::unique_ptr<domainBuildingStructureGL::Painter> m_painter;
    std::unique_ptr<domainBuildingStructureGL::PainterUnderlay> m_underlay;
};

} // namespace domainBim
