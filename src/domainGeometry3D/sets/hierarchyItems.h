// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace basic {
class IProgress;
}

namespace model {
class IContainer;
class IContainerObject;
class IObjectHierarchy;
class IProject;
class PropertyTypeKey;
} // namespace model

namespace domainGeometry3D {

class ISetFileOwner;
class SelectionSetsContainer;

// What the geometry domain's tree models show of sets and their members, apart from the model
// class itself: the object column text, the kind tags of dragged items, the tooltip and icon of
// a set, the lazy reading of separately stored sets and the spreading of a typed value.

/// The name; for display a container with n children adds " (n)" and an object with m linked
/// objects adds " (» m)". The edit text (display false) is the bare name.
QString objectColumnText(const model::IContainerObject* item, int linkedCount, bool display);

/// The tag dragged items carry: "<hp ...>", "<sm>", "<sc>", "<comp>", "<root>", "<c>",
/// "<gproxy ...>", "<ge>", "<gen>" or "<e>" with the ID (see the implementation).
QString itemKindTag(const model::IContainerObject* item, bool isModelRoot);

/// Whether the item is a separately stored set whose file has not been read yet.
bool isUnreadSet(const model::IContainerObject* item);

/// The number of children of a set, after reading its own file when it has not been read; 0
/// when that read fails.
int setRowCount(SelectionSetsContainer& set, ISetFileOwner& owner, basic::IProgress* progress);

/// "name - ID", the own file's name (or "N/A") for a separately stored set, and for a smart set
/// its times and rules.
QString setToolTip(const SelectionSetsContainer& set, const ISetFileOwner& owner);

/// The icon of a set by its kind, own file and change state; empty when the set's state does
/// not decide it (the caller goes on with the generic rules).
QString setIconPath(const SelectionSetsContainer& set);

/// What decides the icon of an item besides its class.
struct ItemIconState
{
    /// The item lies directly below the tree's root (the base's model-root icon).
    bool topLevel = false;
    /// The item is the root container of a geometry model, and whether that has a recorded
    /// transformation.
    bool modelRoot = false;
    bool transformed = false;
    bool locked = false;
    bool wireMode = false;
    bool visible = true;
};

/// The resource path of the item's icon; empty for "no icon" and ":modelRoot" where the
/// base's model-root icon applies.
QString itemIconPath(const model::IContainerObject* item, const ItemIconState& state);

/// How a text typed into a container's property cell applies.
enum class ValueSpread {
    /// The container's own value.
    Own,
    /// ">>>": every element below.
    AllBelow,
    /// ">>": the visible elements below.
    VisibleBelow,
};

/// The spread of the typed text and, through value, the text to set (trimmed).
ValueSpread parseValueSpread(const QString& typed, QString& value);

/// Sets the value on the elements below the container, at every depth (only the visible ones
/// for VisibleBelow): below a set on everything but sets, below another container on geometric
/// and generic elements. The repository holds its notices and the selection-set tree (may be
/// null) resets once; the sink gets "i / n" status lines and "%1 values changed.". Returns the
/// number of values set.
int spreadValueBelow(model::IProject& project, model::IContainer& container,
    const model::PropertyTypeKey& key, const QString& value, ValueSpread spread,
    model::IObjectHierarchy* selectionSetTree, basic::IProgress* progress);

} // namespace domainGeometry3D
