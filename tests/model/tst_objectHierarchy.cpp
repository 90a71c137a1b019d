// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/objects/Container.h"
#include "model/project/IObjectHierarchy.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

#include "modelTestSupport.h"
#include "support/StubPropertyProvider.h"

#include <QSignalSpy>
#include <QtTest>

using namespace model;

namespace {

class Hierarchy : public IObjectHierarchy
{
public:
    using IObjectHierarchy::IObjectHierarchy;
    QModelIndex index(int, int, const QModelIndex&) const override { return QModelIndex(); }
    QModelIndex parent(const QModelIndex&) const override { return QModelIndex(); }
    int rowCount(const QModelIndex&) const override { return 0; }
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }
    QList<PropertyTypeKey> propertyColumnKeys() const override { return propertyKeys; }
    QList<PropertyTypeKey> propertyKeys;
};

} // namespace

/// The object tree model's services to the data model: nested resets (which let the project drop
/// data nobody holds), the evaluate-formulas setting and the keys of its columns.
class TestObjectHierarchy : public QObject
{
    Q_OBJECT

private slots:
    void nestedResetsResetOnce();
    void finishWithoutStartChangesNothing();
    void outermostResetLetsTheProjectDropUnheldData();
    void evaluateFormulasSignalsOnlyChanges();
    void columnKeysFixedColumnsFirst();
};

void TestObjectHierarchy::nestedResetsResetOnce()
{
    Container root;
    Hierarchy hierarchy(&root, "tree");
    QCOMPARE(hierarchy.objectName(), QString("tree"));
    QCOMPARE(hierarchy.rootContainer(), static_cast<IContainer*>(&root));
    QSignalSpy begun(&hierarchy, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy ended(&hierarchy, &QAbstractItemModel::modelReset);
    QSignalSpy finished(&hierarchy, &IObjectHierarchy::modelResetFinished);
    for (int i = 0; i < 3; ++i)
        hierarchy.startReset();
    QCOMPARE(hierarchy.resetDepth(), 3);
    QCOMPARE(begun.count(), 1);
    hierarchy.finishReset();
    hierarchy.finishReset();
    QCOMPARE(ended.count(), 0);
    hierarchy.finishReset();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(hierarchy.resetDepth(), 0);
}

void TestObjectHierarchy::finishWithoutStartChangesNothing()
{
    Hierarchy hierarchy(nullptr, "tree");
    QSignalSpy ended(&hierarchy, &QAbstractItemModel::modelReset);
    QSignalSpy finished(&hierarchy, &IObjectHierarchy::modelResetFinished);
    hierarchy.finishReset();
    QCOMPARE(hierarchy.resetDepth(), 0);
    QCOMPARE(ended.count(), 0);
    QCOMPARE(finished.count(), 0);
    // A later pair still works.
    hierarchy.startReset();
    hierarchy.finishReset();
    QCOMPARE(finished.count(), 1);
}

void TestObjectHierarchy::outermostResetLetsTheProjectDropUnheldData()
{
    testSupport::TestProject project(DomainGeometry);
    testSupport::StubPropertyProvider provider;
    project.addPropertyProvider(&provider, false);
    IObjectHierarchy& hierarchy = project.hierarchy();
    QCOMPARE(hierarchy.project(), static_cast<IProject*>(&project));
    bool droppedBeforeViewsKnew = false;
    connect(&hierarchy, &QAbstractItemModel::modelReset, this,
        [&] { droppedBeforeViewsKnew = provider.released == 1; });
    hierarchy.startReset();
    hierarchy.startReset();
    hierarchy.finishReset();
    QCOMPARE(provider.released, 0);
    hierarchy.finishReset();
    QCOMPARE(provider.released, 1);
    QVERIFY(droppedBeforeViewsKnew);
    // While someone holds the project, its data stays.
    project.addRef();
    hierarchy.startReset();
    hierarchy.finishReset();
    QCOMPARE(provider.released, 1);
    project.release();
    QCOMPARE(provider.released, 2);
}

void TestObjectHierarchy::evaluateFormulasSignalsOnlyChanges()
{
    Hierarchy hierarchy(nullptr, "tree");
    QSignalSpy changed(&hierarchy, &IObjectHierarchy::evaluateFormulasChanged);
    QSignalSpy repaint(&hierarchy, &QAbstractItemModel::dataChanged);
    hierarchy.setEvaluateFormulas(false, true);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(repaint.count(), 0);
    hierarchy.setEvaluateFormulas(true, false);
    QVERIFY(hierarchy.evaluateFormulas());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(repaint.count(), 1);
    hierarchy.setEvaluateFormulas(false, true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toBool(), false);
    hierarchy.sendDataChanged();
    QCOMPARE(repaint.count(), 3);
}

void TestObjectHierarchy::columnKeysFixedColumnsFirst()
{
    Hierarchy hierarchy(nullptr, "tree");
    hierarchy.setColumnKeys({ PropertyTypeKey("_OBJECT_NAME_", DataTypeString) });
    hierarchy.propertyKeys = { PropertyTypeKey("Height", DataTypeDouble) };
    QCOMPARE(hierarchy.columnKey(0).name(), QString("_OBJECT_NAME_"));
    QCOMPARE(hierarchy.columnKey(1).toString(), QString("Height##xs:double"));
    QVERIFY(!hierarchy.columnKey(2).isValid());
    QVERIFY(!hierarchy.columnKey(-1).isValid());
}

QTEST_GUILESS_MAIN(TestObjectHierarchy)
#include "tst_objectHierarchy.moc"
