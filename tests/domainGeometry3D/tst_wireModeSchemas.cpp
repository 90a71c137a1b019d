// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/scene/WireModeSchemaModel.h"
#include "support/FixedAnswers.h"

#include "schemeTestSupport.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace domainGeometry3D;

namespace {

QStringList schemaNames(const WireModeSchemaModel& schemas)
{
    QStringList names;
    for (int row = 0; row < schemas.itemCount(); ++row)
        names << schemas.schema(row)->name;
    return names;
}

bool wired(Project& project, model::Element* element) { return project.flag16State(element) > 0; }

std::unique_ptr<WireModeSchema> schema(const QString& name, const QSet<GeometricElement*>& elements)
{
    auto made = std::make_unique<WireModeSchema>();
    made->id = name + "-id";
    made->name = name;
    made->elements = elements;
    return made;
}

} // namespace

/// Wire-mode schemas: creating and showing them through the project, editing and sorting the
/// list, and the ".wms.xml" file.
class TestWireModeSchemas : public QObject
{
    Q_OBJECT

private slots:
    void createdNamesAreUnique();
    void showingASchemaClearsTheOthers();
    void unknownSchemaChangesNothing();
    void writtenSchemasReadBack();
    void readerDropsWhatNamesNoElement();
    void failedWriteIsReported();
    void rename_data();
    void rename();
    void commentCell();
    void descendingSorts_data();
    void descendingSorts();
    void deletedElementsLeaveTheSchemas();
    void itemModelContract();
};

void TestWireModeSchemas::createdNamesAreUnique()
{
    SchemeFixture f;
    QCOMPARE(f.project->createWireModeSchema("Walls", { f.a, f.model->modelRoot() }),
        QStringLiteral("Walls"));
    QCOMPARE(f.project->createWireModeSchema("Walls", { f.b }), QStringLiteral("Walls~(2)"));
    WireModeSchemaModel& schemas = f.project->wireModeSchemaModel();
    QCOMPARE(schemaNames(schemas), QStringList({ "Walls", "Walls~(2)" }));
    QCOMPARE(schemas.schema(0)->elements, QSet<GeometricElement*>({ f.a }));
    QVERIFY(!schemas.schema(0)->id.isEmpty());
    QVERIFY(schemas.schema(0)->id != schemas.schema(1)->id);
}

void TestWireModeSchemas::showingASchemaClearsTheOthers()
{
    SchemeFixture f;
    f.project->createWireModeSchema("Walls", { f.a, f.b });
    QSignalSpy changed(f.project.get(), &Project::wireModeChanged);
    f.project->setObjectsToWireMode({ f.c }, true, false);
    QCOMPARE(changed.count(), 0);
    QVERIFY(wired(*f.project, f.c));

    f.project->showWireModeSchema("Walls", true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(wired(*f.project, f.a));
    QVERIFY(wired(*f.project, f.b));
    QVERIFY(!wired(*f.project, f.c));

    f.project->setObjectsToWireMode({ f.a }, false, true);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!wired(*f.project, f.a));
    f.project->clearWireMode();
    QVERIFY(!wired(*f.project, f.b));
}

void TestWireModeSchemas::unknownSchemaChangesNothing()
{
    SchemeFixture f;
    f.project->createWireModeSchema("Walls", { f.a });
    f.project->setObjectsToWireMode({ f.c }, true, false);
    QSignalSpy changed(f.project.get(), &Project::wireModeChanged);
    // Names are matched exactly.
    f.project->showWireModeSchema("walls", true);
    QCOMPARE(changed.count(), 0);
    QVERIFY(wired(*f.project, f.c));
    QVERIFY(!wired(*f.project, f.a));
}

void TestWireModeSchemas::writtenSchemasReadBack()
{
    SchemeFixture f;
    WireModeSchemaModel& schemas = f.project->wireModeSchemaModel();
    WireModeSchema* walls = schemas.addSchema(schema("Walls", { f.a, f.b }));
    walls->comment = QStringLiteral("first floor\nand <roof> & more");
    schemas.addSchema(schema("Empty", {}));
    QTemporaryDir folder;
    const QString path = folder.filePath("p.wms.xml");
    QVERIFY(schemas.saveWireModeSchemas(path).code >= 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains("<wmsModel xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""));
    QVERIFY(text.contains("saved=\""));
    // The schema's ID is numbered first, then its elements.
    QVERIFY(text.contains("<wms ID=\"1\" name=\"Walls\">"));
    QVERIFY(text.contains("<ID k=\"1\" v=\"Walls-id\"/>"));

    schemas.clear();
    QCOMPARE(schemas.readWireModeSchemas(*f.project, path).code, 1);
    QCOMPARE(schemaNames(schemas), QStringList({ "Walls", "Empty" }));
    QCOMPARE(schemas.schema(0)->id, QStringLiteral("Walls-id"));
    QCOMPARE(schemas.schema(0)->comment, QStringLiteral("first floor\nand <roof> & more"));
    QCOMPARE(schemas.schema(0)->elements, QSet<GeometricElement*>({ f.a, f.b }));
    QCOMPARE(schemas.schema(1)->id, QStringLiteral("Empty-id"));
    QVERIFY(schemas.schema(1)->elements.isEmpty());
}

void TestWireModeSchemas::readerDropsWhatNamesNoElement()
{
    SchemeFixture f;
    QTemporaryDir folder;
    const QString path = folder.filePath("p.wms.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?><wmsModel><IDMapping><ID k=\"1\" v=\"S\"/>"
               "<ID k=\"2\" v=\"a\"/><ID k=\"3\" v=\"c\"/></IDMapping><wmsList>"
               "<wms ID=\"1\" name=\"Walls\"><eList>2  3 9 gone b</eList><comment>c</comment></wms>"
               "<wms ID=\"unmapped\" name=\"Walls\"><eList/></wms></wmsList></wmsModel>");
    file.close();
    WireModeSchemaModel& schemas = f.project->wireModeSchemaModel();
    QCOMPARE(schemas.readWireModeSchemas(*f.project, path).code, 1);
    QCOMPARE(schemaNames(schemas), QStringList({ "Walls", "Walls" }));
    QCOMPARE(schemas.schema(0)->id, QStringLiteral("S"));
    QCOMPARE(schemas.schema(0)->elements, QSet<GeometricElement*>({ f.a, f.b, f.c }));
    QCOMPARE(schemas.schema(1)->id, QStringLiteral("unmapped"));
    QCOMPARE(schemas.readWireModeSchemas(*f.project, folder.filePath("none.wms.xml")).code, -1);
    QCOMPARE(schemas.itemCount(), 2);
}

void TestWireModeSchemas::failedWriteIsReported()
{
    SchemeFixture f;
    f.project->wireModeSchemaModel().addSchema(schema("Walls", { f.a }));
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("blocked.wms.xml"));
    const QString path = folder.filePath("blocked.wms.xml");
    const basic::ErrorCode failed = f.project->wireModeSchemaModel().saveWireModeSchemas(path);
    QCOMPARE(failed.code, -1);
    QCOMPARE(failed.message(), QStringLiteral("Could not open file [%1]").arg(path));
}

void TestWireModeSchemas::rename_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("new name") << "Floors" << true << "Floors" << QStringList();
    QTest::newRow("other case is another name") << "doors" << true << "doors" << QStringList();
    QTest::newRow("empty") << "" << false << "Walls" << QStringList();
    QTest::newRow("unchanged") << "Walls" << false << "Walls" << QStringList();
    QTest::newRow("in use")
        << "Doors" << false << "Walls"
        << QStringList(
               { "Rename Wire Mode Schema: Name 'Doors' is already in use.\nPlease choose a "
                 "different name!" });
}

void TestWireModeSchemas::rename()
{
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(QString, name);
    QFETCH(QStringList, told);
    SchemeFixture f;
    testSupport::FixedAnswers answers;
    f.project->setUserQuestions(&answers);
    WireModeSchemaModel& schemas = f.project->wireModeSchemaModel();
    schemas.addSchema(schema("Walls", {}));
    schemas.addSchema(schema("Doors", {}));
    QSignalSpy changed(&schemas, &QAbstractItemModel::dataChanged);
    const QModelIndex cell = schemas.index(0, WireModeSchemaModel::ColumnName);
    QVERIFY(schemas.flags(cell) & Qt::ItemIsEditable);
    QCOMPARE(schemas.setData(cell, text), result);
    QCOMPARE(schemas.schema(0)->name, name);
    QCOMPARE(answers.told, told);
    QCOMPARE(changed.count(), result ? 1 : 0);
    f.project->setUserQuestions(nullptr);
}

void TestWireModeSchemas::commentCell()
{
    WireModeSchemaModel schemas;
    schemas.addSchema(schema("Walls", {}));
    const QModelIndex cell = schemas.index(0, WireModeSchemaModel::ColumnComment);
    QVERIFY(schemas.setData(cell, "note"));
    QVERIFY(!schemas.setData(cell, "note"));
    QCOMPARE(schemas.data(cell).toString(), QStringLiteral("note"));
    QVERIFY(!(
        schemas.flags(schemas.index(0, WireModeSchemaModel::ColumnElements)) & Qt::ItemIsEditable));
    QVERIFY(!schemas.setData(schemas.index(0, WireModeSchemaModel::ColumnElements), "3"));
    QVERIFY(!schemas.data(schemas.index(0, WireModeSchemaModel::ColumnIcon)).isValid());
    QCOMPARE(schemas.data(schemas.index(0, WireModeSchemaModel::ColumnIcon), Qt::DecorationRole)
                 .userType(),
        int(QMetaType::QPixmap));
}

void TestWireModeSchemas::descendingSorts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("descending");
    QTest::newRow("name") << int(WireModeSchemaModel::ColumnName)
                          << QStringList({ "b", "B", "A", "a" });
    QTest::newRow("comment") << int(WireModeSchemaModel::ColumnComment)
                             << QStringList({ "A", "a", "b", "B" });
    QTest::newRow("elements") << int(WireModeSchemaModel::ColumnElements)
                              << QStringList({ "b", "A", "B", "a" });
}

void TestWireModeSchemas::descendingSorts()
{
    QFETCH(int, column);
    QFETCH(QStringList, descending);
    SchemeFixture f;
    WireModeSchemaModel& schemas = f.project->wireModeSchemaModel();
    const QStringList names { "b", "A", "B", "a" };
    const QStringList comments { "x", "y", "x", "y" };
    for (int i = 0; i < names.size(); ++i) {
        schemas
            .addSchema(schema(
                names.at(i), i < 2 ? QSet<GeometricElement*>({ f.a }) : QSet<GeometricElement*>()))
            ->comment
            = comments.at(i);
    }
    schemas.sort(column, Qt::DescendingOrder);
    QCOMPARE(schemaNames(schemas), descending);
    schemas.sort(column, Qt::DescendingOrder);
    QCOMPARE(schemaNames(schemas), descending);
}

void TestWireModeSchemas::deletedElementsLeaveTheSchemas()
{
    SchemeFixture f;
    f.project->createWireModeSchema("Walls", { f.a, f.b });
    f.project->wireModeSchemaModel().removeElements({ f.a });
    QCOMPARE(
        f.project->wireModeSchemaModel().schema(0)->elements, QSet<GeometricElement*>({ f.b }));
}

void TestWireModeSchemas::itemModelContract()
{
    SchemeFixture f;
    WireModeSchemaModel& schemas = f.project->wireModeSchemaModel();
    QAbstractItemModelTester tester(
        &schemas, QAbstractItemModelTester::FailureReportingMode::QtTest);
    f.project->createWireModeSchema("Walls", { f.a, f.b });
    f.project->createWireModeSchema("doors", { f.c });
    QVERIFY(schemas.setData(schemas.index(1, WireModeSchemaModel::ColumnComment), "note"));
    schemas.sort(WireModeSchemaModel::ColumnName, Qt::AscendingOrder);
    QCOMPARE(schemaNames(schemas), QStringList({ "doors", "Walls" }));
    schemas.sort(WireModeSchemaModel::ColumnElements, Qt::DescendingOrder);
    QCOMPARE(schemaNames(schemas), QStringList({ "Walls", "doors" }));
    schemas.clear();
    QCOMPARE(schemas.rowCount(), 0);
}

QTEST_MAIN(TestWireModeSchemas)
#include "tst_wireModeSchemas.moc"
