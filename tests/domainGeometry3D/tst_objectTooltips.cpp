// SPDX-License-Identifier: GPL-3.0-or-later
#include "../model/objectTreeFixture.h"

#include "domainGeometry3D/info/ObjectTooltipModel.h"
#include "support/textFiles.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using domainGeometry3D::ObjectTooltipModel;
using model::Element;

namespace {

using testSupport::readText;
using testSupport::writeText;

struct TooltipFixture : treeFixture::Fixture
{
    TooltipFixture() { tips.setProject(&project); }
    ObjectTooltipModel tips;
};

QSet<Element*> asSet(const QList<Element*>& list)
{
    return QSet<Element*>(list.begin(), list.end());
}

} // namespace

/// Tooltip templates of the 3D view and the elements that show them.
class TestObjectTooltips : public QObject
{
    Q_OBJECT

private slots:
    void builtInTemplatesAfterConstruction()
    {
        ObjectTooltipModel tips;
        QCOMPARE(tips.itemNames(), QStringList({ "Name, ID", "Volume, Area, ..." }));
        QCOMPARE(tips.activeIndex(), 0);
        QCOMPARE(tips.activeItemName(), QString("Name, ID"));
        QCOMPARE(tips.rowCount(QModelIndex()), 2);
        QCOMPARE(tips.itemText(0), QString("<b>[[vqName##xs:string]]</b><br>[[vqID##xs:ID]]"));
        QCOMPARE(tips.itemStyleSheet(0), QString("padding: 5px; border: 1px solid #aaaaaa;"));
        QCOMPARE(tips.itemStyleSheet(1), model::ObjectInfoItem::defaultStyleSheet());
        const QString volumeArea = tips.itemText(1);
        QVERIFY(volumeArea.startsWith("<b>[[vqName##xs:string]]</b><br>[[vqID##xs:ID]]<hr>"
                                      "<table cellpadding=\"2\"><tr><td>Volume</td><td><tt>"
                                      "[[cpVolume##xs:double]]</tt></td></tr>"));
        QVERIFY(volumeArea.endsWith("<tr><td>Base Area</td><td><tt>[[cpBaseArea##xs:double]]"
                                    "</tt></td></tr></table>"));
        QVERIFY(tips.objectsOfCurrentTooltip().isEmpty());
    }

    void elementIsHeldOncePerTemplate()
    {
        TooltipFixture f;
        f.tips.addObjectsToTooltip({ f.w1, f.w1, f.w2 }, 0);
        f.tips.addObjectsToTooltip({ f.w1 }, 0);
        f.tips.addObjectsToTooltip({ f.w1 }, 1);
        f.tips.addObjectsToTooltip({ f.w3 }, 2);
        f.tips.addObjectsToTooltip({ f.w3 }, -1);
        QCOMPARE(f.tips.objectsOfCurrentTooltip().size(), 2);
        QCOMPARE(asSet(f.tips.objectsOfCurrentTooltip()), QSet<Element*>({ f.w1, f.w2 }));
        QCOMPARE(f.tips.elementsOfTemplate(ObjectTooltipModel::volumeAreaTemplateId),
            QSet<Element*>({ f.w1 }));
        f.tips.removeObjectsFromAllTooltips(QList<Element*> { f.w1 });
        QCOMPARE(f.tips.objectsOfCurrentTooltip(), QList<Element*>({ f.w2 }));
        QVERIFY(f.tips.elementsOfTemplate(ObjectTooltipModel::volumeAreaTemplateId).isEmpty());
    }

    void emptiedSetIsNotWritten()
    {
        TooltipFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("p.tip.xml");
        f.tips.addObjectsToTooltip({ f.w1 }, 0);
        f.tips.addObjectsToTooltip({ f.w2 }, 1);
        f.tips.removeObjectsFromTooltip({ f.w1 }, 0);
        QVERIFY(f.tips.writeTooltipAssignments(path).succeeded());
        const QString text = readText(path);
        QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pTooltips "
                                "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"));
        QVERIFY(text.contains("<ID k=\"1\" v=\"W2\"/>"));
        QVERIFY(!text.contains("\"name_id\""));
        QVERIFY(text.contains("  <pTip ID=\"vol_area\">\n    <set>1</set>\n  </pTip>\n"));
    }

    void clearLeavesTheCurrentTemplateWithoutElements()
    {
        TooltipFixture f;
        QTemporaryDir dir;
        writeText(dir.filePath("a.tooltip.xml"),
            "<tooltip name=\"Mine\" id=\"mine\"><template><![CDATA[x]]></template></tooltip>");
        f.tips.loadTooltipTemplates(QDir(dir.path()));
        f.tips.addObjectsToTooltip({ f.w1 }, 0);
        f.tips.setActiveIndex(2);
        QSignalSpy resets(&f.tips, &QAbstractItemModel::modelReset);
        f.tips.clear();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(f.tips.rowCount(QModelIndex()), 2);
        QCOMPARE(f.tips.itemNames(), QStringList({ "Name, ID", "Volume, Area, ..." }));
        QCOMPARE(f.tips.activeIndex(), 0);
        QVERIFY(f.tips.objectsOfCurrentTooltip().isEmpty());
    }

    void assignmentFileMapsIndicesAndLooksUpOtherTexts()
    {
        TooltipFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("p.tip.xml");
        writeText(path,
            "<?xml version=\"1.0\"?><pTooltips><IDMapping><ID k=\"1\" v=\"W1\"/>"
            "<ID k=\"2\" v=\"W2\"/></IDMapping><pTip ID=\"name_id\"><set>1 2 Door 7</set></pTip>"
            "</pTooltips>");
        f.tips.readTooltipAssignments(path);
        QCOMPARE(asSet(f.tips.objectsOfCurrentTooltip()), QSet<Element*>({ f.w1, f.w2, f.door }));
        // A file that cannot be opened changes nothing.
        f.tips.readTooltipAssignments(dir.filePath("missing.tip.xml"));
        QCOMPARE(f.tips.objectsOfCurrentTooltip().size(), 3);
    }

    void assignmentFileRoundTrips()
    {
        TooltipFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("p.tip.xml");
        f.tips.addObjectsToTooltip({ f.w1, f.w3 }, 0);
        f.tips.addObjectsToTooltip({ f.w3, f.door }, 1);
        QVERIFY(f.tips.writeTooltipAssignments(path).succeeded());

        ObjectTooltipModel again;
        again.setProject(&f.project);
        again.readTooltipAssignments(path);
        QCOMPARE(again.elementsOfTemplate(ObjectTooltipModel::nameIdTemplateId),
            QSet<Element*>({ f.w1, f.w3 }));
        QCOMPARE(again.elementsOfTemplate(ObjectTooltipModel::volumeAreaTemplateId),
            QSet<Element*>({ f.w3, f.door }));
    }

    void failedAssignmentWriteKeepsTheEarlierFile()
    {
        TooltipFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("p.tip.xml");
        f.tips.addObjectsToTooltip({ f.w1 }, 0);
        writeText(dir.filePath("blocker"), "a file, not a folder");
        QVERIFY(f.tips.writeTooltipAssignments(dir.filePath("blocker/p.tip.xml")).failed());
        QVERIFY(f.tips.writeTooltipAssignments(path).succeeded());
        const QString before = readText(path);
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        f.tips.addObjectsToTooltip({ f.w2 }, 1);
        const bool failed = f.tips.writeTooltipAssignments(path).failed();
        QFile::setPermissions(
            dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (geteuid() != 0) {
            QVERIFY(failed);
            QCOMPARE(readText(path), before);
        }
    }

    void templateFilesAreAppendedAfterTheBuiltInOnes()
    {
        ObjectTooltipModel tips;
        QTemporaryDir dir;
        const QString path = dir.filePath("walls.tooltip.xml");
        writeText(path,
            "<tooltip name=\"Walls\"><template><![CDATA[<b>[[Name]]</b>]]>"
            "</template></tooltip>");
        writeText(dir.filePath("other.quickinfo.xml"), "<tooltip name=\"Other\"/>");
        tips.loadTooltipTemplates(QDir(dir.path()));
        QCOMPARE(tips.itemNames(), QStringList({ "Name, ID", "Volume, Area, ...", "Walls" }));
        // The file without id got the new one written into it.
        const QString id = tips.items().at(2).id;
        QVERIFY(readText(path).contains("id=\"" + id + "\""));
        tips.loadTooltipTemplates(QDir(dir.path()));
        QCOMPARE(tips.itemNames().count("Walls"), 2);
        QCOMPARE(tips.items().at(3).id, id);
    }

    void builtInTemplatesAreNeverWritten()
    {
        ObjectTooltipModel tips;
        QTemporaryDir dir;
        QVERIFY(!tips.saveItems(dir.path()).failed());
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestObjectTooltips)
#include "tst_objectTooltips.moc"
