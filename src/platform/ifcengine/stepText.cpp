// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/stepText.h"

#include <charconv>
#include <cmath>

namespace ifcengine {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\v';
}

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E' || c == 'e';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Reads n hex digits at p; -1 when they are not all hex digits or the text ends first.
long hexNumber(const char* p, const char* end, int n)
{
    if (end - p < n)
        return -1;
    long v = 0;
    for (int i = 0; i < n; ++i) {
        const int d = hexValue(p[i]);
        if (d < 0)
            return -1;
        v = v * 16 + d;
    }
    return v;
}

void appendCodePoint(std::u16string& out, char32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    if (c >= 0x10000) {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(c));
    }
}

// Length of a valid UTF-8 sequence at p, 0 when it is none.
int utf8Sequence(const unsigned char* p, const unsigned char* end, char32_t* c)
{
    const unsigned char b = p[0];
    int n = 0;
    char32_t v = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        v = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        v = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        v = b & 0x07;
    } else {
        return 0;
    }
    if (end - p < n)
        return 0;
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        v = (v << 6) | (p[i] & 0x3F);
    }
    if ((n == 3 && v < 0x800) || (n == 4 && (v < 0x10000 || v > 0x10FFFF)))
        return 0;
    *c = v;
    return n;
}

} // namespace

const char* skipSpace(const char* p, const char* end)
{
    while (p < end) {
        if (isSpace(*p)) {
            ++p;
        } else if (*p == '/' && p + 1 < end && p[1] == '*') {
            p += 2;
            while (p + 1 < end && !(p[0] == '*' && p[1] == '/'))
                ++p;
            p = p + 1 < end ? p + 2 : end;
        } else {
            break;
        }
    }
    return p;
}

const char* readToken(const char* p, const char* end, Token* token, int maxDepth)
{
    p = skipSpace(p, end);
    token->type = TokenType::Invalid;
    token->begin = p;
    token->end = p;
    if (p >= end)
        return nullptr;
    const char c = *p;
    if (c == '$' || c == '*') {
        token->type = c == '$' ? TokenType::Null : TokenType::Derived;
        token->end = p + 1;
        return p + 1;
    }
    if (c == '#') {
        const char* q = p + 1;
        while (q < end && *q >= '0' && *q <= '9')
            ++q;
        if (q == p + 1)
            return nullptr;
        token->type = TokenType::Reference;
        token->begin = p + 1;
        token->end = q;
        return q;
    }
    if (c == '\'') {
        const char* q = p + 1;
        for (;;) {
            while (q < end && *q != '\'')
                ++q;
            if (q >= end)
                return nullptr;
            if (q + 1 < end && q[1] == '\'') {
                q += 2;
                continue;
            }
            break;
        }
        token->type = TokenType::String;
        token->begin = p + 1;
        token->end = q;
        return q + 1;
    }
    if (c == '"') {
        const char* q = p + 1;
        while (q < end && *q != '"')
            ++q;
        if (q >= end)
            return nullptr;
        token->type = TokenType::Binary;
        token->begin = p + 1;
        token->end = q;
        return q + 1;
    }
    if (c == '.') {
        const char* q = p + 1;
        while (q < end && isNameChar(*q))
            ++q;
        if (q >= end || *q != '.' || q == p + 1)
            return nullptr;
        token->type = TokenType::Enumeration;
        token->begin = p + 1;
        token->end = q;
        return q + 1;
    }
    if ((c >= '0' && c <= '9') || c == '-' || c == '+') {
        const char* q = p + 1;
        bool real = false;
        while (q < end && isNumberChar(*q)) {
            if (*q == '.' || *q == 'E' || *q == 'e')
                real = true;
            ++q;
        }
        token->type = real ? TokenType::Real : TokenType::Integer;
        token->end = q;
        return q;
    }
    if (c == '(' || isNameChar(c)) {
        // A list or a typed value: find the matching parenthesis, stepping over strings.
        const char* q = p;
        if (c != '(') {
            while (q < end && isNameChar(*q))
                ++q;
            q = skipSpace(q, end);
            if (q >= end || *q != '(')
                return nullptr;
        }
        int depth = 0;
        while (q < end) {
            const char d = *q;
            if (d == '(') {
                if (++depth > maxDepth)
                    return nullptr;
            } else if (d == ')') {
                if (--depth == 0)
                    break;
            } else if (d == '\'') {
                ++q;
                for (;;) {
                    while (q < end && *q != '\'')
                        ++q;
                    if (q + 1 < end && q[1] == '\'') {
                        q += 2;
                        continue;
                    }
                    break;
                }
                if (q >= end)
                    return nullptr;
            } else if (d == '"') {
                ++q;
                while (q < end && *q != '"')
                    ++q;
                if (q >= end)
                    return nullptr;
            } else if (d == ';') {
                return nullptr;
            }
            ++q;
        }
        if (q >= end)
            return nullptr;
        token->type = c == '(' ? TokenType::List : TokenType::Typed;
        token->end = q + 1;
        return q + 1;
    }
    return nullptr;
}

bool parseInteger(std::string_view text, std::int64_t* value)
{
    const char* b = text.data();
    const char* e = b + text.size();
    if (b < e && *b == '+')
        ++b;
    std::int64_t v = 0;
    const auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr != e)
        return false;
    *value = v;
    return true;
}

bool parseReal(std::string_view text, double* value)
{
    const char* b = text.data();
    const char* e = b + text.size();
    if (b < e && *b == '+')
        ++b;
    double v = 0;
    const auto r = std::from_chars(b, e, v);
    if (r.ec == std::errc::result_out_of_range) {
        // Keep the sign and magnitude class of a number too large or small for a double.
        v = (b < e && *b == '-') ? -HUGE_VAL : HUGE_VAL;
        const std::string_view t(b, static_cast<std::size_t>(e - b));
        const std::size_t ex = t.find_first_of("Ee");
        if (ex != std::string_view::npos && ex + 1 < t.size() && t[ex + 1] == '-')
            v = 0.0;
        *value = v;
        return true;
    }
    if (r.ec != std::errc() || r.ptr != e)
        return false;
    *value = v;
    return true;
}

std::u16string decodeStepString(std::string_view body)
{
    std::u16string out;
    out.reserve(body.size());
    const char* p = body.data();
    const char* end = p + body.size();
    while (p < end) {
        const char c = *p;
        if (c == '\'') {
            out.push_back(u'\'');
            p += (p + 1 < end && p[1] == '\'') ? 2 : 1;
            continue;
        }
        if (c == '\\' && p + 1 < end) {
            const char d = p[1];
            if (d == '\\') {
                out.push_back(u'\\');
                p += 2;
                continue;
            }
            if (d == 'S' && p + 3 < end && p[2] == '\\') {
                out.push_back(static_cast<char16_t>(static_cast<unsigned char>(p[3]) | 0x80));
                p += 4;
                continue;
            }
            if (d == 'P' && p + 3 < end && p[3] == '\\') {
                p += 4; // code page switch: ISO 8859-1 is the only page kept
                continue;
            }
            if (d == 'X' && p + 2 < end && p[2] == '\\') {
                const long v = hexNumber(p + 3, end, 2);
                if (v >= 0) {
                    out.push_back(static_cast<char16_t>(v));
                    p += 5;
                    continue;
                }
            }
            if (d == 'X' && p + 3 < end && (p[2] == '2' || p[2] == '4') && p[3] == '\\') {
                const int width = p[2] == '2' ? 4 : 8;
                const char* q = p + 4;
                std::u16string chunk;
                bool ok = true;
                while (q < end && *q != '\\') {
                    const long v = hexNumber(q, end, width);
                    if (v < 0) {
                        ok = false;
                        break;
                    }
                    if (width == 4)
                        chunk.push_back(static_cast<char16_t>(v));
                    else
                        appendCodePoint(chunk, static_cast<char32_t>(v));
                    q += width;
                }
                if (ok && end - q >= 4 && q[1] == 'X' && q[2] == '0' && q[3] == '\\') {
                    out += chunk;
                    p = q + 4;
                    continue;
                }
            }
            // Not a known escape: keep the backslash as it is.
            out.push_back(u'\\');
            ++p;
            continue;
        }
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            out.push_back(static_cast<char16_t>(u));
            ++p;
            continue;
        }
        char32_t cp = 0;
        const int n = utf8Sequence(reinterpret_cast<const unsigned char*>(p),
            reinterpret_cast<const unsigned char*>(end), &cp);
        if (n > 0) {
            appendCodePoint(out, cp);
            p += n;
        } else {
            out.push_back(static_cast<char16_t>(u));
            ++p;
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string decodeStepStringUtf8(std::string_view body)
{
    // Plain ASCII without escapes is its own UTF-8 form.
    bool plain = true;
    for (char c : body) {
        if (c == '\\' || c == '\'' || static_cast<unsigned char>(c) >= 0x80) {
            plain = false;
            break;
        }
    }
    if (plain)
        return std::string(body);
    return toUtf8(decodeStepString(body));
}

std::u16string toUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + text.size();
    while (p < end) {
        if (*p < 0x80) {
            out.push_back(*p++);
            continue;
        }
        char32_t cp = 0;
        const int n = utf8Sequence(p, end, &cp);
        if (n > 0) {
            appendCodePoint(out, cp);
            p += n;
        } else {
            out.push_back(*p++);
        }
    }
    return out;
}

} // namespace ifcengine
