// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/documents/Document.h"
#include "domainBim/documents/DocumentModel.h"
#include "domainBim/domains/DomainActivities.h"
#include "domainBim/domains/DomainGeometry.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainGeometry3D/project/Project.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "model/repository/SimpleModel.h"

#include "bimTestProject.h"

#include <QBrush>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using domainBim::Document;
using domainBim::DocumentModel;
using testSupport::TestBimProject;

namespace {

/// An entry without model whose imported file is the name.
Document* fileEntry(const QString& fileName)
{
    auto* document = new Document();
    document->ownMetaData().setExportFileName(fileName);
    return document;
}

QStringList exportFileNames(const DocumentModel& documents)
{
    QStringList names;
    for (const Document* document : documents.documents())
        names << document->metaData()->exportFileName();
    return names;
}

} // namespace

/// The document list: transactions, the ways entries leave it through the project, what its
/// table shows, the lookups, and the geometric proxies a new geometry model resolves.
class TestDocumentModel : public QObject
{
    Q_OBJECT

private slots:
    void nullEntryChangesNothing();
    void nestedTransactionsSignalOnce();
    void removeByExportFileNameTakesEveryMatch();
    void removeByExtensionTakesTheFirstMatchOnly();
    void removeEntryNotInTheListCallsNoRemoveModel();
    void removeItemAndRemoveAll();
    void importTimeColumn_data();
    void importTimeColumn();
    void foreground_data();
    void foreground();
    void lookups();
    void entryOperations();
    void geometryEntryResolvesWaitingProxies();
};

void TestDocumentModel::nullEntryChangesNothing()
{
    TestBimProject project;
    DocumentModel& documents = *project.documentModel();
    QSignalSpy started(&documents, &DocumentModel::transactionStarted);
    QSignalSpy added(&documents, &DocumentModel::documentAdded);
    documents.addDocument(nullptr);
    QCOMPARE(documents.rowCount(), 0);
    QCOMPARE(started.count(), 0);
    QCOMPARE(added.count(), 0);
    QCOMPARE(documents.columnCount(), 4);
    QCOMPARE(documents.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Imported (Time)"));
}

void TestDocumentModel::nestedTransactionsSignalOnce()
{
    TestBimProject project;
    DocumentModel& documents = *project.documentModel();
    QSignalSpy started(&documents, &DocumentModel::transactionStarted);
    QSignalSpy finished(&documents, &DocumentModel::transactionFinished);
    QSignalSpy added(&documents, &DocumentModel::documentAdded);
    documents.startTransaction();
    documents.startTransaction();
    documents.addDocument(fileEntry("a.ifc"));
    documents.finishTransaction();
    QCOMPARE(finished.count(), 0);
    documents.finishTransaction();
    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(added.count(), 1);
    QCOMPARE(documents.rowCount(), 1);
}

void TestDocumentModel::removeByExportFileNameTakesEveryMatch()
{
    TestBimProject project;
    DocumentModel& documents = *project.documentModel();
    for (const char* name : { "/m/a.ifc", "/m/b.ifc", "/m/a.ifc", "/m/A.ifc" })
        documents.addDocument(fileEntry(name));
    QSignalSpy finished(&documents, &DocumentModel::transactionFinished);
    documents.removeDocumentByExportFileName("/m/a.ifc");
    QCOMPARE(exportFileNames(documents), (QStringList { "/m/b.ifc", "/m/A.ifc" }));
    QCOMPARE(project.removedDocuments.size(), 2);
    QCOMPARE(finished.count(), 2);
}

void TestDocumentModel::removeByExtensionTakesTheFirstMatchOnly()
{
    TestBimProject project;
    DocumentModel& documents = *project.documentModel();
    for (const char* name : { "/m/plan.dwg", "/m/a.ifc", "/m/b.IFC" })
        documents.addDocument(fileEntry(name));
    documents.removeDocumentByExtension("IFC");
    QCOMPARE(exportFileNames(documents), (QStringList { "/m/plan.dwg", "/m/b.IFC" }));
    documents.removeDocumentByExtension("xml");
    QCOMPARE(documents.rowCount(), 2);
    QCOMPARE(project.removedDocuments.size(), 1);
}

void TestDocumentModel::removeEntryNotInTheListCallsNoRemoveModel()
{
    TestBimProject project;
    DocumentModel& documents = *project.documentModel();
    documents.addDocument(fileEntry("a.ifc"));
    Document stranger;
    QSignalSpy started(&documents, &DocumentModel::transactionStarted);
    documents.removeDocument(&stranger);
    QVERIFY(project.removedDocuments.isEmpty());
    QCOMPARE(started.count(), 0);
    QCOMPARE(documents.rowCount(), 1);
}

void TestDocumentModel::removeItemAndRemoveAll()
{
    TestBimProject project;
    DocumentModel& documents = *project.documentModel();
    for (const char* name : { "a.ifc", "b.ifc", "c.ifc" })
        documents.addDocument(fileEntry(name));
    documents.removeItem(documents.index(1, 0));
    documents.removeItem(QModelIndex());
    QCOMPARE(exportFileNames(documents), (QStringList { "a.ifc", "c.ifc" }));

    QSignalSpy finished(&documents, &DocumentModel::transactionFinished);
    documents.startTransaction();
    documents.removeAllDocuments();
    QCOMPARE(documents.rowCount(), 0);
    QCOMPARE(project.removedDocuments.size(), 3);
    QCOMPARE(documents.transactionDepth(), 0);
}

void TestDocumentModel::importTimeColumn_data()
{
    QTest::addColumn<QDateTime>("imported");
    QTest::addColumn<QString>("text");
    QTest::newRow("a real import")
        << QDateTime(QDate(2024, 3, 5), QTime(14, 7)) << QStringLiteral("05 Mar 2024 - 14:07");
    QTest::newRow("1970") << QDateTime(QDate(1970, 6, 1), QTime(0, 0)) << QStringLiteral("N/A");
    QTest::newRow("earlier") << QDateTime(QDate(1969, 1, 1), QTime(0, 0)) << QStringLiteral("N/A");
    QTest::newRow("never") << QDateTime() << QStringLiteral("N/A");
}

void TestDocumentModel::importTimeColumn()
{
    QFETCH(QDateTime, imported);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale::c());
    TestBimProject project;
    Document* document = fileEntry("a.ifc");
    document->ownMetaData().setImported(imported);
    project.documentModel()->addDocument(document);
    QCOMPARE(project.documentModel()->index(0, 3).data().toString(), text);
}

void TestDocumentModel::foreground_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("withModel");
    QTest::addColumn<int>("importedSecondsAfterChange");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("changed after its import") << "model.ifc" << false << -60 << QColor(255, 0, 0);
    QTest::newRow("imported after its change") << "model.ifc" << false << 60 << QColor();
    QTest::newRow("database") << "props.DB" << false << -60 << QColor(0, 0, 255);
    QTest::newRow("database file of a model") << "props.db" << true << -60 << QColor(255, 0, 0);
    QTest::newRow("missing file") << "" << false << -60 << QColor();
}

void TestDocumentModel::foreground()
{
    QFETCH(QString, fileName);
    QFETCH(bool, withModel);
    QFETCH(int, importedSecondsAfterChange);
    QFETCH(QColor, colour);
    QTemporaryDir folder;
    TestBimProject project;
    model::SimpleModel* model = withModel ? new model::SimpleModel(QString(), "m") : nullptr;
    auto* document = new Document(withModel ? Document::KindGeometry : Document::KindNone, model);
    QString path = folder.filePath(fileName.isEmpty() ? QStringLiteral("gone.ifc") : fileName);
    if (!fileName.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    const QDateTime changed
        = fileName.isEmpty() ? QDateTime::currentDateTime() : QFileInfo(path).lastModified();
    document->metaData()->setExportFileName(path);
    document->metaData()->setImported(changed.addSecs(importedSecondsAfterChange));
    project.documentModel()->addDocument(document);
    const QVariant foreground = project.documentModel()->index(0, 0).data(Qt::ForegroundRole);
    QCOMPARE(foreground.isValid() ? foreground.value<QBrush>().color() : QColor(), colour);
}

void TestDocumentModel::lookups()
{
    TestBimProject project;
    DocumentModel& documents = *project.documentModel();
    Document* first = fileEntry("/models/hall.ifc");
    Document* second = fileEntry("/other/hall.ifc");
    Document* third = fileEntry("/models/hall.IFC.zip");
    for (Document* document : { first, second, third })
        documents.addDocument(document);
    QCOMPARE(documents.documentByFileName("/other/hall.ifc", true), second);
    QCOMPARE(documents.documentByFileName("/else/hall.ifc", false), first);
    QVERIFY(!documents.documentByFileName("/else/hall.ifc", true));
    QCOMPARE(documents.documentByBaseName("/x/hall.IFC.txt"), third);
    QCOMPARE(documents.documentsWithSuffix("ifc"), (QList<Document*> { first, second }));
    QVERIFY(documents.documentsWithSuffix("IFC").isEmpty());
    // Entries without a model are found under none.
    QCOMPARE(documents.documentForModel(nullptr), first);
    QCOMPARE(documents.geometryDocumentCount(), 0);
    project.geometry()->createModel("A");
    QCOMPARE(documents.geometryDocumentCount(), 1);
    QCOMPARE(documents.documentForModel(project.geometryProject()->models().first())->kind(),
        int(Document::KindGeometry));
}

void TestDocumentModel::entryOperations()
{
    Document database;
    QCOMPARE(database.displayName(), QString());
    QCOMPARE(database.modelId(), QString());
    database.ownMetaData().setProjectFileName("kept.db");
    database.redirectFile("props.db");
    QCOMPARE(database.metaData()->exportFileName(), QFileInfo("props.db").absoluteFilePath());
    QVERIFY(database.metaData()->imported().date().year() > 1970);
    QCOMPARE(database.metaData()->projectFileName(), QString());

    model::SimpleModel model(QStringLiteral("M-1"), "m", QStringLiteral("Hall"));
    Document entry(Document::KindGeometry, &model);
    QCOMPARE(entry.displayName(), QStringLiteral("Hall"));
    QCOMPARE(entry.modelId(), QStringLiteral("M-1"));
    entry.redirectFile("hall.ifc");
    QCOMPARE(model.metaData().imported().date().year(), 1970);
    QVERIFY(entry.ownMetaData().exportFileName().isEmpty());

    entry.ownMetaData().setSourceApp("Stored");
    basic::ErrorCode code(-5, "old");
    const model::MetaData applied = entry.applyMetaData(code);
    QCOMPARE(code.code, 1);
    QCOMPARE(applied.sourceApp(), QStringLiteral("Stored"));
    QCOMPARE(model.metaData().sourceApp(), QStringLiteral("Stored"));
    basic::ErrorCode none(-5, "old");
    database.applyMetaData(none);
    QCOMPARE(none.code, 0);
}

void TestDocumentModel::geometryEntryResolvesWaitingProxies()
{
    TestBimProject project;
    domainGeometry3D::Model* first = project.geometry()->createModel("First");
    auto* container = new domainGeometry3D::GeometricContainer(first->rootContainer(), "C", "C");
    auto* proxy = new domainGeometry3D::GeometricProxy(container, "P", "P");
    proxy->setTargetId(QStringLiteral("S-later"));
    auto* unknown = new domainGeometry3D::GeometricProxy(container, "Q", "Q");
    unknown->setTargetId(QStringLiteral("nowhere"));
    for (model::Element* element : { static_cast<model::Element*>(container),
             static_cast<model::Element*>(proxy), static_cast<model::Element*>(unknown) })
        first->repository().addElement(element);

    // A new schedule leaves the proxy waiting; an imported geometry model with its target,
    // added to the project and then to the list, resolves it.
    project.activities()->createModel("Plan");
    QVERIFY(!proxy->target());
    auto* second = new domainGeometry3D::Model(QStringLiteral("M-2"));
    auto* storey
        = new domainGeometry3D::GeometricContainer(second->rootContainer(), "C-2", "Storey");
    auto* target = new domainGeometry3D::Surface(storey, "S-later", "Slab");
    second->repository().addElement(storey);
    second->repository().addElement(target);
    project.geometryProject()->addGeometryModel(second);
    project.documentModel()->addDocument(new Document(Document::KindGeometry, second));
    QCOMPARE(proxy->target(), target);
    QVERIFY(proxy->targetId().isEmpty());
    QVERIFY(!unknown->target());
    QCOMPARE(unknown->targetId(), QStringLiteral("nowhere"));
}

QTEST_MAIN(TestDocumentModel)
#include "tst_documentModel.moc"
