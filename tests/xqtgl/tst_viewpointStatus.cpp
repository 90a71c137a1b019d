// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/identifiers.h"
#include "basic/strings.h"
#include "basic/variantMap.h"
#include "xqtgl/view/ViewpointStatus.h"
#include "xqtgl/view/xQGLView.h"

#include <QSignalSpy>
#include <QXmlStreamWriter>
#include <QtTest>

using xqtgl::ViewpointStatus;
using xqtgl::xQGLView;

namespace {

const QString separator = QStringLiteral("###");
const QString topicGuid = QStringLiteral("topic-guid");
const QString viewpointGuid = QStringLiteral("viewpoint-guid");

ViewpointStatus sampleStatus()
{
    ViewpointStatus status;
    status.verbalStatus = QStringLiteral("Open");
    status.bcfStatus = 2;
    status.assigned = QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7, 890));
    status.assignedBy = QStringLiteral("anna");
    status.comment = QStringLiteral("Stored comment");
    status.id = QStringLiteral("4a1d0c4e-3d55-4bcb-9f55-8cf0a3a4b7e1");
    status.assignedTo = QStringLiteral("ben");
    return status;
}

/// The element names of the map's keys in map order, nested maps as "parent/child".
QStringList elementNames(const QVariantMap& map)
{
    QStringList names;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString name = it.key().section(separator, 1);
        if (it.value().type() == QVariant::Map) {
            for (const QString& child : elementNames(it.value().toMap()))
                names << name + QLatin1Char('/') + child;
        } else {
            names << name;
        }
    }
    return names;
}

} // namespace

/// Viewpoint status entries, their BCF comment maps, and the status list of a viewpoint.
class TestViewpointStatus : public QObject
{
    Q_OBJECT

private slots:
    void newStatus()
    {
        const QDateTime before = QDateTime::currentDateTime();
        const ViewpointStatus status;
        QCOMPARE(status.bcfStatus, 0);
        QCOMPARE(status.id.size(), 36);
        QVERIFY(basic::isGuidString(status.id));
        QVERIFY(!status.id.contains(QLatin1Char('{')));
        QCOMPARE(status.assignedBy, basic::userName());
        QVERIFY(status.assigned >= before && status.assigned <= QDateTime::currentDateTime());
        QVERIFY(status.verbalStatus.isEmpty());
        QVERIFY(status.comment.isEmpty());
        QVERIFY(status.assignedTo.isEmpty());
        QVERIFY(ViewpointStatus().id != status.id);
    }

    void statusNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "Unknown";
        QTest::newRow("1") << 1 << "Error";
        QTest::newRow("2") << 2 << "Warning";
        QTest::newRow("3") << 3 << "Info";
        QTest::newRow("7") << 7 << "Unknown";
        QTest::newRow("-1") << -1 << "Unknown";
    }

    void statusNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        ViewpointStatus status = sampleStatus();
        status.bcfStatus = kind;
        const QVariantMap map = status.toBcfCommentMap(topicGuid, viewpointGuid, {}, 20, separator);
        QCOMPARE(map.value(QStringLiteral("00001###Status")).toString(), name);
    }

    void bcfCommentOrder_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("verbalStatus");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("2.0 with verbal status") << 20 << "Open"
                                                << QStringList { "VerbalStatus", "Status", "Guid",
                                                       "Date", "Author", "Comment", "Topic/Guid" };
        QTest::newRow("2.0 without verbal status")
            << 20 << ""
            << QStringList { "Status", "Guid", "Date", "Author", "Comment", "Topic/Guid" };
        QTest::newRow("1.0") << 10 << "Open"
                             << QStringList { "VerbalStatus", "Status", "Guid", "Date", "Author",
                                    "Comment", "Topic/Guid" };
        QTest::newRow("2.1") << 21 << "Open"
                             << QStringList { "Guid", "Date", "Author", "Comment",
                                    "Viewpoint/Guid" };
    }

    void bcfCommentOrder()
    {
        QFETCH(int, version);
        QFETCH(QString, verbalStatus);
        QFETCH(QStringList, names);
        ViewpointStatus status = sampleStatus();
        status.verbalStatus = verbalStatus;
        const QVariantMap map
            = status.toBcfCommentMap(topicGuid, viewpointGuid, {}, version, separator);
        QCOMPARE(elementNames(map), names);
    }

    void bcfCommentKeysAndValues()
    {
        const ViewpointStatus status = sampleStatus();
        const QVariantMap map = status.toBcfCommentMap(
            topicGuid, viewpointGuid, QStringLiteral("ignored for 2.0"), 20, separator);
        QCOMPARE(map.value("00000###VerbalStatus").toString(), QStringLiteral("Open"));
        QCOMPARE(map.value("00001###Status").toString(), QStringLiteral("Warning"));
        QCOMPARE(map.value("00002###Guid").toString(), status.id);
        QCOMPARE(map.value("00003###Date").toString(), QStringLiteral("2021-03-04T05:06:07"));
        QCOMPARE(map.value("00004###Author").toString(), QStringLiteral("anna"));
        QCOMPARE(map.value("00005###Comment").toString(), QStringLiteral("Stored comment"));
        // The nested Guid is numbered before its parent.
        const QVariantMap topic = map.value("00007###Topic").toMap();
        QCOMPARE(topic, QVariantMap({ { "00006###Guid", topicGuid } }));

        const QVariantMap v21 = status.toBcfCommentMap(topicGuid, viewpointGuid, {}, 21, separator);
        QCOMPARE(v21.value("00000###Guid").toString(), status.id);
        QCOMPARE(v21.value("00005###Viewpoint").toMap(),
            QVariantMap({ { "00004###Guid", viewpointGuid } }));
    }

    void commentTextOnlyBeforeVersion20_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1.0 given") << 10 << "Given"
                                   << "Given";
        QTest::newRow("1.0 empty") << 10 << ""
                                   << "Stored comment";
        QTest::newRow("2.0 given") << 20 << "Given"
                                   << "Stored comment";
        QTest::newRow("2.1 given") << 21 << "Given"
                                   << "Stored comment";
    }

    void commentTextOnlyBeforeVersion20()
    {
        QFETCH(int, version);
        QFETCH(QString, given);
        QFETCH(QString, expected);
        const QVariantMap map
            = sampleStatus().toBcfCommentMap(topicGuid, viewpointGuid, given, version, separator);
        QString comment;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (it.key().endsWith(QStringLiteral("###Comment")))
                comment = it.value().toString();
        QCOMPARE(comment, expected);
    }

    void bcfCommentWrittenAsXml()
    {
        QByteArray xml;
        QXmlStreamWriter writer(&xml);
        writer.writeStartElement(QStringLiteral("Comment"));
        basic::writeVariantMap(writer,
            sampleStatus().toBcfCommentMap(topicGuid, viewpointGuid, {}, 21, separator), {}, 6,
            separator);
        writer.writeEndElement();
        QCOMPARE(QString::fromUtf8(xml),
            QStringLiteral("<Comment><Guid>4a1d0c4e-3d55-4bcb-9f55-8cf0a3a4b7e1</Guid>"
                           "<Date>2021-03-04T05:06:07</Date><Author>anna</Author>"
                           "<Comment>Stored comment</Comment>"
                           "<Viewpoint><Guid>viewpoint-guid</Guid></Viewpoint></Comment>"));
    }

    void writeAndReadRoundTrip()
    {
        const ViewpointStatus source = sampleStatus();
        const QVariantMap map = source.write();
        QCOMPARE(map.size(), 7);
        QCOMPARE(map.value("BcfStatus").toInt(), 2);
        ViewpointStatus target;
        QVERIFY(target.read(map));
        QCOMPARE(target.verbalStatus, source.verbalStatus);
        QCOMPARE(target.bcfStatus, source.bcfStatus);
        QCOMPARE(target.assigned, source.assigned);
        QCOMPARE(target.assignedBy, source.assignedBy);
        QCOMPARE(target.comment, source.comment);
        QCOMPARE(target.id, source.id);
        QCOMPARE(target.assignedTo, source.assignedTo);

        ViewpointStatus untouched;
        const QString id = untouched.id;
        QVERIFY(!untouched.read({ { "unknown", 1 } }));
        QCOMPARE(untouched.id, id);
        QVERIFY(!source.write({ "ID", "Comment" }).contains("ID"));
    }

    void addStatusOnlyIfNew()
    {
        xQGLView view(basic::newUuidString(), QStringLiteral("anna"), QDateTime::currentDateTime());
        const ViewpointStatus status = sampleStatus();
        view.addStatus(status, true);
        view.addStatus(status, true);
        QCOMPARE(view.statusList().size(), 1);
        view.addStatus(status, false);
        QCOMPARE(view.statusList().size(), 2);
        view.addStatus(ViewpointStatus(), true);
        QCOMPARE(view.statusList().size(), 3);
        QCOMPARE(view.statusList().first().id, status.id);
    }

    void viewpointAssign()
    {
        const QDateTime created(QDate(2020, 1, 2), QTime(3, 4, 5));
        xQGLView source(QStringLiteral("id-1"), QStringLiteral("anna"), created);
        source.camera().setEye(geometry3D::Point(1, 2, 3));
        source.clippingOptions().setEdgeWidth(9);
        source.addStatus(sampleStatus(), false);

        xQGLView target(QStringLiteral("id-2"), QStringLiteral("ben"), QDateTime());
        QSignalSpy cameraSpy(&target.camera(), &xqtgl::xQGLCamera::changed);
        target.assign(source);
        QCOMPARE(target.id(), QStringLiteral("id-1"));
        QCOMPARE(target.createdBy(), QStringLiteral("anna"));
        QCOMPARE(target.created(), created);
        QVERIFY(target.camera() == source.camera());
        QCOMPARE(cameraSpy.count(), 1);
        QVERIFY(target.clippingOptions() == source.clippingOptions());
        QCOMPARE(target.statusList().size(), 1);

        target.assign(target);
        QCOMPARE(target.statusList().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestViewpointStatus)
#include "tst_viewpointStatus.moc"
