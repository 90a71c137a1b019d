// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelTestSupport.h"

#include "model/filters/PropertyTypeBookmarkModel.h"
#include "model/filters/PropertyTypeModel_Model.h"
#include "model/values/PropertyTypeModel.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"

#include <QSignalSpy>
#include <QtTest>

using namespace model;

namespace {

const PropertyTypeKey height("Height", DataTypeDouble);
const PropertyTypeKey width("Width", DataTypeDouble);
const PropertyTypeKey name("Name", DataTypeString);
const PropertyTypeKey start("Start", DataTypeDateTime);

QSet<QString> textsOf(const QSet<PropertyTypeKey>& keys)
{
    QSet<QString> texts;
    for (const PropertyTypeKey& key : keys)
        texts.insert(key.toString());
    return texts;
}

} // namespace

/// Active and inactive property types per domain, over all domains at once, and the bookmarks
/// that save and restore them.
class TestPropertyTypeActivation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void domainModels();
    void allActiveOrInactive();
    void oneTypeInTheDomainsOfAMask();
    void setsPerDomain();
    void laterDomainModelReplacesEarlier();
    void bookmarkRestoresInactiveTypes();
    void bookmarksByNameAndId();
    void bookmarkChangesInsideAnOpenResetResetOnce();
    void uniqueBookmarkNames();
    void missingBookmarks();
    void emptyBookmarkMakesAllActive();
    void domainRows();
    void repaintSlots();
    void nestedResets();
    void domainTexts();
    void hierarchyColumnKeys();

private:
    std::unique_ptr<PropertyTypeModel> m_geometry;
    std::unique_ptr<PropertyTypeModel> m_tasks;
    std::unique_ptr<PropertyTypeModel_Model> m_tree;
};

void TestPropertyTypeActivation::init()
{
    m_geometry = std::make_unique<PropertyTypeModel>(DomainGeometry);
    m_geometry->setName("GEOMETRY");
    m_geometry->setKeys({ height, width, name });
    m_tasks = std::make_unique<PropertyTypeModel>(DomainActivities);
    m_tasks->setName("TASKS");
    m_tasks->setKeys({ name, start });
    m_tree = std::make_unique<PropertyTypeModel_Model>();
    m_tree->addPropertyTypeModel(m_geometry.get());
    m_tree->addPropertyTypeModel(m_tasks.get());
}

void TestPropertyTypeActivation::cleanup()
{
    m_tree.reset();
    m_geometry.reset();
    m_tasks.reset();
}

void TestPropertyTypeActivation::domainModels()
{
    QCOMPARE(m_tree->propertyTypeModels(),
        QList<PropertyTypeModel*>({ m_geometry.get(), m_tasks.get() }));
    QCOMPARE(m_geometry->propertyTypeSet(), QSet<PropertyTypeKey>({ height, width, name }));
    QCOMPARE(m_geometry->activeCount(), 3);
    m_tree->addPropertyTypeModel(nullptr);
    QCOMPARE(m_tree->propertyTypeModels().size(), 2);
}

void TestPropertyTypeActivation::allActiveOrInactive()
{
    m_tree->setAllPropertyTypesActive(false);
    QCOMPARE(m_geometry->activeCount(), 0);
    QCOMPARE(m_tasks->inactiveKeySet(), QSet<PropertyTypeKey>({ name, start }));
    QVERIFY(!m_geometry->isActive(height.toString()));

    m_tree->setAllPropertyTypesActive(true);
    QCOMPARE(m_geometry->inactiveCount(), 0);
    QCOMPARE(m_tasks->activeKeySet(), QSet<PropertyTypeKey>({ name, start }));
}

void TestPropertyTypeActivation::oneTypeInTheDomainsOfAMask()
{
    // A model of domain 0 lies inside every mask.
    PropertyTypeModel common(0);
    common.setKeys({ name });
    m_tree->addPropertyTypeModel(&common);

    QVERIFY(m_tree->setPropertyTypeActive(name, DomainGeometry, false));
    QVERIFY(!m_geometry->isActive(name.toString()));
    QVERIFY(!common.isActive(name.toString()));
    QVERIFY(m_tasks->isActive(name.toString()));

    QVERIFY(m_tree->setPropertyTypeActive(name, DomainGeometry | DomainActivities, false));
    QVERIFY(!m_tasks->isActive(name.toString()));
    QVERIFY(m_tree->setPropertyTypeActive(name, DomainAll, true));
    QCOMPARE(m_tasks->inactiveCount() + m_geometry->inactiveCount() + common.inactiveCount(), 0);

    PropertyTypeModel_Model other;
    other.addPropertyTypeModel(m_tasks.get());
    QVERIFY(!other.setPropertyTypeActive(name, DomainGeometry, false));
    QVERIFY(m_tasks->isActive(name.toString()));
}

void TestPropertyTypeActivation::setsPerDomain()
{
    PropertyTypeStates states;
    states.insert(DomainGeometry, { height, width });
    states.insert(DomainQa, { name });
    m_tree->setPropertyTypesActive(states, false);
    QCOMPARE(m_geometry->inactiveKeySet(), QSet<PropertyTypeKey>({ height, width }));
    QCOMPARE(m_tasks->inactiveCount(), 0);

    const PropertyTypeStates inactive = m_tree->collectInactivePropertyTypes();
    QCOMPARE(inactive.value(DomainGeometry), QSet<PropertyTypeKey>({ height, width }));
    QVERIFY(inactive.contains(DomainActivities));
    QVERIFY(inactive.value(DomainActivities).isEmpty());
    const PropertyTypeStates active = m_tree->collectActivePropertyTypes();
    QCOMPARE(active.value(DomainGeometry), QSet<PropertyTypeKey>({ name }));
    QCOMPARE(active.value(DomainActivities), QSet<PropertyTypeKey>({ name, start }));
    const PropertyTypeStates all = m_tree->collectAllPropertyTypes();
    QCOMPARE(all.keys().size(), 2);
    QCOMPARE(all.value(DomainGeometry).size(), 3);

    m_tree->setPropertyTypesActive({ { DomainGeometry, { width } } }, true);
    QCOMPARE(m_geometry->inactiveKeySet(), QSet<PropertyTypeKey>({ height }));
}

void TestPropertyTypeActivation::laterDomainModelReplacesEarlier()
{
    PropertyTypeModel second(DomainGeometry);
    second.setKeys({ start });
    m_tree->addPropertyTypeModel(&second);
    QCOMPARE(
        m_tree->collectAllPropertyTypes().value(DomainGeometry), QSet<PropertyTypeKey>({ start }));
}

void TestPropertyTypeActivation::bookmarkRestoresInactiveTypes()
{
    m_geometry->setActive(height.toString(), false);
    m_geometry->setActive(width.toString(), false);
    PropertyTypeBookmarkModel& bookmarks = m_tree->bookmarks();
    PropertyTypeBookmark* saved = bookmarks.addBookmark("Dimensions hidden", 1, QString());
    QVERIFY(saved);
    QCOMPARE(saved->states().value(DomainGeometry), QSet<PropertyTypeKey>({ height, width }));

    // Other changes afterwards.
    m_tree->setAllPropertyTypesActive(true);
    m_tasks->setActive(start.toString(), false);
    m_geometry->setActive(name.toString(), false);

    QVERIFY(bookmarks.activateBookmark("Dimensions hidden"));
    QCOMPARE(m_geometry->inactiveKeySet(), QSet<PropertyTypeKey>({ height, width }));
    QCOMPARE(m_tasks->inactiveCount(), 0);

    // Read by ID: the types the bookmark has active.
    int code = 0;
    const PropertyTypeStates shown = bookmarks.statesOfBookmarkById(saved->id(), &code);
    QCOMPARE(code, 1);
    QCOMPARE(shown.value(DomainGeometry), QSet<PropertyTypeKey>({ name }));
    QCOMPARE(shown.value(DomainActivities), QSet<PropertyTypeKey>({ name, start }));
    const PropertyTypeStates stored = bookmarks.statesOfBookmark("Dimensions hidden", &code);
    QCOMPARE(code, 1);
    QCOMPARE(textsOf(stored.value(DomainGeometry)),
        QSet<QString>({ "Height##xs:double", "Width##xs:double" }));
}

void TestPropertyTypeActivation::bookmarksByNameAndId()
{
    PropertyTypeBookmarkModel& bookmarks = m_tree->bookmarks();
    QSignalSpy resets(&bookmarks, &QAbstractItemModel::modelReset);
    PropertyTypeBookmark* first = bookmarks.addBookmark("Plan", 2, "fixed-id");
    QVERIFY(first);
    QCOMPARE(first->id(), QString("fixed-id"));
    PropertyTypeBookmark* second = bookmarks.addBookmark("Other", 1, QString());
    QCOMPARE(second->id().size(), 36);
    QVERIFY(!bookmarks.addBookmark("Plan", 1, QString()));
    QVERIFY(!bookmarks.addBookmark(QString(), 1, QString()));
    QCOMPARE(bookmarks.rowCount(), 2);
    QCOMPARE(resets.count(), 2);
    QCOMPARE(bookmarks.data(bookmarks.index(0, 0)).toString(), QString("Plan"));
    QVERIFY(bookmarks.data(bookmarks.index(0, 0), Qt::DecorationRole).isValid());
    QVERIFY(bookmarks.rowSearchText(0).isEmpty());

    QVERIFY(bookmarks.activateBookmarkById("fixed-id"));
    QVERIFY(bookmarks.removeBookmarkById("fixed-id"));
    QVERIFY(!bookmarks.removeBookmarkById("fixed-id"));
    QCOMPARE(bookmarks.rowCount(), 1);
    bookmarks.clear();
    QCOMPARE(bookmarks.rowCount(), 0);
}

void TestPropertyTypeActivation::bookmarkChangesInsideAnOpenResetResetOnce()
{
    PropertyTypeBookmarkModel& bookmarks = m_tree->bookmarks();
    QSignalSpy resets(&bookmarks, &QAbstractItemModel::modelReset);
    bookmarks.beginResetModelNested();
    bookmarks.addBookmark("Plan", 1, QString());
    bookmarks.addBookmark("Section", 2, "s");
    bookmarks.addBookmarkObject(std::make_unique<PropertyTypeBookmark>("p", "Plan", 2));
    QVERIFY(bookmarks.removeBookmarkById("s"));
    QCOMPARE(resets.count(), 0);
    bookmarks.endResetModelNested();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(bookmarks.rowCount(), 2);
    QCOMPARE(bookmarks.data(bookmarks.index(1, 0)).toString(), QString("Plan~(2)"));
    bookmarks.swapRows(0, 1);
    QCOMPARE(bookmarks.bookmarkAt(0)->id(), QString("p"));
    bookmarks.swapRows(0, 2);
    QCOMPARE(bookmarks.bookmarkAt(0)->id(), QString("p"));
}

void TestPropertyTypeActivation::uniqueBookmarkNames()
{
    PropertyTypeBookmarkModel& bookmarks = m_tree->bookmarks();
    bookmarks.addBookmark("Plan", 1, QString());
    bookmarks.addBookmark("Plan~(2)", 1, QString());
    QCOMPARE(bookmarks.uniqueName("Plan"), QString("Plan~(3)"));
    QCOMPARE(bookmarks.uniqueName("Plan~(2)"), QString("Plan~(2)~(2)"));
    QCOMPARE(bookmarks.uniqueName("Elevation"), QString("Elevation"));

    auto read = std::make_unique<PropertyTypeBookmark>("id", "Plan", 2);
    PropertyTypeBookmark* added = bookmarks.addBookmarkObject(std::move(read));
    QCOMPARE(added->name(), QString("Plan~(3)"));
    QCOMPARE(bookmarks.bookmarkAt(2), added);
}

void TestPropertyTypeActivation::missingBookmarks()
{
    PropertyTypeBookmarkModel& bookmarks = m_tree->bookmarks();
    m_geometry->setActive(height.toString(), false);
    int code = 0;
    QVERIFY(bookmarks.statesOfBookmark("none", &code).isEmpty());
    QCOMPARE(code, -1);
    QVERIFY(bookmarks.statesOfBookmarkById("none", &code).isEmpty());
    QCOMPARE(code, -1);
    QVERIFY(!bookmarks.activateBookmark("none"));
    QVERIFY(!bookmarks.activateBookmarkById("none"));
    QCOMPARE(m_geometry->inactiveKeySet(), QSet<PropertyTypeKey>({ height }));
}

void TestPropertyTypeActivation::emptyBookmarkMakesAllActive()
{
    PropertyTypeBookmarkModel& bookmarks = m_tree->bookmarks();
    bookmarks.addBookmarkObject(std::make_unique<PropertyTypeBookmark>("id", "Everything", 2));
    m_tree->setAllPropertyTypesActive(false);
    QVERIFY(bookmarks.activateBookmark("Everything"));
    QCOMPARE(m_geometry->inactiveCount() + m_tasks->inactiveCount(), 0);
}

void TestPropertyTypeActivation::domainRows()
{
    QCOMPARE(m_tree->rowCount(), 2);
    QCOMPARE(m_tree->columnCount(), 9);
    // A domain row holds its types; cells of other columns hold nothing.
    QCOMPARE(m_tree->rowCount(m_tree->index(0, 0)), 3);
    QCOMPARE(m_tree->rowCount(m_tree->index(0, 1)), 0);
    QCOMPARE(m_tree->data(m_tree->index(1, 1)).toString(), QString("TASKS"));
    QCOMPARE(m_tree->data(m_tree->index(1, 0)).toString(), QString());
    QVERIFY(m_tree->data(m_tree->index(0, 1), Qt::FontRole).value<QFont>().bold());
    QVERIFY(m_tree->data(m_tree->index(0, 3), Qt::DecorationRole).isValid());
    QVERIFY(!m_tree->index(2, 0).isValid());
    QVERIFY(!m_tree->parent(m_tree->index(0, 0)).isValid());
    QCOMPARE(m_tree->headerData(3, Qt::Horizontal).toString(), QString("Active"));
    QVERIFY(!(m_tree->flags(m_tree->index(0, 1)) & Qt::ItemIsEditable));
}

void TestPropertyTypeActivation::repaintSlots()
{
    QSignalSpy changes(m_tree.get(), &QAbstractItemModel::dataChanged);
    m_tree->onActiveChanged();
    m_tree->onEqualCheckChanged();
    m_tree->onInheritanceChanged();
    QCOMPARE(changes.count(), 3);
    for (const QList<QVariant>& change : changes) {
        QVERIFY(!change.at(0).toModelIndex().isValid());
        QVERIFY(!change.at(1).toModelIndex().isValid());
    }
    // Changing the active states repaints the tree once per operation.
    changes.clear();
    m_tree->setAllPropertyTypesActive(false);
    QCOMPARE(changes.count(), 1);
    QVERIFY(!m_tree->setPropertyTypeActive(name, 0, true));
    QCOMPARE(changes.count(), 1);
}

void TestPropertyTypeActivation::nestedResets()
{
    QSignalSpy begins(m_tree.get(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy ends(m_tree.get(), &QAbstractItemModel::modelReset);
    m_tree->onBeginResetModel();
    m_tree->onResetModel();
    PropertyTypeModel late(DomainQa);
    m_tree->addPropertyTypeModel(&late);
    QCOMPARE(begins.count(), 1);
    QCOMPARE(ends.count(), 0);
    m_tree->onEndResetModel();
    QCOMPARE(ends.count(), 1);
    // An end without a begin changes nothing.
    m_tree->onEndResetModel();
    QCOMPARE(ends.count(), 1);
    QCOMPARE(m_tree->rowCount(), 3);
}

void TestPropertyTypeActivation::domainTexts()
{
    QCOMPARE(
        domainTypesText(DomainGeometry | DomainQa), domainTypesToString(DomainGeometry | DomainQa));
    int mask = 0;
    QCOMPARE(readDomainTypes(mask, "geometry;qa"), int(DomainGeometry | DomainQa));
    QCOMPARE(mask, int(DomainGeometry | DomainQa));
    QCOMPARE(readDomainTypes(mask, ""), 0);
    QCOMPARE(mask, 0);
}

void TestPropertyTypeActivation::hierarchyColumnKeys()
{
    testSupport::TestProject project(DomainGeometry);
    IObjectHierarchy* hierarchy = project.objectHierarchy();
    hierarchy->setColumnKeys({ PropertyTypeKey("#", DataTypeInt), name });
    QCOMPARE(hierarchy->columnKey(1), name);
    hierarchy->setColumnKeys({});
    QVERIFY(hierarchy->columnKeys().isEmpty());
    QCOMPARE(hierarchy->columnKey(0), PropertyTypeKey());
}

QTEST_MAIN(TestPropertyTypeActivation)
#include "tst_propertyTypeActivation.moc"
