// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/VqiWriterBase.h"

#include "domainActivities/Task.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/links/ObjectToObjectSet.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyValueFactory.h"
#include "support/TestProject.h"

#include <QtTest>

#include <memory>

using datamodelVqi::VqiWriterBase;
using domainGeometry3D::GeometricContainer;
using domainGeometry3D::Material;
using domainGeometry3D::Surface;

namespace {

/// A model built by the test; the geometry project shows what the test marks visible.
struct Fixture
{
    testSupport::TestProject project { model::DomainGeometry };
    domainGeometry3D::Model model { QStringLiteral("m") };
    VqiWriterBase writer;

    Fixture() { writer.setGeometryProject(&project); }

    template <typename T> T* add(model::IContainer* parent, const QString& id, bool visible = true)
    {
        auto* object = new T(parent ? parent : model.modelRoot(), id, id);
        object->setVisible(visible);
        model.repository().addElement(object);
        return object;
    }
    Material* material(const QString& id, bool owned)
    {
        auto* made = new Material(nullptr, id, id);
        if (owned)
            model.addMaterial(made);
        else
            unowned.emplace_back(made);
        return made;
    }
    void map()
    {
        const QList<domainGeometry3D::Model*> models { &model };
        writer.collectVisibleContainers(models);
        writer.setupMaterialLists(models);
        writer.setupIdMapping(&model);
    }
    std::vector<std::unique_ptr<Material>> unowned;
};

QStringList ids(const QList<Material*>& materials)
{
    QStringList out;
    for (const Material* material : materials)
        out << material->id();
    return out;
}

} // namespace

/// The ID mapping, material lists and visibility filter that every VQI export starts with.
class TestVqiWriterBase : public QObject
{
    Q_OBJECT

private slots:
    void idsAreNumberedFromOne();
    void hiddenSurfaceMapsOnlyItsVisiblePart();
    void containersByContent_data();
    void containersByContent();
    void referencedIdIsMappedBeforeItsHolder();
    void firstRootContainerOnly();
    void taskTree_data();
    void taskTree();
    void materialLists_data();
    void materialLists();
    void collectGeometryElementsStopsAtTheMaximumDepth();
};

void TestVqiWriterBase::idsAreNumberedFromOne()
{
    Fixture f;
    GeometricContainer* c = f.add<GeometricContainer>(nullptr, "c");
    f.add<domainGeometry3D::GenericElement>(c, "g");
    f.map();
    QCOMPARE(f.writer.indexText("c"), QStringLiteral("1"));
    QCOMPARE(f.writer.indexText("g"), QStringLiteral("2"));
    QCOMPARE(f.writer.indexText("never-added"), QStringLiteral("never-added"));
}

void TestVqiWriterBase::hiddenSurfaceMapsOnlyItsVisiblePart()
{
    Fixture f;
    f.writer.exportOptions().visibleOnly = true;
    GeometricContainer* c = f.add<GeometricContainer>(nullptr, "c");
    Surface* host = f.add<Surface>(c, "host", false);
    f.add<Surface>(host, "part");
    f.add<domainGeometry3D::GenericElement>(c, "hiddenGeneric", false);
    f.map();
    QCOMPARE(f.writer.find("host"), -1);
    QVERIFY(f.writer.find("part") > 0);
    QCOMPARE(f.writer.find("hiddenGeneric"), -1);
    QVERIFY(f.writer.holdsVisibleElements(host));
    QVERIFY(f.writer.holdsVisibleElements(c));
}

void TestVqiWriterBase::containersByContent_data()
{
    QTest::addColumn<bool>("byContent");
    QTest::newRow("by content") << true;
    QTest::newRow("by own visibility") << false;
}

void TestVqiWriterBase::containersByContent()
{
    QFETCH(bool, byContent);
    Fixture f;
    f.writer.exportOptions().visibleOnly = true;
    f.writer.exportOptions().containersByContent = byContent;
    GeometricContainer* empty = f.add<GeometricContainer>(nullptr, "empty");
    f.add<Surface>(empty, "hidden", false);
    GeometricContainer* full = f.add<GeometricContainer>(nullptr, "full");
    f.add<Surface>(full, "shown");
    f.map();
    QCOMPARE(f.writer.find("empty") > 0, !byContent);
    QCOMPARE(f.writer.isExportedElement(empty), !byContent);
    QVERIFY(f.writer.find("full") > 0);
    QVERIFY(f.writer.isExportedElement(full));
}

void TestVqiWriterBase::referencedIdIsMappedBeforeItsHolder()
{
    Fixture f;
    GeometricContainer* c = f.add<GeometricContainer>(nullptr, "c");
    f.add<domainGeometry3D::GenericElement>(c, "door");
    f.model.repository().setProperty("c",
        std::unique_ptr<model::IProperty>(model::createPropertyValue(
            "opens", model::DataTypeIDREF, model::DomainGeometry, QString(), false, "door")));
    f.map();
    QCOMPARE(f.writer.find("door"), 1);
    QCOMPARE(f.writer.find("c"), 2);
}

void TestVqiWriterBase::firstRootContainerOnly()
{
    Fixture f;
    f.writer.exportOptions().firstRootContainerOnly = true;
    f.writer.setExportedModel(&f.model);
    for (const QString& root : { "r0", "r1", "r2" })
        f.add<domainGeometry3D::GenericElement>(f.add<GeometricContainer>(nullptr, root), root + "-g");
    f.map();
    QCOMPARE(f.writer.table().keys(), QStringList({ "r0", "r0-g" }));
}

void TestVqiWriterBase::taskTree_data()
{
    QTest::addColumn<bool>("withLinked");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("with linked objects")
        << true << QStringList({ "t1", "t2", "o1", "o2", "t3" });
    QTest::newRow("tasks only") << false << QStringList({ "t1", "t2", "t3" });
}

void TestVqiWriterBase::taskTree()
{
    QFETCH(bool, withLinked);
    QFETCH(QStringList, expected);
    Fixture f;
    domainActivities::Task root(nullptr, "t1", "T1");
    auto* second = new domainActivities::Task(&root, "t2", "T2");
    auto* third = new domainActivities::Task(&root, "t3", "T3");
    model::ObjectToObjectSet links;
    GeometricContainer* c = f.add<GeometricContainer>(nullptr, "c");
    domainGeometry3D::GenericElement* o2 = f.add<domainGeometry3D::GenericElement>(c, "o2");
    domainGeometry3D::GenericElement* o1 = f.add<domainGeometry3D::GenericElement>(c, "o1");
    links.addLink(second, o2, "tester", QDateTime::currentDateTime());
    links.addLink(second, o1, "tester", QDateTime::currentDateTime());
    f.writer.setLinkSource(&links);

    f.writer.addTaskTreeIds(nullptr, withLinked);
    QCOMPARE(f.writer.count(), 0);
    f.writer.addTaskTreeIds(&root, withLinked);
    QStringList inOrder;
    for (int i = 1; i <= f.writer.count(); ++i)
        inOrder << f.writer.table().key(i);
    QCOMPARE(inOrder, expected);
    delete third;
    delete second;
}

void TestVqiWriterBase::materialLists_data()
{
    QTest::addColumn<bool>("currentMaterials");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QStringList>("extra");
    // "owned" belongs to the model and is shown; "spare" belongs to it unused; "foreign" is
    // shown but belongs to no model.
    QTest::newRow("current") << true << QStringList({ "foreign", "owned" }) << QStringList();
    QTest::newRow("own lists") << false << QStringList({ "owned", "spare" })
                               << QStringList({ "foreign" });
}

void TestVqiWriterBase::materialLists()
{
    QFETCH(bool, currentMaterials);
    QFETCH(QStringList, used);
    QFETCH(QStringList, extra);
    Fixture f;
    f.writer.exportOptions().currentMaterials = currentMaterials;
    Material* owned = f.material("owned", true);
    f.material("spare", true);
    Material* foreign = f.material("foreign", false);
    GeometricContainer* c = f.add<GeometricContainer>(nullptr, "c");
    f.add<Surface>(c, "a")->setMaterial(owned);
    f.add<Surface>(c, "b")->setMaterial(foreign);
    f.map();
    QCOMPARE(ids(f.writer.usedMaterials()), used);
    QCOMPARE(ids(f.writer.extraMaterials()), extra);
    // Materials come first in the mapping, the extra ones after the used ones.
    QStringList materialsFirst;
    for (int i = 1; i <= used.size() + extra.size(); ++i)
        materialsFirst << f.writer.table().key(i);
    QCOMPARE(materialsFirst, used + extra);
    QVERIFY(f.writer.find("c") > used.size() + extra.size());
}

void TestVqiWriterBase::collectGeometryElementsStopsAtTheMaximumDepth()
{
    Fixture f;
    GeometricContainer* c = f.add<GeometricContainer>(nullptr, "c");
    GeometricContainer* d = f.add<GeometricContainer>(c, "d");
    f.add<domainGeometry3D::GenericElement>(d, "g");
    QList<domainGeometry3D::GeometryBaseElement*> all;
    VqiWriterBase::collectGeometryElements(f.model.modelRoot(), all, 2, 0);
    QCOMPARE(all.size(), 3);
    QList<domainGeometry3D::GeometryBaseElement*> shallow;
    VqiWriterBase::collectGeometryElements(f.model.modelRoot(), shallow, 2, 3);
    QCOMPARE(shallow.size(), 2);
}

QTEST_GUILESS_MAIN(TestVqiWriterBase)
#include "tst_vqiWriterBase.moc"
