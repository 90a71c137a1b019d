// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace model {
class IModel;
}

namespace domainBim {

class BimProject;

/// The project file name of a new model: the 16-bit text hash of the model ID in decimal
/// followed by the suffix (such as ".modGEO.vqixml"). When another model of the project or
/// another entry of its document list already uses that name, the next free number (counting
/// on from the hash, modulo 65536) is taken instead, so no two models share one file.
QString freeModelFileName(const BimProject& project, const QString& modelId, const QString& suffix);
/// The file name a model is saved under: the name it has when that ends with the suffix and no
/// other model or document entry of the project uses it, so its file keeps its name from one save
/// to the next; otherwise the hash name of its ID, or the next free number as above.
QString savedModelFileName(
    const BimProject& project, const model::IModel& model, const QString& suffix);

} // namespace domainBim
