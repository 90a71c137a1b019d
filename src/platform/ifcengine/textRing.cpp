// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/textRing.h"

#include <array>

namespace ifcengine {

namespace {
constexpr std::size_t kRingSize = 4096;

template <typename S> struct Ring
{
    std::array<S, kRingSize> slots;
    std::size_t next = 0;

    const typename S::value_type* keep(S text)
    {
        S& slot = slots[next];
        next = (next + 1) % kRingSize;
        // Give back the memory of a large text once it leaves the ring.
        if (slot.capacity() > 4096 && text.size() < 4096)
            S().swap(slot);
        slot = std::move(text);
        return slot.c_str();
    }
};
} // namespace

const char* keepText(std::string text)
{
    thread_local Ring<std::string> ring;
    return ring.keep(std::move(text));
}

const char16_t* keepText(std::u16string text)
{
    thread_local Ring<std::u16string> ring;
    return ring.keep(std::move(text));
}

} // namespace ifcengine
