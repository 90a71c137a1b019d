// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/dragdrop/IDropHandler.h"

#include <QStringList>

namespace model {
class IProject;
}

namespace domainBim {

class BimProject;

/// What the drop handlers of the BIM project's panels share: the project they work on (not
/// owned) and assigning dragged link rules to the object they were dropped on. The handlers
/// hold no state between drags.
class DropHandlerDomainBase : public model::IDropHandler
{
public:
    explicit DropHandlerDomainBase(BimProject* project);

    BimProject* project() const { return m_project; }

    /// Records each rule of the project's link-rule model named by the IDs as set on the target
    /// (with notification) and marks the model holding the target updated. False without target
    /// or project, and for a drop between rows (row 0 or more): rules go onto a node only.
    virtual bool applyLinkRules(model::IContainerObject* target, model::IProject* project,
        const QStringList& ruleIds, int row);

protected:
    /// The key of the link-rule rows of the project's domain: "<domain key>-lr".
    static QString linkRuleKey(const model::IProject& project);

private:
    BimProject* m_project;
};

} // namespace domainBim
