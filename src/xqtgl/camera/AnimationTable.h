// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>
#include <vector>

namespace xqtgl {

class xQGLAnimation;

/// The camera animations of a 3D view under integer keys, owned by the table. New animations take
/// keys from a counter shared by every table of the process, which moves on only past keys this
/// table holds; copies restored from a project keep their stored key where it is free.
class AnimationTable
{
public:
    AnimationTable();
    AnimationTable(const AnimationTable&) = delete;
    AnimationTable& operator=(const AnimationTable&) = delete;
    ~AnimationTable();

    const QHash<int, xQGLAnimation*>& animations() const { return m_animations; }
    xQGLAnimation* animation(int key) const { return m_animations.value(key); }
    /// The names of the animations held, for making a new name unique.
    QSet<QString> names() const;
    /// The key of the animation added last with insertNew; -1 before the first.
    int lastCreatedKey() const { return m_lastCreatedKey; }

    /// Takes the animation under the next key of the shared counter that this table does not
    /// hold, remembers that key as the last created and returns it.
    int insertNew(std::unique_ptr<xQGLAnimation> animation);
    /// Takes the animation under the first free key from the given one on and returns that key.
    int insertAt(int key, std::unique_ptr<xQGLAnimation> animation);
    /// Hands every animation over and leaves the table empty; the counter and the last created
    /// key stay.
    std::vector<std::unique_ptr<xQGLAnimation>> takeAll();

private:
    QHash<int, xQGLAnimation*> m_animations;
    int m_lastCreatedKey = -1;
};

} // namespace xqtgl
