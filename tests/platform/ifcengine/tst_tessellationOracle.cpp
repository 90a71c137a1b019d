// SPDX-License-Identifier: GPL-3.0-or-later
// Compares the tessellation of a real IFC2X3 file (AC14-FZK-Haus) with web-ifc's, run under
// Node with the same circle segment count: the volume of every wall and slab (and their
// totals) and the triangle area of every product web-ifc tessellates must agree within 0.1%.
// Skips when Node, web-ifc or the file is missing.

#include "tessellationSupport.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

using namespace ifcengine;
using namespace tessellationTest;

class TestTessellationOracle : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithWebIfc()
    {
        const QString file = QStringLiteral(ZELTA_FZK_HAUS);
        if (!QFileInfo::exists(file))
            QSKIP("AC14-FZK-Haus.ifc is not there (Debian package assimp-testmodels)");
        if (!QFileInfo::exists(QStringLiteral(ZELTA_NODE_MODULES "/web-ifc")))
            QSKIP("web-ifc is not installed in the build folder");
        const int segments = 36;
        QProcess node;
        node.start(QStringLiteral(ZELTA_NODE),
            { QStringLiteral(ZELTA_IFC_PEERS "/webIfcMeshes.js"),
                QStringLiteral(ZELTA_NODE_MODULES), file, QString::number(segments) });
        if (!node.waitForStarted())
            QSKIP("Node.js cannot be started");
        QVERIFY(node.waitForFinished(300000));
        QCOMPARE(node.exitCode(), 0);
        const QJsonArray expected = QJsonDocument::fromJson(node.readAllStandardOutput()).array();
        QVERIFY(expected.size() > 100);

        setStringUnicode(1);
        const SdaiModel model = open(file, "IFC2X3_TC1.exp");
        QVERIFY(model);
        circleSegments(segments, 5);
        QStringList mismatches;
        double wallVolume = 0, wallExpected = 0, slabVolume = 0, slabExpected = 0;
        for (const QJsonValue& v : expected) {
            const QJsonObject p = v.toObject();
            const std::int64_t id = p.value("id").toInt();
            const QString type = p.value("type").toString();
            const double area = p.value("area").toDouble();
            const double volume = std::fabs(p.value("volume").toDouble());
            const Geometry g = fetch(model, instance(model, id));
            const double ourArea = g.area(), ourVolume = std::fabs(g.volume());
            const QString where = QStringLiteral("#%1 %2").arg(id).arg(type);
            if (std::fabs(ourArea - area) > 1e-3 * area)
                mismatches << where
                        + QStringLiteral(": area %1, web-ifc %2").arg(ourArea).arg(area);
            const bool wall = type.startsWith("IfcWall");
            const bool slab = type == "IfcSlab";
            if ((wall || slab) && std::fabs(ourVolume - volume) > 1e-3 * volume)
                mismatches << where
                        + QStringLiteral(": volume %1, web-ifc %2").arg(ourVolume).arg(volume);
            if (wall) {
                wallVolume += ourVolume;
                wallExpected += volume;
            } else if (slab) {
                slabVolume += ourVolume;
                slabExpected += volume;
            }
        }
        circleSegments(36, 5);
        sdaiCloseModel(model);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join('\n')));
        // The walls and slabs of the house, as three readers measure them.
        QVERIFY(std::fabs(wallVolume - wallExpected) <= 1e-3 * wallExpected);
        QVERIFY(std::fabs(slabVolume - slabExpected) <= 1e-3 * slabExpected);
        QVERIFY(std::fabs(wallVolume - 54.53) < 0.05);
        QVERIFY(std::fabs(slabVolume - 76.99) < 0.05);
    }
};

QTEST_GUILESS_MAIN(TestTessellationOracle)
#include "tst_tessellationOracle.moc"
