// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/FactoryBase.h"
#include "datamodelVqi/IObjectProvider.h"

#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/lines/ObjectLines.h"
#include "domainGeometry3D/texts/ObjectText.h"
#include "model/filters/FilterBookmark.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyTypeKey.h"
#include "model/values/dataTypes.h"
#include "model/values/vqiPropertyData.h"

#include "../domainGeometry3D/projectTestSupport.h"

#include <QtTest>

using datamodelVqi::FactoryBase;
using namespace domainGeometry3D;

namespace {

/// A factory that deletes the model it made when the test ends.
class OwningFactory : public FactoryBase
{
public:
    ~OwningFactory() override { deleteModel(); }
};

/// The provider of an import that reads the file "C:/m/a.vqixml".
class FileProvider : public datamodelVqi::IObjectProvider
{
public:
    using IObjectProvider::IObjectProvider;
    QString fileName() const override { return QStringLiteral("C:/m/a.vqixml"); }
};

/// Collects the debug lines written while it lives.
class DebugLines
{
public:
    DebugLines()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& line) { s_lines << line; });
    }
    ~DebugLines() { qInstallMessageHandler(m_previous); }
    int count(const QString& start) const
    {
        int n = 0;
        for (const QString& line : qAsConst(s_lines))
            n += line.startsWith(start) ? 1 : 0;
        return n;
    }

private:
    static QStringList s_lines;
    QtMessageHandler m_previous;
};

QStringList DebugLines::s_lines;

void setValue(FactoryBase& factory, const QString& id, const QString& value)
{
    model::vqiPropertyData record;
    record.elementId = id;
    record.name = QStringLiteral("kind");
    record.dataType = model::DataTypeString;
    record.value = value;
    QVERIFY(factory.createProperty(record));
}

model::FilterBookmark kindRule(const QString& value)
{
    model::FilterBookmark rule("rule-" + value);
    rule.setFilters(
        { model::Filter(value, model::PropertyTypeKey("kind", model::DataTypeString)) });
    return rule;
}

} // namespace

/// The factory through which VQI files become a model: references read before their objects,
/// default materials, the finishing of the model and the removal of objects the rules match.
class TestVqiFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<domainGeometry3DGL::PainterOptions>(); }
    void parentlessElementNeedsAReferencingContainer();
    void duplicateIdWarnsOnceAndKeepsTheSecond();
    void defaultMaterialColoursAreSetAgain();
    void facesByMeshSize_data();
    void facesByMeshSize();
    void surfaceWithoutTrianglesBecomesGeneric();
    void surfaceGivesWayToLinesOrGeneric();
    void emptyContainersAreCounted_data();
    void emptyContainersAreCounted();
    void openingsAndPartsFindTheirHosts();
    void compositeContainerForgetsWhatItReplaces();
    void rulesRemoveMatchedObjects_data();
    void rulesRemoveMatchedObjects();
};

void TestVqiFactory::parentlessElementNeedsAReferencingContainer()
{
    OwningFactory factory;
    factory.beginModel();
    QVERIFY(!factory.createObject3D(nullptr, "s", "S", false, false, QString()));
    QVERIFY(!factory.hasObject("s"));

    GeometricContainer* container = factory.createContainer(nullptr, "c", "C", false, "s");
    QCOMPARE(container->parent(), factory.model()->rootContainer());
    Surface* surface = factory.createObject3D(nullptr, "s", "S", false, false, QString());
    QVERIFY(surface);
    QCOMPARE(surface->parent(), nullptr);
    QCOMPARE(container->representativeElement(), static_cast<GeometricElement*>(surface));
    QCOMPARE(factory.findObject("s"), surface);
    QCOMPARE(factory.model()->repository().findElement("s"), surface);
    // Generic elements have no such exception.
    QVERIFY(!factory.createGenericObject(nullptr, "s", "S"));
}

void TestVqiFactory::duplicateIdWarnsOnceAndKeepsTheSecond()
{
    OwningFactory factory;
    GeometricContainer* container = factory.createContainer(nullptr, "c", "C", false, QString());
    DebugLines debug;
    Surface* first = factory.createObject3D(container, "s", "S", false, false, QString());
    Surface* second = factory.createObject3D(container, "s", "S", false, false, QString());
    QCOMPARE(debug.count("WARNING: Duplicate ID passed to FactoryBase::createObject3D() : s"), 1);
    QVERIFY(first && second && first != second);
    QCOMPARE(container->children().size(), 2);
    QCOMPARE(factory.findObject("s"), second);
}

void TestVqiFactory::defaultMaterialColoursAreSetAgain()
{
    OwningFactory factory;
    GeometricContainer* container = factory.createContainer(nullptr, "c", "C", false, QString());
    ObjectText* text = factory.createObjectText(container, "t", "T");
    factory.setMaterial(text, nullptr);
    Material* material = text->material();
    QVERIFY(material);
    QCOMPARE(material->id(), QStringLiteral("default-mat-text"));
    QCOMPARE(material->ambient(), basic::Color4(30, 144, 255, 1.0f));
    QCOMPARE(material->diffuse(), basic::Color4(30, 144, 255, 1.0f));
    QCOMPARE(factory.factoryMaterialByName("default-mat-text"), material);

    material->setAmbient(basic::Color4(1, 2, 3, 1.0f));
    ObjectText* other = factory.createObjectText(container, "t2", "T2");
    factory.setMaterial(other, nullptr);
    QCOMPARE(other->material(), material);
    QCOMPARE(material->ambient(), basic::Color4(30, 144, 255, 1.0f));
    QVERIFY(factory.model()->hasMaterial(material));
}

void TestVqiFactory::facesByMeshSize_data()
{
    QTest::addColumn<int>("triangles");
    QTest::addColumn<bool>("faces");

    QTest::newRow("4999 get faces") << 4999 << true;
    QTest::newRow("5000 get none") << 5000 << false;
}

void TestVqiFactory::facesByMeshSize()
{
    QFETCH(int, triangles);
    QFETCH(bool, faces);

    OwningFactory factory;
    GeometricContainer* container = factory.createContainer(nullptr, "c", "C", false, QString());
    Surface* surface = factory.createObject3D(container, "s", "S", false, false, QString());
    setLooseTriangles(surface, triangles);
    factory.updateGeometry(surface);
    QCOMPARE(surface->faceTriangleCount() > 0, faces);
    QVERIFY(surface->edgeCount() > 0);
}

void TestVqiFactory::surfaceWithoutTrianglesBecomesGeneric()
{
    OwningFactory factory;
    GeometricContainer* container = factory.createContainer(nullptr, "c", "C", false, QString());
    factory.createObject3D(container, "before", "Before", false, false, QString())
        ->setBox(boxCorners(geometry3D::Point(0, 0, 0), geometry3D::Point(1, 1, 1)));
    Surface* empty = factory.createObject3D(container, "s", "Empty", false, false, QString());
    Surface* host = factory.createObject3D(container, "h", "Host", false, false, QString());
    factory.createObject3D(host, "p", "Part", false, false, QString())
        ->setBox(boxCorners(geometry3D::Point(0, 0, 0), geometry3D::Point(1, 1, 1)));
    // A proxy waits for the ID, so it must meet the replacement, not the deleted surface.
    factory.createProxy(container, "x", "X", "s");
    datamodelVqi::IObjectProvider provider(nullptr);
    provider.setFactory(&factory);
    factory.setProvider(&provider);
    QVERIFY(empty);

    factory.finishModel();
    auto* generic = dynamic_cast<GenericElement*>(factory.findObject("s"));
    QVERIFY(generic);
    QCOMPARE(generic->name(), QStringLiteral("Empty"));
    QCOMPARE(generic->parent(), static_cast<model::IContainer*>(container));
    QCOMPARE(container->indexOf(generic), 1);
    QCOMPARE(factory.model()->repository().findElement("s"), generic);
    // A surface without triangles but with parts stays a surface.
    QVERIFY(dynamic_cast<Surface*>(factory.findObject("h")));

    factory.resolveProxyReferences();
    auto* proxy = dynamic_cast<GeometricProxy*>(factory.findObject("x"));
    QCOMPARE(proxy->target(), static_cast<model::IObject*>(generic));
}

void TestVqiFactory::surfaceGivesWayToLinesOrGeneric()
{
    OwningFactory factory;
    GeometricContainer* container = factory.createContainer(nullptr, "c", "C", false, "r");
    factory.createObject3D(container, "first", "First", false, false, QString());
    Surface* surface = factory.createObject3D(container, "s", "S", true, false, "first");
    factory.createObject3D(container, "last", "Last", false, false, QString());
    Material* material = factory.createMaterial("m", "M");
    factory.setMaterial(surface, material);

    ObjectLines* lines = factory.convertToObjectLines(surface);
    QVERIFY(lines);
    QCOMPARE(lines->id(), QStringLiteral("s"));
    QCOMPARE(lines->name(), QStringLiteral("S"));
    QCOMPARE(lines->material(), material);
    QCOMPARE(container->indexOf(lines), 1);
    QCOMPARE(surface->parent(), nullptr);
    QCOMPARE(factory.findObject("s"), lines);
    QCOMPARE(factory.model()->repository().findElement("s"), lines);
    // The surface is the caller's to delete: nothing of the factory may point to it.
    QVERIFY(!factory.isOpening(surface));
    delete surface;
    factory.resolveOpeningsAndParts();

    Surface* other = factory.createObject3D(container, "g", "G", false, false, QString());
    GenericElement* generic = factory.convertToGenericObject(other);
    QVERIFY(generic);
    QCOMPARE(factory.findObject("g"), generic);
    delete other;

    // Without a parent there is no place to take.
    Surface* loose = factory.createObject3D(nullptr, "r", "R", false, false, QString());
    QVERIFY(loose);
    QVERIFY(!factory.convertToObjectLines(loose));
    QVERIFY(!factory.convertToGenericObject(loose));
}

void TestVqiFactory::emptyContainersAreCounted_data()
{
    QTest::addColumn<int>("empty");
    QTest::addColumn<QString>("line");

    QTest::newRow("one") << 1 << "1 empty Container removed.";
    QTest::newRow("two") << 2 << "2 empty Containers removed.";
}

void TestVqiFactory::emptyContainersAreCounted()
{
    QFETCH(int, empty);
    QFETCH(QString, line);

    OwningFactory factory;
    factory.options().removeEmptyContainers = true;
    GeometricContainer* root = factory.createContainer(nullptr, "root", "Root", false, QString());
    factory.createObject3D(root, "s", "S", false, false, QString())
        ->setBox(boxCorners(geometry3D::Point(0, 0, 0), geometry3D::Point(1, 1, 1)));
    for (int i = 0; i < empty; ++i)
        factory.createContainer(root, QString("e%1").arg(i), "Empty", false, QString("r%1").arg(i));
    testSupport::RecordingProgress log;
    datamodelVqi::IObjectProvider provider(nullptr);
    provider.pushProgress(&log);
    factory.setProvider(&provider);

    factory.finishModel();
    QVERIFY(log.lines.contains("Removing empty Containers ..."));
    QVERIFY(log.lines.contains(line));
    QVERIFY(!factory.hasObject("e0"));
    QVERIFY(factory.hasObject("root"));
    QCOMPARE(root->children().size(), 1);
    // The containers named references; their entries went with them, so a parentless
    // element of that ID is refused again.
    QVERIFY(!factory.createObject3D(nullptr, "r0", "R", false, false, QString()));
}

void TestVqiFactory::openingsAndPartsFindTheirHosts()
{
    OwningFactory factory;
    GeometricContainer* container = factory.createContainer(nullptr, "c", "C", false, QString());
    Surface* wall = factory.createObject3D(container, "wall", "Wall", false, false, QString());
    Surface* opening = factory.createObject3D(container, "o", "O", true, false, "wall");
    Surface* self = factory.createObject3D(container, "self", "Self", true, false, "self");
    Surface* part = factory.createObject3D(container, "p", "P", false, true, "wall");
    Surface* lost = factory.createObject3D(container, "l", "L", true, false, "none");
    QVERIFY(factory.isOpening(opening));
    QVERIFY(factory.isCutPart(part));
    QVERIFY(!factory.isCutPart(opening));

    factory.resolveOpeningsAndParts();
    QCOMPARE(opening->parent(), static_cast<model::IContainer*>(wall));
    QVERIFY(opening->isOpening());
    QCOMPARE(part->parent(), static_cast<model::IContainer*>(wall));
    QCOMPARE(wall->partCount(), 1);
    QCOMPARE(self->parent(), static_cast<model::IContainer*>(container));
    QCOMPARE(lost->parent(), static_cast<model::IContainer*>(container));
}

void TestVqiFactory::compositeContainerForgetsWhatItReplaces()
{
    OwningFactory factory;
    GeometricContainer* root = factory.createContainer(nullptr, "root", "Root", false, QString());
    GeometricContainer* old = factory.createContainer(root, "c", "Old", false, QString());
    factory.createProxy(old, "x", "X", "elsewhere");
    Surface* opening = factory.createObject3D(old, "o", "O", true, false, "wall");
    Surface* wall = factory.createObject3D(root, "wall", "Wall", false, false, QString());

    GeometricContainer* composite = factory.createContainer(root, "c", "New", true, QString());
    QCOMPARE(factory.findObject("c"), composite);
    QVERIFY(!factory.hasObject("x"));
    QVERIFY(!factory.hasObject("o"));
    QVERIFY(!factory.isOpening(opening));
    QCOMPARE(root->children().size(), 2);

    // Nothing that was deleted is reached by the resolution: no line for the gone proxy, and the
    // wall gets no opening.
    DebugLines debug;
    factory.resolveProxyReferences();
    factory.resolveOpeningsAndParts();
    QCOMPARE(debug.count("<"), 0);
    QVERIFY(wall->children().isEmpty());
}

void TestVqiFactory::rulesRemoveMatchedObjects_data()
{
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<QStringList>("removed");

    QTest::newRow("no rules") << QStringList() << QStringList();
    QTest::newRow("one value") << QStringList { "wall" } << QStringList { "w1", "w2", "o" };
    QTest::newRow("twice the same")
        << QStringList { "wall", "wall" } << QStringList { "w1", "w2", "o" };
    QTest::newRow("a container") << QStringList { "floor" } << QStringList { "f", "s" };
    QTest::newRow("nothing matches") << QStringList { "roof" } << QStringList();
}

void TestVqiFactory::rulesRemoveMatchedObjects()
{
    QFETCH(QStringList, rules);
    QFETCH(QStringList, removed);

    ProjectFixture fixture;
    OwningFactory factory;
    GeometricContainer* root = factory.createContainer(nullptr, "root", "Root", false, QString());
    Surface* w1 = factory.createObject3D(root, "w1", "W1", false, false, QString());
    factory.createObject3D(root, "w2", "W2", false, false, QString());
    Surface* opening = factory.createObject3D(w1, "o", "O", true, false, QString());
    factory.createObject3D(root, "door", "Door", true, false, "w1");
    GeometricContainer* floor = factory.createContainer(root, "f", "F", false, QString());
    factory.createObject3D(floor, "s", "S", false, false, QString());
    setValue(factory, "w1", "wall");
    setValue(factory, "w2", "wall");
    setValue(factory, "s", "slab");
    setValue(factory, "f", "floor");
    for (const QString& value : qAsConst(rules))
        factory.options().ignoreFilters.append(kindRule(value));

    testSupport::RecordingProgress log;
    FileProvider provider(fixture.project.get());
    provider.pushProgress(&log);
    factory.setProvider(&provider);
    factory.removeFilteredObjects();

    QCOMPARE(log.lines.contains("[a.vqixml] Removing filtered Objects ..."), !rules.isEmpty());
    const model::Repository& repository = factory.model()->repository();
    for (const QString& id : { "w1", "w2", "o", "f", "s", "door" }) {
        const bool gone = removed.contains(id);
        QCOMPARE(factory.hasObject(id), !gone);
        QCOMPARE(repository.findElement(id) == nullptr, gone);
    }
    QCOMPARE(repository.findProperty("w1", "kind", model::DataTypeString) == nullptr,
        removed.contains("w1"));
    QCOMPARE(factory.model()->project(), nullptr);
    if (removed.contains("o"))
        QVERIFY(!factory.isOpening(opening));
    // The door's host is gone when the walls are: it stays in the model, unattached.
    factory.resolveOpeningsAndParts();
    auto* door = dynamic_cast<Surface*>(factory.findObject("door"));
    QCOMPARE(door->parent() == root, removed.contains("w1"));
}

QTEST_MAIN(TestVqiFactory)
#include "tst_vqiFactory.moc"
