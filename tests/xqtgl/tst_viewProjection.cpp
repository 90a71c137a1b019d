// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/camera/xQGLCamera.h"
#include "xqtgl/render/frameMath.h"
#include "xqtgl/view/PickCodeCollector.h"
#include "xqtgl/view/viewProjection.h"

#include <QMatrix4x4>
#include <QtTest>

#include <cmath>

using namespace xqtgl;

namespace {

const int width = 800;
const int height = 600;

xQGLCamera makeCamera(int projection)
{
    xQGLCamera camera;
    camera.setAspectRatio(double(width) / height);
    camera.setEye({ 10, -20, 8 });
    camera.setPoi({ 1, 2, 1 });
    camera.setProjection(projection);
    camera.setOrthoHeight(6);
    return camera;
}

Matrix4f viewProjectionOf(const xQGLCamera& camera)
{
    return multiplyMatrices(cameraViewMatrix(camera), cameraProjectionMatrix(camera));
}

bool fuzzyEqual(const Matrix4f& a, const QMatrix4x4& b, float tolerance)
{
    for (int i = 0; i < 16; ++i) {
        if (std::abs(a[i] - b.constData()[i]) > tolerance * std::max(1.0f, std::abs(a[i])))
            return false;
    }
    return true;
}

} // namespace

/// Going between model points, the camera's view volume and view pixels: the camera's
/// matrices, projection to pixels and back, the near plane, the pick matrix, and the codes of a
/// colour-coded picture.
class TestViewProjection : public QObject
{
    Q_OBJECT

private slots:
    void perspectiveMatchesTheStandardOne();
    void orthographicSpansTheOrthoBox();
    void pointOfInterestProjectsToTheCentre_data();
    void pointOfInterestProjectsToTheCentre();
    void unprojectReturnsTheProjectedPoint_data();
    void unprojectReturnsTheProjectedPoint();
    void pointsInTheEyePlaneAreClamped();
    void nearPlaneSide();
    void pickMatrixMapsTheRectangleOntoTheView();
    void codesAreCollectedOnceInOrder();
};

void TestViewProjection::perspectiveMatchesTheStandardOne()
{
    const xQGLCamera camera = makeCamera(0);
    QMatrix4x4 expected;
    expected.perspective(float(camera.angle()), float(camera.aspectRatio()), float(camera.near()),
        float(camera.far()));
    QVERIFY(fuzzyEqual(cameraProjectionMatrix(camera), expected, 1e-5f));
    QMatrix4x4 view;
    view.lookAt(QVector3D(10, -20, 8), QVector3D(1, 2, 1), QVector3D(0, 0, 1));
    QVERIFY(fuzzyEqual(cameraViewMatrix(camera), view, 1e-5f));
}

void TestViewProjection::orthographicSpansTheOrthoBox()
{
    const xQGLCamera camera = makeCamera(1);
    const Matrix4f projection = cameraProjectionMatrix(camera);
    const double w = 6.0 * camera.aspectRatio();
    QVERIFY(qAbs(projection[0] - 1.0 / w) < 1e-6);
    QCOMPARE(projection[5], 1.0f / 6.0f);
    QCOMPARE(projection[10], float(-2.0 / camera.far()));
    QCOMPARE(projection[14], -1.0f);
    QCOMPARE(projection[15], 1.0f);
    QCOMPARE(projection[11], 0.0f);
    // A point at the top right of the box, 0 deep, lands in the corner of the unit cube.
    const float clipX = projection[0] * float(w);
    QVERIFY(qAbs(clipX - 1.0f) < 1e-6f);
}

void TestViewProjection::pointOfInterestProjectsToTheCentre_data()
{
    QTest::addColumn<int>("projection");
    QTest::newRow("perspective") << 0;
    QTest::newRow("orthographic") << 1;
}

void TestViewProjection::pointOfInterestProjectsToTheCentre()
{
    QFETCH(int, projection);
    const xQGLCamera camera = makeCamera(projection);
    const QPoint centre = projectToPixel(viewProjectionOf(camera), width, height, camera.poi());
    QVERIFY(qAbs(centre.x() - width / 2) <= 1);
    QVERIFY(qAbs(centre.y() - height / 2) <= 1);
    // Up in the model is up on the screen (pixel rows grow downwards).
    const QPoint above = projectToPixel(
        viewProjectionOf(camera), width, height, camera.poi() + geometry3D::Point(0, 0, 1));
    QVERIFY(above.y() < centre.y());
}

void TestViewProjection::unprojectReturnsTheProjectedPoint_data()
{
    QTest::addColumn<int>("projection");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("perspective") << 0 << 1e-3;
    // Depth 0 to far (30000) in single precision resolves about 2e-3 along the view.
    QTest::newRow("orthographic") << 1 << 5e-3;
}

void TestViewProjection::unprojectReturnsTheProjectedPoint()
{
    QFETCH(int, projection);
    QFETCH(double, tolerance);
    const xQGLCamera camera = makeCamera(projection);
    const Matrix4f viewProjection = viewProjectionOf(camera);
    const Matrix4f inverse = invertMatrix(viewProjection);
    for (const geometry3D::Point& point :
        { geometry3D::Point(1, 2, 1), geometry3D::Point(-3, 4, 0), geometry3D::Point(5, 5, 5) }) {
        // The exact pixel and depth of the point.
        double clip[4];
        for (int row = 0; row < 4; ++row) {
            clip[row] = viewProjection[row] * point.x + viewProjection[4 + row] * point.y
                + viewProjection[8 + row] * point.z + viewProjection[12 + row];
        }
        const double x = width * (clip[0] / clip[3] + 1) / 2;
        const double y = height * (1 - (clip[1] / clip[3] + 1) / 2);
        const double depth = (clip[2] / clip[3] + 1) / 2;
        const geometry3D::Point back = unprojectPixel(inverse, width, height, x, y, depth);
        QVERIFY2(back.distance(point) < tolerance, qPrintable(back.toString(6, ' ')));
        const QPoint pixel = projectToPixel(viewProjection, width, height, point);
        QCOMPARE(pixel, QPoint(int(x), int(y)));
    }
}

void TestViewProjection::pointsInTheEyePlaneAreClamped()
{
    const xQGLCamera camera = makeCamera(0);
    // w is 0 at the eye: the pixel must still be a defined number.
    const QPoint pixel = projectToPixel(viewProjectionOf(camera), width, height, camera.eye());
    Q_UNUSED(pixel)
    const QPoint never = projectToPixel(Matrix4f {}, width, height, camera.poi());
    QCOMPARE(never, QPoint(0, 0));
}

void TestViewProjection::nearPlaneSide()
{
    const xQGLCamera camera = makeCamera(0);
    const geometry3D::Point forward = camera.viewDirection().normalized();
    QVERIFY(isInFrontOfNearPlane(camera, camera.poi()));
    QVERIFY(!isInFrontOfNearPlane(camera, camera.eye()));
    QVERIFY(!isInFrontOfNearPlane(camera, camera.eye() - forward));
    // On the near plane and just in front of it.
    QVERIFY(isInFrontOfNearPlane(camera, camera.eye() + forward * camera.near()));
    QVERIFY(!isInFrontOfNearPlane(camera, camera.eye() + forward * (camera.near() - 1e-3)));
}

void TestViewProjection::pickMatrixMapsTheRectangleOntoTheView()
{
    // The rectangle (100, 50) to (300, 150) in pixels from the top left.
    const Matrix4f pick = pickMatrix(100, 50, 200, 100, width, height);
    auto mapped = [&pick](double px, double py) {
        const double ndcX = 2.0 * px / width - 1.0;
        const double ndcY = 1.0 - 2.0 * py / height;
        return QPointF(pick[0] * ndcX + pick[12], pick[5] * ndcY + pick[13]);
    };
    const QPointF centre = mapped(200, 100);
    QVERIFY(qAbs(centre.x()) < 1e-6 && qAbs(centre.y()) < 1e-6);
    const QPointF topLeft = mapped(100, 50);
    QVERIFY(qAbs(topLeft.x() + 1) < 1e-6 && qAbs(topLeft.y() - 1) < 1e-6);
    const QPointF bottomRight = mapped(300, 150);
    QVERIFY(qAbs(bottomRight.x() - 1) < 1e-6 && qAbs(bottomRight.y() + 1) < 1e-6);
}

void TestViewProjection::codesAreCollectedOnceInOrder()
{
    PickCodeCollector collector;
    const std::uint8_t pixels[] = {
        0, 0, 0, 0, // background
        2, 0, 0, 255, // 2
        1, 1, 0, 255, // 257
        2, 0, 0, 255, // 2 again
        0, 0, 1, 0, // 65536
        1, 1, 0, 255, // 257 again
    };
    collector.addRgbaPixels(pixels, 6);
    QCOMPARE(collector.codes(), std::vector<std::uint32_t>({ 2, 257, 65536 }));
    collector.addPixel(255, 255, 255);
    collector.addPixel(2, 0, 0);
    QCOMPARE(collector.codes(), std::vector<std::uint32_t>({ 2, 257, 65536, 0xffffff }));
}

QTEST_MAIN(TestViewProjection)
#include "tst_viewProjection.moc"
