// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/reports/ObjectInfoModel.h"

namespace domainGeometry3D {

/// The quick-info templates of the geometry project: the HTML that describes the selected
/// objects in the information panel. The geometry project owns one and clears it with the
/// project; the project-wide template and the rules that choose a template come with the
/// quick-info panel.
class QuickInfoModel : public model::ObjectInfoModel
{
    Q_OBJECT

public:
    explicit QuickInfoModel(QObject* parent = nullptr);
    ~QuickInfoModel() override;
};

} // namespace domainGeometry3D
