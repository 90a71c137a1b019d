// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainBuildingStructure.h"
#include "domainBuildingStructureGL/Painter.h"
#include "domainBuildingStructureGL/PainterUnderlay.h"
#include "domainGeometry3D/project/Project.h"
#include "xqtgl/render/RenderBackendGLCompatibility.h"
#include "xqtgl/view/xQGLWidget.h"

#include "bimTestProject.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

/// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
    int count = 0;
};

/// A project whose geometry is shown in a 3D view on screen.
struct ShownProject
{
    ShownProject()
    {
        xqtgl::RenderBackend::setInstance(&backend);
        view = std::make_unique<xqtgl::xQGLWidget>();
        view->setFixedSize(200, 150);
        project.geometryProject()->attachView(view.get());
        view->show();
    }
    ~ShownProject()
    {
        project.geometryProject()->attachView(nullptr);
        view.reset();
        xqtgl::RenderBackend::setInstance(nullptr);
    }

    int painterCount(const xqtgl::xQGLPainter* painter) const
    {
        return view->painterObjects().count(const_cast<xqtgl::xQGLPainter*>(painter));
    }

    xqtgl::RenderBackendGLCompatibility backend;
    testSupport::TestBimProject project;
    std::unique_ptr<xqtgl::xQGLWidget> view;
};

} // namespace

/// The building-structure domain's painters in the 3D view: switching them on and off, asking
/// whether they are installed, and repainting.
class TestBuildingStructurePainters : public QObject
{
    Q_OBJECT

private slots:
    void enablingTwiceListsOnePainter();
    void withoutViewOnlyTheSignal();
    void repaintOnlyWithAPainterInstalled();
    void clearSwitchesThePainterOff();
};

void TestBuildingStructurePainters::enablingTwiceListsOnePainter()
{
    ShownProject p;
    domainBim::DomainBuildingStructure& domain = *p.project.buildingStructure();
    QSignalSpy underlay(&domain, &domainBim::DomainBuildingStructure::painterUnderlayEnabled);
    domain.setPlanUnderlayEnabled(true);
    domain.setPlanUnderlayEnabled(true);
    QCOMPARE(underlay.count(), 2);
    QCOMPARE(underlay.at(1).at(0).toBool(), true);
    QCOMPARE(p.painterCount(&domain.painterUnderlay()), 1);
    QVERIFY(domain.isPlanUnderlayInstalled());
    QVERIFY(!domain.isPainterInstalled());

    domain.setPlanUnderlayEnabled(false);
    QCOMPARE(p.painterCount(&domain.painterUnderlay()), 0);
    QVERIFY(!domain.isPlanUnderlayInstalled());
    QCOMPARE(underlay.last().at(0).toBool(), false);
}

void TestBuildingStructurePainters::withoutViewOnlyTheSignal()
{
    testSupport::TestBimProject project;
    QVERIFY(!project.geometryProject()->view());
    domainBim::DomainBuildingStructure& domain = *project.buildingStructure();
    QSignalSpy enabled(&domain, &domainBim::DomainBuildingStructure::painterEnabled);
    domain.setPainterEnabled(true);
    QCOMPARE(enabled.count(), 1);
    QCOMPARE(enabled.at(0).at(0).toBool(), true);
    QVERIFY(!domain.isPainterInstalled());
    domain.repaint3DView();
}

void TestBuildingStructurePainters::repaintOnlyWithAPainterInstalled()
{
    ShownProject p;
    QVERIFY(QTest::qWaitForWindowExposed(p.view.get()));
    domainBim::DomainBuildingStructure& domain = *p.project.buildingStructure();
    PaintCounter counter;
    p.view->installEventFilter(&counter);
    domain.repaint3DView();
    QCOMPARE(counter.count, 0);

    domain.setPainterEnabled(true);
    domain.repaint3DView();
    QCOMPARE(counter.count, 1);
    p.view->removeEventFilter(&counter);
}

void TestBuildingStructurePainters::clearSwitchesThePainterOff()
{
    ShownProject p;
    domainBim::DomainBuildingStructure& domain = *p.project.buildingStructure();
    domain.setPainterEnabled(true);
    QSignalSpy enabled(&domain, &domainBim::DomainBuildingStructure::painterEnabled);
    domain.clear();
    QVERIFY(!domain.isPainterInstalled());
    QCOMPARE(enabled.count(), 1);
    QCOMPARE(enabled.at(0).at(0).toBool(), false);
}

QTEST_MAIN(TestBuildingStructurePainters)
#include "tst_buildingStructurePainters.moc"
