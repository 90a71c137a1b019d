// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutWidget.h"
#include "app/InfoWidget.h"

#include <QLabel>
#include <QTextBrowser>
#include <QtTest>

class TestAboutAndOverlay : public QObject
{
    Q_OBJECT

private slots:
    void versionLine_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("text");
        QTest::newRow("release: one line") << "2.8.3.214"
                                           << "Version: 2.8.3, Jul 29 2021";
        QTest::newRow("odd minor: pre-release line")
            << "2.9.0"
            << "Version: 2.9.0, Jul 29 2021\nPre-Release evaluation version";
    }

    void versionLine()
    {
        QFETCH(QString, version);
        const AboutWidget about(basic::Version(version), QStringLiteral("Jul 29 2021"));
        QTEST(about.labelVersion()->text(), "text");
        QVERIFY(!about.findChild<QLabel*>(QStringLiteral("labelPic"))->pixmap()->isNull());
    }

    void overlayPictureByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("picture");
        QTest::newRow("warning") << int(InfoWidget::Warning) << true;
        QTest::newRow("information") << int(InfoWidget::Information) << true;
        QTest::newRow("kind 0") << 0 << false;
    }

    void overlayPictureByKind()
    {
        QFETCH(int, kind);
        QWidget anchor;
        anchor.resize(800, 32);
        InfoWidget overlay(nullptr, Qt::Popup);
        overlay.showMessage(QStringLiteral("<b>Note</b>"), kind, &anchor);
        const QPixmap* pixmap = overlay.label()->pixmap();
        QTEST(pixmap && !pixmap->isNull(), "picture");
        QCOMPARE(overlay.textBrowser()->toPlainText(), QStringLiteral("Note"));
        QVERIFY(overlay.isVisible());
    }

    void overlaySitsOnTheAnchorsTopRightCorner()
    {
        QWidget anchor;
        anchor.setGeometry(100, 600, 800, 32);
        anchor.show();
        InfoWidget overlay(nullptr, Qt::Popup);
        overlay.showMessage(QStringLiteral("x"), InfoWidget::Information, &anchor);
        const QPoint anchorTopRight = anchor.mapToGlobal(QPoint(anchor.width(), 0));
        QCOMPARE(overlay.pos() + QPoint(overlay.width(), overlay.height()), anchorTopRight);
    }
};

QTEST_MAIN(TestAboutAndOverlay)
#include "tst_aboutAndOverlay.moc"
