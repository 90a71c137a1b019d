// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/engineWrite.h"

#include "platform/ifcengine/Model.h"
#include "platform/ifcengine/engineInternal.h"
#include "platform/ifcengine/stepWriter.h"

#include <QDebug>

#include <charconv>
#include <mutex>
#include <vector>

namespace ifcengine {

using namespace facade;

namespace {

// A value as the caller passed it, before it goes into a model: scalars as their text in the
// file, instances, lists and typed values as their handles.
struct Input
{
    int kind = 0;
    TokenType token = TokenType::Invalid;
    std::string text;
    std::int64_t handle = 0;
};

// Reads the caller's value of that kind; false with the reason when it cannot be written.
bool readInput(SdaiPrimitiveType kind, const void* value, Input* in, const char** why)
{
    in->kind = static_cast<int>(kind);
    switch (kind) {
    case sdaiADB:
    case sdaiAGGR:
    case sdaiINSTANCE:
        in->handle = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(value));
        return true;
    default:
        break;
    }
    if (!value) {
        *why = "no value";
        return false;
    }
    switch (kind) {
    case sdaiBOOLEAN:
        in->token = TokenType::Enumeration;
        in->text = *static_cast<const unsigned char*>(value) ? "T" : "F";
        return true;
    case sdaiLOGICAL: {
        const SdaiInteger v = *static_cast<const SdaiInteger*>(value);
        if (v < 0 || v > 2) {
            *why = "a logical is 0, 1 or 2";
            return false;
        }
        in->token = TokenType::Enumeration;
        in->text = v == 0 ? "F" : (v == 1 ? "T" : "U");
        return true;
    }
    case sdaiINTEGER: {
        char buffer[24];
        const auto result = std::to_chars(
            buffer, buffer + sizeof(buffer), *static_cast<const SdaiInteger*>(value));
        in->token = TokenType::Integer;
        in->text.assign(buffer, result.ptr);
        return true;
    }
    case sdaiREAL:
        in->token = TokenType::Real;
        in->text = formatStepReal(*static_cast<const double*>(value));
        if (in->text.empty()) {
            *why = "a real that is not finite cannot be written";
            return false;
        }
        return true;
    case sdaiSTRING:
        in->token = TokenType::String;
        in->text = encodeStepString(toUtf16(static_cast<const char*>(value)));
        return true;
    case sdaiUNICODE:
        in->token = TokenType::String;
        in->text = encodeStepString(static_cast<const char16_t*>(value));
        return true;
    case sdaiENUM: {
        std::string name = wideText() ? toUtf8(static_cast<const char16_t*>(value))
                                      : std::string(static_cast<const char*>(value));
        if (name.size() >= 2 && name.front() == '.' && name.back() == '.')
            name = name.substr(1, name.size() - 2);
        if (!isStepName(name)) {
            *why = "an enumerator is made of letters, digits and underscores";
            return false;
        }
        for (char& c : name)
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        in->token = TokenType::Enumeration;
        in->text = std::move(name);
        return true;
    }
    default:
        *why = "unknown value kind";
        return false;
    }
}

// Whether a value of kind given fits an attribute that reads as kind declared.
bool fits(int declared, int given)
{
    switch (declared) {
    case valueKind::Instance:
        return given == valueKind::Instance;
    case valueKind::Adb:
        return given == valueKind::Adb || given == valueKind::Instance
            || given == valueKind::Aggregate;
    case valueKind::Aggregate:
        return given == valueKind::Aggregate;
    case valueKind::Boolean:
        return given == valueKind::Boolean;
    case valueKind::Logical:
        return given == valueKind::Logical || given == valueKind::Boolean;
    case valueKind::Enumeration:
        return given == valueKind::Enumeration;
    case valueKind::Integer:
        return given == valueKind::Integer;
    case valueKind::Real:
        return given == valueKind::Real || given == valueKind::Integer;
    case valueKind::String:
        return given == valueKind::String || given == valueKind::Unicode;
    default:
        return true;
    }
}

// An integer going where reals belong is written as a real ("3." for 3).
void promoteToReal(const Schema& schema, const char* declaredType, int declaredKind, Input* in)
{
    if (in->token != TokenType::Integer)
        return;
    const Schema::NamedType* type
        = declaredType && *declaredType ? schema.findType(declaredType) : nullptr;
    if (declaredKind == valueKind::Real || (type && type->kind == valueKind::Real)) {
        in->token = TokenType::Real;
        in->text.push_back('.');
    }
}

// Typed values made before they go into a model, in a ring: a handle stays valid until the ring
// has come round once.
constexpr std::size_t kFreeAdbCount = 65536;

struct FreeAdb
{
    Input value;
    std::string typePath;
    std::uint64_t serial = 0;
    bool used = false;
};

std::mutex g_freeAdbMutex;
std::vector<FreeAdb> g_freeAdbs;
std::uint64_t g_nextFreeAdb = 0;

// The free typed value of a handle, copied out; false for a handle no longer valid.
bool freeAdb(SdaiADB handle, FreeAdb* out)
{
    std::uint32_t slot = 0;
    std::uint64_t serial = 0;
    if (!splitHandle(handle, HandleKind::FreeAdb, &slot, &serial))
        return false;
    std::lock_guard<std::mutex> lock(g_freeAdbMutex);
    if (g_freeAdbs.empty())
        return false;
    const FreeAdb& entry = g_freeAdbs[serial % kFreeAdbCount];
    if (!entry.used || entry.serial != serial)
        return false;
    *out = entry;
    return true;
}

// The value to store in the model for the caller's value; false with the reason when a handle
// is not one of the model's.
bool toValue(Model* model, const Input& in, Value* out, const char** why)
{
    switch (in.kind) {
    case sdaiINSTANCE: {
        if (in.handle == 0) {
            out->type = static_cast<std::uint8_t>(TokenType::Null);
            return true;
        }
        Model* owner = nullptr;
        std::uint32_t index = 0;
        if (!instanceOf(in.handle, &owner, &index) || owner != model) {
            *why = "the instance is not one of the model's";
            return false;
        }
        out->type = Value::kInstanceIndex;
        out->position = index;
        return true;
    }
    case sdaiAGGR: {
        std::uint64_t id = 0;
        const Aggregate* list = split(in.handle, HandleKind::Aggregate, &id) == model
            ? model->aggregate(static_cast<std::uint32_t>(id))
            : nullptr;
        if (!list || list->indices) {
            *why = "the aggregate is not a list of the model's";
            return false;
        }
        out->type = Value::kWrittenList;
        out->position = id;
        return true;
    }
    case sdaiADB: {
        std::uint64_t id = 0;
        if (split(in.handle, HandleKind::Adb, &id) == model
            && model->adb(static_cast<std::uint32_t>(id))) {
            out->type = Value::kWrittenTyped;
            out->position = id;
            return true;
        }
        FreeAdb typed;
        if (!freeAdb(in.handle, &typed)) {
            *why = "the typed value is not valid (any longer) or belongs to another model";
            return false;
        }
        promoteToReal(*model->schema(), typed.typePath.c_str(), 0, &typed.value);
        Value inner;
        if (!toValue(model, typed.value, &inner, why))
            return false;
        out->type = Value::kWrittenTyped;
        out->position = model->createAdb(inner, typed.typePath);
        return true;
    }
    default:
        *out = model->writtenText(in.token, in.text);
        return true;
    }
}

void refuse(const char* operation, const facade::Name& name, const char* why)
{
    qWarning().noquote() << "IFC engine:" << operation
                         << QString::fromUtf8(
                                name.view().data(), static_cast<int>(name.view().size()))
                         << "refused:" << why;
}

bool putAttribute(
    SdaiInstance instance, const Name& name, SdaiPrimitiveType valueType, const void* value)
{
    Model* model = nullptr;
    std::uint32_t index = 0;
    if (!instanceOf(instance, &model, &index))
        return false;
    const Schema& schema = *model->schema();
    const int entity = model->instanceEntity(index);
    Schema::AttributeRef ref;
    if (!schema.findAttribute(entity, name.view(), &ref) || ref.inverse) {
        refuse("sdaiPutAttrBN", name, "no explicit attribute of that name");
        return false;
    }
    const Schema::Attribute& attribute
        = schema.entity(entity).attributes[static_cast<std::size_t>(ref.index)];
    const char* why = nullptr;
    Input in;
    if (attribute.derived) {
        why = "the attribute is derived";
    } else if (readInput(valueType, value, &in, &why)) {
        const int given = in.kind == sdaiUNICODE ? valueKind::String : in.kind;
        if (!fits(attribute.kind, given))
            why = "the value does not fit the attribute's type";
    }
    Value v;
    if (!why) {
        promoteToReal(schema, attribute.typeName, attribute.kind, &in);
        if (toValue(model, in, &v, &why) && model->putArgument(index, ref.index, v))
            return true;
    }
    refuse("sdaiPutAttrBN", name, why ? why : "");
    return false;
}

SdaiAggr createAggregate(SdaiInstance instance, const Name& name)
{
    Model* model = nullptr;
    std::uint32_t index = 0;
    if (!instanceOf(instance, &model, &index))
        return 0;
    const Schema& schema = *model->schema();
    const int entity = model->instanceEntity(index);
    Schema::AttributeRef ref;
    if (!schema.findAttribute(entity, name.view(), &ref))
        return makeHandle(HandleKind::Aggregate, model->slot(), model->createList());
    const Schema::Attribute* attribute = ref.inverse
        ? nullptr
        : &schema.entity(entity).attributes[static_cast<std::size_t>(ref.index)];
    if (!attribute || attribute->derived || attribute->kind != valueKind::Aggregate) {
        refuse("sdaiCreateAggrBN", name, "no list attribute of that name");
        return 0;
    }
    const std::uint32_t list = model->createList();
    Value v;
    v.type = Value::kWrittenList;
    v.position = list;
    if (!model->putArgument(index, ref.index, v))
        return 0;
    return makeHandle(HandleKind::Aggregate, model->slot(), list);
}

SdaiInstance createInstance(SdaiModel model, const Name& name)
{
    Model* m = modelOf(model);
    if (!m || !m->schema())
        return 0;
    const int entity = m->schema()->findEntity(name.view());
    if (entity < 0)
        return 0;
    return makeHandle(HandleKind::Instance, m->slot(), m->createInstance(entity));
}

} // namespace

SdaiModel sdaiCreateModelBNUnicode(std::int64_t, const char16_t*, const char16_t* schemaName)
{
    Schema::Id id;
    if (!schemaName || !Schema::idFromSchemaFile(toUtf8(std::u16string_view(schemaName)), &id)) {
        qWarning().noquote() << "IFC engine: no model without a known schema file"
                             << (schemaName ? QString::fromUtf16(schemaName) : QString());
        return 0;
    }
    return addModel(Model::create(&Schema::get(id)));
}

bool sdaiSaveModelBNUnicode(SdaiModel model, const char16_t* fileName)
{
    Model* m = modelOf(model);
    if (!m || !fileName || !*fileName)
        return false;
    QString error;
    if (!writeStepFile(*m, QString::fromUtf16(fileName), &error)) {
        qWarning().noquote() << "IFC engine:" << error;
        return false;
    }
    return true;
}

void SetSPFFHeader(SdaiModel model, const char* description, const char* implementationLevel,
    const char* name, const char* timeStamp, const char* author, const char* organization,
    const char* preprocessorVersion, const char* originatingSystem, const char* authorization,
    const char* fileSchema)
{
    Model* m = modelOf(model);
    if (!m)
        return;
    const char* items[] = { description, implementationLevel, name, timeStamp, author, organization,
        preprocessorVersion, originatingSystem, authorization, fileSchema };
    for (int item = 0; item < Model::kHeaderItemCount; ++item) {
        if (items[item])
            m->setHeaderItem(item, { toUtf16(items[item]) });
    }
}

SdaiInstance sdaiCreateInstanceBN(SdaiModel model, const char* entityName)
{
    return createInstance(model, Name(entityName));
}

SdaiInstance sdaiCreateInstanceBN(SdaiModel model, const char16_t* entityName)
{
    return createInstance(model, Name(entityName));
}

bool sdaiPutAttrBN(SdaiInstance instance, const char* attributeName, SdaiPrimitiveType valueType,
    const void* value)
{
    return putAttribute(instance, Name(attributeName), valueType, value);
}

bool sdaiPutAttrBN(SdaiInstance instance, const char16_t* attributeName,
    SdaiPrimitiveType valueType, const void* value)
{
    return putAttribute(instance, Name(attributeName), valueType, value);
}

SdaiAggr sdaiCreateAggrBN(SdaiInstance instance, const char* attributeName)
{
    return createAggregate(instance, Name(attributeName));
}

SdaiAggr sdaiCreateAggrBN(SdaiInstance instance, const char16_t* attributeName)
{
    return createAggregate(instance, Name(attributeName));
}

bool sdaiAppend(SdaiAggr aggregate, SdaiPrimitiveType valueType, const void* value)
{
    std::uint64_t id = 0;
    Model* model = split(aggregate, HandleKind::Aggregate, &id);
    const Aggregate* list = model ? model->aggregate(static_cast<std::uint32_t>(id)) : nullptr;
    const char* why = "not a list made for writing";
    Input in;
    Value v;
    if (list && list->writable && readInput(valueType, value, &in, &why)) {
        promoteToReal(*model->schema(), list->elementType, 0, &in);
        if (toValue(model, in, &v, &why)) {
            if (model->appendToList(static_cast<std::uint32_t>(id), v))
                return true;
            why = "the list would hold itself or nest too deep";
        }
    }
    qWarning().noquote() << "IFC engine: sdaiAppend refused:" << why;
    return false;
}

SdaiADB sdaiCreateADB(SdaiPrimitiveType valueType, const void* value)
{
    FreeAdb typed;
    const char* why = nullptr;
    if (valueType == sdaiADB || !readInput(valueType, value, &typed.value, &why)) {
        qWarning().noquote() << "IFC engine: sdaiCreateADB refused:"
                             << (why ? why : "a typed value does not hold a typed value");
        return 0;
    }
    std::lock_guard<std::mutex> lock(g_freeAdbMutex);
    if (g_freeAdbs.empty())
        g_freeAdbs.resize(kFreeAdbCount);
    const std::uint64_t serial = g_nextFreeAdb++;
    typed.serial = serial;
    typed.used = true;
    g_freeAdbs[serial % kFreeAdbCount] = std::move(typed);
    return makeHandle(HandleKind::FreeAdb, 0, serial);
}

bool sdaiPutADBTypePath(SdaiADB adb, std::int64_t, const char* path)
{
    std::string name = path ? std::string(path) : std::string();
    if (!name.empty() && !isStepName(name)) {
        qWarning().noquote() << "IFC engine: sdaiPutADBTypePath refused:" << name.c_str();
        return false;
    }
    for (char& c : name)
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    std::uint64_t id = 0;
    if (Model* model = split(adb, HandleKind::Adb, &id)) {
        if (!model->adb(static_cast<std::uint32_t>(id)))
            return false;
        model->setAdbTypePath(static_cast<std::uint32_t>(id), name);
        return true;
    }
    std::uint32_t slot = 0;
    if (!splitHandle(adb, HandleKind::FreeAdb, &slot, &id))
        return false;
    std::lock_guard<std::mutex> lock(g_freeAdbMutex);
    if (g_freeAdbs.empty())
        return false;
    FreeAdb& entry = g_freeAdbs[id % kFreeAdbCount];
    if (!entry.used || entry.serial != id)
        return false;
    entry.typePath = std::move(name);
    return true;
}

} // namespace ifcengine
