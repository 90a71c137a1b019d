// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace ifcengine {

/// Keeps a text that the engine hands out as a pointer. Texts live in a ring of the calling
/// thread: a pointer stays valid until that thread has been handed 4096 further texts, which
/// bounds memory however many attributes a caller reads (callers copy texts at once).
const char* keepText(std::string text);
const char16_t* keepText(std::u16string text);

} // namespace ifcengine
