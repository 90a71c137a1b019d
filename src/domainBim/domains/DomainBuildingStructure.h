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

namespace domainRdbms {
class DataRDBMS;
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

    /// saveBuildingStructureDomainFiles with the project's relational store.
    int saveDomainFiles(const QString& folder, basic::IProgress* progress) override;
    /// The provider's property programs; 1 written, negative on failure.
    int saveDomainPropertyPrograms(const QString& folder) override;

    /// Writes "<project>.prjBS.xml" (the model list, the project's values, links, structure
    /// links and link rules, and the program's version) and then each model's file
    /// "<n>.modBS.xml" that changed or is missing; a model kept as a record of the connected
    /// store is handed to it as well. 1 on success, -1 when the project file or a store step
    /// failed (no model file written then), or the code of the model file that failed.
    int saveBuildingStructureDomainFiles(
        const QString& folder, domainRdbms::DataRDBMS* store, basic::IProgress* progress);
    /// 1 written, 2 unchanged with its file present (nothing written), -1 not written.
    int writeBuildingStructureModelFile(model::IModel& model, const QString& folder);

    /// Adds the building-structure painter to the 3D view's painters (once) or removes it, then
    /// emits painterEnabled, also without a view.
    void setPainterEnabled(bool on);
    /// The same for the plan-underlay painter and painterUnderlayEnabled.
    void setPlanUnderlayEnabled(bool on);
    /// Whether the 3D view exists and lists this domain's painter of that kind.
    bool isPainterInstalled() const;
    bool isPlanUnderlayInstalled() const;

    domainBuildingStructure::BuildingStructureProject& buildingStructureProject() const
    {
        return *m_domainProject;
    }
    domainBuildingStructureGL::Painter& painter() const { return *m_painter; }
    domainBuildingStructureGL::PainterUnderlay& painterUnderlay() const { return *m_underlay; }

public slots:
    /// Repaints the 3D view at once when it exists and shows either painter; otherwise nothing.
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
