// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCoreGui/ViewpointStatusWidget.h"
#include "support/TestViewpointModel.h"
#include "xqtgl/view/xQGLWidget.h"
#include "xqtglGui/xQGLViewListWidget.h"

#include <QComboBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QtTest>

using orvaneCoreGui::ViewpointStatusWidget;

class TestViewpointStatusWidget : public QObject
{
    Q_OBJECT

private slots:
    void statusNamesInTypeOrder()
    {
        xqtglGui::xQGLViewListWidget list(nullptr);
        ViewpointStatusWidget panel(&list);
        QStringList items;
        for (int index = 0; index < panel.bcfStatusBox()->count(); ++index)
            items.append(panel.bcfStatusBox()->itemText(index));
        QCOMPARE(items, QStringList({ "Unknown", "Error", "Warning", "Info" }));
        QVERIFY(panel.addCommentFrame()->isHidden());
    }

    void addCommentOpensOnlyForOneViewpoint_data()
    {
        QTest::addColumn<int>("selectedRows");
        QTest::addColumn<bool>("opens");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("one") << 1 << true;
        QTest::newRow("two") << 2 << false;
    }

    void addCommentOpensOnlyForOneViewpoint()
    {
        QFETCH(int, selectedRows);
        xqtgl::xQGLWidget view;
        xqtgl::TestViewpointModel model;
        view.setViewpointModel(&model);
        model.add(QStringLiteral("first"));
        model.add(QStringLiteral("second"));
        xqtglGui::xQGLViewListWidget list(nullptr);
        list.setGlWidget(&view);
        ViewpointStatusWidget panel(&list);
        for (int row = 0; row < selectedRows; ++row)
            list.selectionModel()->select(
                model.index(row, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        panel.onAddComment();
        QTEST(!panel.addCommentFrame()->isHidden(), "opens");
        panel.onCancel();
        QVERIFY(panel.addCommentFrame()->isHidden());
    }
};

QTEST_MAIN(TestViewpointStatusWidget)
#include "tst_viewpointStatusWidget.moc"
