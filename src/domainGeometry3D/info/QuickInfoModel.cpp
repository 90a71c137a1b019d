// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/info/QuickInfoModel.h"

namespace domainGeometry3D {

QuickInfoModel::QuickInfoModel(QObject* parent)
    : model::ObjectInfoModel(parent)
{ }

QuickInfoModel::~QuickInfoModel() = default;

} // namespace domainGeometry3D
