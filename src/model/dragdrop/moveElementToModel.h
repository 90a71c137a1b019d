// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace model {

class Element;
class IModel;

/// Moves the registration of an element and of every element below it (when it is a container),
/// with all their stored property values, from the source model's repository to the target's,
/// and marks both models' metadata updated. The elements themselves stay where they are in the
/// object tree; the drop handler that calls this moves them there. Null arguments do nothing.
void moveElementToModel(Element* element, IModel* source, IModel* target);

} // namespace model
