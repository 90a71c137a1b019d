// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/project/DbDelegateProject.h"

#include "basic/ErrorCode.h"
#include "basic/IUserQuestions.h"
#include "db/IDatabase.h"
#include "domainBim/project/BimProject.h"
#include "domainDB/DataBaseModel.h"
#include "domainGeometry3D/location/LocationData.h"
#include "domainGeometry3D/project/Project.h"
#include "model/database/BaseDbModel.h"
#include "model/objects/Element.h"
#include "model/project/IProject.h"

#include <QCoreApplication>

namespace domainBim {

DbDelegateProject::DbDelegateProject(BimProject* project, model::IProject* domainProject)
    : m_project(project)
    , m_domainProject(domainProject)
{ }

namespace {

// The active database is a property store on the store base, or the property database, which
// offers the same creation of types without that base.

/// Creates the type in the database; false when the database cannot create types.
bool createType(db::IDatabase* database, basic::ErrorCode& result, const QString& name,
    int dataType, const QString& unit, int domainMask, bool inheritable)
{
    if (auto* store = dynamic_cast<model::BaseDbModel*>(database)) {
        store->createPropertyType(result, name, dataType, unit, domainMask, inheritable);
        return true;
    }
    if (auto* propertyDatabase = dynamic_cast<domainDB::DataBaseModel*>(database)) {
        propertyDatabase->createPropertyType(result, name, dataType, unit, domainMask, inheritable);
        return true;
    }
    return false;
}

QString translated(const char* text)
{
    return QCoreApplication::translate("domainBim::DbDelegateProject", text);
}

} // namespace

db::IDatabase* DbDelegateProject::activeDatabase() const
{
    return m_project ? m_project->activeDatabase() : nullptr;
}

bool DbDelegateProject::isDatabaseOpen() const
{
    const db::IDatabase* database = activeDatabase();
    return database && database->isOpen();
}

void DbDelegateProject::createPropertyTypeForVisible(basic::ErrorCode& result, const QString& name,
    int dataType, const QString& unit, bool inheritable)
{
    result = basic::ErrorCode();
    db::IDatabase* database = activeDatabase();
    if (!database) {
        result.code = -1;
        return;
    }
    QList<model::IObject*> objects;
    if (m_domainProject) {
        QSet<model::Element*> visible;
        m_domainProject->collectVisible(visible);
        for (model::Element* element : qAsConst(visible))
            objects.append(element);
    }
    if (auto* store = dynamic_cast<model::BaseDbModel*>(database)) {
        const basic::ErrorCode created = store->createPropertyTypeForObjects(
            objects, name, dataType, domainType(), QVariant(), inheritable, unit);
        result = basic::ErrorCode(created.code, created.message());
    } else if (!createType(database, result, name, dataType, unit, domainType(), inheritable)) {
        // The property database holds no entries without a value: the type is all there is to
        // create. A database without types of its own cannot take one.
        result = basic::ErrorCode(-1, translated("Could not create Property Type!"));
    }
}

void DbDelegateProject::createPropertyType(basic::ErrorCode& result, const QString& name,
    int dataType, const QString& unit, int domainMask, bool inheritable)
{
    db::IDatabase* database = activeDatabase();
    if (!database)
        return;
    if (!createType(database, result, name, dataType, unit, domainMask, inheritable))
        result.code = -1;
    if (result.code >= 0)
        return;
    if (result.message().isEmpty())
        result.setMessage(translated("Could not create Property Type!"));
    if (m_questions)
        m_questions->warning(translated("Create Property Type"), result.message());
}

void DbDelegateProject::collectPropertyTypes(
    int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    Q_UNUSED(domainMask)
    if (auto* provider = dynamic_cast<model::IPropertyProvider*>(activeDatabase()))
        provider->collectPropertyTypes(domainType(), out);
}

int DbDelegateProject::domainType() const
{
    return m_domainProject ? m_domainProject->domainType() : 0;
}

bool DbDelegateProject::isQueryTrue() const
{
    const auto* store = dynamic_cast<const model::BaseDbModel*>(activeDatabase());
    return store && store->isQueryTrue();
}

domainGeometry::LocationData DbDelegateProject::copyLocationData(
    const domainGeometry3D::Project& project)
{
    return project.locationData();
}

} // namespace domainBim
