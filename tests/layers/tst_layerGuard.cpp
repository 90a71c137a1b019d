// SPDX-License-Identifier: GPL-3.0-or-later
#include "layerGuard.h"

#include <QtTest>

/// Every include in the tree goes downward: a file includes only headers of the libraries its
/// target links. The guard itself is shown on a small planted tree.
class LayerGuardTest : public QObject
{
    Q_OBJECT

private slots:
    void treeIncludesOnlyLinkedLibraries()
    {
        QString error;
        const QStringList wrong = layers::wrongWayIncludes(QStringLiteral(ZELTA_LAYER_MAP),
            QStringLiteral(ZELTA_SOURCE_ROOT "/src"), QStringLiteral(ZELTA_SOURCE_ROOT), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void plantedWrongWayIncludeIsNamedWithFileAndLine()
    {
        const QString root = QStringLiteral(ZELTA_TEST_DATA "/planted");
        QString error;
        const QStringList wrong = layers::wrongWayIncludes(
            root + QStringLiteral("/layerMap.txt"), root + QStringLiteral("/src"), root, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The upward include in low is found; high including low, a header beside its library,
        // system headers and headers that do not exist pass.
        QCOMPARE(wrong,
            QStringList { QStringLiteral("src/low/Low.cpp:3: includes \"high/High.h\", a header "
                                         "of high, which low does not link") });
    }

    void unreadableMapIsAnError()
    {
        QString error;
        const QStringList wrong = layers::wrongWayIncludes(
            QStringLiteral(ZELTA_TEST_DATA "/missing.txt"), QString(), QString(), &error);
        QVERIFY(wrong.isEmpty());
        QVERIFY(error.contains(QLatin1String("missing.txt")));
    }
};

QTEST_GUILESS_MAIN(LayerGuardTest)
#include "tst_layerGuard.moc"
