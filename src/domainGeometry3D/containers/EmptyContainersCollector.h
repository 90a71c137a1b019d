// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>

namespace model {
class IContainerObject;
class IProject;
} // namespace model

namespace domainGeometry3D {

class GeometricContainer;

/// Tells which containers of a geometry tree have no content, so that writers can leave them
/// out. A container is empty when no geometry element lies in it at any depth (with onlyVisible,
/// no visible one); hierarchy proxies and other non-geometry members do not count. With
/// compositesAsElements the sub-containers of a composite container count like elements.
///
/// Answers are remembered for the collector's lifetime, so one collector serves one pass over a
/// tree that does not change meanwhile. The project is not owned.
class EmptyContainersCollector
{
public:
    EmptyContainersCollector(model::IProject* project, bool onlyVisible, bool compositesAsElements);
    virtual ~EmptyContainersCollector() = default;

    bool isEmpty(GeometricContainer* container);

private:
    /// Whether a member that counts like an element gives the container content.
    bool countsAsContent(model::IContainerObject* child) const;

    model::IProject* m_project;
    QSet<GeometricContainer*> m_empty;
    QSet<GeometricContainer*> m_notEmpty;
    bool m_onlyVisible;
    bool m_compositesAsElements;
};

} // namespace domainGeometry3D
