// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/info/geometryReport.h"
#include "domainGeometry3D/info/propertyPlaceholders.h"
#include "domainGeometry3D/materials/Material.h"
#include "domainGeometry3D/model/Model.h"
#include "domainGeometry3D/surfaces/Surface.h"
#include "domainGeometry3D/surfaces/closedShell.h"

#include "model/project/ProjectFormulas.h"
#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyValueFactory.h"

#include "RenderScope.h"
#include "elementTestSupport.h"
#include "support/TestProject.h"

#include <QtTest>

using namespace domainGeometry3D;
using geometry3D::Point;

namespace {

/// A geometry model "Site" in a project with the unit cube "cube" and an open cube "open".
struct ReportFixture
{
    ReportFixture()
    {
        model.setName("Site");
        cube = addBox("cube", false);
        open = addBox("open", true);
        project.addModel(&model);
    }

    Surface* addBox(const QString& id, bool leaveOpen)
    {
        auto* s = new Surface(model.modelRoot(), id, id);
        QVector<int> indices = boxIndices();
        if (leaveOpen)
            indices.remove(0, 3);
        s->setMesh(boxCorners(Point(0, 0, 0), Point(1, 1, 1)), indices, {}, {}, {}, 1e-6);
        s->computeBoundingBox();
        model.repository().addElement(s);
        return s;
    }

    void set(model::Element* element, const QString& name, int type, const QVariant& value)
    {
        model.repository().setProperty(element->id(),
            std::unique_ptr<model::IProperty>(model::createPropertyValue(
                name, type, model::DomainGeometry, QString(), false, value)));
    }

    QString report(const QList<model::Element*>& elements)
    {
        return geometryReportHtml(project, elements);
    }

    RenderScope scope;
    testSupport::TestProject project { model::DomainGeometry };
    Model model { "m" };
    Surface* cube = nullptr;
    Surface* open = nullptr;
};

const QString light = "<tr bgcolor=\"#CCCCCC\">";

} // namespace

/// The geometric properties table of selected elements and the geometry placeholders.
class TestGeometryReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void elementWithoutMaterialShowsNull()
    {
        ReportFixture f;
        const QString html = f.report({ f.cube });
        QVERIFY(html.startsWith("<table width=\"100%\" cellpadding=\"2\" cellspacing=\"1\">"
                                "<tr bgcolor=\"#333333\"><td><font color=\"#eeeeee\">Geometric "
                                "properties</font></td><td/></tr>"));
        QVERIFY(html.contains("<tr bgcolor=\"#bbbbcc\"><td>Model</td><td>Site</td></tr>"
                              "<tr bgcolor=\"#bbbbcc\"><td>ID</td><td><b>cube</b></td></tr>"
            + light + "<td>Material</td><td>NULL</td></tr>"));
        QVERIFY(html.contains(light
            + "<td>BoundingBox</td><td>(0.000/0.000/0.000) - "
              "(1.000/1.000/1.000)</td></tr>"));
        QVERIFY(html.contains("<td>OOBB</td><td>N/A</td></tr>"));
        QVERIFY(html.endsWith("</table>"));
    }

    void closedShellGivesVolume()
    {
        ReportFixture f;
        auto* grey = new Material(nullptr, "grey", "Grey");
        f.model.addMaterial(grey);
        f.cube->setMaterial(grey);
        const QString html = f.report({ f.cube });
        QVERIFY(html.contains(light + "<td>Material</td><td>Grey</td></tr>"));
        QVERIFY(html.contains(light + "<td>Is closed mesh<td>OK</td></tr>"));
        QVERIFY(html.contains(light + "<td>Volume</td><td>1.0000</td></tr>"));
        QVERIFY(html.contains(light + "<td>Surface Area</td><td>6.0000</td></tr>"));
        QVERIFY(html.contains("<td>#Triangles (total)</td><td>12</td>"));
    }

    void failedShellTestGivesErrorAndNoVolume()
    {
        ReportFixture f;
        int code = 0;
        QVERIFY(!f.open->checkClosedShell(code));
        const QString html = f.report({ f.open });
        QVERIFY(html.contains(light + "<td>Is closed mesh<td>ERROR ["
            + closedShellMessage(code).toHtmlEscaped() + "]</td></tr>"));
        QVERIFY(!html.contains("<td>Volume</td>"));
        QVERIFY(html.contains("<td>Surface Area</td><td>5.5000</td>"));
    }

    void everyElementIsListed()
    {
        ReportFixture f;
        QList<model::Element*> elements { f.cube, f.open };
        for (int i = 0; i < 3; ++i)
            elements << f.addBox(QString("extra%1").arg(i), false);
        QString html;
        // The property table of the base stops at its limit; the geometric table does not.
        html = f.project.propertiesHtml(elements, 3, false, QString(), true, false, true);
        QVERIFY(html.contains("More than 3"));
        html += f.report(elements);
        QCOMPARE(html.count("<td>ID</td>"), 5);
    }

    void importedTextsAreEscaped()
    {
        ReportFixture f;
        f.model.setName("A&B <site>");
        auto* generic = new GenericElement(f.model.modelRoot(), "g<1>", "G");
        f.model.repository().addElement(generic);
        auto* material = new Material(nullptr, "m", "<i>glass</i>");
        f.model.addMaterial(material);
        f.cube->setMaterial(material);
        const QString html = f.report({ generic, f.cube });
        QVERIFY(html.contains("<td>A&amp;B &lt;site&gt;</td>"));
        QVERIFY(html.contains("<b>g&lt;1&gt;</b>"));
        QVERIFY(html.contains("<td>&lt;i&gt;glass&lt;/i&gt;</td>"));
        QVERIFY(!html.contains("<i>glass"));
        // The generic element gets the model and ID rows only.
        QCOMPARE(html.count("<td>Material</td>"), 1);
    }

    void placeholders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("number") << "x = [[Thickness##xs:double##geometry]];"
                                << "x = 3;";
        QTest::newRow("formula") << "[[Depth##xs:double##geometry]]"
                                 << "6";
        QTest::newRow("missing number") << "[[Missing##xs:double##geometry]]"
                                        << "0.0";
        QTest::newRow("text") << "[[Kind##xs:string##geometry]]"
                              << "'Wall'";
        QTest::newRow("text with quote and backslash")
            << "[[Note##xs:string##geometry]]"
            << model::ProjectFormulas::scriptStringLiteral("it's \\ ok");
        QTest::newRow("missing text") << "[[Missing##xs:string##geometry]]"
                                      << "''";
        QTest::newRow("other domain") << "[[Thickness##xs:double##cost]]"
                                      << "[[Thickness##xs:double##cost]]";
        QTest::newRow("no domain part") << "[[Thickness##xs:double]]"
                                        << "[[Thickness##xs:double]]";
        QTest::newRow("unknown type") << "[[Thickness##xs:real##geometry]]"
                                      << "[[Thickness##xs:real##geometry]]";
        QTest::newRow("twice") << "[[Thickness##xs:double##geometry]]+"
                                  "[[Thickness##xs:double##geometry]]"
                               << "3+3";
    }

    void placeholders()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        ReportFixture f;
        f.set(f.cube, "Thickness", model::DataTypeDouble, 3.0);
        f.set(f.cube, "Depth", model::DataTypeDouble, "=2*3");
        f.set(f.cube, "Kind", model::DataTypeString, "Wall");
        f.set(f.cube, "Note", model::DataTypeString, "it's \\ ok");
        QCOMPARE(replacePropertyPlaceholders(f.project, text, f.cube), expected);
    }

    void placeholderNamesOfTheDomain()
    {
        ReportFixture f;
        f.set(f.cube, "Thickness", model::DataTypeDouble, 3.0);
        QStringList names;
        geometryPlaceholderNames(f.project, names);
        QVERIFY(names.contains("[[Thickness##xs:double##geometry]]"));
        QVERIFY(names.contains("[[Thickness##xs:double]]"));
        QCOMPARE(names.size() % 2, 0);
    }
};

QTEST_MAIN(TestGeometryReport)
#include "tst_geometryReport.moc"
