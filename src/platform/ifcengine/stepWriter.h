// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing ISO 10303-21 exchange structures: the text forms of written values and the file
// writer.

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace ifcengine {

class Model;

/// The text of a real that reads back to the same double: the shortest digits that do, always
/// with a decimal point ("1.", "0.5", "-2.5E-05", "1.7976931348623157E+308"). Empty for NaN
/// and infinities, which the format cannot hold.
std::string formatStepReal(double value);

/// The body of a string argument (between the quotes) for a text: printable ASCII as it is with
/// ' and \ doubled, every other character as \X2\hhhh...\X0\ (\X4\00hhhhhh\X0\ beyond the
/// 16-bit range). A lone surrogate becomes U+FFFD.
std::string encodeStepString(std::u16string_view text);

/// Whether text can stand as an enumerator or a type name: letters, digits and underscores,
/// beginning with a letter or an underscore.
bool isStepName(std::string_view text);

/// Writes the model as an ISO 10303-21 file: the header items (defaults for those never set),
/// then every instance in index order with its #n number. The file is written to a temporary
/// file beside the target and renamed into place, so a failed write leaves an existing file as
/// it was; false with a message when the file could not be written.
bool writeStepFile(const Model& model, const QString& path, QString* error);

} // namespace ifcengine
