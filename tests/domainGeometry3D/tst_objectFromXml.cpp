// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/containers/SelectionSetsContainer.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/model/objectFromXml.h"
#include "domainGeometry3D/surfaces/Surface.h"

#include "basic/ErrorCode.h"
#include "model/values/domains.h"

#include "../model/modelTestSupport.h"
#include "RenderScope.h"
#include "support/TestProject.h"

#include <QtTest>

using namespace domainGeometry3D;

namespace {

const QString triangleXml
    = QStringLiteral("<object3D name='wall' matID='%1'><p x='0' y='0' z='0'/><p x='1' y='0' z='0'/>"
                     "<p x='0' y='1' z='0'/><t p1='0' p2='1' p3='2'/></object3D>");

/// A geometry model with the container "group" below its root, added to a project.
struct XmlFixture
{
    XmlFixture()
    {
        group = new GeometricContainer(model.modelRoot(), "group", "Group");
        model.repository().addElement(group);
        project.addModel(&model);
        model.metaData().resetChangeState();
    }

    model::Element* add(basic::ErrorCode& code, const QString& id, const QString& xml)
    {
        return model.addObjectFromXml(code, id, group->id(), xml);
    }

    RenderScope scope;
    testSupport::TestProject project { model::DomainGeometry };
    Model model { "m" };
    GeometricContainer* group = nullptr;
};

} // namespace

/// Objects of a geometry model made from short XML texts.
class TestObjectFromXml : public QObject
{
    Q_OBJECT

private slots:
    void surfaceTakesTheDefaultMaterialCreatedOnce()
    {
        XmlFixture f;
        basic::ErrorCode code;
        auto* first = dynamic_cast<Surface*>(f.add(code, "s1", triangleXml.arg("none")));
        QCOMPARE(code.code, 1);
        QVERIFY(first);
        QCOMPARE(first->triangleCount(), 1);
        QCOMPARE(f.model.repository().findElement("s1"), static_cast<model::Element*>(first));
        QCOMPARE(f.group->count(), 1);
        QVERIFY(first->material());
        QCOMPARE(first->material()->name(), QString("default-mat"));
        QCOMPARE(first->material()->diffuse(), basic::Color4(1.0f, 1.0f, 1.0f, 1.0f));
        QCOMPARE(first->material()->transparency(), 0.0f);
        QVERIFY(f.model.metaData().isChanged());

        auto* second = dynamic_cast<Surface*>(f.add(code, "s2", triangleXml.arg("")));
        QVERIFY(second);
        QCOMPARE(second->material(), first->material());
        QCOMPARE(f.model.materials().size(), 1);
    }

    void namedMaterialIsTaken()
    {
        XmlFixture f;
        auto* red = new Material(nullptr, "red-id", "Red");
        f.model.addMaterial(red);
        basic::ErrorCode code;
        auto* surface = dynamic_cast<Surface*>(f.add(code, "s", triangleXml.arg("red-id")));
        QVERIFY(surface);
        QCOMPARE(surface->material(), red);
        QCOMPARE(f.model.materials().size(), 1);
    }

    void onlyTheFirstKnownElement()
    {
        XmlFixture f;
        basic::ErrorCode code;
        model::Element* created = f.add(
            code, "g", "<list><other/><genericObject name='Gen'/><container name='C'/></list>");
        QCOMPARE(code.code, 1);
        QVERIFY(dynamic_cast<GenericElement*>(created));
        QCOMPARE(created->name(), QString("Gen"));
        QCOMPARE(f.group->count(), 1);
    }

    void compositeFlag_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<bool>("composite");
        QTest::newRow("TRUE") << " composite='TRUE'" << true;
        QTest::newRow("1 with blanks") << " composite=' 1 '" << true;
        QTest::newRow("yes") << " composite='yes'" << false;
        QTest::newRow("empty") << " composite=''" << false;
        QTest::newRow("none") << "" << false;
    }

    void compositeFlag()
    {
        QFETCH(QString, attribute);
        QFETCH(bool, composite);
        XmlFixture f;
        basic::ErrorCode code;
        auto* container = dynamic_cast<GeometricContainer*>(
            f.add(code, "c", "<container name='C'" + attribute + "/>"));
        QCOMPARE(code.code, 1);
        QVERIFY(container);
        QCOMPARE(container->isComposite(), composite);
        QCOMPARE(f.model.repository().findElement("c"), static_cast<model::Element*>(container));
    }

    void proxyTargets()
    {
        XmlFixture f;
        basic::ErrorCode code;
        auto* surface = f.add(code, "s", triangleXml.arg(""));
        auto* resolved
            = dynamic_cast<GeometricProxy*>(f.add(code, "p1", "<objectProxy name='P' objID='s'/>"));
        QVERIFY(resolved);
        QCOMPARE(resolved->target(), static_cast<model::IObject*>(surface));

        auto* open = dynamic_cast<GeometricProxy*>(
            f.add(code, "p2", "<objectProxy name='Q' objID='later'/>"));
        QCOMPARE(code.code, 1);
        QVERIFY(open);
        QVERIFY(!open->target());
        QCOMPARE(open->targetId(), QString("later"));
    }

    void failureCodes_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("expected");
        QTest::newRow("no known element") << "<root><other name='x'/></root>" << -10;
        QTest::newRow("empty text is no document") << "" << -5;
        QTest::newRow("broken inside the element")
            << "<object3D name='w'><p x='0' y='0' z='0'/><p x='1'" << -5;
        QTest::newRow("broken before any element") << "<root><<" << -5;
        QTest::newRow("text without items") << "<objectText name='t'/>" << -4;
    }

    void failureCodes()
    {
        QFETCH(QString, xml);
        QFETCH(int, expected);
        XmlFixture f;
        f.model.metaData().resetChangeState();
        basic::ErrorCode code;
        QVERIFY(!f.add(code, "new", xml));
        QCOMPARE(code.code, expected);
        QVERIFY(code.message().isEmpty());
        QVERIFY(!f.model.repository().findElement("new"));
        QCOMPARE(f.group->count(), 0);
        QVERIFY(!f.model.metaData().isChanged());
    }

    void brokenTextInAProjectLeavesNothing()
    {
        RenderScope scope;
        testSupport::TestGlobalProject global;
        testSupport::TestProject project(model::DomainGeometry, &global);
        global.projects << &project;
        Model model("m");
        project.addModel(&model);
        basic::ErrorCode code;
        QVERIFY(!model.addObjectFromXml(code, "new", model.modelRoot()->id(),
            "<object3D name='w'><p x='0' y='0' z='0'/><p x='1'"));
        QCOMPARE(code.code, -5);
        QVERIFY(!model.repository().findElement("new"));
        QVERIFY(!project.findElement("new"));
        QCOMPARE(model.modelRoot()->count(), 0);
    }

    void parentChecks()
    {
        XmlFixture f;
        basic::ErrorCode code;
        // A parent ID the model does not know.
        QVERIFY(!f.model.addObjectFromXml(code, "x", "missing", "<genericObject/>"));
        QCOMPARE(code.code, -1);

        // A surface is no container.
        auto* surface = f.add(code, "s", triangleXml.arg(""));
        QVERIFY(!addObjectFromXmlBelow(code, "x", surface, &f.model, "<genericObject/>"));
        QCOMPARE(code.code, -2);

        // A selection set belongs to no model.
        SelectionSetsContainer sets(nullptr, "sets", "Sets");
        QVERIFY(!addObjectFromXmlBelow(code, "x", &sets, nullptr, "<genericObject/>"));
        QCOMPARE(code.code, -3);

        // Through the project's part, below a proxy of the model.
        auto* proxy = f.add(code, "p", "<objectProxy objID='s'/>");
        QVERIFY(addObjectFromXmlBelow(code, "g", proxy, &f.model, "<genericObject name='G'/>"));
        QCOMPARE(code.code, 1);
    }

    void projectBaseDoesNotCreate()
    {
        testSupport::TestProject project(model::DomainGeometry);
        basic::ErrorCode code(5, "old");
        QVERIFY(!project.addObjectFromXml(code, "x", nullptr, "<genericObject/>"));
        QCOMPARE(code.code, 0);
        QCOMPARE(code.message(), QString("Not implemented"));
        QStringList names { "kept" };
        project.placeholderNames(names);
        QCOMPARE(names, QStringList({ "kept" }));
    }
};

QTEST_MAIN(TestObjectFromXml)
#include "tst_objectFromXml.moc"
