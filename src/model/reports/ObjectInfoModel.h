// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/ErrorCode.h"
#include "basic/TableModel.h"

#include <QList>
#include <QString>
#include <QStringList>

class QDir;

namespace model {

class IContainerObject;
class IProject;

/// One object information template: an HTML text with placeholders for property values and the
/// style sheet of the box it is shown in, kept in an XML file of its own. A value type.
class ObjectInfoItem
{
public:
    /// A template with a new identifier and the default style sheet.
    ObjectInfoItem();
    /// A template with that identifier and the default style sheet.
    explicit ObjectInfoItem(const QString& id);

    /// The style sheet of a new template.
    static QString defaultStyleSheet();

    QString id;
    /// Shown in the list and used to find the template.
    QString name;
    /// The name of the template's file inside its folder; empty for a template without file.
    QString fileName;
    QString htmlTemplate;
    QString styleSheet;
};

/// The object information templates of a domain, listed by name, and the HTML that describes
/// objects: a template filled for one object or for a set of objects, and the table of the
/// properties a set of objects has. Placeholders are "[[name##xs:type]]" (the property's value),
/// "[[name##xs:type##width]]" (for sets, texts shortened to the width, 80 without one) and
/// "[[GlobalProject##key]]" (a project information value). Every value is HTML-escaped and links
/// are made only for http, https, mailto and file addresses. Templates are read from the files
/// of a folder whose names contain a given part; a file without an identifier gets one written
/// back after a clean reading, and saving never overwrites a file. The owner sets the project
/// right after construction; it is not owned. GUI thread only.
class ObjectInfoModel : public basic::TableModel
{
    Q_OBJECT

public:
    explicit ObjectInfoModel(QObject* parent = nullptr);
    ~ObjectInfoModel() override;

    IProject* project() const { return m_project; }
    void setProject(IProject* project) { m_project = project; }
    /// The index of the active template, -1 when none.
    int activeIndex() const { return m_activeIndex; }
    void setActiveIndex(int index) { m_activeIndex = index; }

    // List.

    /// One column, "Name".
    QStringList headerLabels() const override;
    void swapRows(int first, int second) override;
    int itemCount() const override { return m_items.size(); }
    /// Templates are not searched.
    QString rowSearchText(int row) const override;
    /// The name of the row's template for the display role.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    QList<ObjectInfoItem> items() const { return m_items; }
    QStringList itemNames() const;
    /// The index of the first template of exactly that name; -1 when none.
    int tooltipIndex(const QString& name) const;
    /// The template text at the index; empty outside the list.
    QString itemText(int index) const;
    QString itemStyleSheet(int index) const;
    /// The name of the active template; empty when none is.
    QString activeItemName() const;

    // Files.

    /// Appends the templates read from the folder's files whose names contain fileNamePart
    /// (case-sensitive), in the folder's order; a template without name takes the file's name up
    /// to its first dot. The templates held before stay.
    void loadItems(const QDir& folder, const QString& fileNamePart);
    /// The template of a file: what it holds, the rest from a new template. A file that names no
    /// identifier gets the new one written into it, but only when it was read without error, so
    /// a damaged file keeps its content.
    ObjectInfoItem readItemFile(const QString& path);
    /// Writes one template file in place of any earlier one; a failed write keeps the earlier
    /// file and is reported.
    virtual basic::ErrorCode writeItemFile(const QString& path, const ObjectInfoItem& item);
    /// Creates the folder when missing and writes the files of the templates that have a file
    /// name but no file there yet; existing files keep their (possibly edited) text. The first
    /// failure is reported; the other templates are still written.
    virtual basic::ErrorCode saveItems(const QString& folderPath);
    /// Removes every template; no template is active afterwards.
    virtual void clear();

    // HTML.

    /// The table of the properties that the objects have, active types only: a heading row, the
    /// values common to all objects (grouped by the part of their display texts before ":"),
    /// then the properties whose values differ. Rows alternate between the two colours.
    virtual QString propertiesTableHtml(const QList<IContainerObject*>& objects,
        const QString& rowColour, const QString& alternateRowColour);
    /// The template filled with the object's values, inherited ones included.
    virtual QString fillTemplate(IContainerObject* object, const QString& htmlTemplate);
    /// The template filled with the values the objects share, or the range of their values.
    virtual QString fillTemplateForObjects(
        const QList<IContainerObject*>& objects, const QString& htmlTemplate);
    /// fillTemplateForObjects with the template at the index.
    virtual QString itemHtml(const QList<IContainerObject*>& objects, int index);

protected:
    /// Adds a template at the end of the list (the built-in templates of derived models).
    void appendItem(const ObjectInfoItem& item);

private:
    QList<ObjectInfoItem> m_items;
    IProject* m_project = nullptr;
    int m_activeIndex = -1;
};

} // namespace model
