// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/languages.h"
#include "orvaneCore/AppConfig.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

class TestVersionOption : public QObject
{
    Q_OBJECT

private slots:
    /// --version answers without a display, with the version the program reports elsewhere.
    void versionAnswersWithTheProgramVersion()
    {
        QProcess zelta;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        zelta.setProcessEnvironment(environment);
        zelta.start(QStringLiteral(ZELTA_EXECUTABLE), { QStringLiteral("--version") });
        QVERIFY(zelta.waitForFinished(30000));
        QCOMPARE(zelta.exitCode(), 0);

        const orvaneCore::AppConfig config = orvaneCore::loadAppConfig(QStringLiteral("zeltaTests"),
            QStringLiteral("zelta"), basic::languageByCode(QStringLiteral("en")));
        const QString expected = QStringLiteral("zelta %1.%2.%3\n")
                                     .arg(config.versionMajor)
                                     .arg(config.versionMinor)
                                     .arg(config.versionPatch);
        QCOMPARE(QString::fromLocal8Bit(zelta.readAllStandardOutput()), expected);
        QCOMPARE(expected, QStringLiteral("zelta 2.8.3\n"));
    }
};

QTEST_MAIN(TestVersionOption)
#include "tst_versionOption.moc"
