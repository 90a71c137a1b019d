// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/operations/contacts.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "geometry/geometry3D/BoundingBox.h"

#include "elementTestSupport.h"
#include "support/geometryTestSupport.h"

#include <QtTest>

#include <memory>

using domainGeometry3D::Surface;
using geometry3D::Point;

namespace {

std::unique_ptr<Surface> box(const QString& name, const Point& minimum, const Point& size)
{
    auto s = std::make_unique<Surface>(nullptr, name.toLower(), name);
    s->setBox(boxCorners(minimum, size));
    return s;
}

/// A unit box standing on a 3 x 3 x 1 slab below it.
std::unique_ptr<Surface> standingBox() { return box("Box", Point(0, 0, 1), Point(1, 1, 1)); }
std::unique_ptr<Surface> slab() { return box("Slab", Point(-1, -1, 0), Point(3, 3, 1)); }

/// A square of two triangles in the plane z = 0, facing up or down.
std::unique_ptr<Surface> square(double x, bool up)
{
    auto s = std::make_unique<Surface>(nullptr, "square", "Square");
    const QVector<Point> corners
        = { Point(x, 0, 0), Point(x + 1, 0, 0), Point(x + 1, 1, 0), Point(x, 1, 0) };
    s->setMesh(corners, up ? QVector<int> { 0, 1, 2, 2, 3, 0 } : QVector<int> { 0, 2, 1, 2, 0, 3 },
        {}, {}, {}, 1e-5);
    return s;
}

} // namespace

class TestContacts : public QObject
{
    Q_OBJECT

private slots:
    void boxOnASlab_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("checkAll");
        QTest::addColumn<int>("found");
        QTest::newRow("anywhere: the bottom rests on the slab") << 7 << false << 2;
        QTest::newRow("anywhere, every class") << 7 << true << 2;
        QTest::newRow("top only") << 1 << false << 0;
        QTest::newRow("top and bottom, every class") << 3 << true << 2;
        QTest::newRow("sides") << 4 << true << 0;
        QTest::newRow("nothing asked") << 0 << true << 0;
    }

    void boxOnASlab()
    {
        QFETCH(int, mask);
        QFETCH(bool, checkAll);
        QFETCH(int, found);
        auto b = standingBox();
        auto s = slab();
        QCOMPARE(b->hasContact(s.get(), mask, checkAll, 0.001, 5.0, true), found);
        // Seen from the slab, the contact lies on its top.
        QCOMPARE(s->hasContact(b.get(), mask, checkAll, 0.001, 5.0, true), mask & 1);
    }

    void gapAgainstTheTolerance_data()
    {
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<int>("found");
        QTest::newRow("0.001 bridges a gap of 0.0005") << 0.001 << 4;
        QTest::newRow("0.0001 does not") << 0.0001 << 0;
    }

    void gapAgainstTheTolerance()
    {
        QFETCH(double, tolerance);
        QFETCH(int, found);
        auto left = box("Left", Point(0, 0, 0), Point(1, 1, 1));
        auto right = box("Right", Point(1.0005, 0, 0), Point(1, 1, 1));
        QCOMPARE(left->hasContact(right.get(), 7, true, tolerance, 5.0, true), found);
    }

    void facesPointingTheSameWay_data()
    {
        QTest::addColumn<bool>("oppositeOnly");
        QTest::addColumn<bool>("secondUp");
        QTest::addColumn<int>("found");
        QTest::newRow("same way, opposite asked") << true << true << 0;
        QTest::newRow("same way, either asked") << false << true << 1;
        QTest::newRow("facing, opposite asked") << true << false << 1;
    }

    void facesPointingTheSameWay()
    {
        QFETCH(bool, oppositeOnly);
        QFETCH(bool, secondUp);
        QFETCH(int, found);
        auto a = square(0, true);
        auto b = square(0.5, secondUp);
        QCOMPARE(a->hasContact(b.get(), 7, true, 0.001, 5.0, oppositeOnly), found);
    }

    void missingSurfaceTouchesNothing()
    {
        auto b = standingBox();
        QCOMPARE(b->hasContact(nullptr, 7, true, 0.001, 5.0, true), 0);
    }

    void contactSurfaceIsTheFootprint()
    {
        auto b = standingBox();
        auto s = slab();
        std::vector<std::unique_ptr<Surface>> contacts;
        domainGeometry3D::findContacts(b.get(), s.get(), contacts, 7, 0.001, 2.0, true);
        QCOMPARE(contacts.size(), std::size_t(1));
        Surface& contact = *contacts.front();
        QCOMPARE(contact.name(), QString("Contact [Box]-[Slab]"));
        QVERIFY(!contact.parent());
        QCOMPARE(contact.id().size(), 36);
        QVERIFY(!contact.id().contains('{'));
        QVERIFY(std::abs(contact.area() - 1.0) < 1e-9);
        COMPARE_POINTS(contact.boundingBox()->minPoint(), Point(0, 0, 1));
        COMPARE_POINTS(contact.boundingBox()->corner(6), Point(1, 1, 1));
        QCOMPARE(contact.triangleNormals().size(), contact.triangleCount());
        for (const geometry3D::Float3& n : contact.triangleNormals())
            QCOMPARE(std::abs(n[2]), 1.0f);
        QVERIFY(contact.faceCount() >= 1);
        QVERIFY(contact.edgeCount() >= 4);

        // A second search replaces the list's content.
        domainGeometry3D::findContacts(b.get(), s.get(), contacts, 7, 0.001, 2.0, true);
        QCOMPARE(contacts.size(), std::size_t(1));
        QVERIFY(contacts.front()->id() != QString());
    }

    void noContactLeavesAnEmptyList_data()
    {
        QTest::addColumn<Point>("boxAt");
        QTest::addColumn<int>("mask");
        QTest::newRow("boxes apart") << Point(5, 5, 5) << 7;
        // The boxes overlap, but the box floats 0.5 above the slab.
        QTest::newRow("floating above") << Point(0, 0, 1.5) << 7;
        QTest::newRow("resting, only the top asked") << Point(0, 0, 1) << 1;
    }

    void noContactLeavesAnEmptyList()
    {
        QFETCH(Point, boxAt);
        QFETCH(int, mask);
        auto b = box("Box", boxAt, Point(1, 1, 1));
        auto s = slab();
        std::vector<std::unique_ptr<Surface>> contacts;
        contacts.push_back(std::make_unique<Surface>(nullptr, "old", "Old"));
        domainGeometry3D::findContacts(b.get(), s.get(), contacts, mask, 0.001, 2.0, true);
        QVERIFY(contacts.empty());
    }

    void emptyMaskLeavesTheList()
    {
        auto b = standingBox();
        auto s = slab();
        std::vector<std::unique_ptr<Surface>> contacts;
        contacts.push_back(std::make_unique<Surface>(nullptr, "old", "Old"));
        domainGeometry3D::findContacts(b.get(), s.get(), contacts, 0, 0.001, 2.0, true);
        QCOMPARE(contacts.size(), std::size_t(1));
        QCOMPARE(contacts.front()->id(), QString("old"));
    }
};

QTEST_GUILESS_MAIN(TestContacts)
#include "tst_contacts.moc"
