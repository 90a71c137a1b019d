// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ifcengine/geometry/engineGeometry.h"

#include "platform/ifcengine/Model.h"
#include "platform/ifcengine/engineInternal.h"
#include "platform/ifcengine/geometry/GeometryContext.h"
#include "platform/ifcengine/geometry/GeometryStore.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>

namespace ifcengine {

using namespace facade;

namespace {

constexpr std::uint64_t kTriangles = 1u << 8;
constexpr std::uint64_t kLines = 1u << 9;
constexpr std::uint64_t kPoints = 1u << 10;
constexpr std::size_t kHeldInstances = 64;

enum Property : std::uint64_t {
    PropertyColor,
    PropertyAmbient,
    PropertyDiffuse,
    PropertyR,
    PropertyG,
    PropertyB,
    PropertyW,
    PropertyExpressId,
    PropertyCount
};

const char* const kPropertyNames[PropertyCount]
    = { "color", "ambient", "diffuse", "R", "G", "B", "W", "expressID" };

std::atomic<int> g_circleSegments { 36 };

// What the caller was handed for one instance: the tessellation and, when the format leaves
// out some index kinds, its own index list and faces.
struct Delivery
{
    std::uint32_t instance = 0;
    ProductGeometryPtr geometry;
    std::vector<std::uint32_t> indices;
    std::vector<GeometryFace> faces;
    bool filtered = false;

    const std::vector<std::uint32_t>& indexList() const
    {
        return filtered ? indices : geometry->indices;
    }
    const std::vector<GeometryFace>& faceList() const { return filtered ? faces : geometry->faces; }
};

// The geometry side of one open model.
struct ModelGeometry
{
    explicit ModelGeometry(const Model& model)
        : store(model)
    { }

    GeometryStore store;
    std::mutex mutex;
    std::uint64_t format = kTriangles | kLines | kPoints;
    Vec3 offset;
    std::deque<std::shared_ptr<const Delivery>> delivered;
};

std::mutex g_geometryMutex;
std::unique_ptr<ModelGeometry> g_geometry[kHandleSlotCount];

// The model in that slot closes: its workers stop here, before the model goes.
void releaseGeometry(std::uint32_t slot)
{
    std::unique_ptr<ModelGeometry> dropped;
    {
        std::lock_guard<std::mutex> lock(g_geometryMutex);
        dropped = std::move(g_geometry[slot % kHandleSlotCount]);
    }
}

// The caller is done with the tessellations it was handed.
void releaseDelivered(std::uint32_t slot)
{
    ModelGeometry* g = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_geometryMutex);
        g = g_geometry[slot % kHandleSlotCount].get();
    }
    if (!g)
        return;
    std::lock_guard<std::mutex> lock(g->mutex);
    g->delivered.clear();
}

ModelGeometry* geometryOf(Model* model)
{
    if (!model || !model->schema())
        return nullptr;
    std::lock_guard<std::mutex> lock(g_geometryMutex);
    GeometryHooks hooks;
    hooks.modelClosing = &releaseGeometry;
    hooks.memoryReleased = &releaseDelivered;
    setGeometryHooks(hooks);
    std::unique_ptr<ModelGeometry>& slot = g_geometry[model->slot() % kHandleSlotCount];
    if (!slot || &slot->store.model() != model) {
        try {
            slot.reset(new ModelGeometry(*model));
        } catch (...) {
            slot.reset(); // out of memory: no geometry, and no exception to the caller
        }
    }
    return slot.get();
}

ModelGeometry* geometryOfModel(SdaiModel handle) { return geometryOf(modelOf(handle)); }

ModelGeometry* geometryOfInstance(SdaiInstance instance, std::uint32_t* index)
{
    Model* model = nullptr;
    if (!instanceOf(instance, &model, index))
        return nullptr;
    return geometryOf(model);
}

using DeliveryPtr = std::shared_ptr<const Delivery>;

DeliveryPtr makeDelivery(ModelGeometry* g, std::uint32_t instance, bool make);

// The delivery of an instance; with make set, a new one is made when there is none. Nothing
// thrown below (memory running out) reaches the caller.
DeliveryPtr delivery(ModelGeometry* g, std::uint32_t instance, bool make)
{
    try {
        return makeDelivery(g, instance, make);
    } catch (...) {
        return nullptr;
    }
}

DeliveryPtr makeDelivery(ModelGeometry* g, std::uint32_t instance, bool make)
{
    std::lock_guard<std::mutex> lock(g->mutex);
    for (const DeliveryPtr& d : g->delivered) {
        if (d->instance == instance)
            return d;
    }
    if (!make)
        return nullptr;
    ProductGeometryPtr geometry = g->store.geometry(instance, g_circleSegments.load());
    if (!geometry)
        return nullptr;
    if (g->delivered.size() >= kHeldInstances)
        g->delivered.pop_front();
    auto made = std::make_shared<Delivery>();
    Delivery& d = *made;
    d.instance = instance;
    d.geometry = geometry;
    const std::uint64_t kinds = g->format & (kTriangles | kLines | kPoints);
    if (kinds != (kTriangles | kLines | kPoints)) {
        d.filtered = true;
        const std::vector<std::uint32_t>& all = geometry->indices;
        d.faces = geometry->faces;
        auto copy = [&](std::uint32_t* start, std::uint32_t* count, bool keep, std::size_t from) {
            const std::uint32_t s = static_cast<std::uint32_t>(d.indices.size());
            if (keep)
                d.indices.insert(d.indices.end(), all.begin() + static_cast<std::ptrdiff_t>(from),
                    all.begin() + static_cast<std::ptrdiff_t>(from + *count));
            else
                *count = 0;
            *start = s;
        };
        for (std::size_t k = 0; k < d.faces.size(); ++k) {
            GeometryFace& f = d.faces[k];
            copy(&f.triangleStart, &f.triangleCount, kinds & kTriangles,
                geometry->faces[k].triangleStart);
        }
        for (std::size_t k = 0; k < d.faces.size(); ++k) {
            GeometryFace& f = d.faces[k];
            copy(&f.lineStart, &f.lineCount, kinds & kLines, geometry->faces[k].lineStart);
        }
        for (std::size_t k = 0; k < d.faces.size(); ++k) {
            GeometryFace& f = d.faces[k];
            copy(&f.pointStart, &f.pointCount, kinds & kPoints, geometry->faces[k].pointStart);
        }
    }
    g->delivered.push_back(made);
    return made;
}

// Material, colour and property handles carry the model slot and the material (index + 1).
bool splitMaterial(std::int64_t handle, HandleKind kind, ModelGeometry** g, std::uint64_t* value)
{
    std::uint32_t slot = 0;
    if (!splitHandle(handle, kind, &slot, value))
        return false;
    std::lock_guard<std::mutex> lock(g_geometryMutex);
    *g = g_geometry[slot].get();
    return *g != nullptr;
}

std::uint32_t slotOf(const ModelGeometry* g) { return g->store.model().slot(); }

// Value arrays handed out by GetObjectProperty and GetDatatypeProperty.
thread_local std::int64_t t_objects[1];
thread_local double t_reals[1];
thread_local std::int64_t t_integers[1];

std::int64_t propertyHandle(const char* name, std::size_t length)
{
    for (std::uint64_t p = 0; p < PropertyCount; ++p) {
        if (std::strlen(kPropertyNames[p]) == length
            && std::memcmp(kPropertyNames[p], name, length) == 0)
            return makeHandle(HandleKind::Property, 0, p);
    }
    return 0;
}

} // namespace

std::int64_t SetFormat(SdaiModel model, std::uint64_t setting, std::uint64_t mask)
{
    ModelGeometry* g = geometryOfModel(model);
    if (g) {
        std::lock_guard<std::mutex> lock(g->mutex);
        g->format = (g->format & ~mask) | (setting & mask);
        g->delivered.clear();
    }
    return 12;
}

void setFilter(SdaiModel, std::int64_t, std::int64_t) { }

void circleSegments(std::int64_t circles, std::int64_t)
{
    g_circleSegments.store(
        static_cast<int>(std::max<std::int64_t>(3, std::min<std::int64_t>(circles, 1024))));
}

void setBRepProperties(SdaiModel, std::int64_t, double, double, std::int64_t) { }

std::int64_t CalculateInstance(SdaiInstance instance, std::int64_t* vertexBufferSize,
    std::int64_t* indexBufferSize, std::int64_t* transformationBufferSize)
{
    if (transformationBufferSize)
        *transformationBufferSize = 0;
    std::uint32_t index = 0;
    ModelGeometry* g = geometryOfInstance(instance, &index);
    if (!g)
        return 0;
    // A new request replaces a delivery made with another segment count.
    {
        std::lock_guard<std::mutex> lock(g->mutex);
        auto it = std::find_if(g->delivered.begin(), g->delivered.end(),
            [&](const DeliveryPtr& d) { return d->instance == index; });
        if (it != g->delivered.end() && (*it)->geometry->usesCircles
            && (*it)->geometry->circleSegments != g_circleSegments.load())
            g->delivered.erase(it);
    }
    DeliveryPtr d = delivery(g, index, true);
    if (!d)
        return 0;
    const std::int64_t vertices = static_cast<std::int64_t>(d->geometry->vertices.size());
    if (vertexBufferSize)
        *vertexBufferSize = vertices;
    if (indexBufferSize)
        *indexBufferSize = static_cast<std::int64_t>(d->indexList().size());
    return vertices;
}

std::int64_t UpdateInstanceVertexBuffer(SdaiInstance instance, float* vertexBuffer)
{
    std::uint32_t index = 0;
    ModelGeometry* g = geometryOfInstance(instance, &index);
    DeliveryPtr d = g ? delivery(g, index, true) : nullptr;
    if (!d || !vertexBuffer)
        return 0;
    Vec3 offset;
    {
        std::lock_guard<std::mutex> lock(g->mutex);
        offset = g->offset;
    }
    float* out = vertexBuffer;
    for (const Vec3& v : d->geometry->vertices) {
        *out++ = static_cast<float>(v.x + offset.x);
        *out++ = static_cast<float>(v.y + offset.y);
        *out++ = static_cast<float>(v.z + offset.z);
    }
    return static_cast<std::int64_t>(d->geometry->vertices.size());
}

std::int64_t UpdateInstanceIndexBuffer(SdaiInstance instance, std::int32_t* indexBuffer)
{
    std::uint32_t index = 0;
    ModelGeometry* g = geometryOfInstance(instance, &index);
    DeliveryPtr d = g ? delivery(g, index, true) : nullptr;
    if (!d || !indexBuffer)
        return 0;
    const std::vector<std::uint32_t>& indices = d->indexList();
    std::memcpy(indexBuffer, indices.data(), indices.size() * sizeof(std::int32_t));
    return static_cast<std::int64_t>(indices.size());
}

void ClearedInstanceExternalBuffers(SdaiInstance) { }

std::int64_t getConceptualFaceCnt(SdaiInstance instance)
{
    std::uint32_t index = 0;
    ModelGeometry* g = geometryOfInstance(instance, &index);
    DeliveryPtr d = g ? delivery(g, index, false) : nullptr;
    return d ? static_cast<std::int64_t>(d->faceList().size()) : 0;
}

std::int64_t getConceptualFaceEx(SdaiInstance instance, std::int64_t faceIndex,
    std::int64_t* startIndexTriangles, std::int64_t* noIndicesTriangles,
    std::int64_t* startIndexLines, std::int64_t* noIndicesLines, std::int64_t* startIndexPoints,
    std::int64_t* noIndicesPoints, std::int64_t* startIndexFacePolygons,
    std::int64_t* noIndicesFacePolygons, std::int64_t* startIndexConceptualFacePolygons,
    std::int64_t* noIndicesConceptualFacePolygons)
{
    auto put = [](std::int64_t* out, std::int64_t v) {
        if (out)
            *out = v;
    };
    for (std::int64_t* out :
        { startIndexTriangles, noIndicesTriangles, startIndexLines, noIndicesLines,
            startIndexPoints, noIndicesPoints, startIndexFacePolygons, noIndicesFacePolygons,
            startIndexConceptualFacePolygons, noIndicesConceptualFacePolygons })
        put(out, 0);
    std::uint32_t index = 0;
    ModelGeometry* g = geometryOfInstance(instance, &index);
    DeliveryPtr d = g ? delivery(g, index, false) : nullptr;
    if (!d || faceIndex < 0 || static_cast<std::uint64_t>(faceIndex) >= d->faceList().size())
        return 0;
    const GeometryFace& f = d->faceList()[static_cast<std::size_t>(faceIndex)];
    put(startIndexTriangles, f.triangleStart);
    put(noIndicesTriangles, f.triangleCount);
    put(startIndexLines, f.lineStart);
    put(noIndicesLines, f.lineCount);
    put(startIndexPoints, f.pointStart);
    put(noIndicesPoints, f.pointCount);
    return makeHandle(HandleKind::ConceptualFace, slotOf(g), f.material);
}

std::int64_t GetConceptualFaceMaterial(std::int64_t conceptualFace)
{
    ModelGeometry* g = nullptr;
    std::uint64_t material = 0;
    if (!splitMaterial(conceptualFace, HandleKind::ConceptualFace, &g, &material) || material == 0)
        return 0;
    return makeHandle(HandleKind::Material, slotOf(g), material);
}

std::int64_t GetPropertyByName(std::int64_t, const char* name)
{
    return name ? propertyHandle(name, std::strlen(name)) : 0;
}

std::int64_t GetPropertyByName(std::int64_t, const char16_t* name)
{
    if (!name)
        return 0;
    char narrow[32];
    std::size_t n = 0;
    for (; name[n]; ++n) {
        if (n >= sizeof(narrow) || name[n] >= 0x80)
            return 0;
        narrow[n] = static_cast<char>(name[n]);
    }
    return propertyHandle(narrow, n);
}

void GetObjectProperty(
    std::int64_t owlInstance, std::int64_t rdfProperty, std::int64_t** values, std::int64_t* card)
{
    if (card)
        *card = 0;
    if (values)
        *values = nullptr;
    std::uint32_t unusedSlot = 0;
    std::uint64_t property = 0;
    if (!splitHandle(rdfProperty, HandleKind::Property, &unusedSlot, &property))
        return;
    ModelGeometry* g = nullptr;
    std::uint64_t value = 0;
    std::int64_t result = 0;
    if (property == PropertyColor && splitMaterial(owlInstance, HandleKind::Material, &g, &value)) {
        MaterialRecord record;
        if (g->store.context().materialRecord(static_cast<std::uint32_t>(value), &record))
            result = makeHandle(HandleKind::Colour, slotOf(g), value);
    } else if ((property == PropertyAmbient || property == PropertyDiffuse)
        && splitMaterial(owlInstance, HandleKind::Colour, &g, &value)) {
        result = makeHandle(HandleKind::ColourComponent, slotOf(g), value);
    }
    if (!result)
        return;
    t_objects[0] = result;
    if (values)
        *values = t_objects;
    if (card)
        *card = 1;
}

void GetDatatypeProperty(
    std::int64_t owlInstance, std::int64_t rdfProperty, void** values, std::int64_t* card)
{
    if (card)
        *card = 0;
    if (values)
        *values = nullptr;
    std::uint32_t unusedSlot = 0;
    std::uint64_t property = 0;
    if (!splitHandle(rdfProperty, HandleKind::Property, &unusedSlot, &property))
        return;
    ModelGeometry* g = nullptr;
    std::uint64_t value = 0;
    MaterialRecord record;
    if (property == PropertyExpressId) {
        if (!splitMaterial(owlInstance, HandleKind::Colour, &g, &value)
            || !g->store.context().materialRecord(static_cast<std::uint32_t>(value), &record)
            || record.styleId == 0)
            return;
        t_integers[0] = static_cast<std::int64_t>(record.styleId);
        if (values)
            *values = t_integers;
    } else {
        if (!splitMaterial(owlInstance, HandleKind::ColourComponent, &g, &value)
            || !g->store.context().materialRecord(static_cast<std::uint32_t>(value), &record))
            return;
        switch (property) {
        case PropertyR:
            t_reals[0] = record.red;
            break;
        case PropertyG:
            t_reals[0] = record.green;
            break;
        case PropertyB:
            t_reals[0] = record.blue;
            break;
        case PropertyW:
            t_reals[0] = record.opacity;
            break;
        default:
            return;
        }
        if (values)
            *values = t_reals;
    }
    if (card)
        *card = 1;
}

void GetDataTypeProperty(
    std::int64_t owlInstance, std::int64_t rdfProperty, void** values, std::int64_t* card)
{
    GetDatatypeProperty(owlInstance, rdfProperty, values, card);
}

std::int64_t owlGetModel(SdaiModel model, std::int64_t* owlModel)
{
    const std::int64_t result = modelOf(model) ? model : 0;
    if (owlModel)
        *owlModel = result;
    return result;
}

std::int64_t owlGetInstance(SdaiModel, SdaiInstance instance, std::int64_t* owlInstance)
{
    Model* model = nullptr;
    std::uint32_t index = 0;
    const std::int64_t result = instanceOf(instance, &model, &index) ? instance : 0;
    if (owlInstance)
        *owlInstance = result;
    return result;
}

void SetBoundingBoxReference(
    std::int64_t owlInstance, double* transformationMatrix, double* startVector, double* endVector)
{
    std::uint32_t index = 0;
    ModelGeometry* g = geometryOfInstance(owlInstance, &index);
    DeliveryPtr d = g ? delivery(g, index, true) : nullptr;
    Vec3 origin, low, high;
    if (d && !d->geometry->bounds.empty()) {
        origin = d->geometry->placement.origin();
        low = d->geometry->bounds.min - origin;
        high = d->geometry->bounds.max - origin;
    }
    if (transformationMatrix) {
        const double m[12] = { 1, 0, 0, 0, 1, 0, 0, 0, 1, origin.x, origin.y, origin.z };
        std::memcpy(transformationMatrix, m, sizeof(m));
    }
    if (startVector) {
        startVector[0] = low.x;
        startVector[1] = low.y;
        startVector[2] = low.z;
    }
    if (endVector) {
        endVector[0] = high.x;
        endVector[1] = high.y;
        endVector[2] = high.z;
    }
}

void SetVertexBufferOffset(SdaiModel model, double x, double y, double z)
{
    ModelGeometry* g = geometryOfModel(model);
    if (!g || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
        return;
    std::lock_guard<std::mutex> lock(g->mutex);
    g->offset = Vec3(x, y, z);
}

void getInstanceDerivedTransformationMatrix(SdaiModel, SdaiInstance instance, double* _11,
    double* _12, double* _13, double* _14, double* _21, double* _22, double* _23, double* _24,
    double* _31, double* _32, double* _33, double* _34, double* _41, double* _42, double* _43,
    double* _44)
{
    std::uint32_t index = 0;
    ModelGeometry* g = geometryOfInstance(instance, &index);
    Transform t;
    try {
        if (g)
            t = g->store.placement(index);
    } catch (...) {
        t = Transform();
    }
    const Vec3 x = t.axisX(), y = t.axisY(), z = t.axisZ(), o = t.origin();
    const double values[16]
        = { x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, o.x, o.y, o.z, 1 };
    double* outs[16]
        = { _11, _12, _13, _14, _21, _22, _23, _24, _31, _32, _33, _34, _41, _42, _43, _44 };
    for (int k = 0; k < 16; ++k) {
        if (outs[k])
            *outs[k] = values[k];
    }
}

} // namespace ifcengine
