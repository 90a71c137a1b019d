// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSplashScreen>

class QLabel;

namespace orvaneCoreGui {

/// The start-up splash screen: the picture, drawn through its own mask so transparent parts stay
/// unseen, kept above other windows, with a small light label at (10, 10) for status text.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    /// A font size of 0 takes the application font's point size.
    SplashScreen(const QPixmap& picture, int fontSize);

    QLabel* label() const { return m_label; }

    /// The label's pixel size for a point size at the dots per inch (integer part).
    static int pixelSize(int pointSize, double dotsPerInch);

private:
    QLabel* m_label = nullptr;
};

} // namespace orvaneCoreGui
