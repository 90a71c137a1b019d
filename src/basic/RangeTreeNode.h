// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "basic/RangeD.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace basic {

/// Node of a range tree: a binary partition of a fixed interval that groups item indices (for
/// example the triangles of a mesh) by their extent along one axis, so that items near a given
/// interval are found without testing all of them. An item stays at the deepest node whose centre
/// it straddles; nodes narrower than the minimum width are not split further.
class RangeTreeNode
{
public:
    using Items = std::vector<qint32>;

    RangeTreeNode(double minimumWidth, const RangeD& range);
    RangeTreeNode(const RangeTreeNode&) = delete;
    RangeTreeNode& operator=(const RangeTreeNode&) = delete;

    /// Puts the index into the node where it belongs and returns that node's item vector. The
    /// index -1 always stays at this node.
    Items* insert(qint32 index, const RangeD& itemRange);

    /// The items stored at this node; null until the first insertion reached it.
    const Items* items() const { return m_items.get(); }
    /// Child 0 covers the lower half, child 1 the upper half; null until needed.
    const RangeTreeNode* child(int which) const;
    const RangeD& range() const { return m_range; }
    double centre() const { return m_centre; }
    double minimumWidth() const { return m_minimumWidth; }

private:
    std::unique_ptr<Items> m_items;
    std::unique_ptr<RangeTreeNode> m_children[2];
    double m_minimumWidth;
    RangeD m_range;
    double m_centre;
};

/// Pre-order walk over the item vectors of a range tree: a node's own vector, then those of its
/// lower subtree, then those of its upper subtree. Vectors may be empty when all items of a node
/// went to its children.
class RangeTreeIterator
{
public:
    explicit RangeTreeIterator(const RangeTreeNode* root);
    RangeTreeIterator(const RangeTreeIterator&) = delete;
    RangeTreeIterator& operator=(const RangeTreeIterator&) = delete;

    /// The next item vector; null when the walk is over (and on every later call).
    const RangeTreeNode::Items* next();

private:
    const RangeTreeNode* m_node;
    int m_state = -2;
    std::unique_ptr<RangeTreeIterator> m_child;
};

} // namespace basic
