// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/identifiers.h"
#include "domainActivities/Task.h"
#include "domainActivities/TaskModel.h"
#include "domainBim/imports/ExportOptions.h"
#include "domainBim/imports/FactoryActivities.h"
#include "domainBim/imports/FactoryGeometry.h"
#include "domainBim/imports/FactoryWorkScope.h"
#include "domainGeometry3D/model/Model.h"
#include "domainWorkScope/WorkScopeItem.h"
#include "domainWorkScope/WorkScopeModel.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"
#include "model/values/vqiPropertyData.h"

#include <QtTest>

#include <memory>

using domainBim::FactoryActivities;
using domainBim::FactoryGeometry;
using domainBim::FactoryWorkScope;

namespace {

model::vqiPropertyData record(const QString& name, int dataType, const QVariant& value,
    const QString& elementId = QStringLiteral("wall"))
{
    model::vqiPropertyData data;
    data.name = name;
    data.unit = QStringLiteral("m");
    data.value = value;
    data.elementId = elementId;
    data.dataType = dataType;
    return data;
}

} // namespace

class TestImportFactories : public QObject
{
    Q_OBJECT

private slots:
    void geometryModelWithGeneratedIdAndDefaultName()
    {
        FactoryGeometry factory;
        QVERIFY(!factory.model());
        domainGeometry3D::Model* model = factory.createModel();
        QVERIFY(model);
        QCOMPARE(factory.model(), model);
        QVERIFY(basic::isGuidString(model->id()));
        // The factory leaves the model's own name alone.
        QCOMPARE(model->name(), domainGeometry3D::Model().name());
        factory.deleteModel();
        QVERIFY(!factory.model());
    }

    void geometryModelTakesIdAndNameOfTheOptions()
    {
        FactoryGeometry factory;
        factory.options().modelId = QStringLiteral("model-1");
        factory.options().modelName = QStringLiteral("Building");
        const std::unique_ptr<domainGeometry3D::Model> model(factory.createModel());
        QCOMPARE(model->id(), QStringLiteral("model-1"));
        QCOMPARE(model->name(), QStringLiteral("Building"));
        factory.takeModel().release();
    }

    void deleteModelWithoutModelDoesNothing()
    {
        FactoryGeometry geometry;
        geometry.deleteModel();
        QVERIFY(!geometry.model());
        FactoryWorkScope workScope;
        workScope.deleteModel();
        QVERIFY(!workScope.model());
    }

    void deletingTheFactoryLeavesATakenModel()
    {
        std::unique_ptr<domainGeometry3D::Model> model;
        {
            auto factory = std::make_unique<FactoryGeometry>();
            factory->createModel();
            factory->createProperty(record(QStringLiteral("Taken"), model::DataTypeString, "yes"));
            model = factory->takeModel();
            QVERIFY(!factory->model());
        }
        QVERIFY(model);
        const model::IProperty* value = model->repository().findProperty(
            QStringLiteral("wall"), QStringLiteral("Taken"), model::DataTypeString);
        QVERIFY(value);
        QCOMPARE(value->value().toString(), QStringLiteral("yes"));
    }

    void createPropertyStoresATypedValue()
    {
        FactoryGeometry factory;
        factory.createModel();
        model::IProperty* value
            = factory.createProperty(record(QStringLiteral("Width"), model::DataTypeDouble, 0.25));
        QVERIFY(value);
        QCOMPARE(value->value().toDouble(), 0.25);
        QCOMPARE(factory.model()->repository().findProperty(
                     QStringLiteral("wall"), QStringLiteral("Width"), model::DataTypeDouble),
            value);
        const model::PropertyType* type
            = model::findPropertyTypeByName(QStringLiteral("Width"), model::DataTypeDouble);
        QVERIFY(type);
        QCOMPARE(type->unit(), QStringLiteral("m"));
        QVERIFY(type->domains() & model::DomainGeometry);
        factory.deleteModel();
    }

    void dataTypeZeroKeepsTheTextAndTheSourceTypeName()
    {
        FactoryGeometry factory;
        factory.createModel();
        model::vqiPropertyData data
            = record(QStringLiteral("Grade"), model::DataTypeUnknown, QStringLiteral("C30/37"));
        data.typeName = QStringLiteral("IfcLabel");
        model::IProperty* value = factory.createProperty(data);
        QVERIFY(value);
        QCOMPARE(value->value().toString(), QStringLiteral("C30/37"));
        const model::PropertyType* type
            = model::findPropertyTypeByName(QStringLiteral("Grade"), model::DataTypeUnknown);
        QVERIFY(type);
        QCOMPARE(type->sourceDataTypeName(), QStringLiteral("IfcLabel"));
        QCOMPARE(factory.model()->repository().findProperty(
                     QStringLiteral("wall"), QStringLiteral("Grade"), model::DataTypeUnknown),
            value);
        factory.deleteModel();
    }

    void unresolvableTypeStoresNothing_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::newRow("undefined") << int(model::DataTypeUndefined);
        QTest::newRow("one") << 1;
        QTest::newRow("beyond the known types") << 13;
    }
    void unresolvableTypeStoresNothing()
    {
        QFETCH(int, dataType);
        FactoryGeometry factory;
        factory.createModel();
        const QString name = QStringLiteral("Odd%1").arg(dataType);
        QVERIFY(!factory.createProperty(record(name, dataType, QStringLiteral("x"))));
        QVector<model::IProperty*> stored;
        factory.model()->repository().collectProperties(QStringLiteral("wall"), stored);
        QVERIFY(stored.isEmpty());
        QVERIFY(!model::findPropertyTypeByName(name, dataType));
        QVERIFY(!model::findPropertyTypeByName(name, model::DataTypeUnknown));

        // Such a code shares its key text with the unknown type of the name; it must not turn
        // into a value of that type either.
        QVERIFY(factory.createProperty(record(name, model::DataTypeUnknown, QStringLiteral("u"))));
        QVERIFY(!factory.createProperty(record(name, dataType, QStringLiteral("x"))));
        QCOMPARE(factory.model()
                     ->repository()
                     .findProperty(QStringLiteral("wall"), name, model::DataTypeUnknown)
                     ->value()
                     .toString(),
            QStringLiteral("u"));
        factory.deleteModel();
    }

    void createPropertyWithoutModelStoresNothing()
    {
        FactoryGeometry factory;
        QVERIFY(!factory.createProperty(record(QStringLiteral("Lost"), model::DataTypeInt, 3)));
    }

    void scheduleModelIdIsPrefixedNewUuid()
    {
        int owner = 0;
        FactoryActivities factory(&owner);
        QCOMPARE(factory.owner(), static_cast<void*>(&owner));
        const std::unique_ptr<domainActivities::TaskModel> model(factory.createModel());
        factory.takeModel().release();
        QVERIFY(model->id().startsWith(QLatin1String("model-")));
        QVERIFY(basic::isGuidString(model->id().mid(6)));
        QCOMPARE(model->rootTask()->id(), model->id().mid(6));
        QCOMPARE(model->name(), QStringLiteral("newTaskModel"));
    }

    void scheduleModelTakesIdAndNamesItsRootTask()
    {
        FactoryActivities factory;
        factory.options().modelId = QStringLiteral("plan");
        factory.options().modelName = QStringLiteral("Shell works");
        factory.createModel();
        std::unique_ptr<domainActivities::TaskModel> model = factory.takeModel();
        QCOMPARE(model->id(), QStringLiteral("model-plan"));
        QCOMPARE(model->rootTask()->name(), QStringLiteral("Shell works"));

        FactoryActivities second;
        second.createModel();
        second.createProperty(record(QStringLiteral("Crew"), model::DataTypeString, "A", "task"));
        QCOMPARE(
            second.model()
                ->repository()
                .findProperty(QStringLiteral("task"), QStringLiteral("Crew"), model::DataTypeString)
                ->value()
                .toString(),
            QStringLiteral("A"));
        QVERIFY(
            model::findPropertyTypeByName(QStringLiteral("Crew"), model::DataTypeString)->domains()
            & model::DomainActivities);
        second.takeModel();
    }

    void workScopeModelDefaultOrWithBoqRoot()
    {
        FactoryWorkScope plain;
        QVERIFY(plain.quantities().isEmpty());
        plain.createModel();
        QCOMPARE(plain.model()->name(), QStringLiteral("newBoQModel"));
        plain.deleteModel();
        QVERIFY(!plain.model());

        FactoryWorkScope factory;
        factory.options().modelId = QStringLiteral("boq-1");
        factory.createModel();
        domainWorkScope::WorkScopeModel* model = factory.model();
        QCOMPARE(model->id(), QStringLiteral("boq-1"));
        QCOMPARE(model->name(), QStringLiteral("BOQ"));
        QVERIFY(basic::isGuidString(model->rootItem()->id()));
        factory.options().modelName = QStringLiteral("Tender");
        factory.deleteModel();
        factory.createModel();
        QCOMPARE(factory.model()->name(), QStringLiteral("Tender"));

        factory.quantities().insert(QStringLiteral("wall"), 12.5);
        factory.createProperty(record(QStringLiteral("Lot"), model::DataTypeLong, 7, "item"));
        QCOMPARE(
            factory.model()
                ->repository()
                .findProperty(QStringLiteral("item"), QStringLiteral("Lot"), model::DataTypeLong)
                ->value()
                .toLongLong(),
            7LL);
        factory.deleteModel();
        QCOMPARE(factory.quantities().value(QStringLiteral("wall")), 12.5);
    }

    void exportOptionsDefaultsAndCopies()
    {
        const domainBim::ExportOptions defaults;
        QVERIFY(defaults.providers.isEmpty());
        QCOMPARE(QVector<bool>({ defaults.visibleOnly, defaults.currentMaterials,
                     defaults.excludeInactiveTypes, defaults.inheritedValues,
                     defaults.evaluateFormulas, defaults.containersByContent,
                     defaults.useGlobalTranslation, defaults.stripIdNamespace }),
            QVector<bool>({ false, false, false, false, true, false, false, false }));

        domainGeometry3D::Model first;
        domainGeometry3D::Model second;
        domainBim::ExportOptions options;
        options.providers = { &first, &second };
        options.visibleOnly = true;
        options.evaluateFormulas = false;
        options.stripIdNamespace = true;
        options.namePrefix = QStringLiteral("vq_");
        options.excludedTypesBookmark = QStringLiteral("Hidden");
        domainBim::ExportOptions copy(options);
        domainBim::ExportOptions assigned;
        assigned = options;
        for (const domainBim::ExportOptions* result : { &copy, &assigned }) {
            QCOMPARE(result->providers, (QList<model::IPropertyProvider*> { &first, &second }));
            QCOMPARE(QVector<bool>({ result->visibleOnly, result->currentMaterials,
                         result->excludeInactiveTypes, result->inheritedValues,
                         result->evaluateFormulas, result->containersByContent,
                         result->useGlobalTranslation, result->stripIdNamespace }),
                QVector<bool>({ true, false, false, false, false, false, false, true }));
            QCOMPARE(result->namePrefix, QStringLiteral("vq_"));
            QCOMPARE(result->excludedTypesBookmark, QStringLiteral("Hidden"));
        }
    }
};

QTEST_GUILESS_MAIN(TestImportFactories)
#include "tst_importFactories.moc"
