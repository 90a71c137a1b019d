// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvaneCore/NavigatorProject.h"
#include "orvaneCore/TopView.h"
#include "orvaneCore/topViewFiles.h"

#include "domainBim/domains/DomainGeometry.h"
#include "domainGeometry3D/containers/GenericElement.h"
#include "domainGeometry3D/containers/GeometricContainer.h"
#include "domainGeometry3D/containers/ModelRootContainer.h"
#include "domainGeometry3D/model/Model.h"

#include <QFile>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtTest>

/// The top-views file and the locked-objects file of a project.
class TestTopViewFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void topViewsRoundTrip();
    void coordinatesKeepEveryDigit();
    void cutOffFileKeepsWhatWasRead();
    void missingFileReadsNothing();
    void lockedObjectsRoundTrip();
    void noLockedElementsStillCarriesTheColourFlag();
    void malformedLockedObjectsLocksWhatWasRead();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    void writeText(const QString& name, const QByteArray& text) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

QStringList lineTexts(const orvaneCore::TopView& topView)
{
    QStringList texts;
    for (const QGraphicsLineItem* item : topView.lines()) {
        const QLineF line = item->line();
        texts << QStringLiteral("%1 %2 %3 %4")
                     .arg(line.x1(), 0, 'g', 17)
                     .arg(line.y1(), 0, 'g', 17)
                     .arg(line.x2(), 0, 'g', 17)
                     .arg(line.y2(), 0, 'g', 17);
    }
    return texts;
}

/// A geometry model "M" with the elements "A", "B" and "C" in one container.
QList<model::Element*> addElements(orvaneCore::NavigatorProject& project)
{
    domainGeometry3D::Model* model
        = project.geometry()->createGeometryModel(QStringLiteral("M"), true);
    auto* container = project.geometry()->findContainer(QStringLiteral("M"), QStringLiteral("M"));
    model::IContainer* parent = model->modelRoot();
    if (container)
        parent = container;
    QList<model::Element*> elements;
    for (const QString& id : { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }) {
        auto* element = new domainGeometry3D::GenericElement(parent, id, id);
        model->repository().addElement(element);
        elements.append(element);
    }
    return elements;
}

} // namespace

void TestTopViewFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestTopViewFiles::writeText(const QString& name, const QByteArray& text) const
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void TestTopViewFiles::topViewsRoundTrip()
{
    orvaneCore::NavigatorProject source;
    auto empty = std::make_unique<orvaneCore::TopView>(QStringLiteral("Empty"));
    auto first = std::make_unique<orvaneCore::TopView>(QStringLiteral("Plan"));
    first->addLine(0, 0, 10, -5);
    first->addLine(-1.5, 2.25, 3, 4);
    auto second = std::make_unique<orvaneCore::TopView>(QStringLiteral("Plan"));
    second->addLine(1, 1, 2, 2);
    source.addTopView(std::move(empty));
    source.addTopView(std::move(first));
    source.addTopView(std::move(second));

    QVERIFY(orvaneCore::writeTopViewFile(path("p.tv.xml"), source.topViews()).succeeded());
    QFile file(path("p.tv.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<tvlist xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"));
    QVERIFY(text.contains("<tv name=\"Empty\"/>"));

    orvaneCore::NavigatorProject target;
    QVERIFY(orvaneCore::readTopViewFile(path("p.tv.xml"), target));
    QCOMPARE(int(target.topViews().size()), 3);
    QVERIFY(!target.topViewsChanged());
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(target.topViews().at(i)->name(), source.topViews().at(i)->name());
        QCOMPARE(lineTexts(*target.topViews().at(i)), lineTexts(*source.topViews().at(i)));
    }
    const QGraphicsLineItem* item = target.topViews().at(1)->lines().first();
    QCOMPARE(item->pen().color(), QColor(120, 120, 120));
    QCOMPARE(item->scene(), target.topViews().at(1)->scene());
    QCOMPARE(target.topViews().at(1)->scene()->itemIndexMethod(), QGraphicsScene::NoIndex);
}

void TestTopViewFiles::coordinatesKeepEveryDigit()
{
    orvaneCore::NavigatorProject source;
    auto topView = std::make_unique<orvaneCore::TopView>(QStringLiteral("Geo"));
    topView->addLine(123456.7, -5432109.876543, 0.1, 1e-7);
    source.addTopView(std::move(topView));
    QVERIFY(orvaneCore::writeTopViewFile(path("g.tv.xml"), source.topViews()).succeeded());

    orvaneCore::NavigatorProject target;
    QVERIFY(orvaneCore::readTopViewFile(path("g.tv.xml"), target));
    const QLineF line = target.topViews().front()->lines().first()->line();
    QCOMPARE(line.x1(), 123456.7);
    QCOMPARE(line.y1(), -5432109.876543);
    QCOMPARE(line.x2(), 0.1);
    QCOMPARE(line.y2(), 1e-7);
}

void TestTopViewFiles::cutOffFileKeepsWhatWasRead()
{
    writeText("cut.tv.xml",
        "<?xml version=\"1.0\"?><tvlist><tv name=\"one\"><l x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/>"
        "</tv><tv name=\"two\"><l x1=\"5\" y2=\"8\"/><l x1=\"9\"");
    orvaneCore::NavigatorProject project;
    QVERIFY(orvaneCore::readTopViewFile(path("cut.tv.xml"), project));
    QCOMPARE(int(project.topViews().size()), 2);
    QCOMPARE(project.topViews().at(0)->lines().size(), 1);
    QCOMPARE(project.topViews().at(1)->name(), QStringLiteral("two"));
    QCOMPARE(lineTexts(*project.topViews().at(1)), QStringList("5 0 0 8"));
}

void TestTopViewFiles::missingFileReadsNothing()
{
    orvaneCore::NavigatorProject project;
    QVERIFY(orvaneCore::readTopViewFile(path("none.tv.xml"), project));
    QVERIFY(project.topViews().empty());
    orvaneCore::readLockedObjects(path("none.lck.xml"), project);
    QVERIFY(!project.colorLockedObjects());
}

void TestTopViewFiles::lockedObjectsRoundTrip()
{
    orvaneCore::NavigatorProject source;
    const QList<model::Element*> elements = addElements(source);
    QVERIFY(
        orvaneCore::writeLockedObjects(path("p.lck.xml"), { elements.at(0), elements.at(2) }, true)
            .succeeded());
    QFile file(path("p.lck.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("colorLocked=\"true\""));
    QVERIFY(text.contains("saved=\""));

    orvaneCore::NavigatorProject target;
    const QList<model::Element*> targetElements = addElements(target);
    orvaneCore::readLockedObjects(path("p.lck.xml"), target);
    QVERIFY(target.colorLockedObjects());
    QVERIFY(targetElements.at(0)->isLocked());
    QVERIFY(!targetElements.at(1)->isLocked());
    QVERIFY(targetElements.at(2)->isLocked());
}

void TestTopViewFiles::noLockedElementsStillCarriesTheColourFlag()
{
    QVERIFY(orvaneCore::writeLockedObjects(path("e.lck.xml"), {}, false).succeeded());
    QFile file(path("e.lck.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("colorLocked=\"false\""));
    QVERIFY(!text.contains("<obj "));

    orvaneCore::NavigatorProject project;
    project.setColorLockedObjects(true);
    orvaneCore::readLockedObjects(path("e.lck.xml"), project);
    QVERIFY(!project.colorLockedObjects());
}

void TestTopViewFiles::malformedLockedObjectsLocksWhatWasRead()
{
    writeText("bad.lck.xml",
        "<?xml version=\"1.0\"?><objectList colorLocked=\" TRUE \"><obj v=\"A\"/>"
        "<obj v=\"unknown\"/><obj v=\"B\"></objectList><obj v=\"C\"/>");
    orvaneCore::NavigatorProject project;
    const QList<model::Element*> elements = addElements(project);
    orvaneCore::readLockedObjects(path("bad.lck.xml"), project);
    QVERIFY(project.colorLockedObjects());
    QVERIFY(elements.at(0)->isLocked());
    QVERIFY(elements.at(1)->isLocked());
    QVERIFY(!elements.at(2)->isLocked());
}

QTEST_MAIN(TestTopViewFiles)
#include "tst_topViewFiles.moc"
