// SPDX-License-Identifier: GPL-3.0-or-later
#include "testCube.h"
#include "xqtgl/render/MaterialTable.h"
#include "xqtgl/render/RenderBackendGLCompatibility.h"
#include "xqtgl/render/RenderStore.h"

#include <QGLWidget>
#include <QMatrix4x4>
#include <QtTest>

#include <GL/gl.h>

#include <memory>
#include <vector>

using namespace xqtgl;

namespace {

const int viewSize = 64;
const int centre = viewSize / 2;
const Rgba clearColor { 0.2f, 0.4f, 0.6f, 1.0f };
const std::uint32_t pixelCode = 1 + 2 * 256 + 3 * 65536;

Matrix4f toArray(const QMatrix4x4& m)
{
    Matrix4f result;
    std::copy(m.constData(), m.constData() + 16, result.begin());
    return result;
}

} // namespace

/// The OpenGL 1.x backend drawing recorded frames on a real (Mesa) context: colours, depths,
/// the three passes, masks, clipping, culling, lighting, textures and the GL state it leaves.
class TestGlBackend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void flatCubeShowsItsColour();
    void codedChunkReadsBackItsCode();
    void depthIsWrittenOnTheCubeOnly();
    void recordMasks_data();
    void recordMasks();
    void overlayTableDrawsOverNearerGeometry();
    void screenRectanglesLandOnTheirWindowPixels_data();
    void screenRectanglesLandOnTheirWindowPixels();
    void clippingPlanesApplyToFlaggedRecords_data();
    void clippingPlanesApplyToFlaggedRecords();
    void backFacesAreCulledWhenAsked_data();
    void backFacesAreCulledWhenAsked();
    void litChunkIsLitByTheFrameLights();
    void litChunkWithoutNormalsIsDrawn();
    void transparentChunkBlendsAndWritesDepth();
    void texturesBindOnlyWhenEnabled();
    void textureFiltering_data();
    void textureFiltering();
    void drawLeavesNoStateSwitchedOn();

private:
    /// An orthographic view of the box from -2 to 2 seen from +z.
    void beginWorldFrame();
    /// A view in window pixels: x and y from the bottom left, depth from z -10 (far) to 10.
    void beginPixelFrame();
    void drawFrame();
    QColor pixel(int x, int y);
    float depth(int x, int y);
    std::uint32_t flatMaterial(const Rgba& color) { return m_table.addFlat(color); }

    std::unique_ptr<QGLWidget> m_widget;
    std::unique_ptr<RenderBackendGLCompatibility> m_backend;
    std::unique_ptr<RenderCommands> m_frame;
    RenderStore m_store;
    MaterialTable m_table;
    std::uint32_t m_entry = 0;
};

void TestGlBackend::initTestCase()
{
    m_widget = std::make_unique<QGLWidget>();
    m_widget->setFixedSize(viewSize, viewSize);
    m_widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
    QVERIFY(m_widget->isValid());
    m_widget->makeCurrent();
    m_backend = std::make_unique<RenderBackendGLCompatibility>();
    RenderBackend::setInstance(m_backend.get());
    RenderStore::setInstance(&m_store);
    MaterialTable::setInstance(&m_table);
}

void TestGlBackend::init()
{
    m_widget->makeCurrent();
    m_store.clear();
    m_table.resetDefaults();
    m_entry = m_store.allocateEntry();
    m_frame = std::make_unique<RenderCommands>();
    m_backend->setCullBackFaces(0);
    m_backend->setMultisample(false);
    m_backend->setTexturesEnabled(false);
    m_backend->setDrawBuffer(0);
}

void TestGlBackend::cleanup() { QCOMPARE(glGetError(), GLenum(GL_NO_ERROR)); }

void TestGlBackend::beginWorldFrame()
{
    QMatrix4x4 projection;
    projection.ortho(-2, 2, -2, 2, 1, 10);
    QMatrix4x4 view;
    view.lookAt(QVector3D(0, 0, 5), QVector3D(0, 0, 0), QVector3D(0, 1, 0));
    m_backend->beginFrame(*m_frame, viewSize, viewSize, toArray(view), toArray(projection));
}

void TestGlBackend::beginPixelFrame()
{
    QMatrix4x4 projection;
    projection.ortho(0, viewSize, 0, viewSize, -10, 10);
    m_backend->beginFrame(*m_frame, viewSize, viewSize, toArray(QMatrix4x4()), toArray(projection));
}

void TestGlBackend::drawFrame()
{
    m_backend->sortDrawLists(*m_frame);
    m_backend->draw(*m_frame, clearColor);
}

QColor TestGlBackend::pixel(int x, int y)
{
    unsigned char rgba[4] = {};
    m_backend->readColor(x, y, 1, 1, rgba);
    return QColor(rgba[0], rgba[1], rgba[2], rgba[3]);
}

float TestGlBackend::depth(int x, int y)
{
    float value = -1;
    m_backend->readDepth(x, y, 1, 1, &value);
    return value;
}

void TestGlBackend::flatCubeShowsItsColour()
{
    const std::uint32_t cube = addCube(m_store, m_entry, { 0, 0, 0 }, 1);
    m_store.setEffectiveMaterial(cube, flatMaterial({ 1, 0, 0, 1 }));
    beginWorldFrame();
    m_backend->drawChunk(*m_frame, cube);
    drawFrame();
    QCOMPARE(pixel(centre, centre), QColor(255, 0, 0));
    QCOMPARE(pixel(1, 1), QColor::fromRgbF(0.2, 0.4, 0.6));
    QCOMPARE(pixel(viewSize - 2, viewSize - 2), pixel(1, 1));
}

void TestGlBackend::codedChunkReadsBackItsCode()
{
    const std::uint32_t cube = addCube(m_store, m_entry, { 0, 0, 0 }, 1);
    beginWorldFrame();
    m_backend->drawChunkCoded(*m_frame, cube, pixelCode);
    drawFrame();
    unsigned char rgba[4] = {};
    m_backend->readColor(centre, centre, 1, 1, rgba);
    QCOMPARE(int(rgba[0]), 1);
    QCOMPARE(int(rgba[1]), 2);
    QCOMPARE(int(rgba[2]), 3);
    QCOMPARE(int(rgba[3]), 255);
}

void TestGlBackend::depthIsWrittenOnTheCubeOnly()
{
    const std::uint32_t cube = addCube(m_store, m_entry, { 0, 0, 0 }, 1);
    m_store.setEffectiveMaterial(cube, m_table.defaults().selectedSurface);
    beginWorldFrame();
    m_backend->drawChunk(*m_frame, cube);
    drawFrame();
    // The top face at z = 0.5 lies 4.5 from the eye, between the planes at 1 and 10.
    QVERIFY(std::fabs(depth(centre, centre) - 3.5f / 9.0f) < 1e-3f);
    QCOMPARE(depth(1, 1), 1.0f);
    // A rectangle read at once, rows from the bottom.
    std::vector<float> row(viewSize);
    m_backend->readDepth(0, centre, viewSize, 1, row.data());
    QCOMPARE(row.front(), 1.0f);
    QVERIFY(row[centre] < 1.0f);
}

void TestGlBackend::recordMasks_data()
{
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<bool>("colorWritten");
    QTest::addColumn<bool>("depthWritten");

    QTest::newRow("both written") << 0u << true << true;
    QTest::newRow("no depth") << 2u << true << false;
    QTest::newRow("no colour") << 4u << false << true;
    QTest::newRow("neither") << 6u << false << false;
}

void TestGlBackend::recordMasks()
{
    QFETCH(quint32, flags);
    QFETCH(bool, colorWritten);
    QFETCH(bool, depthWritten);

    beginPixelFrame();
    m_backend->beginTriangleList(*m_frame, { 0, 1, 0, 1 });
    m_backend->addQuad(*m_frame, { 8, 8, 1 }, { 56, 8, 1 }, { 56, 56, 1 }, { 8, 56, 1 });
    m_backend->endDrawList(*m_frame);
    m_frame->records(0)[0].flags |= flags;
    drawFrame();
    QCOMPARE(pixel(centre, centre) == QColor(0, 255, 0), colorWritten);
    QCOMPARE(pixel(centre, centre) == pixel(1, 1), !colorWritten);
    QCOMPARE(depth(centre, centre) < 1.0f, depthWritten);
}

void TestGlBackend::overlayTableDrawsOverNearerGeometry()
{
    // The cube's front at z = 3 is nearer than the rectangle at z = 0.
    const std::uint32_t cube = addCube(m_store, m_entry, { 32, 32, 2 }, 20);
    m_store.setEffectiveMaterial(cube, flatMaterial({ 1, 0, 0, 1 }));
    beginPixelFrame();
    m_backend->drawChunk(*m_frame, cube);
    m_backend->fillScreenRect(*m_frame, { 0, 0 }, { 40, 64 }, { 0, 0, 1, 1 });
    drawFrame();
    // The left part of the cube is covered, the right part shows.
    QCOMPARE(pixel(30, centre), QColor(0, 0, 255));
    QCOMPARE(pixel(38, centre), QColor(0, 0, 255));
    QCOMPARE(pixel(41, centre), QColor(255, 0, 0));
    QCOMPARE(pixel(50, centre), pixel(viewSize - 2, 1));
}

void TestGlBackend::screenRectanglesLandOnTheirWindowPixels_data()
{
    QTest::addColumn<int>("cull");

    QTest::newRow("culling off") << 0;
    QTest::newRow("culling on") << 1;
}

void TestGlBackend::screenRectanglesLandOnTheirWindowPixels()
{
    QFETCH(int, cull);

    m_backend->setCullBackFaces(cull);
    // The camera of the frame does not move window rectangles.
    beginWorldFrame();
    m_backend->fillScreenRect(*m_frame, { 8, 8 }, { 16, 24 }, { 0, 0, 1, 1 });
    // Given from its far corner: x 40..60, y 20..40, bands of 2 inside.
    m_backend->outlineScreenRect(*m_frame, { 60, 40 }, { -20, -20 }, { 0, 1, 0, 1 }, 2);
    drawFrame();
    const QColor background = QColor::fromRgbF(0.2, 0.4, 0.6);
    const QColor blue(0, 0, 255);
    const QColor green(0, 255, 0);
    // Window pixels from the top left; the read-back counts rows from the bottom.
    const auto at = [this](int x, int y) { return pixel(x, viewSize - 1 - y); };
    QCOMPARE(at(8, 8), blue);
    QCOMPARE(at(23, 31), blue);
    QCOMPARE(at(7, 8), background);
    QCOMPARE(at(8, 7), background);
    QCOMPARE(at(24, 31), background);
    QCOMPARE(at(23, 32), background);
    for (const QPoint& band :
        { QPoint(40, 30), QPoint(41, 30), QPoint(59, 30), QPoint(50, 20), QPoint(50, 39) })
        QCOMPARE(at(band.x(), band.y()), green);
    for (const QPoint& off :
        { QPoint(39, 30), QPoint(42, 30), QPoint(60, 30), QPoint(50, 22), QPoint(50, 40) })
        QCOMPARE(at(off.x(), off.y()), background);
}

void TestGlBackend::clippingPlanesApplyToFlaggedRecords_data()
{
    QTest::addColumn<bool>("flagged");
    QTest::addColumn<bool>("visible");

    QTest::newRow("recorded with the flag") << true << false;
    QTest::newRow("recorded without it") << false << true;
}

void TestGlBackend::clippingPlanesApplyToFlaggedRecords()
{
    QFETCH(bool, flagged);
    QFETCH(bool, visible);

    const std::uint32_t cube = addCube(m_store, m_entry, { 0, 0, 0 }, 1);
    m_store.setEffectiveMaterial(cube, flatMaterial({ 1, 0, 0, 1 }));
    const std::uint32_t right = addCube(m_store, m_entry, { 1.25f, 0, 0 }, 0.5f);
    m_store.setEffectiveMaterial(right, flatMaterial({ 0, 1, 0, 1 }));
    beginWorldFrame();
    // Keeps x >= 1 only.
    m_backend->addClipPlane(*m_frame, { 1, 0, 0, -1 });
    if (flagged)
        m_backend->setDrawListFlag(*m_frame);
    m_backend->drawChunk(*m_frame, cube);
    m_backend->drawChunk(*m_frame, right);
    m_backend->clearDrawListFlag(*m_frame);
    // An overlay recorded afterwards is not clipped.
    m_backend->beginTriangleList(*m_frame, { 0, 0, 1, 1 });
    m_backend->addQuad(
        *m_frame, { -2, -2, -2 }, { -1.5f, -2, -2 }, { -1.5f, -1.5f, -2 }, { -2, -1.5f, -2 });
    m_backend->endDrawList(*m_frame);
    drawFrame();
    QCOMPARE(pixel(centre, centre) == QColor(255, 0, 0), visible);
    // The part beyond the plane stays either way.
    QCOMPARE(pixel(centre + 20, centre), QColor(0, 255, 0));
    QCOMPARE(pixel(2, 2), QColor(0, 0, 255));
}

void TestGlBackend::backFacesAreCulledWhenAsked_data()
{
    QTest::addColumn<int>("cull");
    QTest::addColumn<bool>("visible");

    QTest::newRow("culling off") << 0 << true;
    QTest::newRow("culling on") << 1 << false;
}

void TestGlBackend::backFacesAreCulledWhenAsked()
{
    QFETCH(int, cull);
    QFETCH(bool, visible);

    // Clockwise as seen from the eye: a back face.
    const float positions[9] = { -1, -1, 0, 0, 1, 0, 1, -1, 0 };
    const std::uint32_t indices[3] = { 0, 1, 2 };
    const std::uint32_t back = m_store.addChunk(
        m_entry, PrimitiveTriangles, positions, nullptr, nullptr, 3, indices, 3, 0, 0, 0);
    m_store.setEffectiveMaterial(back, flatMaterial({ 1, 1, 0, 1 }));
    const std::uint32_t cube = addCube(m_store, m_entry, { 1.5f, 1.5f, 0 }, 0.5f);
    m_store.setEffectiveMaterial(cube, flatMaterial({ 1, 0, 0, 1 }));
    m_backend->setCullBackFaces(cull);
    beginWorldFrame();
    m_backend->drawChunk(*m_frame, back);
    m_backend->drawChunk(*m_frame, cube);
    drawFrame();
    QCOMPARE(pixel(centre, centre) == QColor(255, 255, 0), visible);
    // Front faces stay.
    QCOMPARE(pixel(centre + 24, centre + 24), QColor(255, 0, 0));
}

void TestGlBackend::litChunkIsLitByTheFrameLights()
{
    const std::uint32_t cube = addCube(m_store, m_entry, { 0, 0, 0 }, 1, true);
    m_store.setEffectiveMaterial(
        cube, m_table.addLit({ 0, 0, 0, 1 }, { 1, 0, 0, 1 }, { 0, 0, 0, 1 }, 64, 0));
    beginWorldFrame();
    m_backend->drawChunk(*m_frame, cube);
    drawFrame();
    // Without a light only the (black) emission and the global ambient light it.
    const QColor dark = pixel(centre, centre);

    beginWorldFrame();
    m_backend->addLight(*m_frame, { 0, 0, 0, 1 }, { 1, 1, 1, 1 }, { 0, 0, 0, 1 }, { 0, 0, 5 });
    m_backend->drawChunk(*m_frame, cube);
    drawFrame();
    const QColor lit = pixel(centre, centre);
    QVERIFY2(lit.red() > dark.red() + 100, qPrintable(QString::number(lit.red())));
    QCOMPARE(lit.green(), 0);
    QCOMPARE(lit.blue(), 0);
}

void TestGlBackend::litChunkWithoutNormalsIsDrawn()
{
    const std::uint32_t plain = addCube(m_store, m_entry, { 0, 0, 0 }, 1, false);
    const std::uint32_t withNormals = addCube(m_store, m_entry, { 1.5f, 0, 0 }, 0.5f, true);
    const std::uint32_t material
        = m_table.addLit({ 0, 0, 0, 1 }, { 0, 1, 0, 1 }, { 0, 0, 0, 1 }, 64, 0);
    m_store.setEffectiveMaterial(plain, material);
    m_store.setEffectiveMaterial(withNormals, material);
    beginWorldFrame();
    m_backend->addLight(*m_frame, { 0, 0, 0, 1 }, { 1, 1, 1, 1 }, { 0, 0, 0, 1 }, { 0, 0, 5 });
    // A chunk with normals first, so that the normal array would be left on.
    m_backend->drawChunk(*m_frame, withNormals);
    m_backend->drawChunk(*m_frame, plain);
    drawFrame();
    QVERIFY(pixel(centre, centre).green() > 100);
    QVERIFY(pixel(centre + 24, centre).green() > 100);
}

void TestGlBackend::transparentChunkBlendsAndWritesDepth()
{
    const std::uint32_t cube = addCube(m_store, m_entry, { 0, 0, 0 }, 1);
    m_store.setEffectiveMaterial(cube, flatMaterial({ 1, 1, 1, 0.5f }));
    beginWorldFrame();
    m_backend->drawChunk(*m_frame, cube);
    drawFrame();
    // Half white over the clear colour: only the top face is in front (both faces are drawn
    // without depth writes, so the bottom blends in too).
    const QColor blended = pixel(centre, centre);
    const QColor background = pixel(1, 1);
    QVERIFY(blended.red() > background.red() + 60);
    QVERIFY(blended.red() < 255);
    // The depth-only record wrote the cube's depth afterwards.
    QVERIFY(std::fabs(depth(centre, centre) - 3.5f / 9.0f) < 1e-3f);
}

void TestGlBackend::texturesBindOnlyWhenEnabled()
{
    const unsigned char green[4 * 4]
        = { 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255 };
    const std::uint32_t texture = m_backend->createTexture(2, 2, 1, true, green);
    QVERIFY(texture != 0);
    const std::uint32_t cube = addCube(m_store, m_entry, { 0, 0, 0 }, 1, true, true);
    m_store.setEffectiveMaterial(
        cube, m_table.addLit({ 1, 1, 1, 1 }, { 1, 1, 1, 1 }, { 0, 0, 0, 1 }, 0, texture));

    for (bool enabled : { false, true }) {
        m_backend->setTexturesEnabled(enabled);
        beginWorldFrame();
        m_backend->addLight(*m_frame, { 1, 1, 1, 1 }, { 1, 1, 1, 1 }, { 0, 0, 0, 1 }, { 0, 0, 5 });
        m_backend->drawChunk(*m_frame, cube);
        drawFrame();
        const QColor seen = pixel(centre, centre);
        QCOMPARE(seen.green(), 255);
        QCOMPARE(seen.red(), enabled ? 0 : 255);
        QVERIFY(!glIsEnabled(GL_TEXTURE_2D));
    }
    m_backend->deleteTexture(texture);
    QVERIFY(!glIsTexture(texture));
    m_backend->deleteTexture(0);
}

void TestGlBackend::textureFiltering_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("mipmaps");
    QTest::addColumn<int>("minification");
    QTest::addColumn<int>("magnification");
    QTest::addColumn<bool>("generated");

    QTest::newRow("large, linear with mipmaps asked")
        << 4096 << 4096 << 1 << true << GL_NEAREST << GL_NEAREST << false;
    QTest::newRow("wide, linear with mipmaps")
        << 4096 << 2048 << 1 << true << GL_LINEAR_MIPMAP_LINEAR << GL_LINEAR << true;
    QTest::newRow("wide, nearest with mipmaps")
        << 4096 << 2048 << 0 << true << GL_NEAREST_MIPMAP_NEAREST << GL_NEAREST << true;
    QTest::newRow("small, linear") << 64 << 32 << 1 << false << GL_LINEAR << GL_LINEAR << false;
    QTest::newRow("small, nearest") << 64 << 32 << 0 << false << GL_NEAREST << GL_NEAREST << false;
}

void TestGlBackend::textureFiltering()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, filter);
    QFETCH(bool, mipmaps);
    QFETCH(int, minification);
    QFETCH(int, magnification);
    QFETCH(bool, generated);

    GLint maximum = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maximum);
    if (maximum < width)
        QSKIP("The GL implementation has no textures this large.");
    // Without pixels the texture's storage is made, its content left undefined.
    const std::uint32_t texture = m_backend->createTexture(width, height, filter, mipmaps, nullptr);
    QVERIFY(texture != 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
    QCOMPARE(value, minification);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &value);
    QCOMPARE(value, magnification);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, &value);
    QCOMPARE(value != 0, generated);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
    QCOMPARE(value, GL_REPEAT);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &value);
    QCOMPARE(value, GL_REPEAT);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &value);
    QCOMPARE(value, width);
    glBindTexture(GL_TEXTURE_2D, 0);
    m_backend->deleteTexture(texture);
}

void TestGlBackend::drawLeavesNoStateSwitchedOn()
{
    const std::uint32_t lit = addCube(m_store, m_entry, { 0, 0, 0 }, 1, true, true);
    m_store.setEffectiveMaterial(
        lit, m_table.addLit({ 0, 0, 0, 1 }, { 1, 0, 0, 1 }, { 0, 0, 0, 1 }, 64, 0));
    const std::uint32_t glass = addCube(m_store, m_entry, { 1, 1, 0 }, 0.5f);
    m_store.setEffectiveMaterial(glass, flatMaterial({ 0, 0, 1, 0.3f }));
    const unsigned char white[4] = { 255, 255, 255, 255 };
    const std::uint32_t texture = m_backend->createTexture(1, 1, 1, true, white);
    const std::uint32_t textured = addCube(m_store, m_entry, { -1, -1, 0 }, 0.5f, true, true);
    m_store.setEffectiveMaterial(
        textured, m_table.addLit({ 0, 0, 0, 1 }, { 1, 1, 1, 1 }, { 0, 0, 0, 1 }, 64, texture));

    m_backend->setCullBackFaces(1);
    m_backend->setMultisample(true);
    m_backend->setTexturesEnabled(true);
    beginWorldFrame();
    for (int i = 0; i < 6; ++i) {
        m_backend->addLight(
            *m_frame, { 0.1f, 0.1f, 0.1f, 1 }, { 1, 1, 1, 1 }, { 1, 1, 1, 1 }, { float(i), 0, 5 });
        m_backend->addClipPlane(*m_frame, { 0, 0, 1, 10.0f + i });
    }
    m_backend->setDrawListFlag(*m_frame);
    m_backend->drawChunk(*m_frame, lit);
    m_backend->drawChunk(*m_frame, textured);
    m_backend->drawChunk(*m_frame, glass);
    m_backend->drawChunkCoded(*m_frame, lit, 7);
    m_backend->clearDrawListFlag(*m_frame);
    m_backend->beginLineList(*m_frame, { 0, 0, 0, 1 }, 3);
    m_backend->addVertex(*m_frame, { -2, 0, 0 }, { 0, 0 }, { 0, 0, 0 });
    m_backend->addVertex(*m_frame, { 2, 0, 0 }, { 0, 0 }, { 0, 0, 0 });
    m_backend->endDrawList(*m_frame);
    m_backend->outlineScreenRect(*m_frame, { 0, 0 }, { 10, 10 }, { 1, 1, 1, 0.5f }, 1);
    drawFrame();
    QVERIFY(pixel(centre, centre).red() > 50);
    QCOMPARE(pixel(centre, centre).green(), 0);
    QCOMPARE(glGetError(), GLenum(GL_NO_ERROR));

    for (int j = 0; j < 8; ++j)
        QVERIFY2(!glIsEnabled(GL_LIGHT0 + j), qPrintable(QString("light %1").arg(j)));
    for (int j = 0; j < 6; ++j)
        QVERIFY2(!glIsEnabled(GL_CLIP_PLANE0 + j), qPrintable(QString("plane %1").arg(j)));
    QVERIFY(!glIsEnabled(GL_CULL_FACE));
    QVERIFY(!glIsEnabled(GL_BLEND));
    QVERIFY(!glIsEnabled(GL_DEPTH_TEST));
    QVERIFY(!glIsEnabled(GL_LIGHTING));
    QVERIFY(!glIsEnabled(GL_MULTISAMPLE));
    QVERIFY(!glIsEnabled(GL_TEXTURE_2D));
    QVERIFY(!glIsEnabled(GL_VERTEX_ARRAY));
    QVERIFY(!glIsEnabled(GL_NORMAL_ARRAY));
    QVERIFY(!glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    GLboolean depthMask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    QVERIFY(depthMask);
    GLboolean colorMask[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    QVERIFY(colorMask[0] && colorMask[1] && colorMask[2] && colorMask[3]);
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    QCOMPARE(bound, 0);
    m_backend->deleteTexture(texture);
}

QTEST_MAIN(TestGlBackend)
#include "tst_glBackend.moc"
