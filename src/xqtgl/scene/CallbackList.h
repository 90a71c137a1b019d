// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace xqtgl {

/// An ordered list of (receiver, function) pairs through which the scene graph tells its
/// listeners about changes without knowing their types: each function is called with its receiver
/// and the arguments. A pair is kept once; a receiver that goes away removes its pairs first.
template <typename... Args> class CallbackList
{
public:
    using Function = void (*)(void* receiver, Args... args);

    /// Appends the pair unless it is present already; true when it was appended.
    bool add(void* receiver, Function function)
    {
        const std::pair<void*, Function> pair(receiver, function);
        if (std::find(m_pairs.begin(), m_pairs.end(), pair) != m_pairs.end())
            return false;
        m_pairs.push_back(pair);
        return true;
    }
    /// Removes every pair of the receiver.
    void removeReceiver(const void* receiver)
    {
        m_pairs.erase(std::remove_if(m_pairs.begin(), m_pairs.end(),
                          [receiver](const std::pair<void*, Function>& pair) {
                              return pair.first == receiver;
                          }),
            m_pairs.end());
    }
    /// Calls every function in list order. A function may add or remove pairs: pairs added
    /// meanwhile wait for the next call, pairs removed meanwhile are not called any more.
    void call(Args... args) const
    {
        const std::vector<std::pair<void*, Function>> pairs = m_pairs;
        for (const auto& pair : pairs) {
            if (std::find(m_pairs.begin(), m_pairs.end(), pair) != m_pairs.end())
                pair.second(pair.first, args...);
        }
    }
    int size() const { return static_cast<int>(m_pairs.size()); }
    bool isEmpty() const { return m_pairs.empty(); }
    bool contains(const void* receiver) const
    {
        return std::any_of(m_pairs.begin(), m_pairs.end(),
            [receiver](const std::pair<void*, Function>& pair) { return pair.first == receiver; });
    }

private:
    std::vector<std::pair<void*, Function>> m_pairs;
};

} // namespace xqtgl
