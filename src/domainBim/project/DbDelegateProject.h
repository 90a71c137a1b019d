// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/database/IDataBaseDelegate.h"

namespace basic {
class IUserQuestions;
}

namespace db {
class IDatabase;
}

namespace domainGeometry {
class LocationData;
}

namespace domainGeometry3D {
class Project;
}

namespace model {
class IProject;
}

namespace domainBim {

class BimProject;

/// The database delegate of the BIM project for one domain project: the property-type forms of
/// that domain create their types through it in whichever database the project has open (the
/// property database first, else the relational store), always in the delegate's own domain.
/// A failed creation is told to the user through the question interface, when one is given.
/// Project, domain project and questions are not owned.
class DbDelegateProject : public model::IDataBaseDelegate
{
public:
    DbDelegateProject(BimProject* project, model::IProject* domainProject);

    BimProject* project() const { return m_project; }
    model::IProject* domainProject() const { return m_domainProject; }
    /// Where a failed createPropertyType is told; without one the result alone reports it.
    void setUserQuestions(basic::IUserQuestions* questions) { m_questions = questions; }

    /// Whether the project has an open database.
    bool isDatabaseOpen() const override;
    /// Without an open database -1 and nothing else. Otherwise the type goes to the database for
    /// the visible elements of the domain project, with a null default value; its result is
    /// copied into result. Nothing is shown to the user.
    void createPropertyTypeForVisible(basic::ErrorCode& result, const QString& name, int dataType,
        const QString& unit, bool inheritable) override;
    /// Without an open database nothing happens. Otherwise the database creates the type with
    /// exactly these arguments; a negative result is told to the user ("Could not create
    /// Property Type!" when the database gave no text).
    void createPropertyType(basic::ErrorCode& result, const QString& name, int dataType,
        const QString& unit, int domainMask, bool inheritable) override;
    void setText(const QString& text) override { Q_UNUSED(text) }
    /// The database's types of the delegate's own domain, whatever domain is asked for.
    void collectPropertyTypes(int domainMask, QHash<QString, model::PropertyTypeKey>& out) override;
    /// The domain project's domain.
    int domainType() const override;
    /// The open database's answer; false without one.
    bool isQueryTrue() const override;

    /// A copy of the geometry project's geo-reference.
    static domainGeometry::LocationData copyLocationData(const domainGeometry3D::Project& project);

protected:
    /// The project's active database (the property database, else the relational store, when
    /// open); null when none is.
    virtual db::IDatabase* activeDatabase() const;

private:
    BimProject* m_project;
    model::IProject* m_domainProject;
    basic::IUserQuestions* m_questions = nullptr;
};

} // namespace domainBim
