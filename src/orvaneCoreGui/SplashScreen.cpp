// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCoreGui/SplashScreen.h"

#include <QApplication>
#include <QBitmap>
#include <QDesktopWidget>
#include <QLabel>

namespace orvaneCoreGui {

SplashScreen::SplashScreen(const QPixmap& picture, int fontSize)
    : QSplashScreen(picture, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
    , m_label(new QLabel(this))
{
    if (!picture.isNull())
        setMask(picture.mask());
    if (fontSize == 0)
        fontSize = QApplication::font().pointSize();
    const double dotsPerInch = QApplication::desktop()->logicalDpiX();
    setStyleSheet(QStringLiteral("QLabel { font-size: %1px; color: #ccc; }")
                      .arg(pixelSize(fontSize, dotsPerInch)));
    m_label->move(10, 10);
}

int SplashScreen::pixelSize(int pointSize, double dotsPerInch)
{
    return int(dotsPerInch * pointSize / 72.0);
}

} // namespace orvaneCoreGui
