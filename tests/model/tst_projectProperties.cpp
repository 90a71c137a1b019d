// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/links/ObjectToObjectSet.h"
#include "model/project/IProject.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "modelTestSupport.h"
#include "support/StubPropertyProvider.h"

#include <QtTest>

using namespace model;
using testSupport::Group;
using testSupport::Item;
using testSupport::RecordingConsumer;
using testSupport::TestModel;
using testSupport::TestProject;

namespace {

QDateTime now() { return QDateTime::currentDateTime(); }

/// An element of the activities domain.
class Task : public Element
{
public:
    Task(IContainer* parent, const QString& id)
        : Element(parent, id, id)
    { }
    int domainType() const override { return DomainActivities; }
};

void store(Repository& repository, const QString& id, const QString& name, int dataType,
    const QVariant& value, bool inheritable = false, int domains = DomainGeometry)
{
    const PropertyType* type = registerPropertyType(name, dataType, domains, {}, inheritable);
    repository.setProperty(id, std::unique_ptr<IProperty>(type->createValue(value)));
}

QString textOf(IProperty* value) { return value ? value->text() : QStringLiteral("<none>"); }

/// A provider that answers every object with one fixed value and takes every write.
class FixedProvider : public testSupport::StubPropertyProvider
{
public:
    explicit FixedProvider(int answer)
        : testSupport::StubPropertyProvider(QStringLiteral("Fixed"))
    {
        writeAnswer = answer;
        m_value.reset(registerPropertyType("Fixed", DataTypeString, DomainAll, {}, false)
                          ->createValue(QString("fixed")));
    }
    IProperty* property(IContainerObject*, const QString& name, int, bool, bool*) override
    {
        return name == QLatin1String("Fixed") ? m_value.get() : nullptr;
    }

private:
    std::unique_ptr<IProperty> m_value;
};

} // namespace

/// The project as a provider of property values and types (computed link values, its own
/// repository, its models, inherited values) and as a consumer that passes notices on once.
class TestProjectProperties : public QObject
{
    Q_OBJECT

private slots:
    void linkCountsComeFromTheLinkSet();
    void linkCreatorsAndEditors();
    void computedValuesStayWithTheirObject();
    void lookupRegistersNoType();
    void projectRepositoryComesBeforeModels();
    void otherDomainsAskOnlyActiveProviders();
    void inheritedValueStopsBelowTheTreeRoot();
    void writesGoToTheProjectRepository();
    void writesOfOtherProvidersAreTaken();
    void emptyTextRemovesFromModels();
    void typesOfTheProjectAndItsModels();
    void removingTypes();
    void noticesArePassedOnOnce();
    void referencesReachTheModels();
};

void TestProjectProperties::linkCountsComeFromTheLinkSet()
{
    TestProject project(DomainGeometry);
    Item item(&project.root(), "I"), other(nullptr, "O"), another(nullptr, "A");
    project.repository().addElement(&item);
    QCOMPARE(
        project.property(&item, countObjectsPropertyName, DataTypeInt, false, nullptr), nullptr);
    // Without links a stored value answers.
    store(project.repository(), "I", countObjectsPropertyName, DataTypeInt, 7);
    QCOMPARE(textOf(project.property(&item, countObjectsPropertyName, DataTypeInt, false, nullptr)),
        QString("7"));

    project.linkSet()->addLinks(&item, { &other, &another }, "A", now());
    for (const QString& name : { countObjectsPropertyName, countLinkedObjectsPropertyName }) {
        IProperty* value = project.property(&item, name, DataTypeInt, false, nullptr);
        QVERIFY(value);
        QCOMPARE(value->value().toInt(), 2);
        QCOMPARE(value->name(), name);
    }
    QCOMPARE(project.setPropertyValue("I", countLinkedObjectsPropertyName, DataTypeInt, 5), -1);
    QCOMPARE(project.setPropertyValue("I", countObjectsPropertyName, DataTypeInt, 5), -1);
}

void TestProjectProperties::linkCreatorsAndEditors()
{
    TestProject project(DomainGeometry);
    Item item(&project.root(), "I"), wall(nullptr, "W"), slab(nullptr, "S");
    QCOMPARE(
        project.property(&item, linkCreatorsPropertyName, DataTypeString, false, nullptr), nullptr);
    project.linkSet()->addLink(&item, &wall, "anna", now());
    project.linkSet()->addLink(&item, &slab, "ben", now());
    IProperty* creators
        = project.property(&item, linkCreatorsPropertyName, DataTypeString, false, nullptr);
    QCOMPARE(textOf(creators), QString("anna;ben;"));
    QCOMPARE(
        project.property(&item, linkEditorsPropertyName, DataTypeString, false, nullptr), nullptr);
    project.linkSet()->addLink(&item, &slab, "ben", now());
    QCOMPARE(
        textOf(project.property(&item, linkEditorsPropertyName, DataTypeString, false, nullptr)),
        QString("ben;"));
}

void TestProjectProperties::computedValuesStayWithTheirObject()
{
    TestProject project(DomainGeometry);
    Item a(&project.root(), "A"), b(&project.root(), "B");
    Item x(nullptr, "X"), y(nullptr, "Y");
    project.repository().addElement(&a);
    project.repository().addElement(&b);
    project.linkSet()->addLinks(&a, { &x, &y }, "anna", now());
    project.linkSet()->addLink(&b, &x, "ben", now());

    IProperty* countA = project.property(&a, countObjectsPropertyName, DataTypeInt, false, nullptr);
    IProperty* countB = project.property(&b, countObjectsPropertyName, DataTypeInt, false, nullptr);
    IProperty* linkedA
        = project.property(&a, countLinkedObjectsPropertyName, DataTypeInt, false, nullptr);
    IProperty* creatorsA
        = project.property(&a, linkCreatorsPropertyName, DataTypeString, false, nullptr);
    IProperty* creatorsB
        = project.property(&b, linkCreatorsPropertyName, DataTypeString, false, nullptr);
    QVERIFY(countA && countB && linkedA && creatorsA && creatorsB);
    // Asking for another object or property leaves what was handed out as it was.
    QCOMPARE(textOf(countA), QString("2"));
    QCOMPARE(textOf(countB), QString("1"));
    QCOMPARE(textOf(linkedA), QString("2"));
    QCOMPARE(textOf(creatorsA), QString("anna;"));
    QCOMPARE(textOf(creatorsB), QString("ben;"));

    // The same object and property again: the same value, brought up to date.
    project.linkSet()->addLink(&b, &y, "ben", now());
    QCOMPARE(project.property(&b, countObjectsPropertyName, DataTypeInt, false, nullptr), countB);
    QCOMPARE(textOf(countB), QString("2"));
    QCOMPARE(textOf(countA), QString("2"));
}

void TestProjectProperties::lookupRegistersNoType()
{
    TestProject project(DomainGeometry);
    Item item(&project.root(), "I"), other(nullptr, "O");
    project.repository().addElement(&item);
    project.linkSet()->addLink(&item, &other, "anna", now());
    for (const PropertyTypeKey& key : { PropertyTypeKey(countObjectsPropertyName, DataTypeInt),
             PropertyTypeKey(linkCreatorsPropertyName, DataTypeString) }) {
        PropertyType* type = findPropertyType(key);
        QVERIFY(type);
        type->removeDomains(type->domains());
    }
    removePropertyTypesWithoutDomain();
    QVERIFY(!findPropertyTypeByName(countObjectsPropertyName, DataTypeInt));

    // Without a registered type there is no value to hand out, and the lookup leaves the
    // registry as it is.
    QCOMPARE(
        project.property(&item, countObjectsPropertyName, DataTypeInt, false, nullptr), nullptr);
    QCOMPARE(
        project.property(&item, linkCreatorsPropertyName, DataTypeString, false, nullptr), nullptr);
    QVERIFY(!findPropertyTypeByName(countObjectsPropertyName, DataTypeInt));
    QVERIFY(!findPropertyTypeByName(linkCreatorsPropertyName, DataTypeString));
    QCOMPARE(textOf(project.property(
                 &item, countLinkedObjectsPropertyName, DataTypeInt, false, nullptr)),
        QString("1"));

    // Registering is the project's own step.
    project.registerPropertyTypes();
    QCOMPARE(textOf(project.property(&item, countObjectsPropertyName, DataTypeInt, false, nullptr)),
        QString("1"));
}

void TestProjectProperties::projectRepositoryComesBeforeModels()
{
    TestProject project(DomainGeometry);
    TestModel model("m");
    Item item(model.root(), "I");
    model.repository().addElement(&item);
    project.addModel(&model);
    store(model.repository(), "I", "Material", DataTypeString, "concrete");
    QCOMPARE(textOf(project.property(&item, "Material", DataTypeString, false, nullptr)),
        QString("concrete"));
    store(project.repository(), "I", "Material", DataTypeString, "steel");
    QCOMPARE(textOf(project.property(&item, "Material", DataTypeString, false, nullptr)),
        QString("steel"));
    QCOMPARE(project.property(nullptr, "Material", DataTypeString, false, nullptr), nullptr);
    project.removeModel(&model);
}

void TestProjectProperties::otherDomainsAskOnlyActiveProviders()
{
    TestProject project(DomainGeometry);
    FixedProvider passive(0), active(0);
    Task task(nullptr, "T");
    Item item(nullptr, "I");
    project.addPropertyProvider(&passive, false);
    QCOMPARE(
        textOf(project.property(&item, "Fixed", DataTypeString, false, nullptr)), QString("fixed"));
    QCOMPARE(project.property(&task, "Fixed", DataTypeString, false, nullptr), nullptr);
    project.addPropertyProvider(&active, true);
    QCOMPARE(
        textOf(project.property(&task, "Fixed", DataTypeString, false, nullptr)), QString("fixed"));
}

void TestProjectProperties::inheritedValueStopsBelowTheTreeRoot()
{
    TestProject project(DomainGeometry);
    Group group(&project.root(), "G");
    Item item(&group, "I"), top(&project.root(), "T");
    store(project.repository(), "G", "Zone", DataTypeString, "north", true);
    store(project.repository(), project.root().id(), "Zone", DataTypeString, "root", true);
    store(project.repository(), "G", "Plain", DataTypeString, "x", false);

    bool inherited = false;
    QCOMPARE(textOf(project.property(&item, "Zone", DataTypeString, true, &inherited)),
        QString("north"));
    QVERIFY(inherited);
    QCOMPARE(project.property(&item, "Zone", DataTypeString, false, &inherited), nullptr);
    QVERIFY(!inherited);
    // The tree's root is never asked.
    QCOMPARE(project.property(&top, "Zone", DataTypeString, true, &inherited), nullptr);
    // Only inheritable types are looked for on the ancestors.
    QCOMPARE(project.property(&item, "Plain", DataTypeString, true, &inherited), nullptr);
}

void TestProjectProperties::writesGoToTheProjectRepository()
{
    TestProject project(DomainGeometry);
    Item item(&project.root(), "I");
    project.repository().addElement(&item);
    QCOMPARE(project.setPropertyValue("missing", "Note", DataTypeString, "x"), 0);
    QVERIFY(!project.setRepositoryValue("I", "Note", DataTypeString, "x", false));

    QCOMPARE(project.setPropertyValue("I", "Note", DataTypeString, "first"), 1);
    QCOMPARE(
        textOf(project.repository().findProperty("I", "Note", DataTypeString)), QString("first"));
    QVERIFY(findPropertyTypeByName("Note", DataTypeString)->domains() & DomainGeometry);
    QCOMPARE(project.setPropertyValue("I", "Note", DataTypeString, "second"), 1);
    QCOMPARE(
        textOf(project.repository().findProperty("I", "Note", DataTypeString)), QString("second"));

    // A number stored as a formula is replaced by a plain number.
    QCOMPARE(project.setPropertyValue("I", "Height", DataTypeDouble, "=1+1"), 1);
    QCOMPARE(project.setPropertyValue("I", "Height", DataTypeDouble, 2.5), 1);
    IProperty* height = project.repository().findProperty("I", "Height", DataTypeDouble);
    QCOMPARE(height->value().toDouble(), 2.5);

    QCOMPARE(project.setPropertyValue("I", "Note", DataTypeString, QString()), 1);
    QVERIFY(!project.repository().findProperty("I", "Note", DataTypeString));
    // A type without value objects stores nothing and says so.
    QCOMPARE(project.setPropertyValue("I", "Odd", DataTypeUndefined, "x"), 0);
}

void TestProjectProperties::writesOfOtherProvidersAreTaken()
{
    TestProject project(DomainGeometry);
    Item item(&project.root(), "I");
    project.repository().addElement(&item);
    FixedProvider refusing(-1);
    project.addPropertyProvider(&refusing, false);
    QCOMPARE(project.setPropertyValue("I", "Note", DataTypeString, "x"), -1);
    QCOMPARE(refusing.writes, 1);
    QVERIFY(!project.repository().findProperty("I", "Note", DataTypeString));
    project.removePropertyProvider(&refusing);

    FixedProvider taking(1);
    project.addPropertyProvider(&taking, false);
    QCOMPARE(project.setPropertyValue("I", "Note", DataTypeString, "x"), 1);
    QCOMPARE(taking.writes, 1);
    QVERIFY(!project.repository().findProperty("I", "Note", DataTypeString));
}

void TestProjectProperties::emptyTextRemovesFromModels()
{
    TestProject project(DomainGeometry);
    TestModel first("a"), second("b");
    Item item(first.root(), "I");
    first.repository().addElement(&item);
    project.addModel(&first);
    project.addModel(&second);
    store(first.repository(), "I", "Colour", DataTypeString, "red");
    store(second.repository(), "I", "Colour", DataTypeString, "blue");
    first.metaData().resetChangeState();

    QCOMPARE(project.setPropertyValue("I", "Colour", DataTypeString, QString()), 1);
    QVERIFY(!first.repository().findProperty("I", "Colour", DataTypeString));
    QVERIFY(!second.repository().findProperty("I", "Colour", DataTypeString));
    QCOMPARE(first.metaData().changeState(), 1);
    project.removeModel(&first);
    project.removeModel(&second);
}

void TestProjectProperties::typesOfTheProjectAndItsModels()
{
    TestProject project(DomainGeometry);
    TestModel model("m");
    Item item(model.root(), "I");
    project.addModel(&model);
    store(model.repository(), "I", "Material", DataTypeString, "concrete");
    store(project.repository(), "I", "Note", DataTypeString, "x");

    QHash<QString, PropertyTypeKey> types;
    project.collectPropertyTypes(DomainGeometry, types);
    for (const QString key :
        { "vqCountObjects##xs:int", "vqCountLinkedObjects##xs:int", "vqSetCreatedBy##xs:string",
            "vqSetUpdatedBy##xs:string", "Note##xs:string", "Material##xs:string" })
        QVERIFY2(types.contains(key), qPrintable(key));

    types.clear();
    project.collectPropertyTypes(DomainActivities, types);
    QVERIFY(types.isEmpty());

    types.clear();
    project.collectPropertyTypesFiltered("*", DomainGeometry | DomainActivities, types);
    QVERIFY(types.contains("vqCountLinkedObjects##xs:int"));
    QVERIFY(!types.contains("vqCountObjects##xs:int"));
    QVERIFY(types.contains("Material##xs:string"));
    types.clear();
    project.collectPropertyTypesFiltered("*", DomainActivities, types);
    QVERIFY(types.isEmpty());
    project.removeModel(&model);
}

void TestProjectProperties::removingTypes()
{
    TestProject project(DomainQa);
    TestModel first("a"), second("b"), empty("c");
    project.addModel(&first);
    project.addModel(&second);
    project.addModel(&empty);
    store(first.repository(), "1", "Defect", DataTypeString, "crack", false, DomainQa);
    store(second.repository(), "2", "Defect", DataTypeString, "gap", false, DomainQa);
    store(second.repository(), "3", "Defect", DataTypeString, "gap", false, DomainQa);
    int removed = -1;
    const PropertyTypeKey key("Defect", DataTypeString);

    QCOMPARE(project.removePropertyType(key, DomainGeometry, &removed), qint8(0));
    QCOMPARE(removed, 0);
    QCOMPARE(project.removePropertyType(
                 PropertyTypeKey(countObjectsPropertyName, DataTypeInt), DomainQa, &removed),
        qint8(-1));
    QCOMPARE(project.removePropertyType(
                 PropertyTypeKey(linkCreatorsPropertyName, DataTypeString), DomainQa, &removed),
        qint8(-1));

    // Both models lose their values, and the answer says so although the last model asked
    // held none.
    QCOMPARE(project.removePropertyType(key, DomainQa, &removed), qint8(1));
    QCOMPARE(removed, 3);
    QVERIFY(!first.repository().findProperty("1", "Defect", DataTypeString));
    QVERIFY(!second.repository().findProperty("2", "Defect", DataTypeString));
    // The type no longer belongs to the project's domain, so it left the registry.
    QVERIFY(!findPropertyType(key));
    for (IModel* model : project.models())
        project.removeModel(model);
}

void TestProjectProperties::noticesArePassedOnOnce()
{
    TestProject project(DomainGeometry);
    RecordingConsumer consumer;
    consumer.addPropertyProvider(&project, false);
    project.onPropertyTypesChanged(900001, "a");
    project.onPropertyTypesChanged(900001, "b");
    project.onPropertyValuesChanged(900002, {}, "a");
    project.onPropertyValuesChanged(900002, {}, "b");
    QCOMPARE(consumer.typeUpdates, QList<int> { 900001 });
    QCOMPARE(consumer.valueUpdates, QList<int> { 900002 });

    // A model's notice reaches the project's consumers through the project once.
    TestModel model("m");
    project.addModel(&model);
    consumer.typeUpdates.clear();
    model.notifyPropertyTypesChanged(900003);
    QCOMPARE(consumer.typeUpdates, QList<int> { 900003 });
    project.removeModel(&model);
}

void TestProjectProperties::referencesReachTheModels()
{
    TestProject project(DomainGeometry);
    FixedProvider provider(0);
    project.addPropertyProvider(&provider, false);
    project.addRef();
    QCOMPARE(project.refCount(), 1);
    QCOMPARE(provider.refCount(), 1);
    project.release();
    QCOMPARE(provider.refCount(), 0);
    QCOMPARE(provider.released, 1);
    // A visibility change lets go of what nobody holds.
    Item item(&project.root(), "I");
    project.setElementVisible(&item, false);
    project.updateTick(0);
    QCOMPARE(provider.released, 2);
}

QTEST_GUILESS_MAIN(TestProjectProperties)
#include "tst_projectProperties.moc"
