// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QList>
#include <QString>

namespace basic {
class IProgress;
}

namespace model {
class IContainer;
}

namespace domainGeometry3D {
class ObjectAlignment;
}

namespace orvaneCore {

/// The alignments below the container, in tree order, containers searched depth first.
QList<domainGeometry3D::ObjectAlignment*> collectAlignments(model::IContainer* root);

/// Writes the regions of every alignment below the root into the regions file (".rgn.xml",
/// root "AlignmentRegions", written also without alignments); the earlier file stays when the
/// write fails (-1 "Could not write to file '%1'.").
basic::ErrorCode writeAlignmentRegions(const QString& path, model::IContainer* root);

/// Reads the regions file into the alignments below the root by ID. An alignment the project no
/// longer has is passed over, told to the sink when there is one. -1 when the file does not
/// open, -2 with the reader's text on an XML error (the regions read before it stay).
basic::ErrorCode readAlignmentRegions(
    const QString& path, model::IContainer* root, basic::IProgress* messages);

} // namespace orvaneCore
