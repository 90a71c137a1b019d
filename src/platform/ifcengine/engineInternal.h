// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the source files of the engine interface share: the table of open models, the resolution
// of handles to models and indices, the process-wide text mode and the names callers pass in.

#include "platform/ifcengine/engine.h"
#include "platform/ifcengine/handles.h"
#include "platform/ifcengine/stepText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ifcengine {

class Model;

namespace facade {

/// Whether texts go in and out as UTF-16 (setStringUnicode).
bool wideText();
/// Enters a model in the table of open models and gives its handle; 0 when the table is full.
SdaiModel addModel(std::unique_ptr<Model> model);
/// The open model of a model handle, null for none.
Model* modelOf(SdaiModel handle);
/// The model and index behind an instance, aggregate or ADB handle of that kind.
Model* split(std::int64_t handle, HandleKind kind, std::uint64_t* index);
/// The model and index of an instance handle of a model with a schema.
bool instanceOf(SdaiInstance instance, Model** model, std::uint32_t* index);
/// What the tessellation side (a library of its own, which reading code need not link) asks to
/// hear of the model in a slot: that it is about to close (stop the tessellation and drop what
/// it kept) and that the caller released the tessellations it was handed (cleanMemory).
/// Registered the first time the tessellation side serves a model; unset until then.
struct GeometryHooks
{
    void (*modelClosing)(std::uint32_t slot) = nullptr;
    void (*memoryReleased)(std::uint32_t slot) = nullptr;
};
void setGeometryHooks(const GeometryHooks& hooks);

/// A name passed in by the caller, as 8-bit text; names are ASCII, so short wide names are
/// narrowed on the stack without allocating. Not to be copied.
class Name
{
public:
    explicit Name(const char* name)
        : m_view(name ? std::string_view(name) : std::string_view())
    { }

    explicit Name(const char16_t* name)
    {
        if (!name)
            return;
        std::size_t n = 0;
        bool ascii = true;
        for (; name[n]; ++n) {
            if (name[n] >= 0x80 || n >= sizeof(m_buffer)) {
                ascii = false;
                break;
            }
            m_buffer[n] = static_cast<char>(name[n]);
        }
        if (ascii) {
            m_view = std::string_view(m_buffer, n);
        } else {
            m_heap = toUtf8(std::u16string_view(name));
            m_view = m_heap;
        }
    }

    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    std::string_view view() const { return m_view; }

private:
    char m_buffer[128];
    std::string m_heap;
    std::string_view m_view;
};

} // namespace facade
} // namespace ifcengine
