// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainActivities/Task.h"
#include "domainActivities/TaskModel.h"
#include "domainBim/imports/ImportOptionsProperties.h"
#include "domainBim/project/PropertyExportOptions.h"
#include "model/filters/PropertyTypeModel_Model.h"
#include "model/repository/IRepositoryObserver.h"
#include "model/values/dataTypes.h"

#include "bimPropertyFixture.h"
#include "support/RecordingProgress.h"

#include <QTextStream>
#include <QtTest>

using domainBim::PropertyExportOptions;
using testSupport::BimPropertyFixture;

namespace {

const model::PropertyTypeKey areaKey("Area", model::DataTypeDouble);
const model::PropertyTypeKey heightKey("Height", model::DataTypeDouble);
const model::PropertyTypeKey labelKey("Label", model::DataTypeString);

/// Stores the value in the project's repository, registering the type for its domain first.
void storeValue(model::IProject* project, const QString& id, const model::PropertyTypeKey& key,
    const QVariant& value)
{
    model::registerPropertyType(
        key.name(), key.dataType(), project->domainType(), QString(), false);
    project->repository().addPropertyType(key);
    project->setRepositoryValue(id, key.name(), key.dataType(), value, true);
}

/// Geometry surfaces "A" (Area 12.5, Height 3, Label "north"), "B" (Height 4) and "E" (no
/// value).
struct ExportFixture : BimPropertyFixture
{
    ExportFixture()
    {
        for (const QString& id : { "A", "B", "E" })
            addSurface(id, "surface " + id);
        storeValue(geometry(), "A", areaKey, 12.5);
        storeValue(geometry(), "A", heightKey, 3.0);
        storeValue(geometry(), "A", labelKey, "north");
        storeValue(geometry(), "B", heightKey, 4.0);
    }

    QVariantMap exported(const PropertyExportOptions& options, basic::ErrorCode* error = nullptr,
        basic::IProgress* progress = nullptr)
    {
        QHash<int, QSet<model::Element*>> elements;
        QHash<int, QSet<model::PropertyTypeKey>> types;
        project.collectPropertyExportScope(options, elements, types, progress);
        QVariantMap document;
        basic::ErrorCode code;
        project.exportPropertiesToJson(
            document, error ? *error : code, elements, types, options, nullptr, progress);
        return document;
    }
};

/// The records of a domain by element ID.
QHash<QString, QVariantMap> recordsOf(const QVariantMap& document, const QString& domain)
{
    QHash<QString, QVariantMap> records;
    for (const QVariant& record : document["domains"].toMap()[domain].toList())
        records.insert(record.toMap()["ID"].toString(), record.toMap());
    return records;
}

/// The number under which the document lists the property name.
QString numberOf(const QVariantMap& document, const QString& name)
{
    const QVariantMap types = document["proptypes"].toMap();
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        if (it.value().toMap()["name"] == name)
            return it.key();
    }
    return QString();
}

/// Counts the type notices of a repository.
class TypeNoticeCounter : public model::IRepositoryObserver
{
public:
    void elementAdded(model::Repository*, model::Element*) override { }
    void elementRemoved(model::Repository*, model::Element*) override { }
    void repositoryCleared(model::Repository*) override { }
    void propertyTypesChanged(model::Repository*) override { ++notices; }
    void elementsAdded(model::Repository*, const QSet<model::Element*>&) override { }
    void elementsRemoved(model::Repository*, const QSet<model::Element*>&) override { }
    int notices = 0;
};

} // namespace

/// Property list documents in JSON: the scope of elements and types, the numbering of types,
/// null values, aborting, and importing the document again.
class TestPropertyExport : public QObject
{
    Q_OBJECT

private slots:
    void explicitTypesExportOnlyElementsWithTheirValues();
    void reportNullWritesEveryElementOfTheScope();
    void numbersAreSharedByAllDomains();
    void onlySelectedElementsByDefault();
    void activeOrAllTypes();
    void unknownBookmarkGivesAnEmptyDocument();
    void abortKeepsOnlyMeta();
    void logStreamGetsTheDocument();
    void exportThenImportGivesEqualValues();
};

void TestPropertyExport::explicitTypesExportOnlyElementsWithTheirValues()
{
    ExportFixture fixture;
    fixture.setValue("E", "Other", model::DataTypeDouble, 1.0);
    PropertyExportOptions options;
    options.onlySelected = false;
    options.domainMask = 1;
    options.propertyTypes = { areaKey, heightKey };

    const QVariantMap document = fixture.exported(options);

    const QHash<QString, QVariantMap> records = recordsOf(document, "geometry");
    QCOMPARE(records.keys().toSet(), (QSet<QString> { "A", "B" }));
    const QString area = numberOf(document, "Area");
    const QString height = numberOf(document, "Height");
    QCOMPARE(records["A"][area], QVariant(12.5));
    QCOMPARE(records["A"][height], QVariant(3.0));
    QCOMPARE(records["A"]["Name"], QVariant("surface A"));
    QCOMPARE(records["B"].keys().toSet(), (QSet<QString> { "ID", "Name", height }));
    QCOMPARE(document["proptypes"].toMap().size(), 2);
    QCOMPARE(document["proptypes"].toMap()[area].toMap(),
        (QVariantMap { { "name", "Area" }, { "type", "xs:double" }, { "unit", "" } }));
    QCOMPARE(document["meta"].toMap()["domains"].toUInt(), 1u);
}

void TestPropertyExport::reportNullWritesEveryElementOfTheScope()
{
    ExportFixture fixture;
    PropertyExportOptions options;
    options.onlySelected = false;
    options.domainMask = 1;
    options.propertyTypes = { areaKey, heightKey };
    options.reportNull = true;

    const QVariantMap document = fixture.exported(options);

    QSet<model::Element*> all;
    fixture.geometry()->collectElements(all);
    const QHash<QString, QVariantMap> records = recordsOf(document, "geometry");
    QCOMPARE(records.size(), all.size());
    const QString area = numberOf(document, "Area");
    QVERIFY(records["E"].contains(area));
    QVERIFY(records["E"][area].isNull());
    QCOMPARE(records["B"].size(), 4);
}

void TestPropertyExport::numbersAreSharedByAllDomains()
{
    ExportFixture fixture;
    auto* taskModel
        = static_cast<domainActivities::TaskModel*>(fixture.project.createDomainModel(2));
    auto* task = new domainActivities::Task(taskModel->rootTask(), "T-1", "dig");
    taskModel->repository().addElement(task);
    storeValue(fixture.project.firstDomainProject(2), "T-1", areaKey, 99.0);
    PropertyExportOptions options;
    options.onlySelected = false;
    options.domainMask = 3;
    options.propertyTypes = { areaKey, heightKey };

    const QVariantMap document = fixture.exported(options);

    QCOMPARE(document["proptypes"].toMap().keys().toSet(), (QSet<QString> { "1", "2" }));
    const QString area = numberOf(document, "Area");
    QCOMPARE(recordsOf(document, "geometry")["A"][area], QVariant(12.5));
    QCOMPARE(recordsOf(document, "activities")["T-1"][area], QVariant(99.0));
}

void TestPropertyExport::onlySelectedElementsByDefault()
{
    // Tasks keep their selection in their own status word, without a 3D view.
    ExportFixture fixture;
    auto* taskModel
        = static_cast<domainActivities::TaskModel*>(fixture.project.createDomainModel(2));
    model::IProject* activities = fixture.project.firstDomainProject(2);
    for (const QString& id : { "T-1", "T-2" }) {
        auto* task = new domainActivities::Task(taskModel->rootTask(), id, id);
        taskModel->repository().addElement(task);
        storeValue(activities, id, heightKey, 1.0);
    }
    activities->setElementSelected(activities->findElement("T-2"), true);
    PropertyExportOptions options;
    options.domainMask = 2;
    options.propertyTypes = { heightKey };
    const QVariantMap document = fixture.exported(options);
    QCOMPARE(recordsOf(document, "activities").keys(), QStringList { "T-2" });
}

void TestPropertyExport::activeOrAllTypes()
{
    ExportFixture fixture;
    fixture.geometry()->propertyTypeModel().setActive(heightKey.toString(), false);
    testSupport::RecordingProgress sink;
    QHash<int, QSet<model::Element*>> elements;
    QHash<int, QSet<model::PropertyTypeKey>> types;

    PropertyExportOptions options;
    options.onlySelected = false;
    fixture.project.collectPropertyExportScope(options, elements, types, &sink);
    QCOMPARE(sink.lines.last(), QStringLiteral("Got currently active properties."));
    QVERIFY(types[1].contains(areaKey));
    QVERIFY(!types[1].contains(heightKey));
    QVERIFY(elements[1].contains(fixture.geometry()->findElement("E")));

    options.activeTypesOnly = false;
    fixture.project.collectPropertyExportScope(options, elements, types, &sink);
    QCOMPARE(sink.lines.last(), QStringLiteral("Got all properties."));
    QVERIFY(types[1].contains(heightKey));
}

void TestPropertyExport::unknownBookmarkGivesAnEmptyDocument()
{
    ExportFixture fixture;
    testSupport::RecordingProgress sink;
    PropertyExportOptions options;
    options.bookmarkName = "nope";
    const QVariantMap document = fixture.exported(options, nullptr, &sink);
    QVERIFY(sink.lines.contains("Could not find bookmark [nope]. Got no objects and properties."));
    QVERIFY(document["domains"].toMap().isEmpty());
    QVERIFY(document["proptypes"].toMap().isEmpty());
    QVERIFY(document.contains("meta"));
}

void TestPropertyExport::abortKeepsOnlyMeta()
{
    ExportFixture fixture;
    testSupport::RecordingProgress sink;
    sink.canceled = true;
    PropertyExportOptions options;
    options.onlySelected = false;
    options.propertyTypes = { areaKey };
    basic::ErrorCode error;
    const QVariantMap document = fixture.exported(options, &error, &sink);
    QCOMPARE(error.code, -4);
    QCOMPARE(error.message(), QStringLiteral("Export to JSON aborted."));
    QCOMPARE(document.keys(), QStringList { "meta" });
}

void TestPropertyExport::logStreamGetsTheDocument()
{
    ExportFixture fixture;
    PropertyExportOptions options;
    options.onlySelected = false;
    options.propertyTypes = { labelKey };
    QHash<int, QSet<model::Element*>> elements;
    QHash<int, QSet<model::PropertyTypeKey>> types;
    fixture.project.collectPropertyExportScope(options, elements, types, nullptr);
    QString text;
    QTextStream log(&text);
    QVariantMap document;
    basic::ErrorCode error;
    fixture.project.exportPropertiesToJson(
        document, error, elements, types, options, &log, nullptr);
    log.flush();
    QVERIFY(!text.contains('\n'));
    QVERIFY(text.contains("\"north\""));
    QCOMPARE(error.code, 0);
}

void TestPropertyExport::exportThenImportGivesEqualValues()
{
    QVariantMap document;
    {
        ExportFixture fixture;
        PropertyExportOptions options;
        options.onlySelected = false;
        options.propertyTypes = { areaKey, heightKey, labelKey };
        document = fixture.exported(options);
    }

    BimPropertyFixture fresh;
    for (const QString& id : { "A", "B", "E" })
        fresh.addSurface(id);
    TypeNoticeCounter counter;
    fresh.geometry()->repository().addObserver(&counter);
    int result = 0;
    fresh.project.importPropertiesFromJson(
        result, domainBim::ImportOptionsProperties(), document, nullptr, nullptr);
    fresh.geometry()->repository().removeObserver(&counter);

    QCOMPARE(result, 1);
    QCOMPARE(fresh.value("A", "Area", model::DataTypeDouble), QVariant(12.5));
    QCOMPARE(fresh.value("A", "Height", model::DataTypeDouble), QVariant(3.0));
    QCOMPARE(fresh.value("A", "Label", model::DataTypeString), QVariant("north"));
    QCOMPARE(fresh.value("B", "Height", model::DataTypeDouble), QVariant(4.0));
    QVERIFY(!fresh.value("E", "Area", model::DataTypeDouble).isValid());
    // Three new types reach the repository's observers as one notice.
    QCOMPARE(counter.notices, 1);
}

QTEST_MAIN(TestPropertyExport)
#include "tst_propertyExport.moc"
