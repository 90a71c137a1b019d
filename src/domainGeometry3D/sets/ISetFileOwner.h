// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace model {
class Element;
class IContainer;
} // namespace model

namespace domainGeometry3D {

class SelectionSetsContainer;
class SmartSetContainer;

/// What the selection-set files need from the project that owns the sets: the folder of the
/// separately stored sets, the root of the selection-set tree, the creation of registered sets
/// and the lookup of elements by ID. The geometry project answers it; tests use a small fake.
class ISetFileOwner
{
public:
    virtual ~ISetFileOwner() = default;

    /// "<project directory>/<project name>.set" (see setFolderPath).
    virtual QString setFolder() const = 0;
    /// The root container of the selection-set tree.
    virtual model::IContainer* setTreeRoot() const = 0;
    /// A new set below the parent (none for a null parent), registered with the project.
    virtual SelectionSetsContainer* createSelectionSet(
        model::IContainer* parent, const QString& id, const QString& name)
        = 0;
    /// A new smart set below the parent, registered with the project.
    virtual SmartSetContainer* createSmartSet(
        model::IContainer* parent, const QString& id, const QString& name)
        = 0;
    /// The element of the project with the ID, or null.
    virtual model::Element* elementById(const QString& id) const = 0;
};

} // namespace domainGeometry3D
