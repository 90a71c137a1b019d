// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/render/RenderBackendGLCompatibility.h"

#include "xqtgl/render/MaterialTable.h"

#include <GL/gl.h>

#include <algorithm>

namespace xqtgl {

namespace {

/// The fixed pipeline guarantees eight lights; frames may hold more.
constexpr std::uint32_t glLightCount = 8;
/// Textures this large in both directions are neither filtered linearly nor mipmapped.
constexpr int largeTextureSize = 4096;
constexpr float codedPointSize = 8.0f;
constexpr GLsizei vertexStride = 8 * sizeof(float);

bool glPrimitive(std::uint32_t primitive, GLenum* mode)
{
    switch (primitive) {
    case PrimitivePoints:
        *mode = GL_POINTS;
        return true;
    case PrimitiveLines:
        *mode = GL_LINES;
        return true;
    case PrimitiveTriangles:
        *mode = GL_TRIANGLES;
        return true;
    default:
        return false;
    }
}

constexpr int overlayTable = 1;

/// Line width and point size; a zero width (flat colour materials) keeps the current ones,
/// as the pipeline refuses it.
void setWidth(float width)
{
    if (width > 0.0f) {
        glLineWidth(width);
        glPointSize(width);
    }
}

} // namespace

RenderBackendGLCompatibility::RenderBackendGLCompatibility()
    // Left uninitialised: recording writes every vertex and index before it is read.
    : m_vertexBuffer(new float[8 * std::size_t(vertexBufferSize)])
    , m_indexBuffer(new std::uint32_t[indexBufferSize])
{
    setBufferCapacities(vertexBufferSize, indexBufferSize);
}

RenderBackendGLCompatibility::~RenderBackendGLCompatibility() = default;

void RenderBackendGLCompatibility::initialize() { }

void RenderBackendGLCompatibility::beginFrame(RenderCommands& frame, std::uint32_t width,
    std::uint32_t height, const Matrix4f& modelview, const Matrix4f& projection)
{
    RenderBackend::beginFrame(frame, width, height, modelview, projection);
    frame.vertices = m_vertexBuffer.get();
    frame.indices = m_indexBuffer.get();
}

void RenderBackendGLCompatibility::sortDrawLists(RenderCommands& frame)
{
    RenderBackend::sortDrawLists(frame);
}

std::uint32_t RenderBackendGLCompatibility::createTexture(
    int width, int height, int filter, bool mipmaps, const unsigned char* rgbaPixels)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0)
        return 0;
    glBindTexture(GL_TEXTURE_2D, name);
    const bool large = width >= largeTextureSize && height >= largeTextureSize;
    const GLint magnification = filter == 1 && !large ? GL_LINEAR : GL_NEAREST;
    GLint minification = magnification;
    if (mipmaps && !large) {
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
        minification = filter == 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    glTexImage2D(
        GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgbaPixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // The draw cache starts from no bound texture.
    glBindTexture(GL_TEXTURE_2D, 0);
    return name;
}

void RenderBackendGLCompatibility::deleteTexture(std::uint32_t name)
{
    if (name == 0)
        return;
    const GLuint texture = name;
    glDeleteTextures(1, &texture);
}

void RenderBackendGLCompatibility::readColor(
    int x, int y, int width, int height, unsigned char* buffer)
{
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, buffer);
}

void RenderBackendGLCompatibility::readDepth(int x, int y, int width, int height, float* buffer)
{
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, buffer);
}

void RenderBackendGLCompatibility::setClientMode(ClientMode mode)
{
    if (mode == m_clientMode)
        return;
    if (m_clientMode == ClientLit) {
        glDisable(GL_LIGHTING);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    } else if (m_clientMode == ClientUnlit) {
        glDisableClientState(GL_VERTEX_ARRAY);
    }
    if (mode == ClientUnlit) {
        glEnableClientState(GL_VERTEX_ARRAY);
    } else if (mode == ClientLit) {
        glEnable(GL_LIGHTING);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    m_clientMode = mode;
}

void RenderBackendGLCompatibility::unbindTexture()
{
    if (!texturesEnabled() || m_boundTexture == 0)
        return;
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    m_boundTexture = 0;
}

void RenderBackendGLCompatibility::applyMaterial(std::uint32_t index)
{
    if (index == m_currentMaterial)
        return;
    m_currentMaterial = index;
    const MaterialTable* table = MaterialTable::instance();
    const MaterialRecord* material = table ? table->get(index) : nullptr;
    if (!material)
        return;
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, material->ambient.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, material->diffuse.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, material->specular.data());
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, material->shininess);
    if (texturesEnabled() && material->texture != m_boundTexture) {
        glBindTexture(GL_TEXTURE_2D, material->texture);
        if (material->texture != 0)
            glEnable(GL_TEXTURE_2D);
        else
            glDisable(GL_TEXTURE_2D);
        m_boundTexture = material->texture;
    }
}

void RenderBackendGLCompatibility::setClipPlanes(const RenderCommands& frame, bool on)
{
    for (std::uint32_t plane = 0; plane < frame.clipPlaneCount; ++plane) {
        if (on)
            glEnable(GL_CLIP_PLANE0 + plane);
        else
            glDisable(GL_CLIP_PLANE0 + plane);
    }
    m_clipPlanesOn = on;
}

void RenderBackendGLCompatibility::drawRecord(const RenderCommands& frame, const DrawRecord& record)
{
    const bool clipPlanes = (record.flags & DrawRecord::ClipPlanesOn) != 0;
    if (clipPlanes != m_clipPlanesOn)
        setClipPlanes(frame, clipPlanes);
    const bool depthWrites = !(record.flags & DrawRecord::NoDepthWrites);
    if (depthWrites != m_depthWrites) {
        glDepthMask(depthWrites ? GL_TRUE : GL_FALSE);
        m_depthWrites = depthWrites;
    }
    const bool colorWrites = !(record.flags & DrawRecord::NoColorWrites);
    if (colorWrites != m_colorWrites) {
        const GLboolean mask = colorWrites ? GL_TRUE : GL_FALSE;
        glColorMask(mask, mask, mask, mask);
        m_colorWrites = colorWrites;
    }

    GLenum mode;
    if (!glPrimitive(record.primitive, &mode))
        return;
    const GLsizei count = static_cast<GLsizei>(record.count);
    switch (record.type) {
    case DrawRecord::Immediate:
        if (!frame.vertices || !frame.indices)
            return;
        setClientMode(ClientUnlit);
        setWidth(record.width);
        glColor4fv(record.color.data());
        unbindTexture();
        glVertexPointer(3, GL_FLOAT, vertexStride, frame.vertices);
        glTexCoordPointer(2, GL_FLOAT, vertexStride, frame.vertices + 6);
        glDrawElements(mode, count, GL_UNSIGNED_INT, frame.indices + record.first);
        break;
    case DrawRecord::LitChunk:
        setClientMode(ClientLit);
        applyMaterial(record.material);
        glVertexPointer(3, GL_FLOAT, 0, record.positions);
        // A lit chunk stored without normals takes the current normal rather than reading
        // normals from nowhere.
        if (record.normals) {
            glEnableClientState(GL_NORMAL_ARRAY);
            glNormalPointer(GL_FLOAT, 0, record.normals);
        } else {
            glDisableClientState(GL_NORMAL_ARRAY);
        }
        if (record.texCoords) {
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, 0, record.texCoords);
        } else {
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
        glDrawElements(mode, count, GL_UNSIGNED_INT, record.indices);
        break;
    case DrawRecord::ColoredChunk:
        setClientMode(ClientUnlit);
        setWidth(record.width);
        glColor4fv(record.color.data());
        unbindTexture();
        glVertexPointer(3, GL_FLOAT, 0, record.positions);
        glDrawElements(mode, count, GL_UNSIGNED_INT, record.indices);
        break;
    case DrawRecord::CodedChunk:
        setClientMode(ClientUnlit);
        glColor4f((record.colorCode & 0xff) / 255.0f, ((record.colorCode >> 8) & 0xff) / 255.0f,
            ((record.colorCode >> 16) & 0xff) / 255.0f, 1.0f);
        unbindTexture();
        glVertexPointer(3, GL_FLOAT, 0, record.positions);
        glDrawElements(mode, count, GL_UNSIGNED_INT, record.indices);
        break;
    default:
        break;
    }
}

void RenderBackendGLCompatibility::beginPixelPass(const RenderCommands& frame)
{
    glDisable(GL_CULL_FACE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, GLdouble(frame.width), 0.0, GLdouble(frame.height), -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void RenderBackendGLCompatibility::draw(RenderCommands& frame, const Rgba& clearColor)
{
    if (cullBackFaces() == 1) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CCW);
    }
    if (drawBuffer() == 1)
        glDrawBuffer(GL_FRONT);
    else if (drawBuffer() == 0)
        glDrawBuffer(GL_BACK);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, GLsizei(frame.width), GLsizei(frame.height));

    m_clientMode = ClientNone;
    m_currentMaterial = 0;
    m_boundTexture = 0;
    m_clipPlanesOn = false;
    m_depthWrites = true;
    m_colorWrites = true;

    const std::uint32_t lightCount = std::min(frame.lightCount, glLightCount);
    for (int table = 0; table < RenderCommands::tableCount; ++table) {
        if (table == 0 || table == 1) {
            if (multisample())
                glEnable(GL_MULTISAMPLE);
            if (table == 0)
                glEnable(GL_DEPTH_TEST);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glEnable(GL_DEPTH_TEST);
            glPointSize(codedPointSize);
            glLineWidth(codedPointSize);
        }

        glMatrixMode(GL_PROJECTION);
        glLoadMatrixf(frame.projection.data());
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixf(frame.modelview.data());

        // Given with the modelview loaded, lights and planes are in world coordinates.
        for (std::uint32_t j = 0; j < lightCount; ++j) {
            const FrameLight& light = frame.lights[j];
            const GLenum id = GL_LIGHT0 + j;
            glEnable(id);
            glLightfv(id, GL_DIFFUSE, light.diffuse.data());
            glLightfv(id, GL_SPECULAR, light.specular.data());
            glLightfv(id, GL_AMBIENT, light.ambient.data());
            const GLfloat position[4]
                = { light.position[0], light.position[1], light.position[2], 1.0f };
            glLightfv(id, GL_POSITION, position);
        }
        for (std::uint32_t j = 0; j < frame.clipPlaneCount; ++j) {
            const Vector4f& plane = frame.clipPlanes[j];
            const GLdouble equation[4] = { plane[0], plane[1], plane[2], plane[3] };
            glClipPlane(GL_CLIP_PLANE0 + j, equation);
        }

        // The overlay table holds window rectangles, given in pixels from the bottom left.
        // Flipping y for the window turns them clockwise, so they must not be culled either.
        if (table == overlayTable)
            beginPixelPass(frame);
        for (const DrawRecord& record : frame.records(table))
            drawRecord(frame, record);
        if (table == overlayTable && cullBackFaces() == 1)
            glEnable(GL_CULL_FACE);

        if (table == 0) {
            glDisable(GL_BLEND);
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_MULTISAMPLE);
        } else if (table == 1) {
            glDisable(GL_BLEND);
            glDisable(GL_MULTISAMPLE);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
    }

    setClientMode(ClientNone);
    unbindTexture();
    if (m_clipPlanesOn)
        setClipPlanes(frame, false);
    if (!m_depthWrites) {
        glDepthMask(GL_TRUE);
        m_depthWrites = true;
    }
    if (!m_colorWrites) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        m_colorWrites = true;
    }
    for (std::uint32_t j = 0; j < lightCount; ++j)
        glDisable(GL_LIGHT0 + j);
    glDisable(GL_CULL_FACE);
}

} // namespace xqtgl
