// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/project/DbDelegateProject.h"

#include "basic/ErrorCode.h"
#include "basic/IUserQuestions.h"
#include "domainBim/project/BimProject.h"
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

model::BaseDbModel* DbDelegateProject::activeDatabase() const
{
    if (!m_project)
        return nullptr;
    return dynamic_cast<model::BaseDbModel*>(m_project->activeDatabase());
}

bool DbDelegateProject::isDatabaseOpen() const
{
    const model::BaseDbModel* database = activeDatabase();
    return database && database->isOpen();
}

void DbDelegateProject::createPropertyTypeForVisible(basic::ErrorCode& result, const QString& name,
    int dataType, const QString& unit, bool inheritable)
{
    result = basic::ErrorCode();
    model::BaseDbModel* database = activeDatabase();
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
    const basic::ErrorCode created = database->createPropertyTypeForObjects(
        objects, name, dataType, domainType(), QVariant(), inheritable, unit);
    result = basic::ErrorCode(created.code, created.message());
}

void DbDelegateProject::createPropertyType(basic::ErrorCode& result, const QString& name,
    int dataType, const QString& unit, int domainMask, bool inheritable)
{
    model::BaseDbModel* database = activeDatabase();
    if (!database)
        return;
    database->createPropertyType(result, name, dataType, unit, domainMask, inheritable);
    if (result.code >= 0)
        return;
    if (result.message().isEmpty())
        result.setMessage(QCoreApplication::translate(
            "domainBim::DbDelegateProject", "Could not create Property Type!"));
    if (m_questions)
        m_questions->warning(
            QCoreApplication::translate("domainBim::DbDelegateProject", "Create Property Type"),
            result.message());
}

void DbDelegateProject::collectPropertyTypes(
    int domainMask, QHash<QString, model::PropertyTypeKey>& out)
{
    Q_UNUSED(domainMask)
    if (model::BaseDbModel* database = activeDatabase())
        database->collectPropertyTypes(domainType(), out);
}

int DbDelegateProject::domainType() const
{
    return m_domainProject ? m_domainProject->domainType() : 0;
}

bool DbDelegateProject::isQueryTrue() const
{
    const model::BaseDbModel* database = activeDatabase();
    return database && database->isQueryTrue();
}

domainGeometry::LocationData DbDelegateProject::copyLocationData(
    const domainGeometry3D::Project& project)
{
    return project.locationData();
}

} // namespace domainBim
