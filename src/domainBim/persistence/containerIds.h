// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace model {
class IContainer;
class IdIndexMapper;
} // namespace model

namespace domainBim {

/// Numbers, in the mapper, the IDs of every object below the container, so a model file writer
/// can refer to objects by index: depth first in child order, each object before its children,
/// and a check result followed by the object it checked. The container's own ID is not numbered;
/// IDs numbered before keep their numbers.
void registerContainerIds(const model::IContainer& container, model::IdIndexMapper& mapper);

} // namespace domainBim
