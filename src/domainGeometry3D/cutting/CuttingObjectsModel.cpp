// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/cutting/CuttingObjectsModel.h"

#include <QCoreApplication>

namespace domainGeometry3D {

CuttingObjectsModel::CuttingObjectsModel(Project* project, QObject* parent)
    : basic::TableModel(parent)
    , m_project(project)
{ }

CuttingObjectsModel::~CuttingObjectsModel() = default;

QStringList CuttingObjectsModel::headerLabels() const
{
    // Translated once and kept for the run, as every view of the table shows the same texts.
    static const QStringList labels = [] {
        const char* const texts[] = { "#Objects", "Start", "End", "Relative", "Mode", "Distance",
            "Created", "CreatedBy", "Comment" };
        QStringList list;
        for (const char* text : texts)
            list << QCoreApplication::translate("CuttingObjectsModel", text);
        return list;
    }();
    return labels;
}

void CuttingObjectsModel::swapRows(int, int) { }

QString CuttingObjectsModel::rowSearchText(int) const { return QString(); }

QVariant CuttingObjectsModel::data(const QModelIndex&, int) const { return QVariant(); }

void CuttingObjectsModel::clear() { resetModel(); }

void CuttingObjectsModel::removeObjects(const QList<model::Element*>&) { }

} // namespace domainGeometry3D
