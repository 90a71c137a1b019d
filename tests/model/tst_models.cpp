// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "model/repository/IModel.h"
#include "model/repository/treeWalks.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/modelKeys.h"
#include "model/values/propertyTypeRegistry.h"

#include <QtTest>

using namespace model;
using testSupport::Group;
using testSupport::Item;
using testSupport::RecordingConsumer;
using testSupport::RecordingObserver;
using testSupport::TestModel;
using testSupport::TestProject;

namespace {

class ClearListener : public IModelListener
{
public:
    void modelCleared(IModel* model) override { cleared << model; }
    QList<IModel*> cleared;
};

/// An element of the activities domain.
class Task : public Element
{
public:
    Task(IContainer* parent, const QString& id)
        : Element(parent, id, id)
    { }
    int domainType() const override { return DomainActivities; }
};

} // namespace

/// Models: their domain from the project, values stored through them, renaming, type removal,
/// clearing and taking elements out.
class TestModels : public QObject
{
    Q_OBJECT

private slots:
    void newModelIsUpdatedAndWithoutDomain();
    void modelTakesItsDomainFromItsProject();
    void switchingProjectsComesBack();
    void storingValues();
    void storingAnEmptyTextDeletes();
    void storingRefusesAForeignDomain();
    void unregisteredTypesNeedPermission();
    void valuesOnlyForObjectsOfTheModelsDomain();
    void typesOnlyForTheModelsDomain();
    void renamingThroughTheNameProperty_data();
    void renamingThroughTheNameProperty();
    void removingATypeMarksTheModel();
    void repositoryTypeNoticesReachTheModelsConsumers();
    void clearingKeepsTheModel();
    void takingElementsOutOfTheTree();
    void depthBelowTheModelRoot();
};

void TestModels::newModelIsUpdatedAndWithoutDomain()
{
    TestModel named("m1");
    QCOMPARE(named.id(), QString("m1"));
    QCOMPARE(named.metaData().changeState(), 1);
    QCOMPARE(static_cast<IObject&>(named).domainType(), 0);
    QCOMPARE(static_cast<IPropertyProvider&>(named).domainType(), 0);
    QCOMPARE(named.supportedDomains(), 0);
    QCOMPARE(named.priority(), 50);

    struct Fresh : IModel
    {
        const QString& name() const override { return n; }
        void setName(const QString&) override { }
        void refresh() override { }
        QString providerName() const override { return {}; }
        void registerPropertyTypes() override { }
        IContainer* rootContainer() const override { return nullptr; }
        Element* rootElement() const override { return nullptr; }
        void setRootContainer(IContainer*) override { }
        QString n;
    } a, b;
    QCOMPARE(a.id().size(), 36);
    QVERIFY(a.id() != b.id());
}

void TestModels::modelTakesItsDomainFromItsProject()
{
    TestProject project(DomainActivities);
    TestModel model;
    model.setProject(&project);
    QCOMPARE(model.project(), &project);
    QCOMPARE(static_cast<IObject&>(model).domainType(), int(DomainActivities));
    QCOMPARE(model.supportedDomains(), int(DomainActivities));
    model.setProject(nullptr);
    QCOMPARE(model.project(), &project);
}

void TestModels::switchingProjectsComesBack()
{
    TestProject home(DomainGeometry), away(DomainActivities);
    TestModel model;
    model.setProject(&home);
    model.switchProject(&away);
    QCOMPARE(model.project(), &away);
    QCOMPARE(model.previousProject(), &home);
    model.switchProject(nullptr);
    QCOMPARE(model.project(), &home);
    QCOMPARE(model.previousProject(), nullptr);
    model.switchProject(nullptr);
    QCOMPARE(model.project(), nullptr);
}

void TestModels::storingValues()
{
    TestProject project(DomainGeometry);
    RecordingConsumer consumer;
    consumer.addPropertyProvider(&project, false);
    TestModel model;
    model.setProject(&project);
    model.metaData().resetChangeState();

    QVERIFY(model.storePropertyValue(
        "e", "Material", DataTypeString, DomainGeometry, QString("Concrete"), true, false));
    IProperty* value = model.repository().findProperty("e", "Material", DataTypeString);
    QVERIFY(value);
    QCOMPARE(value->value().toString(), QString("Concrete"));
    QCOMPARE(model.metaData().changeState(), 1);
    QCOMPARE(consumer.typeUpdates.size(), 1);
    QCOMPARE(consumer.providers, QStringList { "TestProject" });

    QVERIFY(model.storePropertyValue(
        "e", "Material", DataTypeString, DomainGeometry, QString("Steel"), false, false));
    QCOMPARE(model.repository().findProperty("e", "Material", DataTypeString)->value().toString(),
        QString("Steel"));
    QCOMPARE(consumer.typeUpdates.size(), 2);
    QVERIFY(consumer.typeUpdates.at(0) < consumer.typeUpdates.at(1));
}

void TestModels::storingAnEmptyTextDeletes()
{
    TestModel model;
    model.metaData().resetChangeState();
    QVERIFY(!model.storePropertyValue(
        "e", "Material", DataTypeString, DomainGeometry, QString(), true, false));
    QCOMPARE(model.metaData().changeState(), 0);

    QVERIFY(model.storePropertyValue(
        "e", "Material", DataTypeString, DomainGeometry, QString("Wood"), true, false));
    model.metaData().resetChangeState();
    QVERIFY(model.storePropertyValue(
        "e", "Material", DataTypeString, DomainGeometry, QVariant(), true, false));
    QCOMPARE(model.repository().findProperty("e", "Material", DataTypeString), nullptr);
    QCOMPARE(model.metaData().changeState(), 1);
}

void TestModels::storingRefusesAForeignDomain()
{
    registerPropertyType("GeometryOnly", DataTypeDouble, DomainGeometry, QString(), false);
    TestModel model;
    model.metaData().resetChangeState();
    QVERIFY(!model.storePropertyValue(
        "e", "GeometryOnly", DataTypeDouble, DomainActivities, 2.5, true, false));
    QVERIFY(!model.storePropertyValue(
        "e", "GeometryOnly", DataTypeDouble, DomainGeometry | DomainActivities, 2.5, true, false));
    QCOMPARE(model.repository().findProperty("e", "GeometryOnly", DataTypeDouble), nullptr);
    QCOMPARE(model.metaData().changeState(), 0);
    // The type's domains are left alone by a refused store.
    QCOMPARE(
        findPropertyTypeByName("GeometryOnly", DataTypeDouble)->domains(), int(DomainGeometry));
    QVERIFY(model.storePropertyValue(
        "e", "GeometryOnly", DataTypeDouble, DomainGeometry, 2.5, true, false));
}

void TestModels::unregisteredTypesNeedPermission()
{
    TestModel model;
    QVERIFY(
        !model.storePropertyValue("e", "BrandNew", DataTypeLong, DomainGeometry, 7, false, false));
    QCOMPARE(findPropertyTypeByName("BrandNew", DataTypeLong), nullptr);

    QVERIFY(model.storePropertyValue(
        "e", "BrandNew", DataTypeLong, DomainGeometry | DomainQa, 7, true, true));
    const PropertyType* type = findPropertyTypeByName("BrandNew", DataTypeLong);
    QVERIFY(type);
    QCOMPARE(type->domains(), DomainGeometry | DomainQa);
    QVERIFY(type->isInheritable());
    QCOMPARE(
        model.repository().findProperty("e", "BrandNew", DataTypeLong)->value().toLongLong(), 7LL);
}

void TestModels::valuesOnlyForObjectsOfTheModelsDomain()
{
    TestProject project(DomainGeometry);
    TestModel model;
    Item wall(model.root(), "wall");
    Task task(nullptr, "task");
    model.storePropertyValue(
        "wall", "Material", DataTypeString, DomainGeometry, QString("Brick"), true, false);
    model.storePropertyValue(
        "task", "Material", DataTypeString, DomainGeometry, QString("Brick"), true, false);

    bool inherited = true;
    // Without a project the model has no domain, so nothing matches.
    QCOMPARE(model.property(&wall, "Material", DataTypeString, false, &inherited), nullptr);
    model.setProject(&project);
    QVERIFY(model.property(&wall, "Material", DataTypeString, false, &inherited));
    QVERIFY(!inherited);
    QCOMPARE(model.property(&task, "Material", DataTypeString, false, &inherited), nullptr);
    QCOMPARE(model.property(nullptr, "Material", DataTypeString, false, &inherited), nullptr);
}

void TestModels::typesOnlyForTheModelsDomain()
{
    TestProject project(DomainGeometry);
    TestModel model;
    model.storePropertyValue(
        "e", "Layer", DataTypeString, DomainGeometry, QString("A"), true, false);
    QHash<QString, PropertyTypeKey> keys;
    model.collectPropertyTypes(DomainAll, keys);
    QVERIFY(keys.isEmpty());

    model.setProject(&project);
    model.collectPropertyTypes(DomainActivities | DomainQa, keys);
    QVERIFY(keys.isEmpty());
    model.collectPropertyTypes(DomainActivities | DomainGeometry, keys);
    QCOMPARE(keys.keys(), QStringList { "Layer##xs:string" });
    keys.clear();
    model.collectPropertyTypesFiltered("ignored", DomainGeometry, keys);
    QCOMPARE(keys.size(), 1);
}

void TestModels::renamingThroughTheNameProperty_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<int>("changeState");
    QTest::newRow("name") << objectNamePropertyName << "wall"
                          << "Wall 1" << 1 << "Wall 1" << 1;
    QTest::newRow("older name") << legacyNamePropertyName << "wall"
                                << "W" << 1 << "W" << 1;
    QTest::newRow("same name") << objectNamePropertyName << "wall"
                               << "wall" << 1 << "wall" << 0;
    QTest::newRow("other property") << "Material"
                                    << "wall"
                                    << "X" << 0 << "wall" << 0;
    QTest::newRow("unknown id") << objectNamePropertyName << "door"
                                << "X" << 0 << "wall" << 0;
}

void TestModels::renamingThroughTheNameProperty()
{
    QFETCH(QString, property);
    QFETCH(QString, id);
    QFETCH(QString, newName);
    QFETCH(int, result);
    QFETCH(QString, nameAfter);
    QFETCH(int, changeState);
    TestModel model;
    Item wall(model.root(), "wall");
    model.repository().addElement(&wall);
    model.metaData().resetChangeState();
    QCOMPARE(model.setPropertyValue(id, property, DataTypeDouble, newName), result);
    QCOMPARE(wall.name(), nameAfter);
    QCOMPARE(model.metaData().changeState(), changeState);
}

void TestModels::removingATypeMarksTheModel()
{
    TestProject project(DomainGeometry);
    TestModel model;
    model.setProject(&project);
    RecordingConsumer consumer;
    consumer.addPropertyProvider(&model, false);
    model.storePropertyValue("a", "Fire", DataTypeString, DomainGeometry, "F90", true, false);
    model.storePropertyValue("b", "Fire", DataTypeString, DomainGeometry, "F30", true, false);
    model.metaData().resetChangeState();
    consumer.typeUpdates.clear();

    int removed = 0;
    QCOMPARE(
        model.removePropertyType(PropertyTypeKey("Fire", DataTypeString), 0, &removed), qint8(1));
    QCOMPARE(removed, 2);
    QCOMPARE(model.metaData().changeState(), 1);
    // One notice for the deleted values, one from the delegate for the removed type.
    QCOMPARE(consumer.typeUpdates.size(), 2);
    QCOMPARE(consumer.providers.last(), QString("TestModel"));

    model.metaData().resetChangeState();
    QCOMPARE(
        model.removePropertyType(PropertyTypeKey("Fire", DataTypeString), 0, &removed), qint8(0));
    QCOMPARE(model.metaData().changeState(), 0);
}

void TestModels::repositoryTypeNoticesReachTheModelsConsumers()
{
    TestModel model;
    RecordingConsumer consumer;
    consumer.addPropertyProvider(&model, false);
    registerPropertyType("Announced", DataTypeString, DomainGeometry, QString(), false);
    model.repository().addPropertyType(PropertyTypeKey("Announced", DataTypeString));
    QCOMPARE(consumer.typeUpdates.size(), 1);

    // A hold on the model holds nothing of its own: closing it delivers the repository's
    // pending sets.
    RecordingObserver observer;
    model.repository().addObserver(&observer);
    model.startUpdate();
    model.finishUpdate();
    QCOMPARE(observer.log, (QStringList { "addedSet ", "removedSet " }));
    model.repository().removeObserver(&observer);
}

void TestModels::clearingKeepsTheModel()
{
    TestModel model("kept");
    ClearListener listener;
    model.addListener(&listener);
    model.addListener(&listener);
    Item wall(model.root(), "wall");
    model.repository().addElement(&wall);
    model.storePropertyValue("wall", "Layer", DataTypeString, DomainGeometry, "A", true, false);
    model.clearModel();
    QCOMPARE(listener.cleared, QList<IModel*> { &model });
    QCOMPARE(model.repository().elementCount(), 0);
    QCOMPARE(model.repository().findProperty("wall", "Layer", DataTypeString), nullptr);
    QCOMPARE(model.id(), QString("kept"));
    QCOMPARE(model.rootContainer(), static_cast<IContainer*>(model.root()));
    QCOMPARE(model.root()->count(), 1);

    model.removeListener(&listener);
    model.clearModel();
    QCOMPARE(listener.cleared.size(), 1);
}

void TestModels::takingElementsOutOfTheTree()
{
    TestModel model;
    Group storey(model.root(), "storey");
    Item wall(&storey, "wall"), door(&storey, "door");
    for (Element* element : { static_cast<Element*>(&storey), static_cast<Element*>(&wall),
             static_cast<Element*>(&door) })
        model.repository().addElement(element);
    model.storePropertyValue("wall", "Layer", DataTypeString, DomainGeometry, "A", true, false);
    model.metaData().resetChangeState();

    QSet<Element*> removed;
    QHash<QString, QSet<IProperty*>> taken;
    model.takeElements({ &wall, &door }, removed, taken, nullptr);
    QCOMPARE(removed, (QSet<Element*> { &wall, &door }));
    QCOMPARE(taken.value("wall").size(), 1);
    QCOMPARE(wall.parent(), nullptr);
    QCOMPARE(door.parent(), nullptr);
    QCOMPARE(storey.count(), 0);
    QCOMPARE(model.metaData().changeState(), 1);
    qDeleteAll(taken.value("wall"));

    model.metaData().resetChangeState();
    removed.clear();
    taken.clear();
    model.takeElements({ &wall }, removed, taken, nullptr);
    QVERIFY(removed.isEmpty());
    QCOMPARE(model.metaData().changeState(), 0);
}

void TestModels::depthBelowTheModelRoot()
{
    TestModel model;
    Group storey(model.root(), "storey");
    Item wall(&storey, "wall");
    Item stray(nullptr, "stray");
    QCOMPARE(depthBelowModelRoot(model.root(), &model), 0);
    QCOMPARE(depthBelowModelRoot(&storey, &model), 1);
    QCOMPARE(depthBelowModelRoot(&wall, &model), 2);
    QCOMPARE(depthBelowModelRoot(&stray, &model), -1);
    QCOMPARE(depthBelowModelRoot(&wall, nullptr), -1);
}

QTEST_GUILESS_MAIN(TestModels)
#include "tst_models.moc"
