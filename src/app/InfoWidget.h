// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QTextBrowser;

/// The information overlay: a masked, half-transparent popup above the main window's footer that
/// shows a warning or note with its picture and hides itself after a while.
class InfoWidget : public QWidget
{
    Q_OBJECT

public:
    /// The kind of message; selects the picture beside the text.
    enum eInfoType { Warning = 1, Information = 2 };

    /// How long a message stays, in milliseconds.
    static constexpr int displayTime = 8000;

    explicit InfoWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    /// Sets the text (HTML) and the picture of the kind (none for an unknown kind), places the
    /// overlay with its bottom-right corner at the top-right corner of the anchor, shows it and
    /// starts its own hide timer; the first timer to run out hides the overlay.
    void showMessage(const QString& html, int kind, const QWidget* anchor);

    QLabel* label() const { return m_label; }
    QTextBrowser* textBrowser() const { return m_textBrowser; }

    /// The resource path of the overlay's outline picture, whose mask shapes the overlay.
    static QString outlinePicture();

private:
    QLabel* m_label = nullptr;
    QTextBrowser* m_textBrowser = nullptr;
};
