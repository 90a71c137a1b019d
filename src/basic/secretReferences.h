// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace basic {

/// Puts the secret into the per-user secret store under the key and returns the text that stands
/// for it in stored maps (files, databases), so a password never reaches them in clear text. The
/// label is what the user sees in the system's password manager. Empty for an empty secret, and
/// empty when the store could not keep it: the secret is then not saved at all.
QString storeSecretReference(const QString& key, const QString& label, const QString& secret);
/// The secret a stored value stands for: a text made by storeSecretReference is looked up in the
/// secret store (empty when the entry is gone); any other text is a clear secret that an earlier
/// version stored and is returned unchanged.
QString resolveSecretReference(const QString& storedValue);

} // namespace basic
