// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/geometry3D/MeshIndex.h"

#include <QSet>
#include <QVariant>
#include <QtTest>

#include <type_traits>

using geometry3D::FaceIndex;
using geometry3D::LineIndex;
using geometry3D::PolygonIndex;

class TestMeshIndex : public QObject
{
    Q_OBJECT

private slots:
    void defaultMeansNone()
    {
        QCOMPARE(FaceIndex().value(), -1);
        QVERIFY(!FaceIndex().isValid());
        QVERIFY(FaceIndex(0).isValid());
        QVERIFY(!PolygonIndex(-3).isValid());
    }

    void kindsDoNotMix()
    {
        // A face number cannot be passed where a polygon or line number is expected.
        QVERIFY((!std::is_convertible<FaceIndex, PolygonIndex>::value));
        QVERIFY((!std::is_convertible<LineIndex, FaceIndex>::value));
        QVERIFY((!std::is_convertible<int, FaceIndex>::value));
    }

    void comparesAndHashesByValue()
    {
        QVERIFY(FaceIndex(2) == FaceIndex(2));
        QVERIFY(FaceIndex(2) != FaceIndex(3));
        QVERIFY(FaceIndex(2) < FaceIndex(3));
        const QSet<LineIndex> lines { LineIndex(1), LineIndex(1), LineIndex(4) };
        QCOMPARE(lines.size(), 2);
    }

    void travelsInVariants()
    {
        // Queued signals of picking and measuring carry the numbers as variants.
        const QVariant value = QVariant::fromValue(PolygonIndex(7));
        QCOMPARE(value.value<PolygonIndex>(), PolygonIndex(7));
    }
};

QTEST_APPLESS_MAIN(TestMeshIndex)
#include "tst_meshIndex.moc"
