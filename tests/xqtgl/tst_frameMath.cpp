// SPDX-License-Identifier: GPL-3.0-or-later
#include "xqtgl/render/frameMath.h"

#include <QMatrix4x4>
#include <QtTest>

using namespace xqtgl;

namespace {

Matrix4f toArray(const QMatrix4x4& m)
{
    Matrix4f result;
    std::copy(m.constData(), m.constData() + 16, result.begin());
    return result;
}

bool closeTo(const Matrix4f& a, const QMatrix4x4& b, float tolerance = 1e-5f)
{
    const Matrix4f expected = toArray(b);
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(a[i] - expected[i]) > tolerance)
            return false;
    }
    return true;
}

/// Largest absolute element, the scale of rounding errors.
float maxAbs(const QMatrix4x4& m)
{
    float result = 0;
    for (int i = 0; i < 16; ++i)
        result = std::max(result, std::fabs(m.constData()[i]));
    return result;
}

float distanceTo(const Vector4f& plane, const QVector3D& p)
{
    return plane[0] * p.x() + plane[1] * p.y() + plane[2] * p.z() + plane[3];
}

QMatrix4x4 perspectiveView(const QVector3D& eye, const QVector3D& target)
{
    QMatrix4x4 projection;
    projection.perspective(45.0f, 1.5f, 0.1f, 100.0f);
    QMatrix4x4 view;
    view.lookAt(eye, target, QVector3D(0, 0, 1));
    return projection * view;
}

} // namespace

Q_DECLARE_METATYPE(QMatrix4x4)

/// Matrix maths of the render frame, checked against Qt's matrices.
class TestFrameMath : public QObject
{
    Q_OBJECT

private slots:
    void lookAtAgreesWithQt_data();
    void lookAtAgreesWithQt();
    void lookAtWithDegenerateDirections();
    void productAppliesTheFirstMatrixFirst_data();
    void productAppliesTheFirstMatrixFirst();
    void inverseAgreesWithQt_data();
    void inverseAgreesWithQt();
    void singularMatrixComesBackUnchanged();
    void frustumHoldsTheLookedAtPoint_data();
    void frustumHoldsTheLookedAtPoint();
    void frustumPlaneOrderAndAbsoluteNormals();
};

void TestFrameMath::lookAtAgreesWithQt_data()
{
    QTest::addColumn<QVector3D>("eye");
    QTest::addColumn<QVector3D>("target");
    QTest::addColumn<QVector3D>("up");

    QTest::newRow("down the y axis")
        << QVector3D(0, -10, 0) << QVector3D(0, 0, 0) << QVector3D(0, 0, 1);
    QTest::newRow("oblique") << QVector3D(12, -7, 5) << QVector3D(1, 2, 3) << QVector3D(0, 0, 1);
    QTest::newRow("up not unit") << QVector3D(3, 4, 5) << QVector3D(-1, 0, 2)
                                 << QVector3D(0, 0.5f, 3);
    QTest::newRow("far from the origin")
        << QVector3D(1000, 2000, 50) << QVector3D(990, 2010, 40) << QVector3D(0, 0, 1);
}

void TestFrameMath::lookAtAgreesWithQt()
{
    QFETCH(QVector3D, eye);
    QFETCH(QVector3D, target);
    QFETCH(QVector3D, up);

    QMatrix4x4 expected;
    expected.lookAt(eye, target, up);
    const Matrix4f m = lookAtMatrix({ eye.x(), eye.y(), eye.z() },
        { target.x(), target.y(), target.z() }, { up.x(), up.y(), up.z() });
    // Translations grow with the distance from the origin; compare relative to it.
    const float tolerance = 1e-5f * std::max(1.0f, eye.length());
    QVERIFY(closeTo(m, expected, tolerance));
}

void TestFrameMath::lookAtWithDegenerateDirections()
{
    // Eye on the target and up along the view: nothing is divided by zero.
    const Matrix4f m = lookAtMatrix({ 1, 2, 3 }, { 1, 2, 3 }, { 0, 0, 1 });
    for (float value : m)
        QVERIFY(std::isfinite(value));
    const Matrix4f along = lookAtMatrix({ 0, 0, 5 }, { 0, 0, 0 }, { 0, 0, 1 });
    for (float value : along)
        QVERIFY(std::isfinite(value));
    QCOMPARE(along[15], 1.0f);
}

void TestFrameMath::productAppliesTheFirstMatrixFirst_data()
{
    QTest::addColumn<QMatrix4x4>("a");
    QTest::addColumn<QMatrix4x4>("b");

    QMatrix4x4 translate;
    translate.translate(1, 2, 3);
    QMatrix4x4 rotate;
    rotate.rotate(30, 0, 0, 1);
    QMatrix4x4 scale;
    scale.scale(2, 3, 4);
    QMatrix4x4 projection;
    projection.perspective(60, 1.3f, 0.5f, 50);
    QMatrix4x4 view;
    view.lookAt(QVector3D(5, 5, 5), QVector3D(0, 0, 0), QVector3D(0, 0, 1));

    QTest::newRow("translate then rotate") << translate << rotate;
    QTest::newRow("rotate then translate") << rotate << translate;
    QTest::newRow("scale then project") << scale << projection;
    QTest::newRow("view then projection") << view << projection;
}

void TestFrameMath::productAppliesTheFirstMatrixFirst()
{
    QFETCH(QMatrix4x4, a);
    QFETCH(QMatrix4x4, b);

    const Matrix4f product = multiplyMatrices(toArray(a), toArray(b));
    QVERIFY(closeTo(product, b * a, 1e-5f * std::max(1.0f, maxAbs(b * a))));
}

void TestFrameMath::inverseAgreesWithQt_data()
{
    QTest::addColumn<QMatrix4x4>("m");

    QMatrix4x4 rigid;
    rigid.translate(4, -2, 7);
    rigid.rotate(47, 1, 2, 3);
    QMatrix4x4 scaled;
    scaled.scale(0.5f, 2, 8);
    scaled.rotate(-20, 0, 1, 0);
    QMatrix4x4 projection;
    projection.perspective(45, 1.5f, 0.1f, 100);
    QMatrix4x4 view;
    view.lookAt(QVector3D(10, -10, 6), QVector3D(0, 0, 1), QVector3D(0, 0, 1));

    QTest::newRow("rigid") << rigid;
    QTest::newRow("scaled") << scaled;
    QTest::newRow("view projection") << projection * view;
    QTest::newRow("general") << QMatrix4x4(2, 1, 0, 3, 0, 1, 4, 1, 1, 0, 1, 2, 0.5f, 0, 0, 1);
}

void TestFrameMath::inverseAgreesWithQt()
{
    QFETCH(QMatrix4x4, m);

    bool invertible = false;
    const QMatrix4x4 expected = m.inverted(&invertible);
    QVERIFY(invertible);
    QVERIFY(closeTo(invertMatrix(toArray(m)), expected, 1e-5f * std::max(1.0f, maxAbs(expected))));
    // And the product with the matrix is the identity.
    const Matrix4f identity = multiplyMatrices(invertMatrix(toArray(m)), toArray(m));
    QVERIFY(closeTo(identity, QMatrix4x4(), 1e-4f));
}

void TestFrameMath::singularMatrixComesBackUnchanged()
{
    const Matrix4f zero {};
    QVERIFY(invertMatrix(zero) == zero);
    // Two equal rows.
    const Matrix4f singular = { 1, 1, 0, 0, 2, 2, 0, 0, 3, 3, 1, 0, 4, 4, 0, 1 };
    QVERIFY(invertMatrix(singular) == singular);
}

void TestFrameMath::frustumHoldsTheLookedAtPoint_data()
{
    QTest::addColumn<QVector3D>("eye");
    QTest::addColumn<QVector3D>("target");

    QTest::newRow("near the origin") << QVector3D(10, -10, 6) << QVector3D(0, 0, 1);
    QTest::newRow("looking up") << QVector3D(0, 0, -5) << QVector3D(1, 1, 3);
    QTest::newRow("far from the origin") << QVector3D(5000, 3000, 20) << QVector3D(4990, 3010, 5);
}

void TestFrameMath::frustumHoldsTheLookedAtPoint()
{
    QFETCH(QVector3D, eye);
    QFETCH(QVector3D, target);

    const FrustumPlanes frustum = frustumPlanes(toArray(perspectiveView(eye, target)));
    const QVector3D behind = eye + (eye - target).normalized() * 2;
    bool behindOutside = false;
    for (const Vector4f& plane : frustum.planes) {
        QVERIFY(std::fabs(QVector3D(plane[0], plane[1], plane[2]).length() - 1) < 1e-5f);
        QVERIFY(distanceTo(plane, target) >= 0);
        behindOutside = behindOutside || distanceTo(plane, behind) < 0;
    }
    QVERIFY(behindOutside);
    // The near plane is the one that leaves out points behind the eye.
    QVERIFY(distanceTo(frustum.planes[4], behind) < 0);
}

void TestFrameMath::frustumPlaneOrderAndAbsoluteNormals()
{
    // An orthographic box from -1 to 1 seen from +z: plane i faces into the box.
    QMatrix4x4 ortho;
    ortho.ortho(-1, 1, -1, 1, 1, 3);
    QMatrix4x4 view;
    view.lookAt(QVector3D(0, 0, 2), QVector3D(0, 0, 0), QVector3D(0, 1, 0));
    const FrustumPlanes frustum = frustumPlanes(toArray(ortho * view));
    const QVector3D normals[6]
        = { { 1, 0, 0 }, { -1, 0, 0 }, { 0, -1, 0 }, { 0, 1, 0 }, { 0, 0, -1 }, { 0, 0, 1 } };
    for (int p = 0; p < 6; ++p) {
        const Vector4f& plane = frustum.planes[p];
        QVERIFY2((QVector3D(plane[0], plane[1], plane[2]) - normals[p]).length() < 1e-5f,
            qPrintable(QString::number(p)));
        QCOMPARE(distanceTo(plane, QVector3D(0, 0, 0)), 1.0f);
        const Vector4f& absolute = frustum.absoluteNormals[p];
        QCOMPARE(absolute[0], std::fabs(plane[0]));
        QCOMPARE(absolute[1], std::fabs(plane[1]));
        QCOMPARE(absolute[2], std::fabs(plane[2]));
    }
}

QTEST_APPLESS_MAIN(TestFrameMath)
#include "tst_frameMath.moc"
