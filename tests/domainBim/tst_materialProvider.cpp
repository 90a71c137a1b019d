// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainActivities/TaskModel.h"
#include "domainBim/domains/DomainActivities.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainBim/providers/DataProviderMaterial.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

#include "bimTestProject.h"

#include <QLocale>
#include <QtTest>

#include <memory>

using testSupport::TestBimProject;

namespace {

const QStringList materialNames = { "vqMaterialTransparency", "vqMaterialAmbient",
    "vqMaterialAmbientRed", "vqMaterialAmbientGreen", "vqMaterialAmbientBlue", "vqMaterialDiffuse",
    "vqMaterialDiffuseRed", "vqMaterialDiffuseGreen", "vqMaterialDiffuseBlue", "vqMaterialName",
    "vqMaterialID" };
const QList<int> materialDataTypes = { 5, 2, 5, 5, 5, 2, 5, 5, 5, 2, 11 };

/// A surface "S" in a geometry model, and a material "Concrete" with ambient (0.2, 0.4, 1) and
/// diffuse (0.5, 0.25, 1) that the test gives it or not.
struct Fixture
{
    Fixture()
        : model(project.geometry()->createGeometryModel("M", true, "M-1", "C"))
        , surface(new domainGeometry3D::Surface(model->rootContainerById("C"), "S", "wall"))
        , material(std::make_unique<domainGeometry3D::Material>(nullptr, "MAT-1", "Concrete"))
        , provider(project.geometry()->materialProvider())
    {
        model->repository().addElement(surface);
        material->setAmbient(basic::Color4(0.2f, 0.4f, 1.0f, 1.0f));
        material->setDiffuse(basic::Color4(0.5f, 0.25f, 1.0f, 1.0f));
        material->setTransparency(0.25f);
    }

    const model::IProperty* value(
        model::IContainerObject* object, const QString& name, int dataType)
    {
        return provider.property(object, name, dataType, false, nullptr);
    }

    TestBimProject project;
    domainGeometry3D::Model* model;
    domainGeometry3D::Surface* surface;
    std::unique_ptr<domainGeometry3D::Material> material;
    domainBim::DataProviderMaterial& provider;
};

} // namespace

/// The read-only material values of geometric elements.
class TestMaterialProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void valuesOfTheElementsMaterial_data();
    void valuesOfTheElementsMaterial();
    void colourTextFollowsTheLocale();
    void diffuseCarriesItsColourAsBackground();
    void noMaterialNoValues();
    void onlyGeometryObjectsAndTheirDataTypes();
    void readOnlyTypesOfTheGeometryDomain();
};

void TestMaterialProvider::initTestCase() { QLocale::setDefault(QLocale::c()); }

void TestMaterialProvider::valuesOfTheElementsMaterial_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dataType");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("transparency") << "vqMaterialTransparency" << 5 << QVariant(0.25);
    QTest::newRow("ambient text") << "vqMaterialAmbient" << 2 << QVariant("0.200/0.400/1.000");
    QTest::newRow("ambient red, widened from float")
        << "vqMaterialAmbientRed" << 5 << QVariant(double(0.2f));
    QTest::newRow("ambient blue") << "vqMaterialAmbientBlue" << 5 << QVariant(1.0);
    QTest::newRow("diffuse text") << "vqMaterialDiffuse" << 2 << QVariant("0.500/0.250/1.000");
    QTest::newRow("diffuse green") << "vqMaterialDiffuseGreen" << 5 << QVariant(0.25);
    QTest::newRow("name") << "vqMaterialName" << 2 << QVariant("Concrete");
    QTest::newRow("ID") << "vqMaterialID" << 11 << QVariant("MAT-1");
}

void TestMaterialProvider::valuesOfTheElementsMaterial()
{
    QFETCH(QString, name);
    QFETCH(int, dataType);
    QFETCH(QVariant, value);
    Fixture fixture;
    fixture.surface->setMaterial(fixture.material.get());
    bool inherited = true;
    const model::IProperty* property
        = fixture.provider.property(fixture.surface, name, dataType, true, &inherited);
    QVERIFY(property);
    QCOMPARE(property->value(), value);
    QCOMPARE(property->dataType(), dataType);
    QVERIFY2(inherited, "the flag is left as the caller set it");
}

void TestMaterialProvider::colourTextFollowsTheLocale()
{
    Fixture fixture;
    fixture.surface->setMaterial(fixture.material.get());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const model::IProperty* ambient = fixture.value(fixture.surface, "vqMaterialAmbient", 2);
    const QString text = ambient ? ambient->value().toString() : QString();
    QLocale::setDefault(QLocale::c());
    QCOMPARE(text, QString("0,200/0,400/1,000"));
}

void TestMaterialProvider::diffuseCarriesItsColourAsBackground()
{
    Fixture fixture;
    fixture.surface->setMaterial(fixture.material.get());
    const model::IProperty* diffuse = fixture.value(fixture.surface, "vqMaterialDiffuse", 2);
    QVERIFY(diffuse);
    // Each component scaled by 255 and truncated; alpha is 1 - transparency.
    QCOMPARE(diffuse->backgroundColor(), QColor(127, 63, 255, 191));
    const model::IProperty* ambient = fixture.value(fixture.surface, "vqMaterialAmbient", 2);
    QVERIFY(ambient);
    QVERIFY(!ambient->backgroundColor().isValid());
}

void TestMaterialProvider::noMaterialNoValues()
{
    Fixture fixture;
    for (int i = 0; i < materialNames.size(); ++i)
        QVERIFY2(!fixture.value(fixture.surface, materialNames[i], materialDataTypes[i]),
            qPrintable(materialNames[i]));
}

void TestMaterialProvider::onlyGeometryObjectsAndTheirDataTypes()
{
    Fixture fixture;
    fixture.surface->setMaterial(fixture.material.get());
    domainActivities::TaskModel* schedule
        = fixture.project.activities()->createTaskModel("Plan", "T");
    QVERIFY(!fixture.value(schedule->rootElement(), "vqMaterialName", 2));
    QVERIFY(!fixture.value(fixture.surface, "vqMaterialName", 5));
    QVERIFY(!fixture.value(fixture.surface, "vqMaterialRoughness", 5));
    // A container of the geometry domain has no material.
    QVERIFY(!fixture.value(fixture.model->rootContainerById("C"), "vqMaterialName", 2));
}

void TestMaterialProvider::readOnlyTypesOfTheGeometryDomain()
{
    Fixture fixture;
    domainBim::DataProviderMaterial& provider = fixture.provider;
    QCOMPARE(provider.providerName(), QString("Materials (DataProvider)"));
    QCOMPARE(provider.priority(), 21);
    for (int i = 0; i < materialNames.size(); ++i)
        QCOMPARE(provider.setPropertyValue("S", materialNames[i], materialDataTypes[i], 1), -1);
    QCOMPARE(provider.setPropertyValue("S", "vqMaterialName", 5, 1), 0);
    QCOMPARE(provider.setPropertyValue("S", "Colour", 2, "red"), 0);

    QHash<QString, model::PropertyTypeKey> types;
    provider.collectPropertyTypes(model::DomainActivities, types);
    QVERIFY(types.isEmpty());
    provider.collectPropertyTypesFiltered("ignored", model::DomainActivities, types);
    QVERIFY(types.isEmpty());
    provider.collectPropertyTypes(model::DomainGeometry | model::DomainActivities, types);
    QCOMPARE(types.size(), 11);
    QVERIFY(types.contains("vqMaterialID##xs:IDREF"));

    int removed = 3;
    QCOMPARE(int(provider.removePropertyType(
                 model::PropertyTypeKey("vqMaterialName", 2), model::DomainActivities, &removed)),
        -1);
    QCOMPARE(removed, 0);
    QCOMPARE(int(provider.removePropertyType(model::PropertyTypeKey("Colour", 2), 1, &removed)), 0);
    QCOMPARE(provider.domainProject(), fixture.project.firstDomainProject(model::DomainGeometry));
}

QTEST_MAIN(TestMaterialProvider)
#include "tst_materialProvider.moc"
