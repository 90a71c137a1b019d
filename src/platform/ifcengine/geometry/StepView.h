// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ifcengine/Model.h"
#include "platform/ifcengine/geometry/GeometryNames.h"
#include "platform/ifcengine/geometry/Transform.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ifcengine {

/// Walks the members of a list argument token by token (nested lists come as list tokens).
class ListReader
{
public:
    ListReader() = default;
    /// A reader over the list's text, parentheses included; an empty reader for other text.
    explicit ListReader(std::string_view listText);
    bool next(Token* token);

private:
    const char* m_p = nullptr;
    const char* m_end = nullptr;
};

/// Read-only, typed access to a model's instances for the geometry code: arguments by the
/// geometry names (checked against the instance's entity), references resolved to instance
/// indices, numbers (plain or typed), lists and points. Reads never allocate records in the
/// model and never lock, so any number of threads may read through views of one model.
class StepView
{
public:
    StepView(const Model& model, const GeometryNames& names);

    const Model& model() const { return *m_model; }
    const GeometryNames& names() const { return *m_names; }
    const Schema& schema() const { return m_names->schema(); }

    bool valid(std::uint32_t instance) const { return instance < m_model->instanceCount(); }
    int type(std::uint32_t instance) const { return m_model->instanceEntity(instance); }
    /// Whether the instance is one of the entity or of its subtypes.
    bool is(std::uint32_t instance, E entity) const;
    bool isType(int type, E entity) const;
    /// The instance's number in the file (#n).
    std::uint64_t id(std::uint32_t instance) const { return m_model->instanceId(instance); }

    /// The raw argument; false when unset ($, *), missing, or not an attribute of the instance.
    bool arg(std::uint32_t instance, A attribute, Value* value) const;
    bool ref(std::uint32_t instance, A attribute, std::uint32_t* out) const;
    /// A number, plain or typed (IFCLENGTHMEASURE(2.)); only finite values count.
    bool real(std::uint32_t instance, A attribute, double* out) const;
    /// A number with the name of its type as written (empty for a plain number), for selects
    /// whose members mean different things (a length or a curve parameter).
    bool typedReal(
        std::uint32_t instance, A attribute, double* out, std::string_view* typeName) const;
    bool integer(std::uint32_t instance, A attribute, std::int64_t* out) const;
    /// A boolean or logical that is .T. or .F.
    bool flag(std::uint32_t instance, A attribute, bool* out) const;
    /// An enumeration's text without the dots.
    bool enumeration(std::uint32_t instance, A attribute, std::string_view* out) const;
    /// A string's raw text between the quotes (escapes not decoded).
    bool string(std::uint32_t instance, A attribute, std::string_view* out) const;
    /// The references of a list argument, in order; members that are no references are skipped.
    bool refs(std::uint32_t instance, A attribute, std::vector<std::uint32_t>* out) const;
    /// The numbers of a list argument.
    bool reals(std::uint32_t instance, A attribute, std::vector<double>* out) const;
    /// A reader over a list argument.
    bool list(std::uint32_t instance, A attribute, ListReader* out) const;

    /// The instance a reference token names.
    bool resolve(const Token& token, std::uint32_t* out) const;
    /// A number token, plain or typed.
    static bool number(const Token& token, double* out);
    /// The inner value of a typed token and its type name.
    static bool unwrap(const Token& token, Token* inner, std::string_view* typeName);

    /// Coordinates of an IfcCartesianPoint (missing coordinates 0).
    bool point(std::uint32_t instance, Vec3* out) const;
    /// Ratios of an IfcDirection (missing ones 0), not normalized.
    bool direction(std::uint32_t instance, Vec3* out) const;

private:
    /// The argument's token, with a typed value's wrapper taken off.
    bool plainToken(std::uint32_t instance, A attribute, Token* out) const;
    /// Up to three numbers of a list argument (missing ones 0).
    bool triple(std::uint32_t instance, A attribute, Vec3* out) const;

    const Model* m_model;
    const GeometryNames* m_names;
};

} // namespace ifcengine
