// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestViewpointModel.h"
#include "xqtgl/view/ClippingOptions.h"
#include "xqtgl/view/xQGLWidget.h"
#include "xqtgl/view/xQGLWidgetOptions.h"
#include "xqtglGui/xQGLClippingPlaneWidget.h"
#include "xqtglGui/xQGLViewListWidget.h"

#include <QItemSelectionModel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace xqtgl;
using xqtglGui::xQGLClippingPlaneWidget;
using xqtglGui::xQGLViewListWidget;

class TestViewPanels : public QObject
{
    Q_OBJECT

private slots:
    void progressBarShowsWhileCutsAreDrawn_data()
    {
        QTest::addColumn<bool>("edges");
        QTest::addColumn<bool>("faces");
        QTest::addColumn<bool>("shown");
        QTest::newRow("neither") << false << false << false;
        QTest::newRow("edges") << true << false << true;
        QTest::newRow("faces") << false << true << true;
    }

    void progressBarShowsWhileCutsAreDrawn()
    {
        QFETCH(bool, edges);
        QFETCH(bool, faces);
        xQGLWidget view;
        xQGLClippingPlaneWidget panel;
        panel.setGlWidget(&view);
        panel.show();
        panel.getProgressBar()->setValue(40);
        // Both off first, so that the switch below is a change the panel hears of.
        view.clippingOptions()->setDrawEdges(false);
        view.clippingOptions()->setDrawFaces(false);
        view.clippingOptions()->setDrawEdges(edges);
        view.clippingOptions()->setDrawFaces(faces);
        QTEST(panel.getProgressBar()->isVisible(), "shown");
        if (panel.getProgressBar()->isVisible())
            QCOMPARE(panel.getProgressBar()->value(), 0);
    }

    void progressValueIsTruncatedPercent_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("percent");
        QTest::newRow("almost done") << 0.999 << 99;
        QTest::newRow("done") << 1.0 << 100;
    }

    void progressValueIsTruncatedPercent()
    {
        QFETCH(double, fraction);
        xQGLClippingPlaneWidget panel;
        panel.onClippingProgressValueChanged(fraction);
        QTEST(panel.getProgressBar()->value(), "percent");
    }

    void allOffKeepsThePlanes()
    {
        xQGLWidget view;
        xQGLClippingPlaneWidget panel;
        panel.setGlWidget(&view);
        const geometry3D::Plane plane(geometry3D::Point(0, 0, 1), -2.0);
        view.options()->setClippingPlane(plane, 4);
        view.options()->setClippingPlaneEnabled(true, 4);
        view.options()->setClippingPlaneEnabled(true, 1);
        panel.findChild<QToolButton*>(QStringLiteral("toolButtonAllOff"))->click();
        for (int index = 0; index < xQGLWidgetOptions::clippingPlaneCount; ++index)
            QVERIFY(!view.options()->isClippingPlaneEnabled(index));
        view.options()->setClippingPlaneEnabled(true, 4);
        QCOMPARE(view.options()->clippingPlane(4).d(), plane.d());
        QVERIFY(view.options()->isClippingPlaneEnabled(4));
    }

    void listShowsTheViewsViewpoints()
    {
        xQGLWidget view;
        TestViewpointModel model;
        view.setViewpointModel(&model);
        xQGLView* first = model.add(QStringLiteral("first"));
        xQGLView* second = model.add(QStringLiteral("second"));
        xQGLViewListWidget panel(nullptr);
        panel.setGlWidget(&view);
        QCOMPARE(panel.getTableView()->model(), &model);
        QVERIFY(panel.getFrameViewpoint()->isHidden());

        QVERIFY(!panel.currentViewpoint());
        const QModelIndex firstRow = model.index(0, 1);
        panel.selectionModel()->select(
            firstRow, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(panel.currentViewpoint(), first);
        panel.selectionModel()->select(
            model.index(1, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(!panel.currentViewpoint()); // two rows: none is current

        QSignalSpy activated(&view, &xQGLWidget::viewpointActivated);
        panel.showViewpoint(model.index(1, 2));
        QCOMPARE(activated.count(), 1);
        QCOMPARE(qvariant_cast<xQGLView*>(activated.first().first()), second);
    }
};

QTEST_MAIN(TestViewPanels)
#include "tst_viewPanels.moc"
