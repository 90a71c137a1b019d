// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>

namespace model {

class IObject;
class IProject;

/// The visibility test of one export run (model, bill-of-quantities and IFC writers): an object
/// counts as visible when the project shows it, a container when the project shows some element
/// below it, at any depth. Both answers are remembered for the collector's life, so each
/// container's elements are walked at most once; the collector is not told of later changes.
/// The project is not owned.
class VisibleObjectsCollector
{
public:
    explicit VisibleObjectsCollector(IProject* project);
    virtual ~VisibleObjectsCollector();

    bool isVisible(IObject* object);

private:
    IProject* m_project;
    QSet<IObject*> m_visible;
    QSet<IObject*> m_hidden;
};

} // namespace model
