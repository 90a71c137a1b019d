// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/RangeTreeNode.h"

namespace basic {

RangeTreeNode::RangeTreeNode(double minimumWidth, const RangeD& range)
    : m_minimumWidth(minimumWidth)
    , m_range(range)
    , m_centre((range.minimum + range.maximum) / 2.0)
{ }

RangeTreeNode::Items* RangeTreeNode::insert(qint32 index, const RangeD& itemRange)
{
    if (!m_items)
        m_items = std::make_unique<Items>();
    if (index == -1 || m_minimumWidth > m_range.width()) {
        m_items->push_back(index);
        return m_items.get();
    }

    int which;
    RangeD half;
    if (m_centre >= itemRange.maximum) {
        which = 0;
        half = RangeD(m_range.minimum, m_centre);
    } else if (m_centre < itemRange.minimum) {
        which = 1;
        half = RangeD(m_centre, m_range.maximum);
    } else {
        // The item straddles the centre (or starts exactly at it): it belongs here.
        m_items->push_back(index);
        return m_items.get();
    }
    if (!m_children[which])
        m_children[which] = std::make_unique<RangeTreeNode>(m_minimumWidth, half);
    return m_children[which]->insert(index, itemRange);
}

const RangeTreeNode* RangeTreeNode::child(int which) const
{
    if (which < 0 || which > 1)
        return nullptr;
    return m_children[which].get();
}

RangeTreeIterator::RangeTreeIterator(const RangeTreeNode* root)
    : m_node(root)
{ }

const RangeTreeNode::Items* RangeTreeIterator::next()
{
    if (!m_node)
        return nullptr;
    if (m_child) {
        if (const RangeTreeNode::Items* items = m_child->next())
            return items;
        m_child.reset();
    }
    if (m_state >= 2)
        return nullptr;
    ++m_state;
    if (m_state == -1)
        return m_node->items();
    for (; m_state <= 1; ++m_state) {
        if (const RangeTreeNode* child = m_node->child(m_state)) {
            m_child = std::make_unique<RangeTreeIterator>(child);
            return m_child->next();
        }
    }
    return nullptr;
}

} // namespace basic
