// SPDX-License-Identifier: GPL-3.0-or-later
#include "domainBim/domains/DomainQto.h"
#include "domainBim/project/ApplicationConfig.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricProxy.h"
#include "domainQto/QtoElements.h"
#include "domainQto/QtoModel.h"
#include "domainQto/QtoProject.h"
#include "model/values/dataTypes.h"

#include "bimPropertyFixture.h"

#include <QtTest>

namespace {

using CeSet = QSet<const domainQto::ConstructionElement*>;
using GeSet = QSet<const domainGeometry3D::GeometricElement*>;

/// The geometry model "M" with the surfaces S1 and S2, and a QTO model of the catalogue C1 with
/// construction elements added on request.
struct QtoGeometryFixture : testSupport::BimPropertyFixture
{
    QtoGeometryFixture()
    {
        config.setQtoEnabled(true);
        project.setApplicationConfig(&config);
        qto = project.qto();
        domainQto::TvxCatalogIdentifier catalogue;
        catalogue.catalogBusinessKey = "C1";
        catalogue.licenseeBusinessKey = "L1";
        catalogue.organizationBusinessKey = "O1";
        catalogue.modelSourceType = 1;
        qtoModel = new domainQto::QtoModel(catalogue, 1);
        qto->qtoProject().addModel(qtoModel);
        s1 = addSurface("S1", "Wall 1");
        s2 = addSurface("S2", "Wall 2");
    }

    domainQto::ConstructionElement* addElement(const QString& id, const QString& businessKey,
        const QList<domainQto::VariableHeader>& variables = {})
    {
        auto* element = new domainQto::ConstructionElement(qtoModel->rootContainer(), id, id,
            businessKey, "ORIGIN-" + id, QString(), "CBK");
        element->setVariableHeaders(variables);
        qtoModel->repository().addElement(element);
        return element;
    }

    QString text(const QString& id, const QString& name)
    {
        return value(id, name, model::DataTypeString).toString();
    }

    /// The children of the element as a list of elements.
    static QList<model::Element*> childrenOf(model::Element* element)
    {
        QList<model::Element*> out;
        if (auto* container = dynamic_cast<model::IContainer*>(element)) {
            for (model::IContainerObject* child : container->children())
                out.append(dynamic_cast<model::Element*>(child));
        }
        return out;
    }

    domainBim::ApplicationConfig config;
    domainBim::DomainQto* qto = nullptr;
    domainQto::QtoModel* qtoModel = nullptr;
    domainGeometry3D::Surface* s1 = nullptr;
    domainGeometry3D::Surface* s2 = nullptr;
};

} // namespace

/// The geometry of construction elements in the geometry domain: proxies per assigned element
/// with the elements' keys and variables as "qto:" properties, and their removal.
class TestQtoGeometry : public QObject
{
    Q_OBJECT

private slots:
    void emptySetsDoNothing();
    void createTwiceMakesOneProxyPerPair();
    void variablesBecomeGenericElements_data();
    void variablesBecomeGenericElements();
    void deletingTheLastProxyRemovesTheContainer();
    void elementsSharingABusinessKeyKeepTheirOwnProxies();
    void deleteAllEmptiesTheQtoContainer();
    void signalsOfTheQtoProjectReachTheDomain();
};

void TestQtoGeometry::emptySetsDoNothing()
{
    QtoGeometryFixture f;
    domainQto::ConstructionElement* ce = f.addElement("CE-1", "BK-1");
    QVERIFY(f.qto->createGeometryForConstructionElements({ ce }, {}, false));
    QVERIFY(f.qto->createGeometryForConstructionElements({}, { f.s1 }, false));
    QVERIFY(!f.qto->findQtoContainer());
}

void TestQtoGeometry::createTwiceMakesOneProxyPerPair()
{
    QtoGeometryFixture f;
    domainQto::ConstructionElement* ce = f.addElement("qto:4711", "BK-1");
    QVERIFY(f.qto->createGeometryForConstructionElements({ ce }, { f.s1, f.s2 }, false));
    domainGeometry3D::GeometricContainer* qtoContainer = f.qto->findQtoContainer();
    QVERIFY(qtoContainer);
    QCOMPARE(qtoContainer->name(), QString("QTO"));
    auto* container = dynamic_cast<domainGeometry3D::GeometricContainer*>(f.geometry()->findElement("4711"));
    QVERIFY(container);
    QCOMPARE(container->name(), QString("BK-1"));
    QCOMPARE(container->parent(), static_cast<model::IContainer*>(qtoContainer));
    QCOMPARE(f.text("4711", "qto:CeID"), QString("qto:4711"));
    QCOMPARE(f.text("4711", "qto:OriginCeID"), QString("ORIGIN-qto:4711"));
    QCOMPARE(f.text("4711", "qto:OriginCeBk"), QString("BK-1"));
    QCOMPARE(f.text("4711", "qto:OriginCeCatalogBk"), QString("CBK"));
    QCOMPARE(f.text("4711", "qto:OriginCeLicensee"), QString("L1"));
    QCOMPARE(f.text("4711", "qto:OriginCeOrganization"), QString("O1"));
    QCOMPARE(f.text("4711", "qto:CeCatalogBk"), QString("C1"));

    const QList<model::Element*> proxies = f.childrenOf(container);
    QCOMPARE(proxies.size(), 2);
    QSet<model::IObject*> targets;
    for (model::Element* element : proxies) {
        auto* proxy = dynamic_cast<domainGeometry3D::GeometricProxy*>(element);
        QVERIFY(proxy);
        targets.insert(proxy->target());
    }
    QCOMPARE(targets, QSet<model::IObject*>({ f.s1, f.s2 }));
    QCOMPARE(f.qto->findQtoProxy(*f.s1, *ce)->name(), QString("Wall 1"));

    // Again, with the element changed meanwhile: no second proxy, the container's properties
    // stay as they were written.
    ce->setBusinessKey("BK-CHANGED");
    QVERIFY(f.qto->createGeometryForConstructionElements({ ce }, { f.s1, f.s2 }, false));
    QCOMPARE(f.childrenOf(container).size(), 2);
    QCOMPARE(f.text("4711", "qto:OriginCeBk"), QString("BK-1"));
    QCOMPARE(f.qto->findQtoProxy(*f.s2, *ce)->target(), static_cast<model::IObject*>(f.s2));
}

void TestQtoGeometry::variablesBecomeGenericElements_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("element");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("comma") << "PROPERTYVALUE(\"Volume\",\"xs:double\")" << true << QVariant(2.5);
    QTest::newRow("semicolon fallback") << "PROPERTYVALUE('Volume';'xs:double')" << true
                                        << QVariant(2.5);
    QTest::newRow("one argument") << "PROPERTYVALUE('Volume')" << true << QVariant();
    QTest::newRow("no property") << "1 + 2" << true << QVariant();
    QTest::newRow("empty") << "" << false << QVariant();
}

void TestQtoGeometry::variablesBecomeGenericElements()
{
    QFETCH(QString, function);
    QFETCH(bool, element);
    QFETCH(QVariant, value);
    QtoGeometryFixture f;
    f.setValue("S1", "Volume", model::DataTypeDouble, 2.5);
    domainQto::ConstructionElement* ce
        = f.addElement("CE-1", "BK-1", { { "V1", "VAR-BK", "Wall volume", function } });
    QVERIFY(f.qto->createGeometryForConstructionElements({ ce }, { f.s1 }, false));
    domainGeometry3D::GeometricProxy* proxy = f.qto->findQtoProxy(*f.s1, *ce);
    QVERIFY(proxy);
    const QList<model::Element*> variables = f.childrenOf(proxy);
    QCOMPARE(variables.size(), element ? 1 : 0);
    if (!element)
        return;
    auto* generic = dynamic_cast<domainGeometry3D::GenericElement*>(variables.first());
    QVERIFY(generic);
    QCOMPARE(generic->name(), QString("VAR-BK"));
    QCOMPARE(f.text(generic->id(), "qto:Name"), QString("Wall volume"));
    QCOMPARE(f.text(generic->id(), "qto:OrvaneFunction"), function);
    QCOMPARE(f.value(generic->id(), "qto:Value", model::DataTypeDouble), value);
}

void TestQtoGeometry::deletingTheLastProxyRemovesTheContainer()
{
    QtoGeometryFixture f;
    domainQto::ConstructionElement* ce
        = f.addElement("CE-1", "BK-1", { { "V1", "VB", "Area", "PROPERTYVALUE('Area';'xs:double')" } });
    QVERIFY(f.qto->createGeometryForConstructionElements({ ce }, { f.s1, f.s2 }, false));
    f.qto->deleteGeometryForConstructionElements({ ce }, { f.s1 });
    QVERIFY(!f.qto->findQtoProxy(*f.s1, *ce));
    QVERIFY(f.qto->findQtoProxy(*f.s2, *ce));
    QVERIFY(f.geometry()->findElement("CE-1"));

    f.qto->deleteGeometryForConstructionElements({ ce }, { f.s2 });
    QVERIFY(!f.geometry()->findElement("CE-1"));
    QVERIFY(f.qto->findQtoContainer());
    QVERIFY(f.childrenOf(f.qto->findQtoContainer()).isEmpty());
    // The geometry the proxies stood for stays.
    QCOMPARE(f.geometry()->findElement("S1"), static_cast<model::Element*>(f.s1));
}

void TestQtoGeometry::elementsSharingABusinessKeyKeepTheirOwnProxies()
{
    QtoGeometryFixture f;
    domainQto::ConstructionElement* first = f.addElement("CE-1", "SAME");
    domainQto::ConstructionElement* second = f.addElement("CE-2", "SAME");
    QVERIFY(f.qto->createGeometryForConstructionElements({ first }, { f.s1 }, false));
    QVERIFY(f.qto->createGeometryForConstructionElements({ second }, { f.s1 }, false));
    QVERIFY(f.qto->findQtoProxy(*f.s1, *first));
    QVERIFY(f.qto->findQtoProxy(*f.s1, *second));
    QVERIFY(f.qto->findQtoProxy(*f.s1, *first) != f.qto->findQtoProxy(*f.s1, *second));

    f.qto->deleteGeometryForConstructionElements({ second }, { f.s1 });
    QVERIFY(!f.qto->findQtoProxy(*f.s1, *second));
    QVERIFY(f.qto->findQtoProxy(*f.s1, *first));
    QVERIFY(f.geometry()->findElement("CE-1"));
    QVERIFY(!f.geometry()->findElement("CE-2"));
}

void TestQtoGeometry::deleteAllEmptiesTheQtoContainer()
{
    QtoGeometryFixture f;
    f.qto->deleteGeometryForAllConstructionElements();
    domainQto::ConstructionElement* first
        = f.addElement("CE-1", "BK-1", { { "V1", "VB", "Area", "1" } });
    domainQto::ConstructionElement* second = f.addElement("CE-2", "BK-2");
    QVERIFY(f.qto->createGeometryForConstructionElements({ first, second }, { f.s1, f.s2 }, false));
    QCOMPARE(f.childrenOf(f.qto->findQtoContainer()).size(), 2);
    f.qto->deleteGeometryForAllConstructionElements();
    QVERIFY(f.childrenOf(f.qto->findQtoContainer()).isEmpty());
    QVERIFY(!f.geometry()->findElement("CE-1"));
    QVERIFY(f.geometry()->findElement("S2"));
}

void TestQtoGeometry::signalsOfTheQtoProjectReachTheDomain()
{
    QtoGeometryFixture f;
    domainQto::ConstructionElement* ce = f.addElement("CE-1", "BK-1");
    domainQto::QtoProject& project = f.qto->qtoProject();
    emit project.sigQtoCreateGeometryForConstructionElements({ ce }, { f.s1 }, false);
    QVERIFY(f.qto->findQtoProxy(*f.s1, *ce));
    emit project.sigQtoDeleteGeometryForConstructionElements({ ce }, { f.s1 });
    QVERIFY(!f.qto->findQtoProxy(*f.s1, *ce));
    emit project.sigQtoCreateGeometryForConstructionElements({ ce }, { f.s1 }, false);
    emit project.sigQtoDeleteGeometryForAllConstructionElements();
    QVERIFY(!f.geometry()->findElement("CE-1"));
}

QTEST_MAIN(TestQtoGeometry)
#include "tst_qtoGeometry.moc"
