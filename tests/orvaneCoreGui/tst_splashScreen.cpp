// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCoreGui/SplashScreen.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

class TestSplashScreen : public QObject
{
    Q_OBJECT

private slots:
    void pixelSizeFromPoints_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixels");
        QTest::newRow("9 pt at 96 dpi") << 9 << 96.0 << 12;
        QTest::newRow("integer part, not rounded") << 10 << 96.0 << 13;
        QTest::newRow("12 pt at 72 dpi") << 12 << 72.0 << 12;
    }

    void pixelSizeFromPoints()
    {
        QFETCH(int, points);
        QFETCH(double, dpi);
        QTEST(orvaneCoreGui::SplashScreen::pixelSize(points, dpi), "pixels");
    }

    void fontSizeZeroTakesTheApplicationFont()
    {
        const QFont previous = QApplication::font();
        QFont font = previous;
        font.setPointSize(9);
        QApplication::setFont(font);
        QPixmap picture(40, 20);
        picture.fill(Qt::blue);
        orvaneCoreGui::SplashScreen splash(picture, 0);
        QApplication::setFont(previous);

        const int dpi = splash.logicalDpiX();
        QCOMPARE(splash.styleSheet(),
            QStringLiteral("QLabel { font-size: %1px; color: #ccc; }")
                .arg(orvaneCoreGui::SplashScreen::pixelSize(9, dpi)));
        QCOMPARE(splash.label()->pos(), QPoint(10, 10));
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    }
};

QTEST_MAIN(TestSplashScreen)
#include "tst_splashScreen.moc"
