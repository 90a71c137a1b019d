// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"

#include <QList>
#include <QString>

namespace basic {
class IProgress;
}

namespace domainGeometry3D {
class Model;
}

namespace datamodelVq2 {

class Vq2Writer;

// VQ2 model files as the project writes them (exports and model cache files): the writer's
// stream as it is for compression level 0, else compressed in Qt's compressed-byte-array form at
// that level. The file takes the place of an earlier one only after the writer finished without
// a cancel or failure, so a cancelled or failed write leaves the earlier file as it was.

/// The code of the two functions below when the writer wrote nothing (no model, or nothing
/// visible); the writer has told the sink why.
constexpr int nothingWrittenCode = -2;

/// Writes one model with the writer's options. The writer's result after a complete write or a
/// cancel (-1, "Aborted"), nothingWrittenCode, or the file's failure code and message.
basic::ErrorCode writeModelFile(Vq2Writer& writer, domainGeometry3D::Model* model,
    const QString& path, int compressionLevel, basic::IProgress* progress);
/// The same for several models written as one.
basic::ErrorCode writeConsolidatedModelFile(Vq2Writer& writer,
    const QList<domainGeometry3D::Model*>& models, const QString& path, int compressionLevel,
    basic::IProgress* progress);

} // namespace datamodelVq2
