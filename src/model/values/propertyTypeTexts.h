// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace model {

class PropertyTypeKey;

// Texts that tables of property types show for a key.

/// The data type's name in files ("xs:double"); for data type 0 (a data-type name a file gave
/// that is none of the known ones) "./. [" with that name and "]", or "./. [-]" when the type is
/// not registered.
QString propertyTypeDataTypeText(const PropertyTypeKey& key);

/// The display text of the registered type followed by " [unit]" when it has a unit; the key's
/// name when the type is not registered.
QString propertyTypeHeaderText(const PropertyTypeKey& key);

} // namespace model
