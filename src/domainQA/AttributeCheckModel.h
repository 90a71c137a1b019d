// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace domainDB {
class DataBaseModel;
}

namespace domainGeometry3D {
class Project;
}

namespace model {
class IGlobalProject;
}

namespace domainQA {

/// The project's attribute checks: which property values the building objects must carry,
/// checked against the geometry project's objects and the property database. None of the
/// collaborators is owned.
class AttributeCheckModel : public QObject
{
    Q_OBJECT

public:
    AttributeCheckModel(const QString& title, domainGeometry3D::Project* geometryProject,
        model::IGlobalProject* globalProject, domainDB::DataBaseModel* database,
        QObject* parent = nullptr);

    const QString& title() const { return m_title; }
    domainGeometry3D::Project* geometryProject() const { return m_geometryProject; }
    model::IGlobalProject* globalProject() const { return m_globalProject; }
    domainDB::DataBaseModel* database() const { return m_database; }

private:
    QString m_title;
    domainGeometry3D::Project* m_geometryProject;
    model::IGlobalProject* m_globalProject;
    domainDB::DataBaseModel* m_database;
};

} // namespace domainQA
