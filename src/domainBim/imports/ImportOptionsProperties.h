// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace domainBim {

/// The options of a property import (JSON property lists, properties read from IFC files into
/// the open project): where the values go, how the property names are decorated, how objects
/// are found and what happens to a value an object has already. A plain value.
struct ImportOptionsProperties
{
    /// Where values go.
    enum Target { TargetDatabase = 1, TargetRepository = 2, TargetDomainProject = 3 };
    /// What happens to a value that the element has already.
    enum Existing { ExistingOverride = 0, ExistingIgnore = 1, ExistingBackup = 2 };

    /// One of Target; any other value makes every write fail.
    int target = TargetRepository;
    /// Names the import source (a file name) in messages.
    QString sourceName;
    /// Put in front of every imported property name.
    QString prefix;
    /// Appended to every imported property name.
    QString suffix;
    /// Namespace of the IDs of the objects the values belong to: an object that is not found by
    /// the plain ID is looked for as "<namespace>::<ID>".
    QString idNamespace;
    /// One of Existing.
    int handleExisting = ExistingOverride;
};

} // namespace domainBim
