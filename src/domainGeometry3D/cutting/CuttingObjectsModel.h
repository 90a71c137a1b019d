// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/TableModel.h"

#include <QList>

namespace model {
class Element;
}

namespace domainGeometry3D {

class Project;

/// The table of the geometry project's cutting lines, one row per line (the objects it cuts,
/// its start and end, mode, distance, creation and comment). The geometry project owns it, clears
/// it with the project and hands it the elements it deletes. The lines themselves, their editing
/// and their file come with the cutting tools; until then the table is empty.
class CuttingObjectsModel : public basic::TableModel
{
    Q_OBJECT

public:
    /// The project is not owned.
    explicit CuttingObjectsModel(Project* project, QObject* parent = nullptr);
    ~CuttingObjectsModel() override;

    Project* project() const { return m_project; }

    /// "#Objects", "Start", "End", "Relative", "Mode", "Distance", "Created", "CreatedBy",
    /// "Comment".
    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return 0; }
    QString rowSearchText(int row) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    /// Removes every line inside one reset.
    void clear();
    /// Takes the elements out of every line (lines left without objects go).
    void removeObjects(const QList<model::Element*>& elements);

private:
    Project* m_project;
};

} // namespace domainGeometry3D
