// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

namespace model {

class Element;

/// Holds references to elements outside their own project (cut faces, panel rows and the like)
/// and forgets them when told that the elements go away.
class IElementRefObserver
{
public:
    virtual ~IElementRefObserver() = default;

    /// Drop every reference held to an element of the list.
    virtual void onElementRefChanged(const QList<Element*>& elements) = 0;
};

} // namespace model
