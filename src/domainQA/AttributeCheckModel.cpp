// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainQA/AttributeCheckModel.h"

namespace domainQA {

AttributeCheckModel::AttributeCheckModel(const QString& title,
    domainGeometry3D::Project* geometryProject, model::IGlobalProject* globalProject,
    domainDB::DataBaseModel* database, QObject* parent)
    : QObject(parent)
    , m_title(title)
    , m_geometryProject(geometryProject)
    , m_globalProject(globalProject)
    , m_database(database)
{ }

} // namespace domainQA
