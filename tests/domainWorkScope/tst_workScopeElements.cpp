// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainWorkScope/QuantityItem.h"
#include "domainWorkScope/WorkScopeItem.h"
#include "domainWorkScope/WorkScopeModel.h"
#include "domainWorkScope/WorkScopeProject.h"
#include "model/objects/Container.h"
#include "model/values/IProperty.h"
#include "model/values/PropertyType.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyTypeRegistry.h"

#include <QtTest>

#include <memory>

using domainWorkScope::QuantityRow;
using domainWorkScope::QuantitySheet;
using domainWorkScope::WorkScopeItem;
using domainWorkScope::WorkScopeModel;

class TestWorkScopeElements : public QObject
{
    Q_OBJECT

private slots:
    void whichParentMayTakeWhichElement_data()
    {
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("item under a category") << "item"
                                               << "category" << true;
        QTest::newRow("item under the bill") << "item"
                                             << "bill" << true;
        QTest::newRow("item under a remark") << "item"
                                             << "remark" << false;
        QTest::newRow("item under an additional text") << "item"
                                                       << "addText" << false;
        QTest::newRow("item under an unknown item") << "item"
                                                    << "unknown" << false;
        QTest::newRow("item under itself") << "item"
                                           << "item" << false;
        QTest::newRow("item under a sheet") << "item"
                                            << "sheet" << true;
        QTest::newRow("item under a plain container") << "item"
                                                      << "plain" << false;
        QTest::newRow("sheet under an item") << "sheet"
                                             << "item" << true;
        QTest::newRow("sheet under a markup item") << "sheet"
                                                   << "markup" << true;
        QTest::newRow("sheet under a category") << "sheet"
                                                << "category" << false;
        QTest::newRow("sheet under a sheet") << "sheet"
                                             << "sheet2" << false;
        QTest::newRow("row under a sheet") << "row"
                                           << "sheet" << true;
        QTest::newRow("row under an item") << "row"
                                           << "item" << true;
        QTest::newRow("row under a category") << "row"
                                              << "category" << false;
        QTest::newRow("row under an internal note") << "row"
                                                    << "intern" << false;
    }
    void whichParentMayTakeWhichElement()
    {
        QFETCH(QString, child);
        QFETCH(QString, parent);
        model::Container plain;
        WorkScopeItem bill(nullptr, "B", "bill", domainWorkScope::ElementBoQ);
        WorkScopeItem unknown(nullptr, "U", "unknown", domainWorkScope::ElementUnknown);
        WorkScopeItem category(nullptr, "C", "category", domainWorkScope::ElementCategory);
        WorkScopeItem item(nullptr, "I", "item", domainWorkScope::ElementItem);
        WorkScopeItem markup(nullptr, "M", "markup", domainWorkScope::ElementMarkupItem);
        WorkScopeItem remark(nullptr, "R", "remark", domainWorkScope::ElementRemark);
        WorkScopeItem intern(nullptr, "N", "intern", domainWorkScope::ElementIntern);
        WorkScopeItem addText(nullptr, "A", "addText", domainWorkScope::ElementAddText);
        QuantitySheet sheet(nullptr, "S", "sheet");
        QuantitySheet sheet2(nullptr, "S2", "sheet2");
        QuantityRow row(nullptr, "W", "1=");
        const QHash<QString, domainWorkScope::WorkScopeBaseElement*> elements { { "bill", &bill },
            { "unknown", &unknown }, { "category", &category }, { "item", &item },
            { "markup", &markup }, { "remark", &remark }, { "intern", &intern },
            { "addText", &addText }, { "sheet", &sheet }, { "sheet2", &sheet2 }, { "row", &row } };
        const QHash<QString, model::IContainer*> containers { { "bill", &bill },
            { "unknown", &unknown }, { "category", &category }, { "item", &item },
            { "markup", &markup }, { "remark", &remark }, { "intern", &intern },
            { "addText", &addText }, { "sheet", &sheet }, { "sheet2", &sheet2 },
            { "plain", &plain } };
        QTEST(elements.value(child)->canBeChildOf(containers.value(parent)), "allowed");
    }

    void sheetsAndRowsCarryTheirTypeCodes()
    {
        QuantitySheet sheet(nullptr, "S", "sheet");
        QuantityRow row(&sheet, "R", "2*3=");
        QCOMPARE(sheet.elementTypeCode(), int(domainWorkScope::ElementTakeOffSheet));
        QCOMPARE(row.elementTypeCode(), int(domainWorkScope::ElementTakeOffRow));
        QCOMPARE(row.parent(), static_cast<model::IContainer*>(&sheet));
        QCOMPARE(sheet.count(), 1);
        QCOMPARE(row.domainType(), int(model::DomainBoq));
        QCOMPARE(sheet.object(), static_cast<model::IObject*>(&sheet));
    }

    void copiedContentIsNewElementsInTheTargetBill()
    {
        model::registerPropertyType(
            "wsNote", model::DataTypeString, model::DomainBoq, QString(), true);
        domainWorkScope::WorkScopeProject project(nullptr, nullptr);
        auto* a = new WorkScopeModel("A", "A", "RA");
        auto* b = new WorkScopeModel("B", "B", "RB");
        project.addModel(a);
        project.addModel(b);
        WorkScopeItem* source
            = project.createItem(a->rootItem(), domainWorkScope::ElementItem, "I", "Wall");
        WorkScopeItem* sub
            = project.createItem(source, domainWorkScope::ElementRemark, "I2", "note");
        auto* sheet = new QuantitySheet(source, "S", "sheet");
        auto* row = new QuantityRow(sheet, "R", "2*3=");
        a->repository().addElement(sheet);
        a->repository().addElement(row);
        for (const QString& id : { QStringLiteral("I"), QStringLiteral("R") })
            a->repository().setProperty(id,
                std::unique_ptr<model::IProperty>(
                    model::findPropertyTypeByName("wsNote", model::DataTypeString)
                        ->createValue(id + "!")));
        QVERIFY(sub);
        QCOMPARE(project.modelOfElement(row), a);

        WorkScopeItem* target
            = project.createItem(b->rootItem(), domainWorkScope::ElementItem, "T", "copy");
        project.copyItemContent(source, target);
        QCOMPARE(target->count(), 2);
        auto* copiedSub = dynamic_cast<WorkScopeItem*>(target->childAt(0));
        auto* copiedSheet = dynamic_cast<QuantitySheet*>(target->childAt(1));
        QVERIFY(copiedSub && copiedSheet);
        QCOMPARE(copiedSub->name(), QStringLiteral("note"));
        QCOMPARE(copiedSub->elementTypeCode(), int(domainWorkScope::ElementRemark));
        QVERIFY(copiedSub->id() != sub->id());
        auto* copiedRow = dynamic_cast<QuantityRow*>(copiedSheet->childAt(0));
        QVERIFY(copiedRow);
        QCOMPARE(copiedRow->name(), QStringLiteral("2*3="));
        for (model::Element* copy :
            { static_cast<model::Element*>(copiedSub), static_cast<model::Element*>(copiedSheet),
                static_cast<model::Element*>(copiedRow) })
            QCOMPARE(project.modelOfElement(copy), b);
        QCOMPARE(b->repository().findProperty("T", "wsNote", model::DataTypeString)->value(),
            QVariant("I!"));
        QCOMPARE(
            b->repository().findProperty(copiedRow->id(), "wsNote", model::DataTypeString)->value(),
            QVariant("R!"));
        // The source is untouched.
        QCOMPARE(source->count(), 2);
        QCOMPARE(sheet->count(), 1);
    }

    void copyingIntoItsOwnDescendantStopsAtTheCopies()
    {
        domainWorkScope::WorkScopeProject project(nullptr, nullptr);
        auto* a = new WorkScopeModel("A", "A", "RA");
        project.addModel(a);
        WorkScopeItem* source
            = project.createItem(a->rootItem(), domainWorkScope::ElementCategory, "C", "cat");
        WorkScopeItem* inner
            = project.createItem(source, domainWorkScope::ElementCategory, "C2", "inner");
        project.copyItemContent(source, inner);
        QCOMPARE(inner->count(), 1);
        QCOMPARE(source->count(), 1);
        QVERIFY(!project.modelOfElement(nullptr));
    }
};

QTEST_GUILESS_MAIN(TestWorkScopeElements)
#include "tst_workScopeElements.moc"
