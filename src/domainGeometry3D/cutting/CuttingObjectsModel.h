// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"
#include "basic/TableModel.h"
#include "geometry/geometry3D/STR.h"

#include <QList>
#include <QSet>
#include <QSortFilterProxyModel>

#include <memory>

namespace basic {
class IProgress;
}

namespace model {
class Element;
class IProject;
} // namespace model

namespace domainGeometry3D {

class CuttingLine;
class CuttingObjectsModel;
class GeometricContainer;
class GeometryBaseElement;
class Project;

/// The rows of the cutting-line table whose lines cut one of the table's focus objects; no row
/// while the focus is empty.
class CuttingObjectsProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CuttingObjectsProxyModel(QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

/// The cutting lines of the geometry project as a table, one row per line (the number of
/// objects, start, end, relative flag, mode, distance, creation time, creator and comment). It
/// owns the lines, cuts objects by the planes of their lines into numbered parts, moves relative
/// lines with their transformed objects (splitting a line whose objects moved only in part),
/// and reads and writes the project's ".cut.xml" file. The focus objects narrow editing,
/// colouring and the embedded proxy. GUI thread only.
class CuttingObjectsModel : public basic::TableModel
{
    Q_OBJECT

public:
    enum Column {
        ColumnObjects = 0,
        ColumnStart,
        ColumnEnd,
        ColumnRelative,
        ColumnMode,
        ColumnDistance,
        ColumnCreated,
        ColumnCreatedBy,
        ColumnComment,
        ColumnCount
    };

    /// The project is not owned.
    explicit CuttingObjectsModel(Project* project, QObject* parent = nullptr);
    ~CuttingObjectsModel() override;

    Project* project() const { return m_project; }
    CuttingObjectsProxyModel* proxy() const { return m_proxy.get(); }

    /// Close the cut faces of the parts (stored in the file).
    bool closeCuts() const { return m_closeCuts; }
    void setCloseCuts(bool close) { m_closeCuts = close; }
    const QSet<GeometryBaseElement*>& focusObjects() const { return m_focusObjects; }
    void setFocusObjects(const QSet<GeometryBaseElement*>& objects);

    // --- The lines ---

    int lineCount() const { return m_lines.size(); }
    /// The line of the row; null outside the list.
    CuttingLine* lineAt(int row) const;
    /// The row of the line; -1 when the model does not hold it.
    int rowOf(const CuttingLine* line) const
    {
        return m_lines.indexOf(const_cast<CuttingLine*>(line));
    }
    /// Takes the line over as the last row, inside one (nestable) reset; null is ignored.
    CuttingLine* addLine(std::unique_ptr<CuttingLine> line);
    /// A new line with a new ID, added as by addLine.
    CuttingLine* newLine();
    /// Deletes every line inside one reset.
    void clear();
    /// Takes the lines out of the list inside one reset; the caller deletes them.
    void removeLines(const QList<CuttingLine*>& lines);
    /// Takes the elements out of every line and deletes the lines left without objects.
    void removeObjects(const QList<model::Element*>& elements);
    /// Appends, in table order, the lines that cut the object.
    void linesOfObject(const GeometryBaseElement* object, QList<CuttingLine*>& lines) const;

    /// Cuts every surface of the object by the usable planes of its lines: each surface that a
    /// plane divides gets the new parts, named "<surface> - Part <j>", in place of its earlier
    /// ones. False when no line cuts the object, none yields a usable plane or the object has no
    /// surfaces.
    bool cutObject(GeometryBaseElement* object);

    // --- The ".cut.xml" file ---

    /// Writes the lines of the rows (all for none) by object; code 1, or -1 with a message when
    /// the file cannot be written (the earlier file stays).
    basic::ErrorCode writeFile(const QString& fileName, const QSet<int>& rows) const;
    /// Adds the lines of the file, finding their objects in the project: code 1, -1 when the file
    /// cannot be opened (nothing changes), -2 for broken XML (what was read is added). Objects
    /// that are gone are reported to the sink; relative lines of objects that moved are split.
    basic::ErrorCode readFile(
        const QString& fileName, model::IProject& project, basic::IProgress* progress = nullptr);

    // --- As a table ---

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /// By every column but the points, stably; equal keys keep their order either way.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    /// "#Objects", "Start", "End", "Relative", "Mode", "Distance", "Created", "CreatedBy",
    /// "Comment".
    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return m_lines.size(); }
    /// The IDs of the line's objects, separated by blanks.
    QString rowSearchText(int row) const override;

signals:
    /// Start, end, mode or distance of the line were edited in the table.
    void cuttingLineUpdated(domainGeometry3D::CuttingLine* line);

public slots:
    /// Shows the line's row again after the cutting-plane tool changed it.
    void onCuttingLineUpdated(domainGeometry3D::CuttingLine* line);
    /// The container's content was transformed: its relative lines follow.
    void onCoordinatesTransformed(
        domainGeometry3D::GeometricContainer* container, geometry3D::STR transformation);
    /// The transformation of the container's content was undone: its relative lines go back.
    void onCoordinatesReset(
        domainGeometry3D::GeometricContainer* container, geometry3D::STR transformation);
    /// Kept for views that connect to it; does nothing.
    void dumpModel() { }

private:
    /// Splits and moves the relative lines of the objects below the container.
    void followTransformation(GeometricContainer* container, const geometry3D::STR& transformation);

    Project* m_project;
    QList<CuttingLine*> m_lines;
    bool m_closeCuts = true;
    QSet<GeometryBaseElement*> m_focusObjects;
    std::unique_ptr<CuttingObjectsProxyModel> m_proxy;
};

} // namespace domainGeometry3D
