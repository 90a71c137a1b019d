// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelVqi/FactoryBase.h"
#include "datamodelVqi/IObjectProvider.h"

#include "domainGeometry3D/containers/GenericElement.h"

#include "../domainGeometry3D/projectTestSupport.h"

#include <QtTest>

using namespace domainGeometry3D;

namespace {

/// A factory that made one object, registered under an ID of the test's choice.
class MakingFactory : public datamodelVqi::FactoryBase
{
public:
    void made(model::Element* object) { registerObject(object); }
    void unmade(model::Element* object) { forgetObject(object); }
};

} // namespace

/// The lookup of objects by ID that the model-file readers share: what the import made first,
/// then the model it builds, then the project's models.
class TestObjectProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<domainGeometry3DGL::PainterOptions>(); }
    void lookupOrder_data();
    void lookupOrder();
    void withoutProjectOrFactory();
};

void TestObjectProvider::lookupOrder_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("foundIn");

    // "shared" is known everywhere: the first place asked wins.
    QTest::newRow("made by the factory first") << "shared"
                                               << "made";
    QTest::newRow("then the factory's model") << "modelOnly"
                                              << "model";
    QTest::newRow("then the project") << "projectOnly"
                                      << "project";
    QTest::newRow("unknown") << "none"
                             << "";
}

void TestObjectProvider::lookupOrder()
{
    QFETCH(QString, id);
    QFETCH(QString, foundIn);

    ProjectFixture f;
    Model* existing = f.modelWithBoxes("existing", { "shared", "projectOnly" });
    f.project->addGeometryModel(existing);

    MakingFactory factory;
    Model* model = factory.createModel();
    std::unique_ptr<Model> owned(model);
    auto* inModel = new GenericElement(model->rootContainer(), "shared", "in model");
    model->repository().addElement(inModel);
    auto* modelOnly = new GenericElement(model->rootContainer(), "modelOnly", "model only");
    model->repository().addElement(modelOnly);
    GenericElement made(nullptr, "shared", "made");
    factory.made(&made);

    datamodelVqi::IObjectProvider provider(f.project.get());
    provider.setFactory(&factory);
    const QHash<QString, model::Element*> places {
        { "made", &made },
        { "model", modelOnly },
        { "project", f.project->findElement(id) },
    };
    QCOMPARE(provider.findObject(id), places.value(foundIn));
    QVERIFY(factory.hasObject("shared"));
    factory.unmade(&made);
    QVERIFY(!factory.hasObject("shared"));
    if (id == "shared")
        QCOMPARE(provider.findObject(id), inModel);
}

void TestObjectProvider::withoutProjectOrFactory()
{
    datamodelVqi::IObjectProvider provider(nullptr);
    QCOMPARE(provider.findObject("any"), nullptr);
    QCOMPARE(provider.geometryProject(), nullptr);
    provider.idReplacementMap().insert("1", "a");
    QCOMPARE(model::mappedIdOrSelf(provider.idReplacementMap(), "1"), QStringLiteral("a"));
}

QTEST_MAIN(TestObjectProvider)
#include "tst_objectProvider.moc"
