// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace model {

/// A list of property types in which some entries are marked, read and set by key text
/// ("Height##xs:double"). Bookmarks save and restore the marks through it without knowing the
/// list: in a column model an entry is marked while its column is shown, in a property type
/// model while its type is active. Changes between beginMarkUpdate and endMarkUpdate are
/// announced once, when the outermost update ends.
class IPropertyListModel
{
public:
    virtual ~IPropertyListModel() = default;

    virtual QStringList markedKeyTexts() const = 0;
    virtual void unmarkAll() = 0;
    virtual void markAll() = 0;
    /// Marks or unmarks the listed entries; texts naming no entry are passed over.
    virtual void setMarked(const QStringList& keyTexts, bool marked) = 0;
    virtual void beginMarkUpdate() = 0;
    virtual void endMarkUpdate() = 0;
};

} // namespace model
