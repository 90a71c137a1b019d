// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/values/PropertyTypeKey.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace model {

class Element;
class IProject;

/// The properties of a selection of elements as one HTML table for the information views:
/// first the properties whose value is the same on every element, grouped by the prefix of
/// their names before ":", then those whose values differ, with a summary text. What the table
/// is made from is kept until the selection changes or the cache is cleared (the project clears
/// it when values or visibility change). Every text from the data is HTML-escaped, and links are
/// made only for http, https, mailto and file addresses.
class PropertyTableHtml
{
public:
    explicit PropertyTableHtml(IProject& project);

    /// The table of the elements; the two message texts instead when there are none or more
    /// than maxElements. filter (a part of a name or value, any letter case, with wildcards)
    /// limits the rows; equalColumn adds a column of links that select the elements with an
    /// equal value.
    QString html(const QList<Element*>& elements, int maxElements, bool useDisplayNames,
        const QString& filter, bool clearCache, bool equalColumn, bool onlyActiveTypes);
    /// Forgets what the last table was made from.
    void clear();

    /// The HTML of one common value as the value cell shows it.
    static QString valueCellText(const QVariant& value, int dataType);
    /// Whether a link to the address may be offered: http, https, mailto and file only.
    static bool isOpenableLink(const QString& address);
    /// Takes the group prefix off a label ("Pset:Width" gives the group "Pset" and leaves
    /// "Width"); an empty group when the label has no ":" after its first character.
    static QString takeGroup(QString& label);

private:
    void fill(const QList<Element*>& elements, bool onlyActiveTypes);

    IProject& m_project;
    QHash<QString, QVariant> m_commonValues;
    QHash<QString, QString> m_differingValues;
    QHash<QString, PropertyTypeKey> m_propertyTypesSeen;
    /// The selection and option the caches were filled for.
    QList<const Element*> m_selection;
    bool m_onlyActiveTypes = true;
    bool m_filled = false;
};

} // namespace model
