// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace domainGeometry3D {

class Model;

/// What other domains may ask of the project's geometry domain: a new empty geometry model,
/// added to the project.
class IDomainGeometry
{
public:
    virtual ~IDomainGeometry() = default;
    /// A new empty geometry model with the name, added to the project; null when none could be
    /// made. The project owns it.
    virtual Model* createModel(const QString& name) = 0;
};

} // namespace domainGeometry3D
