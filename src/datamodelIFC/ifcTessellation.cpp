// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/ifcTessellation.h"

#include "datamodelIFC/Factory.h"
#include "datamodelIFC/IfcImportContext.h"
#include "datamodelIFC/IfcObject.h"
#include "datamodelIFC/ifcStyles.h"
#include "datamodelIFC/ifcTexts.h"

#include "basic/IProgressDelegate.h"
#include "domainGeometry3D/materials/Material.h"
#include "platform/ifcengine/geometry/engineGeometry.h"

#include <cmath>
#include <vector>

namespace datamodelIFC {

using namespace ifcengine;

namespace {

constexpr std::uint64_t bit(int n) { return std::uint64_t(1) << n; }
/// Triangles, lines and points in the index buffer; bits 2 and 3 (double precision, normals)
/// are cleared through the mask.
constexpr std::uint64_t formatSetting = bit(8) | bit(9) | bit(10) | bit(28);
constexpr std::uint64_t formatMask = formatSetting | bit(2) | bit(3);
constexpr std::int64_t filterSetting = bit(0) | bit(1) | bit(28);
constexpr std::int64_t smallCircleSegments = 5;
constexpr float faceShininess = 0.5f;

std::int64_t objectProperty(std::int64_t owner, std::int64_t property)
{
    std::int64_t* values = nullptr;
    std::int64_t count = 0;
    GetObjectProperty(owner, property, &values, &count);
    return count > 0 && values ? values[0] : 0;
}

double realProperty(std::int64_t owner, std::int64_t property, double fallback)
{
    void* values = nullptr;
    std::int64_t count = 0;
    GetDatatypeProperty(owner, property, &values, &count);
    return count > 0 && values ? static_cast<const double*>(values)[0] : fallback;
}

/// The material of a face from the engine's colour of it: named after the surface style (or
/// the shading's colour) that the colour came from; null without colour.
domainGeometry3D::Material* faceMaterial(SdaiModel model, std::int64_t owlModel,
    std::int64_t engineMaterial, Factory* factory, const IfcImportContext& context)
{
    const std::int64_t colour
        = engineMaterial ? objectProperty(engineMaterial, GetPropertyByName(owlModel, "color")) : 0;
    if (!colour)
        return nullptr;
    QString styleName;
    QString colourName;
    void* values = nullptr;
    std::int64_t count = 0;
    GetDatatypeProperty(colour, GetPropertyByName(owlModel, "expressID"), &values, &count);
    if (count == 1 && values) {
        const std::int64_t line = static_cast<const std::int64_t*>(values)[0];
        if (const SdaiInstance element = internalGetInstanceFromP21Line(model, line)) {
            if (const SdaiInstance style = context.surfaceStyleByElement.value(element))
                styleName = attributeText(style, "Name");
            if (sdaiIsKindOfBN(element, "IFCSURFACESTYLESHADING"))
                colourName = attributeText(attributeInstance(element, "SurfaceColour"), "Name");
        }
    }
    const std::int64_t ambient = objectProperty(colour, GetPropertyByName(owlModel, "ambient"));
    if (!ambient)
        return nullptr;
    const float red = float(realProperty(ambient, GetPropertyByName(owlModel, "R"), 0.0));
    const float green = float(realProperty(ambient, GetPropertyByName(owlModel, "G"), 0.0));
    const float blue = float(realProperty(ambient, GetPropertyByName(owlModel, "B"), 0.0));
    const double opacity = realProperty(ambient, GetPropertyByName(owlModel, "W"), 1.0);
    const double transparency = 1.0 - opacity;
    const basic::Color4 rgba(red, green, blue, float(opacity));
    const QString key = styleName + materialKey(rgba, transparency);
    const QString name
        = !styleName.isEmpty() ? styleName : (!colourName.isEmpty() ? colourName : key);
    domainGeometry3D::Material* material = factory->createMaterial(key, name);
    material->setAmbient(rgba);
    material->setDiffuse(rgba);
    material->setTransparency(float(transparency));
    material->setShininess(faceShininess);
    return material;
}

/// Appends the index range to the list, within the buffer.
void appendRange(QVector<std::int32_t>& list, const std::vector<std::int32_t>& indices,
    std::int64_t start, std::int64_t count)
{
    const std::int64_t size = static_cast<std::int64_t>(indices.size());
    if (start < 0 || count <= 0 || start >= size)
        return;
    const std::int64_t end = std::min(size, start + count);
    for (std::int64_t i = start; i < end; ++i)
        list.append(indices[static_cast<std::size_t>(i)]);
}

} // namespace

void createGeometry(SdaiModel model, IfcObject& object, std::int64_t bytesPerVertex,
    Factory* factory, const IfcImportContext& context, IfcVertexOffset& offset)
{
    if (!object.instance)
        return;
    std::int64_t vertexCount = 0;
    std::int64_t indexCount = 0;
    CalculateInstance(object.instance, &vertexCount, &indexCount, nullptr);
    if (vertexCount <= 0 || indexCount <= 0)
        return;
    std::int64_t owlModel = 0;
    std::int64_t owlInstance = 0;
    owlGetModel(model, &owlModel);
    owlGetInstance(model, object.instance, &owlInstance);
    const std::int64_t stride = std::max<std::int64_t>(3, bytesPerVertex / 4);
    std::vector<float> vertices(static_cast<std::size_t>(stride * vertexCount));
    std::vector<std::int32_t> indices(static_cast<std::size_t>(indexCount));
    UpdateInstanceVertexBuffer(owlInstance, vertices.data());
    UpdateInstanceIndexBuffer(owlInstance, indices.data());

    if (!offset.decided) {
        double matrix[12] = {};
        double low[3] = {};
        double high[3] = {};
        SetBoundingBoxReference(owlInstance, matrix, low, high);
        const double centre[3] = { (low[0] + high[0]) / 2 + matrix[9],
            (low[1] + high[1]) / 2 + matrix[10], (low[2] + high[2]) / 2 + matrix[11] };
        if (std::abs(centre[0]) > farCoordinate || std::abs(centre[1]) > farCoordinate
            || std::abs(centre[2]) > farCoordinate) {
            SetVertexBufferOffset(model, -centre[0], -centre[1], -centre[2]);
            ClearedInstanceExternalBuffers(object.instance);
            UpdateInstanceVertexBuffer(owlInstance, vertices.data());
            UpdateInstanceIndexBuffer(owlInstance, indices.data());
            offset.offset = { -centre[0], -centre[1], -centre[2] };
        }
        offset.decided = true;
    }

    const std::int64_t faceCount = getConceptualFaceCnt(object.instance);
    for (std::int64_t i = 0; i < faceCount; ++i) {
        std::int64_t triangleStart = 0, triangleCount = 0, lineStart = 0, lineCount = 0,
                     pointStart = 0, pointCount = 0;
        const std::int64_t face
            = getConceptualFaceEx(object.instance, i, &triangleStart, &triangleCount, &lineStart,
                &lineCount, &pointStart, &pointCount, nullptr, nullptr, nullptr, nullptr);
        domainGeometry3D::Material* material = faceMaterial(
            model, owlModel, face ? GetConceptualFaceMaterial(face) : 0, factory, context);
        IfcFaceRecord& record = object.faceRecord(material);
        appendRange(record.triangles, indices, triangleStart, triangleCount);
        appendRange(record.lines, indices, lineStart, lineCount);
        appendRange(record.points, indices, pointStart, pointCount);
    }

    object.vertices.resize(static_cast<std::size_t>(3 * vertexCount));
    for (std::int64_t k = 0; k < vertexCount; ++k) {
        for (int c = 0; c < 3; ++c) {
            object.vertices[static_cast<std::size_t>(3 * k + c)]
                = double(vertices[static_cast<std::size_t>(k * stride + c)])
                - offset.offset[static_cast<std::size_t>(c)];
        }
    }
}

bool createGeometries(SdaiModel model, Factory* factory, IfcImportContext& context,
    basic::IProgressDelegate& progress)
{
    progress.setProgress(0.0);
    IfcVertexOffset offset;
    const std::size_t n = context.objects.size();
    for (std::size_t i = 0; i < n; ++i) {
        progress.setProgress(double(i + 1) / double(n));
        if (progress.isCanceled())
            return false;
        IfcObject& object = *context.objects[i];
        const std::int64_t bytesPerVertex = SetFormat(model, formatSetting, formatMask);
        setFilter(model, filterSetting, filterSetting);
        circleSegments(object.segments, smallCircleSegments);
        createGeometry(model, object, bytesPerVertex, factory, context, offset);
        cleanMemory(model, 0);
    }
    progress.statusMessage(QString());
    return true;
}

} // namespace datamodelIFC
