// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/Version.h"

#include <QWidget>

class QLabel;

/// The small About box that the main window's info button pops up: logo, product line with a
/// link to the maker's site, and the version with the build date; an odd minor version marks a
/// pre-release.
class AboutWidget : public QWidget
{
    Q_OBJECT

public:
    AboutWidget(const basic::Version& version, const QString& buildDate, QWidget* parent = nullptr,
        Qt::WindowFlags flags = Qt::WindowFlags());

    QLabel* labelVersion() const { return m_labelVersion; }

private:
    QLabel* m_labelVersion = nullptr;
};
