// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "domainGeometry3D/scene/PainterOptions.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace domainBim {

/// What the BIM project announces when a project was closed: its name (the base name of the
/// project file) and the project file's path, taken when closing began.
struct ProjectClosedInfo
{
    QString projectName;
    QString fileName;
};

/// What the BIM project announces when a project file was written: its path.
struct ProjectSavedInfo
{
    QString fileName;
};

/// What the BIM project announces when a project was opened or created: the project file's
/// path, a second text and number of the opening flow, the 3D view's painter options, a further
/// value, the files whose models were imported again while opening because they had changed,
/// two more lists of files and a final value. The opening and creating flows fill it.
struct ProjectOpenedInfo
{
    QString fileName;
    QString text;
    int number = 0;
    domainGeometry3DGL::PainterOptions painterOptions;
    QVariant value;
    QStringList reimportedFiles;
    QStringList secondFiles;
    QStringList thirdFiles;
    QVariant finalValue;
};

} // namespace domainBim

Q_DECLARE_METATYPE(domainBim::ProjectClosedInfo)
Q_DECLARE_METATYPE(domainBim::ProjectSavedInfo)
Q_DECLARE_METATYPE(domainBim::ProjectOpenedInfo)
