// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/StepView.h"

#include "platform/ifcengine/Schema.h"

#include <cmath>

namespace ifcengine {

namespace {

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::string_view span(const Token& t)
{
    return std::string_view(t.begin, static_cast<std::size_t>(t.end - t.begin));
}

} // namespace

ListReader::ListReader(std::string_view listText)
{
    if (listText.size() >= 2 && listText.front() == '(' && listText.back() == ')') {
        m_p = listText.data() + 1;
        m_end = listText.data() + listText.size() - 1;
    }
}

bool ListReader::next(Token* token)
{
    if (!m_p)
        return false;
    const char* p = skipSpace(m_p, m_end);
    if (p >= m_end) {
        m_p = nullptr;
        return false;
    }
    const char* after = readToken(p, m_end, token);
    if (!after) {
        m_p = nullptr;
        return false;
    }
    p = skipSpace(after, m_end);
    m_p = (p < m_end && *p == ',') ? p + 1 : nullptr;
    return true;
}

StepView::StepView(const Model& model, const GeometryNames& names)
    : m_model(&model)
    , m_names(&names)
{ }

bool StepView::isType(int type, E entity) const
{
    const int e = m_names->entity(entity);
    return e >= 0 && schema().isKindOf(type, e);
}

bool StepView::is(std::uint32_t instance, E entity) const
{
    return valid(instance) && isType(type(instance), entity);
}

bool StepView::arg(std::uint32_t instance, A attribute, Value* value) const
{
    const int position = m_names->position(attribute);
    if (position < 0 || !valid(instance)
        || !schema().isKindOf(type(instance), m_names->owner(attribute)))
        return false;
    if (!m_model->argument(instance, position, value) || value->type >= Value::kInstanceIndex)
        return false; // unset, or a value written through the model
    const TokenType t = value->tokenType();
    return t != TokenType::Null && t != TokenType::Derived && t != TokenType::Invalid;
}

bool StepView::resolve(const Token& token, std::uint32_t* out) const
{
    if (token.type != TokenType::Reference)
        return false;
    std::uint64_t id = 0;
    for (const char* p = token.begin; p < token.end; ++p) {
        const std::uint64_t d = static_cast<std::uint64_t>(*p - '0');
        if (d > 9 || id > (UINT64_MAX - d) / 10)
            return false;
        id = id * 10 + d;
    }
    return m_model->findInstance(id, out);
}

bool StepView::unwrap(const Token& token, Token* inner, std::string_view* typeName)
{
    if (token.type != TokenType::Typed)
        return false;
    const char* p = token.begin;
    while (p < token.end && isNameChar(*p))
        ++p;
    if (typeName)
        *typeName = std::string_view(token.begin, static_cast<std::size_t>(p - token.begin));
    p = skipSpace(p, token.end);
    if (p >= token.end || *p != '(')
        return false;
    return readToken(p + 1, token.end - 1, inner) != nullptr;
}

bool StepView::number(const Token& token, double* out)
{
    Token t = token;
    Token inner;
    if (t.type == TokenType::Typed) {
        if (!unwrap(t, &inner, nullptr))
            return false;
        t = inner;
    }
    if (t.type != TokenType::Real && t.type != TokenType::Integer)
        return false;
    double v = 0;
    if (!parseReal(span(t), &v) || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

namespace {

Token tokenOf(const Model& model, const Value& v)
{
    Token t;
    const std::string_view text = model.text(v);
    t.type = v.tokenType();
    t.begin = text.data();
    t.end = text.data() + text.size();
    return t;
}

} // namespace

bool StepView::ref(std::uint32_t instance, A attribute, std::uint32_t* out) const
{
    Value v;
    return arg(instance, attribute, &v) && v.tokenType() == TokenType::Reference
        && resolve(tokenOf(*m_model, v), out);
}

bool StepView::real(std::uint32_t instance, A attribute, double* out) const
{
    Value v;
    return arg(instance, attribute, &v) && number(tokenOf(*m_model, v), out);
}

bool StepView::typedReal(
    std::uint32_t instance, A attribute, double* out, std::string_view* typeName) const
{
    Value v;
    if (!arg(instance, attribute, &v))
        return false;
    const Token t = tokenOf(*m_model, v);
    Token inner;
    *typeName = std::string_view();
    if (t.type == TokenType::Typed && !unwrap(t, &inner, typeName))
        return false;
    return number(t, out);
}

bool StepView::plainToken(std::uint32_t instance, A attribute, Token* out) const
{
    Value v;
    if (!arg(instance, attribute, &v))
        return false;
    Token t = tokenOf(*m_model, v);
    Token inner;
    if (t.type == TokenType::Typed && unwrap(t, &inner, nullptr))
        t = inner;
    *out = t;
    return true;
}

bool StepView::integer(std::uint32_t instance, A attribute, std::int64_t* out) const
{
    Token t;
    return plainToken(instance, attribute, &t) && t.type == TokenType::Integer
        && parseInteger(span(t), out);
}

bool StepView::flag(std::uint32_t instance, A attribute, bool* out) const
{
    std::string_view e;
    if (!enumeration(instance, attribute, &e) || (e != "T" && e != "F"))
        return false;
    *out = e == "T";
    return true;
}

bool StepView::enumeration(std::uint32_t instance, A attribute, std::string_view* out) const
{
    Token t;
    if (!plainToken(instance, attribute, &t) || t.type != TokenType::Enumeration)
        return false;
    *out = span(t);
    return true;
}

bool StepView::string(std::uint32_t instance, A attribute, std::string_view* out) const
{
    Token t;
    if (!plainToken(instance, attribute, &t) || t.type != TokenType::String)
        return false;
    *out = span(t);
    return true;
}

bool StepView::list(std::uint32_t instance, A attribute, ListReader* out) const
{
    Value v;
    if (!arg(instance, attribute, &v) || v.tokenType() != TokenType::List)
        return false;
    *out = ListReader(m_model->text(v));
    return true;
}

bool StepView::refs(std::uint32_t instance, A attribute, std::vector<std::uint32_t>* out) const
{
    ListReader reader;
    if (!list(instance, attribute, &reader))
        return false;
    Token t;
    std::uint32_t target = 0;
    while (reader.next(&t)) {
        if (resolve(t, &target))
            out->push_back(target);
    }
    return true;
}

bool StepView::reals(std::uint32_t instance, A attribute, std::vector<double>* out) const
{
    ListReader reader;
    if (!list(instance, attribute, &reader))
        return false;
    Token t;
    double v = 0;
    while (reader.next(&t)) {
        if (number(t, &v))
            out->push_back(v);
    }
    return true;
}

bool StepView::triple(std::uint32_t instance, A attribute, Vec3* out) const
{
    ListReader reader;
    if (!list(instance, attribute, &reader))
        return false;
    double c[3] = { 0, 0, 0 };
    Token t;
    for (int i = 0; i < 3 && reader.next(&t); ++i) {
        if (!number(t, &c[i]))
            return false;
    }
    *out = { c[0], c[1], c[2] };
    return true;
}

bool StepView::point(std::uint32_t instance, Vec3* out) const
{
    return triple(instance, A::IfcCartesianPoint_Coordinates, out);
}

bool StepView::direction(std::uint32_t instance, Vec3* out) const
{
    return triple(instance, A::IfcDirection_DirectionRatios, out);
}

} // namespace ifcengine
