// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/engine.h"

#include "platform/ifcengine/Model.h"
#include "platform/ifcengine/engineInternal.h"
#include "platform/ifcengine/handles.h"
#include "platform/ifcengine/textRing.h"

#include <QDateTime>
#include <QDebug>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace ifcengine {

namespace {

std::atomic<bool> g_wideText { false };

// The open models by handle slot.
std::atomic<Model*> g_models[kHandleSlotCount];
std::mutex g_modelsMutex;
std::uint32_t g_nextSlot = 0;

std::atomic<void (*)(std::uint32_t)> g_modelClosing { nullptr };
std::atomic<void (*)(std::uint32_t)> g_memoryReleased { nullptr };

} // namespace

namespace facade {

bool wideText() { return g_wideText.load(std::memory_order_relaxed); }

SdaiModel addModel(std::unique_ptr<Model> model)
{
    std::lock_guard<std::mutex> lock(g_modelsMutex);
    for (std::uint32_t n = 0; n < kHandleSlotCount; ++n) {
        const std::uint32_t slot = (g_nextSlot + n) % kHandleSlotCount;
        if (!g_models[slot].load(std::memory_order_relaxed)) {
            g_nextSlot = slot + 1;
            model->setSlot(slot);
            g_models[slot].store(model.release(), std::memory_order_release);
            return makeHandle(HandleKind::Model, slot, 0);
        }
    }
    qWarning() << "IFC engine: too many open models";
    return 0;
}

Model* modelOf(SdaiModel handle)
{
    std::uint32_t slot = 0;
    std::uint64_t index = 0;
    if (!splitHandle(handle, HandleKind::Model, &slot, &index))
        return nullptr;
    return g_models[slot].load(std::memory_order_acquire);
}

// The model and index behind an instance, aggregate or ADB handle.
Model* split(std::int64_t handle, HandleKind kind, std::uint64_t* index)
{
    std::uint32_t slot = 0;
    if (!splitHandle(handle, kind, &slot, index))
        return nullptr;
    return g_models[slot].load(std::memory_order_acquire);
}

bool instanceOf(SdaiInstance instance, Model** model, std::uint32_t* index)
{
    std::uint64_t i = 0;
    Model* m = split(instance, HandleKind::Instance, &i);
    if (!m || !m->schema() || i >= m->instanceCount())
        return false;
    *model = m;
    *index = static_cast<std::uint32_t>(i);
    return true;
}

void setGeometryHooks(const GeometryHooks& hooks)
{
    g_modelClosing.store(hooks.modelClosing);
    g_memoryReleased.store(hooks.memoryReleased);
}

} // namespace facade

using namespace facade;

namespace {

const Schema* schemaOfEntity(SdaiEntity entity, int* index)
{
    std::uint32_t schema = 0;
    std::uint64_t i = 0;
    if (!splitHandle(entity, HandleKind::Entity, &schema, &i) || schema > 4)
        return nullptr;
    const Schema& s = Schema::get(static_cast<Schema::Id>(schema));
    if (i >= static_cast<std::uint64_t>(s.entityCount()))
        return nullptr;
    *index = static_cast<int>(i);
    return &s;
}

SdaiEntity entityHandle(const Schema& schema, int index)
{
    return index < 0 ? 0
                     : makeHandle(HandleKind::Entity, static_cast<std::uint32_t>(schema.id()),
                         static_cast<std::uint64_t>(index));
}

// Entity of the model's schema for a name, -1 when there is none.
int entityByName(Model* model, const Name& name)
{
    if (!model || !model->schema())
        return -1;
    return model->schema()->findEntity(name.view());
}

// Names live in the schema tables as long as the process.
void writeName(const char* name, const char16_t* wideName, SdaiPrimitiveType valueType, void* out)
{
    if (!out)
        return;
    if (valueType == sdaiUNICODE || g_wideText.load(std::memory_order_relaxed))
        *static_cast<const char16_t**>(out) = wideName;
    else
        *static_cast<const char**>(out) = name;
}

void* readAttribute(
    SdaiInstance instance, const Name& name, SdaiPrimitiveType valueType, void* value)
{
    Model* model = nullptr;
    std::uint32_t index = 0;
    if (!value || !instanceOf(instance, &model, &index))
        return nullptr;
    const Schema& schema = *model->schema();
    const int entity = model->instanceEntity(index);
    Schema::AttributeRef ref;
    if (!schema.findAttribute(entity, name.view(), &ref))
        return nullptr;
    const bool wide = g_wideText.load(std::memory_order_relaxed);
    if (ref.inverse)
        return model->readInverse(index, ref.index, static_cast<int>(valueType), wide, value)
            ? value
            : nullptr;
    Value v;
    if (!model->argument(index, ref.index, &v))
        return nullptr;
    const Schema::Attribute& attribute
        = schema.entity(entity).attributes[static_cast<std::size_t>(ref.index)];
    return model->read(v, attribute.typeName, static_cast<int>(valueType), wide, value) ? value
                                                                                        : nullptr;
}

void* readMember(SdaiAggr aggregate, SdaiInteger index, SdaiPrimitiveType valueType, void* value)
{
    std::uint64_t id = 0;
    Model* model = split(aggregate, HandleKind::Aggregate, &id);
    if (!model || !value || index < 0)
        return nullptr;
    const Aggregate* a = model->aggregate(static_cast<std::uint32_t>(id));
    if (!a || static_cast<std::uint64_t>(index) >= a->size())
        return nullptr;
    Value v;
    if (a->indices) {
        v.type = Value::kInstanceIndex;
        v.position = a->indices[index];
    } else {
        v = a->values[static_cast<std::size_t>(index)];
    }
    return model->read(v, a->elementType, static_cast<int>(valueType),
               g_wideText.load(std::memory_order_relaxed), value)
        ? value
        : nullptr;
}

SdaiAggr extent(Model* model, int entity, bool withSubtypes)
{
    if (!model || !model->schema() || entity < 0)
        return 0;
    return makeHandle(
        HandleKind::Aggregate, model->slot(), model->extentAggregate(entity, withSubtypes));
}

std::int64_t isKindOf(SdaiInstance instance, int entity, const Schema* schema, bool exact)
{
    Model* model = nullptr;
    std::uint32_t index = 0;
    if (entity < 0 || !instanceOf(instance, &model, &index) || model->schema() != schema)
        return 0;
    const int type = model->instanceEntity(index);
    return (exact ? type == entity : schema->isKindOf(type, entity)) ? 1 : 0;
}

} // namespace

void setStringUnicode(std::int64_t unicode)
{
    g_wideText.store(unicode != 0, std::memory_order_relaxed);
}

SdaiModel sdaiOpenModelBNUnicode(std::int64_t, const char16_t* fileName, const char16_t* schemaName)
{
    if (!fileName)
        return 0;
    const QString path = QString::fromUtf16(fileName);
    const Schema* schema = nullptr;
    if (schemaName && *schemaName) {
        Schema::Id id;
        if (!Schema::idFromSchemaFile(toUtf8(std::u16string_view(schemaName)), &id)) {
            qWarning().noquote() << "IFC engine: unknown schema file"
                                 << QString::fromUtf16(schemaName);
            return 0;
        }
        schema = &Schema::get(id);
    }
    QString error;
    std::unique_ptr<Model> model = Model::open(path, schema, &error);
    if (!model) {
        qWarning().noquote() << "IFC engine:" << error;
        return 0;
    }
    for (const QString& warning : model->warnings())
        qWarning().noquote() << "IFC engine:" << path << warning;
    return addModel(std::move(model));
}

void sdaiCloseModel(SdaiModel model)
{
    std::uint32_t slot = 0;
    std::uint64_t index = 0;
    if (!splitHandle(model, HandleKind::Model, &slot, &index))
        return;
    if (auto closing = g_modelClosing.load())
        closing(slot);
    std::lock_guard<std::mutex> lock(g_modelsMutex);
    delete g_models[slot].exchange(nullptr, std::memory_order_acq_rel);
}

void cleanMemory(SdaiModel model, std::int64_t)
{
    Model* m = modelOf(model);
    auto released = g_memoryReleased.load();
    if (m && released)
        released(m->slot());
}

std::int64_t GetSPFFHeaderItem(SdaiModel model, std::int64_t itemIndex, std::int64_t itemSubIndex,
    SdaiPrimitiveType valueType, void* value)
{
    Model* m = modelOf(model);
    const std::u16string* text = nullptr;
    if (!m || itemIndex < 0 || itemIndex > 9 || itemSubIndex < 0 || itemSubIndex > 0x7FFFFFFF
        || !m->headerItem(static_cast<int>(itemIndex), static_cast<int>(itemSubIndex), &text))
        return 1;
    if (value) {
        if (valueType == sdaiUNICODE || g_wideText.load(std::memory_order_relaxed))
            *static_cast<const char16_t**>(value) = text->c_str();
        else
            *static_cast<const char**>(value) = keepText(toUtf8(*text));
    }
    return 0;
}

std::int64_t getTimeStamp(SdaiModel) { return QDateTime::currentSecsSinceEpoch(); }

namespace {

SdaiEntity entityByName(SdaiModel model, const Name& name)
{
    Model* m = modelOf(model);
    const int entity = entityByName(m, name);
    return entity < 0 ? 0 : entityHandle(*m->schema(), entity);
}

std::int64_t isKindOfByName(SdaiInstance instance, const Name& name, bool exact)
{
    Model* model = nullptr;
    std::uint32_t index = 0;
    if (!instanceOf(instance, &model, &index))
        return 0;
    return isKindOf(instance, entityByName(model, name), model->schema(), exact);
}

} // namespace

SdaiEntity sdaiGetEntity(SdaiModel model, const char* entityName)
{
    return entityByName(model, Name(entityName));
}

SdaiEntity sdaiGetEntity(SdaiModel model, const char16_t* entityName)
{
    return entityByName(model, Name(entityName));
}

void engiGetEntityName(SdaiEntity entity, SdaiPrimitiveType valueType, void* entityName)
{
    int index = 0;
    if (const Schema* schema = schemaOfEntity(entity, &index))
        writeName(
            schema->entity(index).name, schema->entity(index).wideName, valueType, entityName);
}

std::int64_t engiGetEntityCount(SdaiModel model)
{
    Model* m = modelOf(model);
    return m && m->schema() ? m->schema()->entityCount() : 0;
}

SdaiEntity engiGetEntityElement(SdaiModel model, std::int64_t index)
{
    Model* m = modelOf(model);
    if (!m || !m->schema() || index < 0 || index >= m->schema()->entityCount())
        return 0;
    return entityHandle(*m->schema(), static_cast<int>(index));
}

SdaiEntity engiGetEntityParent(SdaiEntity entity)
{
    int index = 0;
    const Schema* schema = schemaOfEntity(entity, &index);
    return schema ? entityHandle(*schema, schema->entity(index).parent) : 0;
}

std::int64_t engiGetEntityNoArguments(SdaiEntity entity)
{
    int index = 0;
    const Schema* schema = schemaOfEntity(entity, &index);
    return schema ? static_cast<std::int64_t>(schema->entity(index).attributes.size()) : 0;
}

void engiGetEntityArgumentName(
    SdaiEntity entity, std::int64_t index, SdaiPrimitiveType valueType, void* argumentName)
{
    int e = 0;
    const Schema* schema = schemaOfEntity(entity, &e);
    if (!schema || index < 0)
        return;
    const auto& attributes = schema->entity(e).attributes;
    if (static_cast<std::uint64_t>(index) < attributes.size())
        writeName(attributes[static_cast<std::size_t>(index)].name,
            attributes[static_cast<std::size_t>(index)].wideName, valueType, argumentName);
}

void engiGetEntityArgumentType(
    SdaiEntity entity, std::int64_t index, SdaiPrimitiveType* argumentType)
{
    int e = 0;
    const Schema* schema = schemaOfEntity(entity, &e);
    if (!schema || index < 0 || !argumentType)
        return;
    const auto& attributes = schema->entity(e).attributes;
    if (static_cast<std::uint64_t>(index) < attributes.size())
        *argumentType = attributes[static_cast<std::size_t>(index)].kind;
}

SdaiAggr sdaiGetEntityExtent(SdaiModel model, SdaiEntity entity)
{
    Model* m = modelOf(model);
    int index = 0;
    const Schema* schema = schemaOfEntity(entity, &index);
    if (!m || !schema || m->schema() != schema)
        return 0;
    return extent(m, index, false);
}

SdaiAggr sdaiGetEntityExtentBN(SdaiModel model, const char* entityName)
{
    Model* m = modelOf(model);
    return extent(m, entityByName(m, Name(entityName)), false);
}

SdaiAggr sdaiGetEntityExtentBN(SdaiModel model, const char16_t* entityName)
{
    Model* m = modelOf(model);
    return extent(m, entityByName(m, Name(entityName)), false);
}

SdaiAggr xxxxGetEntityAndSubTypesExtentBN(SdaiModel model, const char* entityName)
{
    Model* m = modelOf(model);
    return extent(m, entityByName(m, Name(entityName)), true);
}

SdaiAggr xxxxGetEntityAndSubTypesExtentBN(SdaiModel model, const char16_t* entityName)
{
    Model* m = modelOf(model);
    return extent(m, entityByName(m, Name(entityName)), true);
}

SdaiInteger sdaiGetMemberCount(SdaiAggr aggregate)
{
    std::uint64_t id = 0;
    Model* model = split(aggregate, HandleKind::Aggregate, &id);
    const Aggregate* a = model ? model->aggregate(static_cast<std::uint32_t>(id)) : nullptr;
    return a ? static_cast<SdaiInteger>(a->size()) : 0;
}

void* engiGetAggrElement(
    SdaiAggr aggregate, SdaiInteger index, SdaiPrimitiveType valueType, void* value)
{
    return readMember(aggregate, index, valueType, value);
}

void* sdaiGetAggrByIndex(
    SdaiAggr aggregate, SdaiInteger index, SdaiPrimitiveType valueType, void* value)
{
    return readMember(aggregate, index, valueType, value);
}

SdaiEntity sdaiGetInstanceType(SdaiInstance instance)
{
    Model* model = nullptr;
    std::uint32_t index = 0;
    if (!instanceOf(instance, &model, &index))
        return 0;
    return entityHandle(*model->schema(), model->instanceEntity(index));
}

std::int64_t sdaiIsInstanceOf(SdaiInstance instance, SdaiEntity entity)
{
    int index = 0;
    const Schema* schema = schemaOfEntity(entity, &index);
    return schema ? isKindOf(instance, index, schema, true) : 0;
}

std::int64_t sdaiIsInstanceOfBN(SdaiInstance instance, const char* entityName)
{
    return isKindOfByName(instance, Name(entityName), true);
}

std::int64_t sdaiIsInstanceOfBN(SdaiInstance instance, const char16_t* entityName)
{
    return isKindOfByName(instance, Name(entityName), true);
}

std::int64_t sdaiIsKindOf(SdaiInstance instance, SdaiEntity entity)
{
    int index = 0;
    const Schema* schema = schemaOfEntity(entity, &index);
    return schema ? isKindOf(instance, index, schema, false) : 0;
}

std::int64_t sdaiIsKindOfBN(SdaiInstance instance, const char* entityName)
{
    return isKindOfByName(instance, Name(entityName), false);
}

std::int64_t sdaiIsKindOfBN(SdaiInstance instance, const char16_t* entityName)
{
    return isKindOfByName(instance, Name(entityName), false);
}

std::int64_t internalGetP21Line(SdaiInstance instance)
{
    Model* model = nullptr;
    std::uint32_t index = 0;
    if (!instanceOf(instance, &model, &index))
        return 0;
    return static_cast<std::int64_t>(model->instanceId(index));
}

SdaiInstance internalGetInstanceFromP21Line(SdaiModel model, std::int64_t p21Line)
{
    Model* m = modelOf(model);
    std::uint32_t index = 0;
    if (!m || !m->schema() || p21Line <= 0
        || !m->findInstance(static_cast<std::uint64_t>(p21Line), &index))
        return 0;
    return makeHandle(HandleKind::Instance, m->slot(), index);
}

void* sdaiGetAttrBN(
    SdaiInstance instance, const char* attributeName, SdaiPrimitiveType valueType, void* value)
{
    return readAttribute(instance, Name(attributeName), valueType, value);
}

void* sdaiGetAttrBN(
    SdaiInstance instance, const char16_t* attributeName, SdaiPrimitiveType valueType, void* value)
{
    return readAttribute(instance, Name(attributeName), valueType, value);
}

SdaiPrimitiveType sdaiGetADBType(SdaiADB adb)
{
    std::uint64_t id = 0;
    Model* model = split(adb, HandleKind::Adb, &id);
    const Adb* a = model ? model->adb(static_cast<std::uint32_t>(id)) : nullptr;
    return a ? a->kind : 0;
}

const char* sdaiGetADBTypePath(SdaiADB adb, std::int64_t)
{
    std::uint64_t id = 0;
    Model* model = split(adb, HandleKind::Adb, &id);
    const Adb* a = model ? model->adb(static_cast<std::uint32_t>(id)) : nullptr;
    return a ? a->typePath : nullptr;
}

void* sdaiGetADBValue(SdaiADB adb, SdaiPrimitiveType valueType, void* value)
{
    std::uint64_t id = 0;
    Model* model = split(adb, HandleKind::Adb, &id);
    const Adb* a = model ? model->adb(static_cast<std::uint32_t>(id)) : nullptr;
    if (!a || !value)
        return nullptr;
    const Value v = a->value;
    return model->read(v, a->typePath, static_cast<int>(valueType),
               g_wideText.load(std::memory_order_relaxed), value)
        ? value
        : nullptr;
}

} // namespace ifcengine
