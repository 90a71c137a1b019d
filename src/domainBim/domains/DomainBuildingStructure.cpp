// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainBuildingStructure.h"

#include "basic/strings.h"
#include "domainBim/project/BimProject.h"
#include "domainBim/project/modelFileNames.h"
#include "domainBim/providers/domainDataProviders.h"
#include "domainBuildingStructure/BuildingStructureElement.h"
#include "domainBuildingStructure/BuildingStructureModel.h"
#include "domainBuildingStructure/BuildingStructureProject.h"
#include "domainBuildingStructureGL/Painter.h"
#include "domainBuildingStructureGL/PainterUnderlay.h"
#include "domainGeometry3D/project/Project.h"
#include "model/objects/Element.h"
#include "xqtgl/view/xQGLWidget.h"

#include <QDateTime>

namespace domainBim {

DomainBuildingStructure::DomainBuildingStructure(BimProject* project)
    : DomainBase(project)
    , m_domainProject(std::make_unique<domainBuildingStructure::BuildingStructureProject>(
          project, project->geometryProject()))
    , m_provider(std::make_unique<DataProviderBuildingStructure>())
    , m_painter(std::make_unique<domainBuildingStructureGL::Painter>())
    , m_underlay(std::make_unique<domainBuildingStructureGL::PainterUnderlay>())
{
    bindDataProvider(*m_provider);
    m_painter->setProject(m_domainProject.get());
    m_underlay->setProject(m_domainProject.get());
    connect(m_domainProject.get(), &model::IProject::visibilityChangeFinished, this,
        &DomainBuildingStructure::repaint3DView);
    connect(m_domainProject.get(), &model::IProject::selectionChangeFinished, this,
        &DomainBuildingStructure::repaint3DView);
}

DomainBuildingStructure::~DomainBuildingStructure() = default;

int DomainBuildingStructure::domainType() const { return model::DomainBuilding; }

void DomainBuildingStructure::clear()
{
    setPainterEnabled(false);
    clearDomainProject();
}

model::IProject* DomainBuildingStructure::domainProject() const { return m_domainProject.get(); }

DataProviderBase* DomainBuildingStructure::dataProvider() const { return m_provider.get(); }

model::IModel* DomainBuildingStructure::createModel(const QString& name)
{
    auto* model = m_domainProject->createModel();
    if (!name.isEmpty())
        model->rootElement()->setName(name);
    model::MetaData& metaData = model->metaData();
    const QDateTime now = QDateTime::currentDateTime();
    const QString user = basic::userName();
    metaData.setProjectFileName(
        freeModelFileName(*project(), model->id(), QStringLiteral(".modBS.xml")));
    metaData.setExportFileName(QString());
    metaData.setExportCreated(now);
    metaData.setImported(now);
    metaData.setExportCreatedBy(user);
    metaData.setImportedBy(user);
    metaData.markUpdated();
    m_domainProject->addModel(model);
    logModelCreated("DomainBuildingStructure", *model);
    return model;
}

domainBuildingStructure::BuildingStructureElement*
DomainBuildingStructure::createBuildingStructureElement(
    model::IObject* parent, const QString& name, const QString& id)
{
    auto* element = dynamic_cast<domainBuildingStructure::BuildingStructureElement*>(parent);
    return element ? m_domainProject->createElement(0, element, id, name) : nullptr;
}

namespace {

void installPainter(xqtgl::xQGLWidget* view, xqtgl::xQGLPainter* painter, bool on)
{
    if (!view)
        return;
    if (on)
        view->addPainterObject(painter);
    else
        view->removePainterObject(painter);
}

bool isInstalled(const xqtgl::xQGLWidget* view, const xqtgl::xQGLPainter* painter)
{
    return view && view->painterObjects().contains(const_cast<xqtgl::xQGLPainter*>(painter));
}

} // namespace

void DomainBuildingStructure::setPainterEnabled(bool on)
{
    installPainter(project()->geometryProject()->view(), m_painter.get(), on);
    emit painterEnabled(on);
}

void DomainBuildingStructure::setPlanUnderlayEnabled(bool on)
{
    installPainter(project()->geometryProject()->view(), m_underlay.get(), on);
    emit painterUnderlayEnabled(on);
}

bool DomainBuildingStructure::isPainterInstalled() const
{
    return isInstalled(project()->geometryProject()->view(), m_painter.get());
}

bool DomainBuildingStructure::isPlanUnderlayInstalled() const
{
    return isInstalled(project()->geometryProject()->view(), m_underlay.get());
}

void DomainBuildingStructure::repaint3DView()
{
    xqtgl::xQGLWidget* view = project()->geometryProject()->view();
    if (view && (isPainterInstalled() || isPlanUnderlayInstalled()))
        view->repaint();
}

} // namespace domainBim
