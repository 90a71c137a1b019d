// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace model {

class IProject;

/// The property filter of one domain project, as far as the project itself uses it: the nesting
/// of filter changes and clearing the filter, which makes every element visible again. Changes
/// made between startFilterChange() and finishFilterChange() are announced once, by
/// filterChanged(), when the outermost change ends.
class FilterModel : public QObject
{
    Q_OBJECT

public:
    /// The filter of the project, which is not owned.
    explicit FilterModel(IProject* project);

    IProject* project() const { return m_project; }
    /// The nesting depth of the filter changes running.
    int changeCount() const { return m_changeCount; }

    /// Nothing while a filter change runs; otherwise drops the filter, makes every element of
    /// the project visible and emits filterChanged().
    void clearFilter();

public slots:
    void startFilterChange();
    /// Ends one level; the outermost emits filterChanged(). Nothing when no change runs.
    void finishFilterChange();
    /// Forgets the filter and any running change, without a signal; used when the project is
    /// cleared.
    void clearModel();

signals:
    void filterChanged();

private:
    IProject* m_project;
    int m_changeCount = 0;
};

} // namespace model
