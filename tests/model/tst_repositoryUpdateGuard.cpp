// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/repository/RepositoryUpdateGuard.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include "MemoryStore.h"
#include "modelTestSupport.h"
#include "support/StubPropertyProvider.h"

#include <QtTest>

using namespace model;
using testSupport::Item;
using testSupport::MemoryStore;
using testSupport::RecordingObserver;
using testSupport::TestModel;
using testSupport::TestProject;

namespace {

/// A geometry project with one model, observers on both repositories, and a consumed provider
/// that counts how often it dropped its cached data.
struct Fixture
{
    Fixture()
    {
        project.addModel(&model);
        project.repository().addObserver(&projectObserver);
        model.repository().addObserver(&modelObserver);
        project.addPropertyProvider(&provider, true);
        registerPropertyType("GuardedValue", DataTypeDouble, DomainGeometry, QString(), false);
    }

    // The observers outlive the repositories, which tell them when they are cleared.
    RecordingObserver projectObserver;
    RecordingObserver modelObserver;
    testSupport::StubPropertyProvider provider;
    Item first { nullptr, "E1" };
    Item second { nullptr, "E2" };
    TestProject project { DomainGeometry };
    TestModel model { "M1" };
};

} // namespace

/// Holding the notices of projects during bulk imports, and the observer list of a repository.
class TestRepositoryUpdateGuard : public QObject
{
    Q_OBJECT

private slots:
    void sameProjectTwiceIsHeldOnce();
    void noticesArriveWhenTheGuardGoes();
    void cachedDataStaysWhileHeld();
    void releasingOneProject();
    void emptyGuardDoesNothing();
    void transaction_data();
    void transaction();
    void observerList();
};

void TestRepositoryUpdateGuard::sameProjectTwiceIsHeldOnce()
{
    Fixture f;
    RepositoryUpdateGuard guard;
    guard.add(&f.project);
    guard.add(&f.project);
    guard.add(nullptr);
    QVERIFY(guard.holds(&f.project));
    QCOMPARE(f.project.repository().holdCount(), 1);
    QCOMPARE(f.model.repository().holdCount(), 1);
    guard.release(&f.project);
    QCOMPARE(f.project.repository().holdCount(), 0);
    QCOMPARE(f.model.repository().holdCount(), 0);
    QVERIFY(!guard.holds(&f.project));
    // Releasing a project the guard does not hold changes nothing.
    f.project.repository().startUpdate();
    guard.release(&f.project);
    QCOMPARE(f.project.repository().holdCount(), 1);
    f.project.repository().finishUpdate();
}

void TestRepositoryUpdateGuard::noticesArriveWhenTheGuardGoes()
{
    Fixture f;
    {
        RepositoryUpdateGuard guard;
        guard.add(&f.project);
        f.project.repository().addElement(&f.first);
        f.model.repository().addElement(&f.second);
        QCOMPARE(
            f.model.repository().addPropertyType(PropertyTypeKey("GuardedValue", DataTypeDouble)),
            1);
        QVERIFY(f.projectObserver.log.isEmpty());
        QVERIFY(f.modelObserver.log.isEmpty());
    }
    QCOMPARE(f.projectObserver.log, QStringList({ "addedSet E1", "removedSet " }));
    QCOMPARE(f.modelObserver.log, QStringList({ "addedSet E2", "removedSet ", "types" }));
}

void TestRepositoryUpdateGuard::cachedDataStaysWhileHeld()
{
    Fixture f;
    const int before = f.provider.released;
    {
        RepositoryUpdateGuard guard;
        guard.add(&f.project);
        QCOMPARE(f.provider.refCount(), 1);
        // Someone else taking and giving back a reference does not drop the data now.
        f.project.refreshProviders();
        QCOMPARE(f.provider.released, before);
    }
    QCOMPARE(f.provider.refCount(), 0);
    QCOMPARE(f.provider.released, before + 1);
}

void TestRepositoryUpdateGuard::releasingOneProject()
{
    Fixture f;
    TestProject other(DomainActivities);
    RecordingObserver otherObserver;
    other.repository().addObserver(&otherObserver);
    RepositoryUpdateGuard guard;
    guard.add(&f.project);
    guard.add(&other);
    other.repository().addElement(&f.second);
    f.project.repository().addElement(&f.first);
    guard.release(&other);
    QCOMPARE(otherObserver.log, QStringList({ "addedSet E2", "removedSet " }));
    QVERIFY(f.projectObserver.log.isEmpty());
    QVERIFY(guard.releaseAll());
    QCOMPARE(f.projectObserver.log, QStringList({ "addedSet E1", "removedSet " }));
    QVERIFY(!guard.holds(&f.project));
}

void TestRepositoryUpdateGuard::emptyGuardDoesNothing()
{
    RepositoryUpdateGuard guard;
    QVERIFY(!guard.owner());
    QVERIFY(guard.releaseAll());
    guard.setOwner(nullptr);
    QVERIFY(!guard.owner());
}

void TestRepositoryUpdateGuard::transaction_data()
{
    QTest::addColumn<bool>("failBegin");
    QTest::addColumn<bool>("failCommit");
    QTest::addColumn<bool>("owned");
    QTest::addColumn<bool>("committed");
    QTest::newRow("committed") << false << false << true << true;
    // The import that changed the data must learn that it was not stored.
    QTest::newRow("commit fails") << false << true << true << false;
    QTest::newRow("begin fails: no transaction") << true << false << false << true;
}

void TestRepositoryUpdateGuard::transaction()
{
    QFETCH(bool, failBegin);
    QFETCH(bool, failCommit);
    Fixture f;
    MemoryStore store(nullptr);
    store.failBegin = failBegin;
    store.failCommit = failCommit;
    RepositoryUpdateGuard guard;
    guard.setOwner(&store);
    // A second owner, or the same one again, is ignored.
    guard.setOwner(&store);
    QTEST(guard.owner() == &store, "owned");
    QCOMPARE(store.depth, failBegin ? 0 : 1);
    guard.add(&f.project);
    f.project.repository().addElement(&f.first);

    QTEST(guard.releaseAll(), "committed");
    QCOMPARE(store.depth, 0);
    QVERIFY(!guard.owner());
    // The projects are released also when the commit failed.
    QCOMPARE(f.projectObserver.log, QStringList({ "addedSet E1", "removedSet " }));
    // Nothing is left to end twice.
    QVERIFY(guard.releaseAll());
}

void TestRepositoryUpdateGuard::observerList()
{
    Repository repository;
    RecordingObserver first, second;
    repository.addObserver(&first);
    repository.addObserver(&first);
    repository.addObserver(&second);
    QCOMPARE(repository.observers().size(), 2);
    QCOMPARE(repository.removeObserver(&first), 1);
    QCOMPARE(repository.removeObserver(&first), 0);
    QCOMPARE(repository.observers(), QList<IRepositoryObserver*>({ &second }));
}

QTEST_MAIN(TestRepositoryUpdateGuard)
#include "tst_repositoryUpdateGuard.moc"
