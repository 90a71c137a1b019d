// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QVariant;

namespace domainGeometry3D {

/// A vertex index from a variant-map form: the whole number the value holds when it lies in
/// 0 .. INT_MAX; -1 for anything else (4294967295, which writers use for "no point", among them).
int indexFromVariant(const QVariant& value);

} // namespace domainGeometry3D
