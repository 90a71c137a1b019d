// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/links/ObjectToObjectSet.h"

#include <QString>

namespace model {

class Element;
class IProject;
class LagInfo;

/// The base of the predecessor/successor relations of scheduled objects (tasks, process
/// components, building-structure elements): the relation links of one domain project, and the
/// reading of relation texts such as "2dFS12" that name the other object with link type and lag.
class ObjectRelation
{
public:
    /// The relations of the project's objects (not owned).
    explicit ObjectRelation(IProject* project);
    virtual ~ObjectRelation();
    ObjectRelation(const ObjectRelation&) = delete;
    ObjectRelation& operator=(const ObjectRelation&) = delete;

    ObjectToObjectSet& links() { return m_links; }
    const ObjectToObjectSet& links() const { return m_links; }
    IProject* project() const { return m_project; }

    /// The project's object that a relation text names, with the link type and lag read from the
    /// text into lag (see parseLinkText). A text without a reference after its code is taken as
    /// a reference as a whole, and the lag becomes finish-to-start without delay. Null when the
    /// project has no such object.
    Element* findRelatedObject(const QString& text, LagInfo& lag) const;

private:
    ObjectToObjectSet m_links;
    IProject* m_project;
};

} // namespace model
