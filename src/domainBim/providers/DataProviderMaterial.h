// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/IProgressDelegate.h"
#include "model/objects/EmptyPropertyProvider.h"

namespace domainBim {

class BimProject;

/// The provider of the material values of geometric elements (colours, transparency, material
/// names), ranked right after the data providers. Its types and values come later; for now it
/// has its name "Materials (DataProvider)", its rank and the geometry domain. The project is
/// not owned.
class DataProviderMaterial : public model::EmptyPropertyProvider, public basic::IProgressDelegate
{
public:
    explicit DataProviderMaterial(BimProject* project);

    BimProject* project() const { return m_project; }

private:
    BimProject* m_project;
};

} // namespace domainBim
