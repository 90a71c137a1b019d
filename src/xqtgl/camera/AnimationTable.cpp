// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/camera/AnimationTable.h"

#include "xqtgl/camera/xQGLAnimation.h"

#include <limits>

namespace xqtgl {

namespace {

/// Shared by the views of the process, as the keys of restored animations are.
int s_keyCounter = 0;

} // namespace

AnimationTable::AnimationTable() = default;

AnimationTable::~AnimationTable() { takeAll(); }

QSet<QString> AnimationTable::names() const
{
    QSet<QString> result;
    for (const xQGLAnimation* animation : m_animations)
        result.insert(animation->name());
    return result;
}

int AnimationTable::insertNew(std::unique_ptr<xQGLAnimation> animation)
{
    while (m_animations.contains(s_keyCounter))
        ++s_keyCounter;
    m_animations.insert(s_keyCounter, animation.release());
    m_lastCreatedKey = s_keyCounter;
    return s_keyCounter;
}

int AnimationTable::insertAt(int key, std::unique_ptr<xQGLAnimation> animation)
{
    // A stored key at the top of the range goes on from 0 rather than overflowing.
    while (m_animations.contains(key))
        key = key == std::numeric_limits<int>::max() ? 0 : key + 1;
    m_animations.insert(key, animation.release());
    return key;
}

std::vector<std::unique_ptr<xQGLAnimation>> AnimationTable::takeAll()
{
    std::vector<std::unique_ptr<xQGLAnimation>> taken;
    taken.reserve(std::size_t(m_animations.size()));
    for (xQGLAnimation* animation : qAsConst(m_animations))
        taken.emplace_back(animation);
    m_animations.clear();
    return taken;
}

} // namespace xqtgl
