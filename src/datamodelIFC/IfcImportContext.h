// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datamodelIFC/ifcUnits.h"

#include <QHash>
#include <QString>

namespace datamodelIFC {

/// The working tables of one IFC import, which every reader of the import reaches through the
/// engine: filled while the file is read and dropped when the import ends, so nothing of one
/// import leaks into the next. Only one import runs at a time.
struct IfcImportContext
{
    /// The element ID made for an instance, by instance handle.
    QHash<qint64, QString> elementIdByInstance;
    /// The units of the project's unit assignment.
    IfcUnitTable projectUnits;
};

} // namespace datamodelIFC
