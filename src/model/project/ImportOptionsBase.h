// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/filters/FilterBookmark.h"

#include <QList>
#include <QString>

namespace model {

/// The options of a model import that every format shares: how the model and its element IDs
/// are named, the unit, whether empty values are read and the rules (filter bookmarks) of objects
/// to leave out. The import options of the importers derive from it and add their own settings.
/// A plain value: copies own their rules.
class ImportOptionsBase
{
public:
    ImportOptionsBase() = default;
    ImportOptionsBase(const ImportOptionsBase&) = default;
    ImportOptionsBase& operator=(const ImportOptionsBase&) = default;
    virtual ~ImportOptionsBase() = default;

    /// The same options serve every file of a multi-file import; a dialog that finds it set
    /// runs the import without waiting for input.
    bool applyToAll = false;
    /// The operating-system account that runs the import.
    QString userName;
    /// The length unit of the source file.
    QString unit;
    /// Prefix put in front of the element IDs of the import; empty for none.
    QString idNamespace;
    /// The dialogs take idNamespace from the file's base name.
    bool namespaceFromFileName = false;
    /// idNamespace goes only in front of the IDs of spatial containers.
    bool namespaceForContainersOnly = false;
    /// ID of the model the import creates; empty lets the model make one.
    QString modelId;
    /// Name of the model the import creates; empty keeps the model's default name.
    QString modelName;
    /// Import rules: objects that match one of these filter lists are not imported.
    QList<FilterBookmark> ignoreFilters;
    /// Import properties whose value is empty or undefined too.
    bool readEmptyProperties = false;
};

} // namespace model
