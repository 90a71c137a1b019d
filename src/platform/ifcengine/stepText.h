// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ifcengine {

/// Kinds of argument tokens in an ISO 10303-21 exchange structure.
enum class TokenType : std::uint8_t {
    Invalid, ///< malformed or cut-off text
    Null, ///< $
    Derived, ///< *
    Integer,
    Real,
    String, ///< '...', span without the quotes, escapes not yet decoded
    Enumeration, ///< .NAME., span without the dots
    Binary, ///< "...", span without the quotes
    Reference, ///< #n, span of the digits
    List, ///< ( ... ), span from the opening parenthesis to the closing one
    Typed, ///< NAME( value ), span from the name to the closing parenthesis
};

/// One argument token: its type and where its text lies.
struct Token
{
    TokenType type = TokenType::Invalid;
    const char* begin = nullptr;
    const char* end = nullptr;
};

/// Skips blanks, line ends and comments.
const char* skipSpace(const char* p, const char* end);

/// Reads the token at p (after blanks) and returns the position after it, or nullptr when the
/// text is malformed or ends first. Lists and typed values are skipped as a whole; nesting
/// deeper than maxDepth counts as malformed.
const char* readToken(const char* p, const char* end, Token* token, int maxDepth = 256);

/// Parses a whole integer or real text; false when the text is not a number.
bool parseInteger(std::string_view text, std::int64_t* value);
bool parseReal(std::string_view text, double* value);

/// Decodes the body of a string argument (between the quotes): doubled quotes, \\, \S\, \X\hh,
/// \X2\...\X0\ (UTF-16), \X4\...\X0\ (UTF-32) and \P?\ page switches; bytes outside ASCII are
/// taken as UTF-8 when they form it, else as ISO 8859-1.
std::u16string decodeStepString(std::string_view body);
/// The same, as UTF-8.
std::string decodeStepStringUtf8(std::string_view body);

/// UTF-8 form of a UTF-16 text.
std::string toUtf8(std::u16string_view text);
/// UTF-16 form of an ASCII or UTF-8 text.
std::u16string toUtf16(std::string_view text);

} // namespace ifcengine
