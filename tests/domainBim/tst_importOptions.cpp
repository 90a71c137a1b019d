// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/imports/ImportOptions.h"
#include "geometry/geometry3D/STR.h"
#include "model/filters/FilterBookmark.h"

#include "support/geometryTestSupport.h"

#include <QtTest>

#include <cmath>

using domainBim::ImportOptions;
using geometry3D::Point;
using geometry3D::STR;

namespace {

Point transformed(const ImportOptions& options, const Point& point)
{
    Point result = point;
    options.importTransformation().apply(result);
    return result;
}

bool isIdentityMatrix(const vmp::aMatrix& matrix)
{
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (matrix(i, j) != (i == j ? 1.0 : 0.0))
                return false;
        }
    }
    return true;
}

} // namespace

class TestImportOptions : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const ImportOptions options;
        QCOMPARE(options.scaleFactor, 1.0);
        QCOMPARE(options.shift, Point());
        QCOMPARE(options.rotationAngle(), 0.0);
        QCOMPARE(options.rotationSin(), 0.0);
        QCOMPARE(options.rotationCos(), 1.0);
        QCOMPARE(options.axisOrder, (std::array<int, 3> { { 0, 1, 2 } }));
        QVERIFY(options.readOpenings && !options.readGenericObjects && options.readObjectData);
        QVERIFY(options.groupObjects && options.resolveReferences && options.importTextures);
        QVERIFY(options.createBuildingStructure && options.integrateBuildingStructure);
        QVERIFY(options.ifcCcwFaces && options.ifcSimpleRebar && options.fixShapes);
        QVERIFY(options.importAllProperties && options.importAnnotations && options.useGuid);
        QCOMPARE(options.modelingPrecision, 1e-5);
        QCOMPARE(options.mergeFacesMode, 1);
        QCOMPARE(options.mergePropertiesMode, 0);
        QCOMPARE(options.pointReduction, 1);
        QCOMPARE(options.separator, QLatin1Char(','));
        QCOMPARE(options.levelOfDetail, -1);
        QVERIFY(!options.transparentColor.isValid());
        QVERIFY(!options.additionalPropertiesTime.isValid());
        QVERIFY(
            !options.applyToAll && options.modelId.isEmpty() && options.ignoreFilters.isEmpty());
    }

    void defaultOptionsGiveTheIdentity()
    {
        const STR transformation = ImportOptions().importTransformation();
        QCOMPARE(transformation.scale, Point(1, 1, 1));
        QCOMPARE(transformation.translation, Point());
        QCOMPARE(transformation.centre, Point());
        QVERIFY(isIdentityMatrix(transformation.rotation));
        QVERIFY(!transformation.reverse);
    }

    void negligibleShiftDoesNotTranslate_data()
    {
        QTest::addColumn<Point>("shift");
        QTest::addColumn<Point>("translation");
        QTest::newRow("below threshold") << Point(1e-7, 0, 0) << Point();
        QTest::newRow("at threshold") << Point(1e-6, -1e-6, 1e-6) << Point();
        QTest::newRow("small z above threshold") << Point(0, 0, 2e-6) << Point(0, 0, -2e-6);
        // One component above the threshold moves all three, the tiny ones included.
        QTest::newRow("one large component")
            << Point(1e-7, 500000.0, 0) << Point(-1e-7, -500000.0, 0);
    }
    void negligibleShiftDoesNotTranslate()
    {
        QFETCH(Point, shift);
        QFETCH(Point, translation);
        ImportOptions options;
        options.shift = shift;
        QCOMPARE(options.importTransformation().translation, translation);
    }

    void rotationPointWithoutAngleEqualsNoRotation()
    {
        ImportOptions options;
        options.rotationPoint = Point(10, 0, 0);
        const STR transformation = options.importTransformation();
        QCOMPARE(transformation.centre, Point(10, 0, 0));
        QVERIFY(isIdentityMatrix(transformation.rotation));
        COMPARE_POINTS(transformed(options, Point(3, 4, 5)), Point(3, 4, 5));
    }

    void quarterTurnAboutTheOrigin()
    {
        ImportOptions options;
        options.setRotationAngle(90);
        QCOMPARE(options.rotationAngle(), 90.0);
        QCOMPARE(options.rotationSin(), 1.0);
        QVERIFY(std::abs(options.rotationCos()) < 1e-15);
        COMPARE_POINTS(transformed(options, Point(1, 0, 0)), Point(0, 1, 0));
    }

    void scaleShiftThenTurnAboutTheRotationPoint_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<Point>("shift");
        QTest::addColumn<double>("angle");
        QTest::addColumn<Point>("centre");
        QTest::addColumn<Point>("input");
        QTest::newRow("scale only")
            << 0.001 << Point() << 0.0 << Point() << Point(1000, 2000, 3000);
        QTest::newRow("shift only")
            << 1.0 << Point(100, 200, 5) << 0.0 << Point() << Point(1, 2, 3);
        QTest::newRow("turn about a point")
            << 1.0 << Point() << 30.0 << Point(10, 20, 7) << Point(15, 25, 1);
        QTest::newRow("all three")
            << 0.5 << Point(1000, -2000, 10) << -45.0 << Point(3, 4, 0) << Point(2100, -3900, 40);
        QTest::newRow("georeferenced") << 1.0 << Point(3500000, 5800000, 100) << 12.5
                                       << Point(0, 0, 0) << Point(3500123.25, 5800456.5, 112);
    }
    void scaleShiftThenTurnAboutTheRotationPoint()
    {
        QFETCH(double, scale);
        QFETCH(Point, shift);
        QFETCH(double, angle);
        QFETCH(Point, centre);
        QFETCH(Point, input);
        ImportOptions options;
        options.scaleFactor = scale;
        options.shift = shift;
        options.setRotationAngle(angle);
        options.rotationPoint = centre;

        const Point q = input * scale - shift;
        const double radians = angle * M_PI / 180.0;
        const double c = std::cos(radians);
        const double s = std::sin(radians);
        const Point expected(centre.x + c * (q.x - centre.x) - s * (q.y - centre.y),
            centre.y + s * (q.x - centre.x) + c * (q.y - centre.y), q.z);
        const Point actual = transformed(options, input);
        QVERIFY2(nearlyEqual(actual, expected, 1e-9 * (1 + std::abs(expected.x))),
            QTest::toString(actual));
    }

    void axisCodesSwapYAndZ()
    {
        ImportOptions options;
        options.axisOrder = { { 0, -3, 1 } };
        Point point(1, 2, 3);
        point.reorderAxes(options.axisOrder[0], options.axisOrder[1], options.axisOrder[2]);
        QCOMPARE(point, Point(1, -3, 2));
    }

    void adjustForSuffix_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("reads");
        QTest::newRow("vqixml") << "vqixml" << false;
        QTest::newRow("upper case") << "VQIXML" << false;
        QTest::newRow("binary") << "vqib" << false;
        QTest::newRow("ifc") << "ifc" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("vq2") << "vq2" << true;
    }
    void adjustForSuffix()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, reads);
        ImportOptions options;
        options.readGenericObjects = true;
        options.adjustForSuffix(suffix);
        QCOMPARE(options.readOpenings, reads);
        QCOMPARE(options.readGenericObjects, reads);
        // Nothing else changes.
        QVERIFY(options.readObjectData && options.createBuildingStructure);
    }

    void copyIsIndependentOfItsSource()
    {
        ImportOptions source;
        model::FilterBookmark rule(QStringLiteral("rule"));
        rule.setName(QStringLiteral("Leave out"));
        source.ignoreFilters.append(rule);
        source.transparentColor = QColor(10, 20, 30);
        source.additionalPropertiesTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
        source.setRotationAngle(30);
        source.axisOrder = { { 1, 0, -3 } };
        source.colorShift = { { 5, -5, 10 } };
        source.shift = Point(1, 2, 3);
        source.modelName = QStringLiteral("Model");

        ImportOptions copy(source);
        ImportOptions assigned;
        assigned = source;
        for (const ImportOptions* options : { &copy, &assigned }) {
            QCOMPARE(options->ignoreFilters.size(), 1);
            QCOMPARE(options->ignoreFilters.first().name(), QStringLiteral("Leave out"));
            QCOMPARE(options->transparentColor, QColor(10, 20, 30));
            QCOMPARE(options->additionalPropertiesTime, source.additionalPropertiesTime);
            QCOMPARE(options->rotationAngle(), 30.0);
            QCOMPARE(options->rotationSin(), source.rotationSin());
            QCOMPARE(options->axisOrder, source.axisOrder);
            QCOMPARE(options->colorShift, source.colorShift);
            QCOMPARE(options->shift, Point(1, 2, 3));
            QCOMPARE(options->modelName, QStringLiteral("Model"));
        }

        source.ignoreFilters.first().setName(QStringLiteral("Changed"));
        source.ignoreFilters.append(model::FilterBookmark(QStringLiteral("second")));
        source.transparentColor = QColor(Qt::red);
        source.additionalPropertiesTime = QDateTime();
        source.setRotationAngle(0);
        QCOMPARE(copy.ignoreFilters.size(), 1);
        QCOMPARE(copy.ignoreFilters.first().name(), QStringLiteral("Leave out"));
        QCOMPARE(copy.transparentColor, QColor(10, 20, 30));
        QVERIFY(copy.additionalPropertiesTime.isValid());
        QCOMPARE(copy.rotationAngle(), 30.0);

        const ImportOptions& same = assigned;
        assigned = same;
        QCOMPARE(assigned.modelName, QStringLiteral("Model"));
    }
};

QTEST_GUILESS_MAIN(TestImportOptions)
#include "tst_importOptions.moc"
