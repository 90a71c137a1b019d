// SPDX-License-Identifier: GPL-3.0-or-later
#include "datamodelIFC/IfcImportContext.h"
#include "datamodelIFC/IfcTreeItem.h"
#include "datamodelIFC/ifcObjectTree.h"
#include "datamodelIFC/ifcProjectPlacement.h"

#include "basic/identifiers.h"

#include "ifcTestFiles.h"

#include <QtTest>

using datamodelIFC::IfcImportContext;
using datamodelIFC::IfcTreeItem;
using datamodelIFC::testing::OpenedIfcModel;
using datamodelIFC::testing::OwningFactory;

namespace {

const QString projectLine
    = QStringLiteral("#3=IFCPROJECT('2O2Fr$t4X7Zf8NOew3FLOH',$,'P',$,$,$,$,$,#2);");

QStringList metreProject()
{
    return { QStringLiteral("#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);"),
        QStringLiteral("#2=IFCUNITASSIGNMENT((#1));"), projectLine };
}

/// A product line of the entity with a GlobalId made from n and the given trailing arguments.
QString product(int n, const char* entity, const QString& name, int unsetArguments)
{
    QStringList unset;
    for (int i = 0; i < unsetArguments; ++i)
        unset << QStringLiteral("$");
    return QStringLiteral("#%1=%2('%3',$,'%4',%5);")
        .arg(n)
        .arg(QLatin1String(entity))
        .arg(QStringLiteral("%1").arg(n, 22, 10, QLatin1Char('0')), name,
            unset.join(QLatin1Char(',')));
}

QString aggregates(int n, int whole, const QList<int>& parts)
{
    QStringList refs;
    for (int part : parts)
        refs << QStringLiteral("#%1").arg(part);
    return QStringLiteral("#%1=IFCRELAGGREGATES('%2',$,$,$,#%3,(%4));")
        .arg(n)
        .arg(QStringLiteral("%1").arg(n, 22, 10, QLatin1Char('0')))
        .arg(whole)
        .arg(refs.join(QLatin1Char(',')));
}

/// The object records and the spatial tree of a file, as the import builds them.
struct Tree
{
    Tree(const QString& schema, const QStringList& lines, bool readOpenings = true,
        bool simpleRebar = true)
        : file(schema, lines)
    {
        factory.options().readOpenings = readOpenings;
        factory.options().ifcSimpleRebar = simpleRebar;
        datamodelIFC::loadIfcEntityHandles(file.model, context);
        datamodelIFC::collectIfcProducts(
            file.model, ifcengine::sdaiGetEntity(file.model, "IFCPRODUCT"), 36, &factory, context);
        context.rootItem = std::make_unique<IfcTreeItem>();
        datamodelIFC::traverseIfcObject(
            file.model, file.line(3), context.rootItem.get(), &factory, context, 0);
    }

    static std::size_t itemCount(const IfcTreeItem& item)
    {
        std::size_t count = item.children.size() + item.openings.size();
        for (const auto& child : item.children)
            count += itemCount(*child);
        for (const auto& opening : item.openings)
            count += itemCount(*opening);
        return count;
    }

    /// Names of the items below the item: children in (), openings in [].
    static QString shape(const IfcTreeItem& item)
    {
        QString text;
        for (const auto& child : item.children)
            text += child->object->name + bracketed(*child);
        return text;
    }
    static QString bracketed(const IfcTreeItem& item)
    {
        QString text;
        if (!item.children.empty())
            text += QLatin1Char('(') + shape(item) + QLatin1Char(')');
        if (!item.openings.empty()) {
            text += QLatin1Char('[');
            for (const auto& opening : item.openings)
                text += opening->object->name + bracketed(*opening);
            text += QLatin1Char(']');
        }
        return text;
    }

    OpenedIfcModel file;
    OwningFactory factory;
    IfcImportContext context;
};

} // namespace

class TestIfcObjectTree : public QObject
{
    Q_OBJECT

private slots:
    void treeFollowsDecompositionContainmentAndOpenings_data();
    void treeFollowsDecompositionContainmentAndOpenings();
    void treeEndsAtDepthThirty();
    void treeOfRepeatedRelationsStaysWithinItsBudget();
    void circleSegmentsFollowTheEntity_data();
    void circleSegmentsFollowTheEntity();
    void objectRecordsCarryIdentityAndTexts();
    void alignmentAndGridRecordsCarrySegmentsAndAxes();
    void siteOriginIsReadInMetres_data();
    void siteOriginIsReadInMetres();
    void unreadableFilesHaveNoOrigin();
    void globalIdsForTheWriter_data();
    void globalIdsForTheWriter();
    void firstBooleanOperandEndsTheChain();
};

void TestIfcObjectTree::treeFollowsDecompositionContainmentAndOpenings_data()
{
    QTest::addColumn<bool>("readOpenings");
    QTest::addColumn<QString>("shape");
    QTest::newRow("openings read") << true << "B(S(R(W[O(X)])))";
    QTest::newRow("openings left out") << false << "B(S(R(W(X))))";
}

void TestIfcObjectTree::treeFollowsDecompositionContainmentAndOpenings()
{
    QFETCH(bool, readOpenings);
    QFETCH(QString, shape);
    // The storey S2 listed in a containment relation is not followed.
    const QStringList lines = metreProject()
        + QStringList { product(10, "IFCBUILDING", QStringLiteral("B"), 9),
              product(11, "IFCBUILDINGSTOREY", QStringLiteral("S"), 7),
              product(12, "IFCSPACE", QStringLiteral("R"), 8),
              product(13, "IFCWALL", QStringLiteral("  W  "), 6),
              product(14, "IFCOPENINGELEMENT", QStringLiteral("O"), 6),
              product(15, "IFCBUILDINGELEMENTPROXY", QStringLiteral("X"), 6),
              product(16, "IFCBUILDINGSTOREY", QStringLiteral("S2"), 7), aggregates(20, 3, { 10 }),
              aggregates(21, 10, { 11 }), aggregates(22, 11, { 12 }),
              QStringLiteral("#23=IFCRELCONTAINEDINSPATIALSTRUCTURE('0000000000000000000023',$,$,$,"
                             "(#13,#16),#12);"),
              QStringLiteral("#24=IFCRELVOIDSELEMENT('0000000000000000000024',$,$,$,#13,#14);"),
              aggregates(25, 14, { 15 }) };
    Tree tree(QStringLiteral("IFC4"), lines, readOpenings);
    QVERIFY(tree.file.model);
    QCOMPARE(tree.context.objects.size(), size_t(7));
    QCOMPARE(Tree::shape(*tree.context.rootItem), shape);
    QVERIFY(tree.context.rootItem->openings.empty());
}

void TestIfcObjectTree::treeEndsAtDepthThirty()
{
    QStringList lines = metreProject();
    lines << aggregates(1000, 3, { 10 });
    for (int n = 10; n < 45; ++n) {
        lines << product(n, "IFCBUILDINGELEMENTPROXY", QString::number(n - 9), 6);
        lines << aggregates(1000 + n + 1, n, { n + 1 });
    }
    lines << product(45, "IFCBUILDINGELEMENTPROXY", QStringLiteral("36"), 6);
    Tree tree(QStringLiteral("IFC4"), lines);
    QVERIFY(tree.file.model);
    // The project is depth 0, so the proxies at depths 1 to 29 get items.
    int depth = 0;
    QString deepest;
    for (const IfcTreeItem* item = tree.context.rootItem.get(); !item->children.empty();
         item = item->children.front().get()) {
        ++depth;
        deepest = item->children.front()->object->name;
    }
    QCOMPARE(depth, 29);
    QCOMPARE(deepest, QStringLiteral("29"));
}

void TestIfcObjectTree::treeOfRepeatedRelationsStaysWithinItsBudget()
{
    // Every proxy is decomposed twice into the next one: 2^28 paths without a budget.
    QStringList lines = metreProject();
    lines << aggregates(1000, 3, { 10 });
    for (int n = 10; n < 38; ++n) {
        lines << product(n, "IFCBUILDINGELEMENTPROXY", QString::number(n - 9), 6);
        lines << aggregates(1000 + 2 * n, n, { n + 1 }) << aggregates(1001 + 2 * n, n, { n + 1 });
    }
    lines << product(38, "IFCBUILDINGELEMENTPROXY", QStringLiteral("29"), 6);
    Tree tree(QStringLiteral("IFC4"), lines);
    QVERIFY(tree.file.model);
    const std::size_t budget
        = datamodelIFC::treeVisitsPerObject * (tree.context.objects.size() + 64);
    QVERIFY(tree.context.treeVisits > budget);
    QVERIFY(Tree::itemCount(*tree.context.rootItem) <= budget);
    // The first paths are whole: the deepest proxy is reached.
    const IfcTreeItem* item = tree.context.rootItem.get();
    while (!item->children.empty())
        item = item->children.front().get();
    QCOMPARE(item->object->name, QStringLiteral("29"));
}

void TestIfcObjectTree::circleSegmentsFollowTheEntity_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("simpleRebar");
    QTest::addColumn<int>("segments");
    QTest::newRow("pipe segment below distribution element")
        << product(10, "IFCPIPESEGMENT", QStringLiteral("P"), 6) << true << 12;
    QTest::newRow("simple reinforcing bar")
        << product(10, "IFCREINFORCINGBAR", QStringLiteral("R"), 11) << true << 4;
    QTest::newRow("detailed reinforcing bar")
        << product(10, "IFCREINFORCINGBAR", QStringLiteral("R"), 11) << false << 6;
    QTest::newRow("wall") << product(10, "IFCWALL", QStringLiteral("W"), 6) << true << 36;
}

void TestIfcObjectTree::circleSegmentsFollowTheEntity()
{
    QFETCH(QString, line);
    QFETCH(bool, simpleRebar);
    QFETCH(int, segments);
    Tree tree(QStringLiteral("IFC4"), metreProject() << line, true, simpleRebar);
    QVERIFY(tree.file.model);
    const datamodelIFC::IfcObject* object = tree.context.objectByInstance.value(tree.file.line(10));
    QVERIFY(object);
    QCOMPARE(object->segments, std::int64_t(segments));
}

void TestIfcObjectTree::objectRecordsCarryIdentityAndTexts()
{
    Tree tree(QStringLiteral("IFC4"),
        metreProject()
            + QStringList { QStringLiteral("#4=IFCTEXTLITERAL('Hello',$,.LEFT.);"),
                QStringLiteral("#5=IFCSHAPEREPRESENTATION($,'Annotation','Annotation2D',(#4));"),
                QStringLiteral("#6=IFCPRODUCTDEFINITIONSHAPE($,$,(#5));"),
                QStringLiteral(
                    "#10=IFCANNOTATION('1hqIFTRjfV6AWq_bMtnZwI',$,' Note ',$,$,$,#6);") });
    QVERIFY(tree.file.model);
    const datamodelIFC::IfcObject* note = tree.context.objectByInstance.value(tree.file.line(10));
    QVERIFY(note);
    QCOMPARE(note->name, QStringLiteral("Note"));
    QCOMPARE(note->typeName, QStringLiteral("IfcAnnotation"));
    QCOMPARE(note->globalId, QStringLiteral("1hqIFTRjfV6AWq_bMtnZwI"));
    QCOMPARE(datamodelIFC::processedGuid(tree.context, tree.file.line(10)), note->globalId);
    QVERIFY(datamodelIFC::processedGuid(tree.context, tree.file.line(4)).isEmpty());
    QCOMPARE(note->texts.size(), 1);
    QCOMPARE(note->texts.first().text, QStringLiteral("Hello"));
    QCOMPARE(note->texts.first().height, 1.0);
    QVERIFY(!note->attributes.isEmpty());
    QCOMPARE(note->attributes.first().first, QStringLiteral("GlobalId"));
}

void TestIfcObjectTree::alignmentAndGridRecordsCarrySegmentsAndAxes()
{
    Tree tree(QStringLiteral("IFC4X1"),
        metreProject()
            + QStringList { QStringLiteral("#4=IFCCARTESIANPOINT((0.,0.));"),
                QStringLiteral("#5=IFCLINESEGMENT2D(#4,0.,100.);"),
                QStringLiteral("#6=IFCCIRCULARARCSEGMENT2D(#4,0.,50.,300.,.T.);"),
                QStringLiteral("#7=IFCALIGNMENT2DHORIZONTALSEGMENT($,$,$,#5);"),
                QStringLiteral("#8=IFCALIGNMENT2DHORIZONTALSEGMENT($,$,$,#6);"),
                QStringLiteral("#9=IFCALIGNMENT2DHORIZONTAL(1200.,(#7,#8));"),
                QStringLiteral("#10=IFCALIGNMENT2DVERSEGLINE($,$,$,0.,150.,20.,0.01);"),
                QStringLiteral("#11=IFCALIGNMENT2DVERTICAL((#10));"),
                QStringLiteral("#12=IFCALIGNMENTCURVE(#9,#11,$);"),
                QStringLiteral("#13=IFCALIGNMENT('1hqIFTRjfV6AWq_bMtnZwI',$,'A',$,$,$,$,#12,$);"),
                QStringLiteral("#20=IFCCARTESIANPOINT((10.,0.));"),
                QStringLiteral("#21=IFCPOLYLINE((#4,#20));"),
                QStringLiteral("#22=IFCGRIDAXIS('1',#21,.T.);"),
                QStringLiteral("#23=IFCGRIDAXIS('A',#21,.T.);"),
                QStringLiteral("#24=IFCGRIDAXIS('B',#21,.F.);"),
                QStringLiteral(
                    "#25=IFCGRID('3vB2YO$MX4xv5uCqZZG05x',$,'G',$,$,$,$,(#22),(#23,#24),$,$);") });
    QVERIFY(tree.file.model);
    const datamodelIFC::IfcObject* axis = tree.context.objectByInstance.value(tree.file.line(13));
    QVERIFY(axis);
    QCOMPARE(axis->startDistAlong, 1200.0);
    QCOMPARE(axis->horizontalSegments.size(), 2);
    QCOMPARE(axis->horizontalSegments.at(1).startRadius, 300.0);
    QCOMPARE(axis->verticalSegments.size(), 1);
    QCOMPARE(axis->verticalSegments.first().horizontalLength, 150.0);
    const datamodelIFC::IfcObject* grid = tree.context.objectByInstance.value(tree.file.line(25));
    QVERIFY(grid);
    QCOMPARE(grid->gridU.size(), 1);
    QCOMPARE(grid->gridV.size(), 2);
    QVERIFY(grid->gridW.isEmpty());
    QCOMPARE(grid->gridV.at(1).tag, QStringLiteral("B"));
    QCOMPARE(grid->gridU.first().points.size(), 2);
}

void TestIfcObjectTree::siteOriginIsReadInMetres_data()
{
    QTest::addColumn<QString>("schema");
    QTest::addColumn<QStringList>("unitLines");
    QTest::addColumn<QString>("topLines");
    QTest::addColumn<QString>("detected");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    const QStringList millimetre
        = { QStringLiteral("#1=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);"),
              QStringLiteral("#2=IFCUNITASSIGNMENT((#1));") };
    const QStringList foot = { QStringLiteral("#1=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);"),
        QStringLiteral("#12=IFCMEASUREWITHUNIT(IFCLENGTHMEASURE(0.3048),#1);"),
        QStringLiteral("#13=IFCDIMENSIONALEXPONENTS(1,0,0,0,0,0,0);"),
        QStringLiteral("#14=IFCCONVERSIONBASEDUNIT(#13,.LENGTHUNIT.,'FOOT',#12);"),
        QStringLiteral("#2=IFCUNITASSIGNMENT((#14));") };
    const QString site
        = product(10, "IFCSITE", QStringLiteral("Site"), 11)
              .replace(QLatin1String("'Site',$,$,$,"), QLatin1String("'Site',$,$,#9,"));
    const QString decomposed = site + QLatin1Char('\n') + aggregates(11, 3, { 10 });
    QTest::newRow("millimetres, IFC2X3")
        << "IFC2X3" << millimetre << decomposed << "IFC2X3" << 1.0 << 2.0 << 0.3;
    QTest::newRow("feet, IFC4") << "IFC4" << foot << decomposed << "IFC4" << 0.3048 * 1000.0
                                << 0.3048 * 2000.0 << 0.3048 * 300.0;
    QTest::newRow("site without decomposition")
        << "IFC2X3" << millimetre << site << "IFC2X3" << 1.0 << 2.0 << 0.3;
}

void TestIfcObjectTree::siteOriginIsReadInMetres()
{
    QFETCH(QString, schema);
    QFETCH(QStringList, unitLines);
    QFETCH(QString, topLines);
    QFETCH(QString, detected);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    // The site's placement is relative to #6, whose location is the one read.
    const QStringList lines = unitLines
        + QStringList { projectLine, QStringLiteral("#4=IFCCARTESIANPOINT((1000.,2000.,300.));"),
              QStringLiteral("#5=IFCAXIS2PLACEMENT3D(#4,$,$);"),
              QStringLiteral("#6=IFCLOCALPLACEMENT($,#5);"),
              QStringLiteral("#7=IFCCARTESIANPOINT((50.,60.,70.));"),
              QStringLiteral("#8=IFCAXIS2PLACEMENT3D(#7,$,$);"),
              QStringLiteral("#9=IFCLOCALPLACEMENT(#6,#8);"), topLines };
    QTemporaryDir dir;
    const QString path
        = writeIfcFile(dir, QStringLiteral("site.ifc"), ifcFileText("'" + schema + "'", lines));
    geometry3D::Point origin;
    QString found;
    QVERIFY(datamodelIFC::detectIfcSchema(path, origin, found));
    QCOMPARE(found, detected);
    QVERIFY(qAbs(origin.x - x) < 1e-9);
    QVERIFY(qAbs(origin.y - y) < 1e-9);
    QVERIFY(qAbs(origin.z - z) < 1e-9);
}

void TestIfcObjectTree::unreadableFilesHaveNoOrigin()
{
    QTemporaryDir dir;
    geometry3D::Point origin(7.0, 8.0, 9.0);
    QString schema;
    const QString unsupported = writeIfcFile(
        dir, QStringLiteral("a.ifc"), ifcFileText(QStringLiteral("'IFC9'"), metreProject()));
    QVERIFY(!datamodelIFC::detectIfcSchema(unsupported, origin, schema));
    QCOMPARE(schema, QStringLiteral("IFC9"));
    const QString withoutSite = writeIfcFile(
        dir, QStringLiteral("b.ifc"), ifcFileText(QStringLiteral("'ifc4'"), metreProject()));
    QVERIFY(!datamodelIFC::detectIfcSchema(withoutSite, origin, schema));
    QCOMPARE(schema, QStringLiteral("IFC4"));
    QVERIFY(
        !datamodelIFC::detectIfcSchema(dir.filePath(QStringLiteral("none.ifc")), origin, schema));
    QCOMPARE(origin.x, 7.0);
}

void TestIfcObjectTree::globalIdsForTheWriter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("globalId");
    QTest::newRow("IFC GlobalId kept") << "1hqIFTRjfV6AWq_bMtnZwI"
                                       << "1hqIFTRjfV6AWq_bMtnZwI";
    QTest::newRow("GUID converted")
        << "{6bb4a3dd-6ea5-4df4-a2a3-4b5a0b5ea0b1}"
        << basic::toIfcGuidString(QStringLiteral("6bb4a3dd-6ea5-4df4-a2a3-4b5a0b5ea0b1"));
    QTest::newRow("anything else gets a new one") << "wall 7"
                                                  << "";
}

void TestIfcObjectTree::globalIdsForTheWriter()
{
    QFETCH(QString, text);
    QFETCH(QString, globalId);
    const QString result = QString::fromStdU16String(datamodelIFC::toGlobalIdUnicode(text));
    QVERIFY(basic::isIfcGuidString(result));
    if (globalId.isEmpty())
        QVERIFY(result != QString::fromStdU16String(datamodelIFC::toGlobalIdUnicode(text)));
    else
        QCOMPARE(result, globalId);
}

void TestIfcObjectTree::firstBooleanOperandEndsTheChain()
{
    OpenedIfcModel file(QStringLiteral("IFC4"),
        { QStringLiteral("#1=IFCCARTESIANPOINT((0.,0.,0.));"),
            QStringLiteral("#2=IFCAXIS2PLACEMENT3D(#1,$,$);"),
            QStringLiteral("#3=IFCBLOCK(#2,1.,1.,1.);"), QStringLiteral("#4=IFCSPHERE(#2,1.);"),
            QStringLiteral("#5=IFCBOOLEANRESULT(.DIFFERENCE.,#3,#4);"),
            QStringLiteral("#6=IFCBOOLEANRESULT(.UNION.,#5,#4);"),
            QStringLiteral("#7=IFCBOOLEANRESULT(.UNION.,#8,#4);"),
            QStringLiteral("#8=IFCBOOLEANRESULT(.UNION.,#7,#4);") });
    QVERIFY(file.model);
    QCOMPARE(datamodelIFC::firstBooleanOperand(file.line(6)), file.line(3));
    QCOMPARE(datamodelIFC::firstBooleanOperand(file.line(4)), file.line(4));
    QCOMPARE(datamodelIFC::firstBooleanOperand(file.line(7)), ifcengine::SdaiInstance(0));
}

QTEST_GUILESS_MAIN(TestIfcObjectTree)
#include "tst_ifcObjectTree.moc"
