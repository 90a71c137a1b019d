// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace xqtgl {

/// Registers the cursors of the redlining tools (":/redlining/..."); safe to call often.
void initRedliningResources();

} // namespace xqtgl
