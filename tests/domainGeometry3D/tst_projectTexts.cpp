// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/materials/MaterialModel.h"
#include "domainGeometry3D/project/ObjectHierarchyModel.h"

#include "model/values/IProperty.h"
#include "model/values/dataTypes.h"
#include "model/values/domains.h"
#include "model/values/propertyValueFactory.h"

#include "projectTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace domainGeometry3D;

/// The geometry project's report, placeholders and objects from XML.
class TestProjectTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void propertiesHtmlAppendsTheGeometricTable()
    {
        ProjectFixture f;
        Model* model = f.modelWithBoxes("m", { "a", "b", "c", "d", "e" });
        f.project->addGeometryModel(model);
        QList<model::Element*> elements;
        for (const char* id : { "a", "b", "c", "d", "e" })
            elements << model->repository().findElement(QString::fromLatin1(id));
        const QString html
            = f.project->propertiesHtml(elements, 3, false, QString(), true, false, true);
        QVERIFY(html.contains("More than 3"));
        QVERIFY(html.contains("Geometric properties"));
        QCOMPARE(html.count("<td>ID</td>"), 5);
        QVERIFY(html.contains("<td>Is closed mesh<td>OK</td></tr>"));
    }

    void placeholdersThroughTheProject()
    {
        ProjectFixture f;
        Model* model = f.modelWithBoxes("m", { "a" });
        f.project->addGeometryModel(model);
        model::Element* a = model->repository().findElement("a");
        model->repository().setProperty("a",
            std::unique_ptr<model::IProperty>(model::createPropertyValue(
                "Kind", model::DataTypeString, model::DomainGeometry, QString(), false, "Wall")));
        QCOMPARE(
            f.project->replacePlaceholders("[[Kind##xs:string##geometry]]", a), QString("'Wall'"));
        QStringList names;
        f.project->placeholderNames(names);
        QVERIFY(names.contains("[[Kind##xs:string##geometry]]"));
    }

    void objectFromXmlResetsTheStructureTreeOnce()
    {
        ProjectFixture f;
        Model* model = f.modelWithBoxes("m", { "a" });
        f.project->addGeometryModel(model);
        QSignalSpy resets(f.project->projectStructureModel(), &QAbstractItemModel::modelReset);
        basic::ErrorCode code;
        model::Element* created = f.project->addObjectFromXml(code, "new", model->modelRoot(),
            "<object3D matID='x'><p x='0' y='0' z='0'/>"
            "<p x='1' y='0' z='0'/><p x='0' y='1' z='0'/>"
            "<t p1='0' p2='1' p3='2'/></object3D>");
        QCOMPARE(code.code, 1);
        QVERIFY(dynamic_cast<Surface*>(created));
        QCOMPARE(resets.count(), 1);
        QCOMPARE(f.project->projectStructureModel()->resetDepth(), 0);
        // The new default material is listed by the project.
        QVERIFY(model->materialByName("default-mat"));

        QVERIFY(!f.project->addObjectFromXml(
            code, "x", model->repository().findElement("a"), "<genericObject/>"));
        QCOMPARE(code.code, -2);
        QCOMPARE(f.project->projectStructureModel()->resetDepth(), 0);
    }
};

QTEST_MAIN(TestProjectTexts)
#include "tst_projectTexts.moc"
